// ID3D10DepthStencilView of one level of a 1D, 2D or multisampled depth-stencil texture, or of
// one slice or a run of slices of an array (drawn layered).
#pragma once

#include "d3d10/View.h"

namespace platform {

class DepthStencilView final : public View<ID3D10DepthStencilView, D3D10_DEPTH_STENCIL_VIEW_DESC> {
 public:
  static HRESULT validate(ID3D10Resource* resource, const D3D10_DEPTH_STENCIL_VIEW_DESC* desc);
  static DepthStencilView* create(Device& device, TextureResource& texture, const D3D10_DEPTH_STENCIL_VIEW_DESC* desc);

  UINT mipSlice() const { return range().firstLevel; }

 private:
  DepthStencilView(Device& device, TextureResource& texture, const D3D10_DEPTH_STENCIL_VIEW_DESC& desc,
                   const ViewRange& range, bool ownObject);
  ~DepthStencilView() override;
};

}  // namespace platform
