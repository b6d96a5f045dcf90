// The data processors of asynchronous image work: the image's description, a texture, or a
// shader-resource view of one. Process keeps the bytes (and reads the description) off the
// device's thread; CreateDeviceObject decodes and makes the texture on it.
#pragma once

#include <d3dx10tex.h>

#include <cstdint>
#include <vector>

#include "common/ComPtr.h"

namespace platform {

class ImageProcessor final : public ID3DX10DataProcessor {
 public:
  enum class Product { Info, Texture, View };

  ImageProcessor(Product product, ID3D10Device* device, const D3DX10_IMAGE_LOAD_INFO* loadInfo,
                 D3DX10_IMAGE_INFO* info);

  HRESULT STDMETHODCALLTYPE Process(void* pData, SIZE_T cBytes) override;
  HRESULT STDMETHODCALLTYPE CreateDeviceObject(void** ppDataObject) override;
  HRESULT STDMETHODCALLTYPE Destroy() override;

 private:
  Product product_;
  ComPtr<ID3D10Device> device_;
  bool hasLoadInfo_;
  D3DX10_IMAGE_LOAD_INFO loadInfo_;
  D3DX10_IMAGE_INFO* info_;
  D3DX10_IMAGE_INFO read_{};
  std::vector<std::uint8_t> bytes_;
};

}  // namespace platform
