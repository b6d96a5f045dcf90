// The D3DX10 loaders and compilers return their result and also write it where the caller
// asks, which is where a thread pump's caller would look for it.
#pragma once

#include <windows.h>

namespace platform {

inline HRESULT reported(HRESULT* pHResult, HRESULT result) {
  if (pHResult != nullptr) *pHResult = result;
  return result;
}

}  // namespace platform
