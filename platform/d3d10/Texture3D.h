// ID3D10Texture3D: a volume of texels whose levels halve in depth too. It has one slice and no
// depth-stencil binding.
#pragma once

#include "d3d10/Texture.h"

namespace platform {

class Texture3D final : public Texture<ID3D10Texture3D> {
 public:
  static HRESULT validate(const D3D10_TEXTURE3D_DESC* desc, const D3D10_SUBRESOURCE_DATA* initialData);
  // `desc` passed validate(); MipLevels 0 is resolved here.
  static Texture3D* create(Device& device, const D3D10_TEXTURE3D_DESC& desc,
                           const D3D10_SUBRESOURCE_DATA* initialData);

  HRESULT STDMETHODCALLTYPE Map(UINT subresource, D3D10_MAP mapType, UINT mapFlags,
                                D3D10_MAPPED_TEXTURE3D* mapped) override;
  void STDMETHODCALLTYPE GetDesc(D3D10_TEXTURE3D_DESC* desc) override;

 private:
  Texture3D(Device& device, const D3D10_TEXTURE3D_DESC& desc);
  ~Texture3D() override = default;

  D3D10_TEXTURE3D_DESC desc_;
};

}  // namespace platform
