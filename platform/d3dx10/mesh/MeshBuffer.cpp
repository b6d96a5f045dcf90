#include "d3dx10/mesh/MeshBuffer.h"

#include <new>

namespace platform {

ComPtr<MeshBuffer> MeshBuffer::create(std::size_t size) {
  try {
    return ComPtr<MeshBuffer>::adopt(new MeshBuffer(size));
  } catch (const std::bad_alloc&) {
    return {};
  }
}

HRESULT MeshBuffer::Map(void** ppData, SIZE_T* pSize) {
  if (ppData == nullptr) return D3DERR_INVALIDCALL;
  *ppData = bytes_.data();
  if (pSize != nullptr) *pSize = bytes_.size();
  return S_OK;
}

}  // namespace platform
