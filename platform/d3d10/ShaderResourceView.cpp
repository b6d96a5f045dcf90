#include "d3d10/Device.h"
#include "d3d10/ShaderResourceView.h"

#include "d3d10/Resources.h"

namespace platform {
namespace {

constexpr UINT allLevels = static_cast<UINT>(-1);

D3D10_SRV_DIMENSION dimensionOf(const TextureStorage& texture) {
  switch (texture.glTarget()) {
    case GL_TEXTURE_CUBE_MAP: return D3D10_SRV_DIMENSION_TEXTURECUBE;
    case GL_TEXTURE_2D_ARRAY: return D3D10_SRV_DIMENSION_TEXTURE2DARRAY;
    case GL_TEXTURE_2D_MULTISAMPLE: return D3D10_SRV_DIMENSION_TEXTURE2DMS;
    case GL_TEXTURE_2D_MULTISAMPLE_ARRAY: return D3D10_SRV_DIMENSION_TEXTURE2DMSARRAY;
    default: return D3D10_SRV_DIMENSION_TEXTURE2D;
  }
}

HRESULT validateLevels(UINT first, UINT count, UINT levels) {
  if (first >= levels) return E_INVALIDARG;
  if (count == allLevels) return S_OK;
  return count != 0 && count <= levels - first ? S_OK : E_INVALIDARG;
}

// Shapes Direct3D accepts that one GL texture object cannot show: part of an array, a cube
// or an array seen as a plain 2D texture, a single texture seen as an array.
HRESULT validateShape(const TextureStorage& texture, const D3D10_SHADER_RESOURCE_VIEW_DESC& desc) {
  const TextureShape& resource = texture.shape();
  switch (desc.ViewDimension) {
    case D3D10_SRV_DIMENSION_TEXTURE2D:
      return dimensionOf(texture) == desc.ViewDimension ? S_OK : E_NOTIMPL;
    case D3D10_SRV_DIMENSION_TEXTURE2DARRAY: {
      const UINT first = desc.Texture2DArray.FirstArraySlice, count = desc.Texture2DArray.ArraySize;
      if (first >= resource.arraySize || count == 0 || count > resource.arraySize - first) return E_INVALIDARG;
      if (dimensionOf(texture) != desc.ViewDimension || first != 0 || count != resource.arraySize) return E_NOTIMPL;
      return S_OK;
    }
    case D3D10_SRV_DIMENSION_TEXTURECUBE:
      return dimensionOf(texture) == desc.ViewDimension ? S_OK : E_INVALIDARG;
    default:
      return E_INVALIDARG;
  }
}

bool multisampledDimension(D3D10_SRV_DIMENSION dimension) {
  return dimension == D3D10_SRV_DIMENSION_TEXTURE2DMS || dimension == D3D10_SRV_DIMENSION_TEXTURE2DMSARRAY;
}

// A multisampled view of a multisampled texture, of the one GL object as validateShape() asks;
// its dimensions name no levels.
HRESULT validateSamples(const TextureStorage& texture, const D3D10_SHADER_RESOURCE_VIEW_DESC& desc) {
  const TextureShape& resource = texture.shape();
  if (resource.sampleCount == 1 || !multisampledDimension(desc.ViewDimension)) return E_INVALIDARG;
  if (desc.ViewDimension == D3D10_SRV_DIMENSION_TEXTURE2DMS) {
    return dimensionOf(texture) == desc.ViewDimension ? S_OK : E_NOTIMPL;
  }
  const UINT first = desc.Texture2DMSArray.FirstArraySlice, count = desc.Texture2DMSArray.ArraySize;
  if (first >= resource.arraySize || count == 0 || count > resource.arraySize - first) return E_INVALIDARG;
  if (dimensionOf(texture) != desc.ViewDimension || first != 0 || count != resource.arraySize) return E_NOTIMPL;
  return S_OK;
}

D3D10_SHADER_RESOURCE_VIEW_DESC multisampledDesc(const TextureStorage& texture,
                                                 const D3D10_SHADER_RESOURCE_VIEW_DESC* desc) {
  D3D10_SHADER_RESOURCE_VIEW_DESC full{};
  full.ViewDimension = dimensionOf(texture);
  full.Texture2DMSArray.ArraySize = texture.shape().arraySize;
  if (desc != nullptr) full = *desc;
  full.Format = texture.shape().format;
  return full;
}

}  // namespace

HRESULT ShaderResourceView::validate(ID3D10Resource* resource, const D3D10_SHADER_RESOURCE_VIEW_DESC* desc) {
  if (resource == nullptr) return E_INVALIDARG;
  TextureStorage* texture = asTexture(resource);
  // Buffer and other texture views are beyond this layer.
  if (texture == nullptr) return E_NOTIMPL;
  if ((texture->shape().bindFlags & D3D10_BIND_SHADER_RESOURCE) == 0) return E_INVALIDARG;
  if (desc == nullptr) return S_OK;
  if (desc->Format != DXGI_FORMAT_UNKNOWN && desc->Format != texture->shape().format) return E_INVALIDARG;
  if (texture->shape().sampleCount > 1 || multisampledDimension(desc->ViewDimension)) {
    return validateSamples(*texture, *desc);
  }
  const HRESULT shape = validateShape(*texture, *desc);
  if (FAILED(shape)) return shape;
  return validateLevels(desc->Texture2D.MostDetailedMip, desc->Texture2D.MipLevels, texture->shape().mipLevels);
}

ShaderResourceView* ShaderResourceView::create(Device& device, TextureStorage& texture,
                                               const D3D10_SHADER_RESOURCE_VIEW_DESC* desc) {
  if (texture.shape().sampleCount > 1) {
    return new ShaderResourceView(device, texture, multisampledDesc(texture, desc));
  }
  D3D10_SHADER_RESOURCE_VIEW_DESC full{};
  full.ViewDimension = dimensionOf(texture);
  full.Texture2D.MipLevels = allLevels;
  full.Texture2DArray.ArraySize = texture.shape().arraySize;
  if (desc != nullptr) full = *desc;
  full.Format = texture.shape().format;
  if (full.Texture2D.MipLevels == allLevels) {
    full.Texture2D.MipLevels = texture.shape().mipLevels - full.Texture2D.MostDetailedMip;
  }
  return new ShaderResourceView(device, texture, full);
}

}  // namespace platform
