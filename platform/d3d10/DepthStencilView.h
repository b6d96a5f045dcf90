// ID3D10DepthStencilView of one level of a depth-stencil texture, or of one slice of an array,
// multisampled or not.
#pragma once

#include "d3d10/View.h"

namespace platform {

class DepthStencilView final : public View<ID3D10DepthStencilView, D3D10_DEPTH_STENCIL_VIEW_DESC> {
 public:
  static HRESULT validate(ID3D10Resource* resource, const D3D10_DEPTH_STENCIL_VIEW_DESC* desc);
  static DepthStencilView* create(Device& device, TextureStorage& texture, const D3D10_DEPTH_STENCIL_VIEW_DESC* desc);

  UINT mipSlice() const {
    return targetLevel(desc(), D3D10_DSV_DIMENSION_TEXTURE2DMS, D3D10_DSV_DIMENSION_TEXTURE2DMSARRAY);
  }
  UINT layer() const {
    return targetLayer(desc(), D3D10_DSV_DIMENSION_TEXTURE2DARRAY, D3D10_DSV_DIMENSION_TEXTURE2DMSARRAY);
  }

 private:
  DepthStencilView(Device& device, TextureStorage& texture, const D3D10_DEPTH_STENCIL_VIEW_DESC& desc)
      : View(device, texture, desc) {}
  ~DepthStencilView() override = default;
};

}  // namespace platform
