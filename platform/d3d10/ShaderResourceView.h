// ID3D10ShaderResourceView of a range of levels of a 1D, 2D or 3D texture, of a whole 1D or 2D
// texture array or of a cube map: GL 3.3 has no texture views, so a view samples its texture's
// own GL object and the view's dimension must be that object's target.
#pragma once

#include "d3d10/View.h"

namespace platform {

class ShaderResourceView final : public View<ID3D10ShaderResourceView, D3D10_SHADER_RESOURCE_VIEW_DESC> {
 public:
  static HRESULT validate(ID3D10Resource* resource, const D3D10_SHADER_RESOURCE_VIEW_DESC* desc);
  static ShaderResourceView* create(Device& device, TextureStorage& texture, const D3D10_SHADER_RESOURCE_VIEW_DESC* desc);

  // Every texture dimension keeps its levels in the same place.
  UINT mostDetailedMip() const { return desc().Texture2D.MostDetailedMip; }
  UINT mipLevels() const { return desc().Texture2D.MipLevels; }

 private:
  ShaderResourceView(Device& device, TextureStorage& texture, const D3D10_SHADER_RESOURCE_VIEW_DESC& desc)
      : View(device, texture, desc) {}
  ~ShaderResourceView() override = default;
};

}  // namespace platform
