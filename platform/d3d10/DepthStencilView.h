// ID3D10DepthStencilView of one level of a 1D or 2D depth-stencil texture, or of one slice of
// an array.
#pragma once

#include "d3d10/TargetRange.h"
#include "d3d10/View.h"

namespace platform {

class DepthStencilView final : public View<ID3D10DepthStencilView, D3D10_DEPTH_STENCIL_VIEW_DESC> {
 public:
  static HRESULT validate(ID3D10Resource* resource, const D3D10_DEPTH_STENCIL_VIEW_DESC* desc);
  static DepthStencilView* create(Device& device, TextureStorage& texture, const D3D10_DEPTH_STENCIL_VIEW_DESC* desc);

  UINT mipSlice() const { return range().level; }
  // The slice shown.
  UINT layer() const { return range().first; }

 private:
  DepthStencilView(Device& device, TextureStorage& texture, const D3D10_DEPTH_STENCIL_VIEW_DESC& desc)
      : View(device, texture, desc) {}
  ~DepthStencilView() override = default;
  TargetRange range() const;
};

}  // namespace platform
