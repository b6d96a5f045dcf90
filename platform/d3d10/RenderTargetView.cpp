#include "d3d10/Device.h"
#include "d3d10/RenderTargetView.h"

#include "d3d10/Resources.h"

namespace platform {
namespace {

TargetRange rangeOf(const D3D10_RENDER_TARGET_VIEW_DESC& desc) {
  switch (desc.ViewDimension) {
    case D3D10_RTV_DIMENSION_TEXTURE1D:
      return {D3D10_RESOURCE_DIMENSION_TEXTURE1D, false, desc.Texture1D.MipSlice, 0, 1};
    case D3D10_RTV_DIMENSION_TEXTURE1DARRAY: {
      const D3D10_TEX1D_ARRAY_RTV& array = desc.Texture1DArray;
      return {D3D10_RESOURCE_DIMENSION_TEXTURE1D, true, array.MipSlice, array.FirstArraySlice, array.ArraySize};
    }
    case D3D10_RTV_DIMENSION_TEXTURE2D:
      return {D3D10_RESOURCE_DIMENSION_TEXTURE2D, false, desc.Texture2D.MipSlice, 0, 1};
    case D3D10_RTV_DIMENSION_TEXTURE2DARRAY: {
      const D3D10_TEX2D_ARRAY_RTV& array = desc.Texture2DArray;
      return {D3D10_RESOURCE_DIMENSION_TEXTURE2D, true, array.MipSlice, array.FirstArraySlice, array.ArraySize};
    }
    case D3D10_RTV_DIMENSION_TEXTURE3D: {
      const D3D10_TEX3D_RTV& volume = desc.Texture3D;
      return {D3D10_RESOURCE_DIMENSION_TEXTURE3D, true, volume.MipSlice, volume.FirstWSlice, volume.WSize};
    }
    default:
      return {D3D10_RESOURCE_DIMENSION_UNKNOWN, false, 0, 0, 0};
  }
}

// The description of a view made with none: level 0 of a texture of one slice, as validation
// refused the others.
D3D10_RENDER_TARGET_VIEW_DESC wholeView(const TextureStorage& texture) {
  D3D10_RENDER_TARGET_VIEW_DESC desc{};
  switch (texture.dimension()) {
    case D3D10_RESOURCE_DIMENSION_TEXTURE1D:
      desc.ViewDimension = D3D10_RTV_DIMENSION_TEXTURE1D;
      break;
    case D3D10_RESOURCE_DIMENSION_TEXTURE3D:
      desc.ViewDimension = D3D10_RTV_DIMENSION_TEXTURE3D;
      desc.Texture3D = {0, 0, 1};
      break;
    default:
      desc.ViewDimension = D3D10_RTV_DIMENSION_TEXTURE2D;
  }
  return desc;
}

}  // namespace

HRESULT RenderTargetView::validate(ID3D10Resource* resource, const D3D10_RENDER_TARGET_VIEW_DESC* desc) {
  TextureStorage* texture = asTexture(resource);
  if (texture == nullptr) return E_INVALIDARG;
  if ((texture->shape().bindFlags & D3D10_BIND_RENDER_TARGET) == 0) return E_INVALIDARG;
  if (desc == nullptr) return validateTargetRange(*texture, wholeTarget(*texture));
  if (desc->Format != DXGI_FORMAT_UNKNOWN && desc->Format != texture->shape().format) return E_INVALIDARG;
  return validateTargetRange(*texture, rangeOf(*desc));
}

RenderTargetView* RenderTargetView::create(Device& device, TextureStorage& texture,
                                           const D3D10_RENDER_TARGET_VIEW_DESC* desc) {
  D3D10_RENDER_TARGET_VIEW_DESC full = desc != nullptr ? *desc : wholeView(texture);
  full.Format = texture.shape().format;
  return new RenderTargetView(device, texture, full);
}

TargetRange RenderTargetView::range() const { return rangeOf(desc()); }

}  // namespace platform
