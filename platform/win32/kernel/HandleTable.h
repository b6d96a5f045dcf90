// The process's kernel handles. A handle value is never reused, so a closed or made-up handle
// finds nothing instead of someone else's object.
#pragma once

#include <windef.h>

#include <memory>

#include "win32/kernel/KernelObject.h"

namespace platform {

HANDLE insertHandle(std::shared_ptr<KernelObject> object);
// Null for an unknown handle or one of another kind.
std::shared_ptr<KernelObject> lookupHandle(HANDLE handle);
template <class Kind>
std::shared_ptr<Kind> lookupHandleOf(HANDLE handle) {
  return std::dynamic_pointer_cast<Kind>(lookupHandle(handle));
}
// False for an unknown handle.
bool removeHandle(HANDLE handle);

}  // namespace platform
