#include "d3d10/Device.h"
#include "d3d10/RenderTargetView.h"

#include "d3d10/Resources.h"
#include "d3d10/backend/GlTextureView.h"
#include "d3d10/backend/TargetRange.h"

namespace platform {
namespace {

TargetRange rangeOf(const D3D10_RENDER_TARGET_VIEW_DESC& desc) {
  constexpr auto one = D3D10_RESOURCE_DIMENSION_TEXTURE1D, two = D3D10_RESOURCE_DIMENSION_TEXTURE2D;
  switch (desc.ViewDimension) {
    case D3D10_RTV_DIMENSION_TEXTURE1D:
      return {one, false, false, desc.Texture1D.MipSlice, 0, 1};
    case D3D10_RTV_DIMENSION_TEXTURE1DARRAY: {
      const D3D10_TEX1D_ARRAY_RTV& array = desc.Texture1DArray;
      return {one, false, true, array.MipSlice, array.FirstArraySlice, array.ArraySize};
    }
    case D3D10_RTV_DIMENSION_TEXTURE2D:
      return {two, false, false, desc.Texture2D.MipSlice, 0, 1};
    case D3D10_RTV_DIMENSION_TEXTURE2DARRAY: {
      const D3D10_TEX2D_ARRAY_RTV& array = desc.Texture2DArray;
      return {two, false, true, array.MipSlice, array.FirstArraySlice, array.ArraySize};
    }
    case D3D10_RTV_DIMENSION_TEXTURE2DMS:
      return {two, true, false, 0, 0, 1};
    case D3D10_RTV_DIMENSION_TEXTURE2DMSARRAY: {
      const D3D10_TEX2DMS_ARRAY_RTV& array = desc.Texture2DMSArray;
      return {two, true, true, 0, array.FirstArraySlice, array.ArraySize};
    }
    case D3D10_RTV_DIMENSION_TEXTURE3D: {
      const D3D10_TEX3D_RTV& volume = desc.Texture3D;
      return {D3D10_RESOURCE_DIMENSION_TEXTURE3D, false, true, volume.MipSlice, volume.FirstWSlice, volume.WSize};
    }
    default:
      return {D3D10_RESOURCE_DIMENSION_UNKNOWN, false, false, 0, 0, 0};
  }
}

// The description of a view made with none: level 0 of every slice.
D3D10_RENDER_TARGET_VIEW_DESC wholeView(const TextureResource& texture) {
  const TextureShape& shape = texture.shape();
  const bool array = shape.arraySize > 1;
  D3D10_RENDER_TARGET_VIEW_DESC desc{};
  switch (texture.dimension()) {
    case D3D10_RESOURCE_DIMENSION_TEXTURE1D:
      desc.ViewDimension = array ? D3D10_RTV_DIMENSION_TEXTURE1DARRAY : D3D10_RTV_DIMENSION_TEXTURE1D;
      desc.Texture1DArray = {0, 0, shape.arraySize};
      break;
    case D3D10_RESOURCE_DIMENSION_TEXTURE3D:
      desc.ViewDimension = D3D10_RTV_DIMENSION_TEXTURE3D;
      desc.Texture3D = {0, 0, shape.depth};
      break;
    default:
      if (shape.sampleCount > 1) {
        desc.ViewDimension = array ? D3D10_RTV_DIMENSION_TEXTURE2DMSARRAY : D3D10_RTV_DIMENSION_TEXTURE2DMS;
        desc.Texture2DMSArray = {0, shape.arraySize};
      } else {
        desc.ViewDimension = array ? D3D10_RTV_DIMENSION_TEXTURE2DARRAY : D3D10_RTV_DIMENSION_TEXTURE2D;
        desc.Texture2DArray = {0, 0, shape.arraySize};
      }
  }
  return desc;
}

HRESULT viewOf(const TextureResource& texture, const D3D10_RENDER_TARGET_VIEW_DESC& desc, ViewRange& view) {
  const HRESULT valid = targetView(texture, rangeOf(desc), desc.Format, view);
  if (FAILED(valid)) return valid;
  if (!view.format->renderable || view.format->depth) return E_INVALIDARG;
  return targetShowable(texture, view);
}

}  // namespace

RenderTargetView::RenderTargetView(Device& device, TextureResource& texture, const D3D10_RENDER_TARGET_VIEW_DESC& desc,
                                   const ViewRange& range, bool ownObject)
    : View(device, texture, desc, range, std::make_unique<GlTextureView>(texture, range, ownObject)) {}

RenderTargetView::~RenderTargetView() = default;

HRESULT RenderTargetView::validate(ID3D10Resource* resource, const D3D10_RENDER_TARGET_VIEW_DESC* desc) {
  TextureResource* texture = asTexture(resource);
  if (texture == nullptr) return E_INVALIDARG;
  if ((texture->shape().bindFlags & D3D10_BIND_RENDER_TARGET) == 0) return E_INVALIDARG;
  ViewRange view{};
  return viewOf(*texture, desc != nullptr ? *desc : wholeView(*texture), view);
}

RenderTargetView* RenderTargetView::create(Device& device, TextureResource& texture,
                                           const D3D10_RENDER_TARGET_VIEW_DESC* desc) {
  D3D10_RENDER_TARGET_VIEW_DESC full = desc != nullptr ? *desc : wholeView(texture);
  ViewRange view{};
  viewOf(texture, full, view);
  full.Format = view.format->format;
  return new RenderTargetView(device, texture, full, view, targetNeedsObject(texture, view));
}

}  // namespace platform
