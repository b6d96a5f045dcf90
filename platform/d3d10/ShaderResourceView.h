// ID3D10ShaderResourceView of a range of levels of a texture of any kind, of a run of slices of
// an array or cube, of the first slice of an array or cube seen as a plain texture, or of a whole
// cube map; in the texture's format or, for a typeless texture, a typed one of its family. What
// a driver without texture views cannot show is E_NOTIMPL there. Every view is an
// ID3D10ShaderResourceView1, whose 10.1 description says the same.
#pragma once

#include "d3d10/View.h"

namespace platform {

class ShaderResourceView final : public View<ID3D10ShaderResourceView1, D3D10_SHADER_RESOURCE_VIEW_DESC> {
 public:
  void STDMETHODCALLTYPE GetDesc1(D3D10_SHADER_RESOURCE_VIEW_DESC1* desc) override;

  static HRESULT validate(ID3D10Resource* resource, const D3D10_SHADER_RESOURCE_VIEW_DESC* desc);
  static ShaderResourceView* create(Device& device, TextureResource& texture,
                                    const D3D10_SHADER_RESOURCE_VIEW_DESC* desc);

 private:
  ShaderResourceView(Device& device, TextureResource& texture, const D3D10_SHADER_RESOURCE_VIEW_DESC& desc,
                     const ViewRange& range, bool ownObject);
  ~ShaderResourceView() override;
};

}  // namespace platform
