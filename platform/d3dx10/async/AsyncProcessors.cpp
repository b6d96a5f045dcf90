#include "d3dx10/async/AsyncProcessors.h"

#include "d3dx10/image/ImageDecoder.h"
#include "d3dx10/image/TextureLoader.h"

namespace platform {

ImageProcessor::ImageProcessor(Product product, ID3D10Device* device, const D3DX10_IMAGE_LOAD_INFO* loadInfo,
                               D3DX10_IMAGE_INFO* info)
    : product_(product), device_(device), hasLoadInfo_(loadInfo != nullptr), info_(info) {
  if (loadInfo != nullptr) loadInfo_ = *loadInfo;
}

HRESULT ImageProcessor::Process(void* pData, SIZE_T cBytes) {
  if (pData == nullptr && cBytes != 0) return D3DERR_INVALIDCALL;
  const ByteSpan bytes{static_cast<const std::uint8_t*>(pData), cBytes};
  const HRESULT described = readImageInfo(bytes, &read_);
  if (FAILED(described) || product_ == Product::Info) return described;
  bytes_.assign(bytes.data, bytes.data + bytes.size);
  return S_OK;
}

HRESULT ImageProcessor::CreateDeviceObject(void** ppDataObject) {
  if (product_ == Product::Info) {
    if (info_ != nullptr) *info_ = read_;
    return S_OK;
  }
  if (ppDataObject == nullptr) return D3DERR_INVALIDCALL;
  *ppDataObject = nullptr;
  const ByteSpan bytes{bytes_.data(), bytes_.size()};
  const D3DX10_IMAGE_LOAD_INFO* loadInfo = hasLoadInfo_ ? &loadInfo_ : nullptr;
  if (product_ == Product::View) {
    ID3D10ShaderResourceView* view = nullptr;
    const HRESULT made = loadShaderResourceView(device_.get(), bytes, loadInfo, &view);
    *ppDataObject = view;
    return made;
  }
  ID3D10Texture2D* texture = nullptr;
  const HRESULT made = loadTexture(device_.get(), bytes, loadInfo, &texture);
  *ppDataObject = static_cast<ID3D10Resource*>(texture);
  return made;
}

HRESULT ImageProcessor::Destroy() {
  delete this;
  return S_OK;
}

}  // namespace platform
