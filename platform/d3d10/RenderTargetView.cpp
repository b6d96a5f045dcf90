#include "d3d10/Device.h"
#include "d3d10/RenderTargetView.h"

#include "d3d10/Resources.h"

namespace platform {

HRESULT RenderTargetView::validate(ID3D10Resource* resource, const D3D10_RENDER_TARGET_VIEW_DESC* desc) {
  TextureStorage* texture = asTexture(resource);
  if (texture == nullptr) return E_INVALIDARG;
  if ((texture->shape().bindFlags & D3D10_BIND_RENDER_TARGET) == 0) return E_INVALIDARG;
  if (texture->shape().sampleCount > 1) {
    return validateMultisampleTarget(*texture, desc, D3D10_RTV_DIMENSION_TEXTURE2DMS, D3D10_RTV_DIMENSION_TEXTURE2DMSARRAY);
  }
  return validateTargetSlice(*texture, desc, D3D10_RTV_DIMENSION_TEXTURE2D, D3D10_RTV_DIMENSION_TEXTURE2DARRAY);
}

RenderTargetView* RenderTargetView::create(Device& device, TextureStorage& texture,
                                           const D3D10_RENDER_TARGET_VIEW_DESC* desc) {
  D3D10_RENDER_TARGET_VIEW_DESC full{};
  if (desc != nullptr) full = *desc;
  if (desc == nullptr) {
    full.ViewDimension =
        texture.shape().sampleCount > 1 ? D3D10_RTV_DIMENSION_TEXTURE2DMS : D3D10_RTV_DIMENSION_TEXTURE2D;
  }
  full.Format = texture.shape().format;
  return new RenderTargetView(device, texture, full);
}

}  // namespace platform
