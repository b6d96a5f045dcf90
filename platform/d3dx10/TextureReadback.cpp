#include "d3dx10/TextureReadback.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

bool readableFormat(DXGI_FORMAT& format) {
  if (format == DXGI_FORMAT_R8G8B8A8_UNORM_SRGB) format = DXGI_FORMAT_R8G8B8A8_UNORM;
  return format == DXGI_FORMAT_R8G8B8A8_UNORM || format == DXGI_FORMAT_B8G8R8A8_UNORM ||
         format == DXGI_FORMAT_B8G8R8X8_UNORM;
}

}  // namespace

HRESULT readTexture(ID3D10Resource* resource, ComPtr<ID3D10Texture2D>& texture, DecodedImage& image) {
  if (resource == nullptr || FAILED(resource->QueryInterface(IID_ID3D10Texture2D, texture.putVoid())))
    return D3DERR_INVALIDCALL;
  D3D10_TEXTURE2D_DESC desc{};
  texture->GetDesc(&desc);
  image.format = desc.Format;
  if (desc.ArraySize != 1 || desc.SampleDesc.Count != 1 || !readableFormat(image.format)) return D3DERR_INVALIDCALL;

  ComPtr<ID3D10Device> device;
  texture->GetDevice(device.put());
  D3D10_TEXTURE2D_DESC stagingDesc = desc;
  stagingDesc.Usage = D3D10_USAGE_STAGING;
  stagingDesc.BindFlags = 0;
  stagingDesc.CPUAccessFlags = D3D10_CPU_ACCESS_READ;
  stagingDesc.MiscFlags = 0;
  ComPtr<ID3D10Texture2D> staging;
  const HRESULT created = device->CreateTexture2D(&stagingDesc, nullptr, staging.put());
  if (FAILED(created)) return created;
  device->CopyResource(staging.get(), texture.get());

  image.info = {desc.Width, desc.Height, 1, 1, desc.MipLevels, 0, image.format, D3D10_RESOURCE_DIMENSION_TEXTURE2D,
                D3DX10_IFF_DDS};
  image.levels.clear();
  image.texels.clear();
  for (UINT level = 0; level < desc.MipLevels; ++level) {
    const UINT width = std::max(1u, desc.Width >> level), height = std::max(1u, desc.Height >> level);
    D3D10_MAPPED_TEXTURE2D mapped{};
    const HRESULT mappedResult = staging->Map(level, D3D10_MAP_READ, 0, &mapped);
    if (FAILED(mappedResult)) return mappedResult;
    const ImageLevel imageLevel{width, height, width * 4, image.texels.size(), std::size_t(width) * height * 4};
    image.texels.resize(image.texels.size() + imageLevel.size);
    for (UINT row = 0; row < height; ++row) {
      std::memcpy(image.texels.data() + imageLevel.offset + std::size_t(row) * imageLevel.rowPitch,
                  static_cast<const std::uint8_t*>(mapped.pData) + std::size_t(row) * mapped.RowPitch,
                  imageLevel.rowPitch);
    }
    staging->Unmap(level);
    image.levels.push_back(imageLevel);
  }
  return S_OK;
}

}  // namespace platform
