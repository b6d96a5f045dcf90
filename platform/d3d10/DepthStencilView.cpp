#include "d3d10/Device.h"
#include "d3d10/DepthStencilView.h"

#include "d3d10/Resources.h"

namespace platform {

HRESULT DepthStencilView::validate(ID3D10Resource* resource, const D3D10_DEPTH_STENCIL_VIEW_DESC* desc) {
  TextureStorage* texture = asTexture(resource);
  if (texture == nullptr) return E_INVALIDARG;
  if ((texture->shape().bindFlags & D3D10_BIND_DEPTH_STENCIL) == 0) return E_INVALIDARG;
  if (texture->shape().sampleCount > 1) {
    return validateMultisampleTarget(*texture, desc, D3D10_DSV_DIMENSION_TEXTURE2DMS, D3D10_DSV_DIMENSION_TEXTURE2DMSARRAY);
  }
  return validateTargetSlice(*texture, desc, D3D10_DSV_DIMENSION_TEXTURE2D, D3D10_DSV_DIMENSION_TEXTURE2DARRAY);
}

DepthStencilView* DepthStencilView::create(Device& device, TextureStorage& texture,
                                           const D3D10_DEPTH_STENCIL_VIEW_DESC* desc) {
  D3D10_DEPTH_STENCIL_VIEW_DESC full{};
  if (desc != nullptr) full = *desc;
  if (desc == nullptr) {
    full.ViewDimension =
        texture.shape().sampleCount > 1 ? D3D10_DSV_DIMENSION_TEXTURE2DMS : D3D10_DSV_DIMENSION_TEXTURE2D;
  }
  full.Format = texture.shape().format;
  return new DepthStencilView(device, texture, full);
}

}  // namespace platform
