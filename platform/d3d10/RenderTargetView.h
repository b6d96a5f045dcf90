// ID3D10RenderTargetView of one level of a 2D texture or of one slice of an array or cube map
// (or of the back buffer), or of a multisampled texture or one slice of its array.
#pragma once

#include "d3d10/View.h"

namespace platform {

class RenderTargetView final : public View<ID3D10RenderTargetView, D3D10_RENDER_TARGET_VIEW_DESC> {
 public:
  static HRESULT validate(ID3D10Resource* resource, const D3D10_RENDER_TARGET_VIEW_DESC* desc);
  static RenderTargetView* create(Device& device, TextureStorage& texture, const D3D10_RENDER_TARGET_VIEW_DESC* desc);

  UINT mipSlice() const {
    return targetLevel(desc(), D3D10_RTV_DIMENSION_TEXTURE2DMS, D3D10_RTV_DIMENSION_TEXTURE2DMSARRAY);
  }
  UINT layer() const {
    return targetLayer(desc(), D3D10_RTV_DIMENSION_TEXTURE2DARRAY, D3D10_RTV_DIMENSION_TEXTURE2DMSARRAY);
  }

 private:
  RenderTargetView(Device& device, TextureStorage& texture, const D3D10_RENDER_TARGET_VIEW_DESC& desc)
      : View(device, texture, desc) {}
  ~RenderTargetView() override = default;
};

}  // namespace platform
