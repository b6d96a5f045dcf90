// ID3D10ShaderResourceView of a range of levels of a 2D texture, of slice 0 of an array or
// face 0 of a cube seen as a plain 2D texture, of a run of slices of an array or cube, or of a
// whole cube map; in the texture's format or, for a typeless texture, a typed one of its
// family. What a GL 3.3 driver cannot show without texture views is E_NOTIMPL there.
#pragma once

#include "d3d10/View.h"

namespace platform {

class ShaderResourceView final : public View<ID3D10ShaderResourceView, D3D10_SHADER_RESOURCE_VIEW_DESC> {
 public:
  static HRESULT validate(ID3D10Resource* resource, const D3D10_SHADER_RESOURCE_VIEW_DESC* desc);
  static ShaderResourceView* create(Device& device, TextureStorage& texture, const D3D10_SHADER_RESOURCE_VIEW_DESC* desc);

 private:
  ShaderResourceView(Device& device, TextureStorage& texture, const D3D10_SHADER_RESOURCE_VIEW_DESC& desc,
                     const ViewRange& range, bool ownObject)
      : View(device, texture, desc, range, ownObject) {}
  ~ShaderResourceView() override = default;
};

}  // namespace platform
