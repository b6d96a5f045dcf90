// ID3D10ShaderResourceView of a range of levels of a 2D texture.
#pragma once

#include "d3d10/DeviceChild.h"
#include "d3d10/Texture2D.h"

namespace platform {

class ShaderResourceView final : public DeviceChild<ID3D10ShaderResourceView> {
 public:
  static HRESULT validate(ID3D10Resource* resource, const D3D10_SHADER_RESOURCE_VIEW_DESC* desc);
  static ShaderResourceView* create(Device& device, Texture2D& texture, const D3D10_SHADER_RESOURCE_VIEW_DESC* desc);

  void STDMETHODCALLTYPE GetResource(ID3D10Resource** resource) override;
  void STDMETHODCALLTYPE GetDesc(D3D10_SHADER_RESOURCE_VIEW_DESC* desc) override;

  Texture2D& texture() const { return *texture_; }
  UINT mostDetailedMip() const { return desc_.Texture2D.MostDetailedMip; }
  UINT mipLevels() const { return desc_.Texture2D.MipLevels; }

 private:
  ShaderResourceView(Device& device, Texture2D& texture, const D3D10_SHADER_RESOURCE_VIEW_DESC& desc);
  ~ShaderResourceView() override;

  Texture2D* texture_;
  D3D10_SHADER_RESOURCE_VIEW_DESC desc_;
};

}  // namespace platform
