// ID3D10RenderTargetView of one level of a 2D texture (or of the back buffer).
#pragma once

#include "d3d10/DeviceChild.h"
#include "d3d10/Texture2D.h"

namespace platform {

class RenderTargetView final : public DeviceChild<ID3D10RenderTargetView> {
 public:
  static HRESULT validate(ID3D10Resource* resource, const D3D10_RENDER_TARGET_VIEW_DESC* desc);
  static RenderTargetView* create(Device& device, Texture2D& texture, const D3D10_RENDER_TARGET_VIEW_DESC* desc);

  void STDMETHODCALLTYPE GetResource(ID3D10Resource** resource) override;
  void STDMETHODCALLTYPE GetDesc(D3D10_RENDER_TARGET_VIEW_DESC* desc) override;

  Texture2D& texture() const { return *texture_; }
  UINT mipSlice() const { return desc_.Texture2D.MipSlice; }

 private:
  RenderTargetView(Device& device, Texture2D& texture, const D3D10_RENDER_TARGET_VIEW_DESC& desc);
  ~RenderTargetView() override;

  Texture2D* texture_;
  D3D10_RENDER_TARGET_VIEW_DESC desc_;
};

}  // namespace platform
