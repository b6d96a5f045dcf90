// ID3D10RenderTargetView of one level of a 1D or 2D texture, of one slice of an array or cube
// map, or of one depth slice of a 3D texture (or of the back buffer).
#pragma once

#include "d3d10/TargetRange.h"
#include "d3d10/View.h"

namespace platform {

class RenderTargetView final : public View<ID3D10RenderTargetView, D3D10_RENDER_TARGET_VIEW_DESC> {
 public:
  static HRESULT validate(ID3D10Resource* resource, const D3D10_RENDER_TARGET_VIEW_DESC* desc);
  static RenderTargetView* create(Device& device, TextureStorage& texture, const D3D10_RENDER_TARGET_VIEW_DESC* desc);

  UINT mipSlice() const { return range().level; }
  // The slice or depth slice shown.
  UINT layer() const { return range().first; }

 private:
  RenderTargetView(Device& device, TextureStorage& texture, const D3D10_RENDER_TARGET_VIEW_DESC& desc)
      : View(device, texture, desc) {}
  ~RenderTargetView() override = default;
  TargetRange range() const;
};

}  // namespace platform
