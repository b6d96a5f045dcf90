#include "d3d10/Device.h"
#include "d3d10/DepthStencilView.h"

#include "d3d10/Resources.h"

namespace platform {
namespace {

TargetRange rangeOf(const D3D10_DEPTH_STENCIL_VIEW_DESC& desc) {
  switch (desc.ViewDimension) {
    case D3D10_DSV_DIMENSION_TEXTURE1D:
      return {D3D10_RESOURCE_DIMENSION_TEXTURE1D, false, desc.Texture1D.MipSlice, 0, 1};
    case D3D10_DSV_DIMENSION_TEXTURE1DARRAY: {
      const D3D10_TEX1D_ARRAY_DSV& array = desc.Texture1DArray;
      return {D3D10_RESOURCE_DIMENSION_TEXTURE1D, true, array.MipSlice, array.FirstArraySlice, array.ArraySize};
    }
    case D3D10_DSV_DIMENSION_TEXTURE2D:
      return {D3D10_RESOURCE_DIMENSION_TEXTURE2D, false, desc.Texture2D.MipSlice, 0, 1};
    case D3D10_DSV_DIMENSION_TEXTURE2DARRAY: {
      const D3D10_TEX2D_ARRAY_DSV& array = desc.Texture2DArray;
      return {D3D10_RESOURCE_DIMENSION_TEXTURE2D, true, array.MipSlice, array.FirstArraySlice, array.ArraySize};
    }
    default:
      return {D3D10_RESOURCE_DIMENSION_UNKNOWN, false, 0, 0, 0};
  }
}

// The description of a view made with none: level 0 of a texture of one slice, as validation
// refused the others.
D3D10_DEPTH_STENCIL_VIEW_DESC wholeView(const TextureStorage& texture) {
  D3D10_DEPTH_STENCIL_VIEW_DESC desc{};
  desc.ViewDimension = texture.dimension() == D3D10_RESOURCE_DIMENSION_TEXTURE1D ? D3D10_DSV_DIMENSION_TEXTURE1D
                                                                                  : D3D10_DSV_DIMENSION_TEXTURE2D;
  return desc;
}

}  // namespace

HRESULT DepthStencilView::validate(ID3D10Resource* resource, const D3D10_DEPTH_STENCIL_VIEW_DESC* desc) {
  TextureStorage* texture = asTexture(resource);
  if (texture == nullptr) return E_INVALIDARG;
  if ((texture->shape().bindFlags & D3D10_BIND_DEPTH_STENCIL) == 0) return E_INVALIDARG;
  if (desc == nullptr) return validateTargetRange(*texture, wholeTarget(*texture));
  if (desc->Format != DXGI_FORMAT_UNKNOWN && desc->Format != texture->shape().format) return E_INVALIDARG;
  return validateTargetRange(*texture, rangeOf(*desc));
}

DepthStencilView* DepthStencilView::create(Device& device, TextureStorage& texture,
                                           const D3D10_DEPTH_STENCIL_VIEW_DESC* desc) {
  D3D10_DEPTH_STENCIL_VIEW_DESC full = desc != nullptr ? *desc : wholeView(texture);
  full.Format = texture.shape().format;
  return new DepthStencilView(device, texture, full);
}

TargetRange DepthStencilView::range() const { return rangeOf(desc()); }

}  // namespace platform
