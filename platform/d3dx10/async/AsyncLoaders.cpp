#include "d3dx10/async/AsyncLoaders.h"

#include "d3dx10/image/ImageFile.h"

namespace platform {

HRESULT FileLoader::Load() { return readImageFile(path_.c_str(), &bytes_); }

HRESULT FileLoader::Decompress(void** ppData, SIZE_T* pcBytes) {
  if (ppData == nullptr || pcBytes == nullptr) return D3DERR_INVALIDCALL;
  *ppData = bytes_.data();
  *pcBytes = bytes_.size();
  return S_OK;
}

HRESULT FileLoader::Destroy() {
  delete this;
  return S_OK;
}

HRESULT MemoryLoader::Decompress(void** ppData, SIZE_T* pcBytes) {
  if (ppData == nullptr || pcBytes == nullptr) return D3DERR_INVALIDCALL;
  *ppData = const_cast<void*>(data_);
  *pcBytes = size_;
  return S_OK;
}

HRESULT MemoryLoader::Destroy() {
  delete this;
  return S_OK;
}

}  // namespace platform
