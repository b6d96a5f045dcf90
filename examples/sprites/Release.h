// Releases a COM object the program holds, once, and forgets it.
#pragma once

template <typename Interface>
void release(Interface*& object) {
  if (object != nullptr) object->Release();
  object = nullptr;
}
