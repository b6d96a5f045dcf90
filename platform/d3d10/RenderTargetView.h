// ID3D10RenderTargetView of one level of a 1D, 2D or multisampled texture, of one slice or a run
// of slices of an array or cube map, or of depth slices of a 3D texture (several slices are drawn
// layered: a geometry shader picks the slice), or of the back buffer; in the texture's format
// or, for a typeless texture, a typed one of its family.
#pragma once

#include "d3d10/View.h"

namespace platform {

class RenderTargetView final : public View<ID3D10RenderTargetView, D3D10_RENDER_TARGET_VIEW_DESC> {
 public:
  static HRESULT validate(ID3D10Resource* resource, const D3D10_RENDER_TARGET_VIEW_DESC* desc);
  static RenderTargetView* create(Device& device, TextureResource& texture, const D3D10_RENDER_TARGET_VIEW_DESC* desc);

  UINT mipSlice() const { return range().firstLevel; }

 private:
  RenderTargetView(Device& device, TextureResource& texture, const D3D10_RENDER_TARGET_VIEW_DESC& desc,
                   const ViewRange& range, bool ownObject);
  ~RenderTargetView() override;
};

}  // namespace platform
