// ID3D10ShaderResourceView of a range of levels of a 2D texture, a whole texture array, a
// cube map, or a whole multisampled texture or array: GL 3.3 has no texture views, so a view samples its texture's own GL object and
// the view's dimension must be that object's target.
#pragma once

#include "d3d10/View.h"

namespace platform {

class ShaderResourceView final : public View<ID3D10ShaderResourceView, D3D10_SHADER_RESOURCE_VIEW_DESC> {
 public:
  static HRESULT validate(ID3D10Resource* resource, const D3D10_SHADER_RESOURCE_VIEW_DESC* desc);
  static ShaderResourceView* create(Device& device, TextureStorage& texture, const D3D10_SHADER_RESOURCE_VIEW_DESC* desc);

  // The three dimensions keep their levels in the same place; a multisampled texture has one.
  UINT mostDetailedMip() const { return multisampled() ? 0 : desc().Texture2D.MostDetailedMip; }
  UINT mipLevels() const { return multisampled() ? 1 : desc().Texture2D.MipLevels; }

 private:
  bool multisampled() const { return texture().shape().sampleCount > 1; }

  ShaderResourceView(Device& device, TextureStorage& texture, const D3D10_SHADER_RESOURCE_VIEW_DESC& desc)
      : View(device, texture, desc) {}
  ~ShaderResourceView() override = default;
};

}  // namespace platform
