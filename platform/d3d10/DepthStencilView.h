// ID3D10DepthStencilView of one level of a depth-stencil texture.
#pragma once

#include "d3d10/DeviceChild.h"
#include "d3d10/Texture2D.h"

namespace platform {

class DepthStencilView final : public DeviceChild<ID3D10DepthStencilView> {
 public:
  static HRESULT validate(ID3D10Resource* resource, const D3D10_DEPTH_STENCIL_VIEW_DESC* desc);
  static DepthStencilView* create(Device& device, Texture2D& texture, const D3D10_DEPTH_STENCIL_VIEW_DESC* desc);

  void STDMETHODCALLTYPE GetResource(ID3D10Resource** resource) override;
  void STDMETHODCALLTYPE GetDesc(D3D10_DEPTH_STENCIL_VIEW_DESC* desc) override;

  Texture2D& texture() const { return *texture_; }
  UINT mipSlice() const { return desc_.Texture2D.MipSlice; }

 private:
  DepthStencilView(Device& device, Texture2D& texture, const D3D10_DEPTH_STENCIL_VIEW_DESC& desc);
  ~DepthStencilView() override;

  Texture2D* texture_;
  D3D10_DEPTH_STENCIL_VIEW_DESC desc_;
};

}  // namespace platform
