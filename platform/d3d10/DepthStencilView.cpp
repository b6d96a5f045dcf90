#include "d3d10/Device.h"
#include "d3d10/DepthStencilView.h"

#include "d3d10/Resources.h"
#include "d3d10/backend/GlTextureView.h"
#include "d3d10/backend/TargetRange.h"

namespace platform {
namespace {

TargetRange rangeOf(const D3D10_DEPTH_STENCIL_VIEW_DESC& desc) {
  constexpr auto one = D3D10_RESOURCE_DIMENSION_TEXTURE1D, two = D3D10_RESOURCE_DIMENSION_TEXTURE2D;
  switch (desc.ViewDimension) {
    case D3D10_DSV_DIMENSION_TEXTURE1D:
      return {one, false, false, desc.Texture1D.MipSlice, 0, 1};
    case D3D10_DSV_DIMENSION_TEXTURE1DARRAY: {
      const D3D10_TEX1D_ARRAY_DSV& array = desc.Texture1DArray;
      return {one, false, true, array.MipSlice, array.FirstArraySlice, array.ArraySize};
    }
    case D3D10_DSV_DIMENSION_TEXTURE2D:
      return {two, false, false, desc.Texture2D.MipSlice, 0, 1};
    case D3D10_DSV_DIMENSION_TEXTURE2DARRAY: {
      const D3D10_TEX2D_ARRAY_DSV& array = desc.Texture2DArray;
      return {two, false, true, array.MipSlice, array.FirstArraySlice, array.ArraySize};
    }
    case D3D10_DSV_DIMENSION_TEXTURE2DMS:
      return {two, true, false, 0, 0, 1};
    case D3D10_DSV_DIMENSION_TEXTURE2DMSARRAY: {
      const D3D10_TEX2DMS_ARRAY_DSV& array = desc.Texture2DMSArray;
      return {two, true, true, 0, array.FirstArraySlice, array.ArraySize};
    }
    default:
      return {D3D10_RESOURCE_DIMENSION_UNKNOWN, false, false, 0, 0, 0};
  }
}

// The description of a view made with none: level 0 of every slice.
D3D10_DEPTH_STENCIL_VIEW_DESC wholeView(const TextureResource& texture) {
  const TextureShape& shape = texture.shape();
  const bool array = shape.arraySize > 1;
  D3D10_DEPTH_STENCIL_VIEW_DESC desc{};
  if (texture.dimension() == D3D10_RESOURCE_DIMENSION_TEXTURE1D) {
    desc.ViewDimension = array ? D3D10_DSV_DIMENSION_TEXTURE1DARRAY : D3D10_DSV_DIMENSION_TEXTURE1D;
    desc.Texture1DArray = {0, 0, shape.arraySize};
  } else if (shape.sampleCount > 1) {
    desc.ViewDimension = array ? D3D10_DSV_DIMENSION_TEXTURE2DMSARRAY : D3D10_DSV_DIMENSION_TEXTURE2DMS;
    desc.Texture2DMSArray = {0, shape.arraySize};
  } else {
    desc.ViewDimension = array ? D3D10_DSV_DIMENSION_TEXTURE2DARRAY : D3D10_DSV_DIMENSION_TEXTURE2D;
    desc.Texture2DArray = {0, 0, shape.arraySize};
  }
  return desc;
}

HRESULT viewOf(const TextureResource& texture, const D3D10_DEPTH_STENCIL_VIEW_DESC& desc, ViewRange& view) {
  const HRESULT valid = targetView(texture, rangeOf(desc), desc.Format, view);
  if (FAILED(valid)) return valid;
  if (!view.format->depth) return E_INVALIDARG;
  return targetShowable(texture, view);
}

}  // namespace

DepthStencilView::DepthStencilView(Device& device, TextureResource& texture, const D3D10_DEPTH_STENCIL_VIEW_DESC& desc,
                                   const ViewRange& range, bool ownObject)
    : View(device, texture, desc, range, std::make_unique<GlTextureView>(texture, range, ownObject)) {}

DepthStencilView::~DepthStencilView() = default;

HRESULT DepthStencilView::validate(ID3D10Resource* resource, const D3D10_DEPTH_STENCIL_VIEW_DESC* desc) {
  TextureResource* texture = asTexture(resource);
  if (texture == nullptr) return E_INVALIDARG;
  if ((texture->shape().bindFlags & D3D10_BIND_DEPTH_STENCIL) == 0) return E_INVALIDARG;
  ViewRange view{};
  return viewOf(*texture, desc != nullptr ? *desc : wholeView(*texture), view);
}

DepthStencilView* DepthStencilView::create(Device& device, TextureResource& texture,
                                           const D3D10_DEPTH_STENCIL_VIEW_DESC* desc) {
  D3D10_DEPTH_STENCIL_VIEW_DESC full = desc != nullptr ? *desc : wholeView(texture);
  ViewRange view{};
  viewOf(texture, full, view);
  full.Format = view.format->format;
  return new DepthStencilView(device, texture, full, view, targetNeedsObject(texture, view));
}

}  // namespace platform
