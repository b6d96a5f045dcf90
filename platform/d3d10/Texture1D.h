// ID3D10Texture1D: a row of texels or an array of rows.
#pragma once

#include "d3d10/Texture.h"

namespace platform {

class Texture1D final : public Texture<ID3D10Texture1D> {
 public:
  static HRESULT validate(const D3D10_TEXTURE1D_DESC* desc, const D3D10_SUBRESOURCE_DATA* initialData);
  // `desc` passed validate(); MipLevels 0 is resolved here.
  static Texture1D* create(Device& device, const D3D10_TEXTURE1D_DESC& desc,
                           const D3D10_SUBRESOURCE_DATA* initialData);

  HRESULT STDMETHODCALLTYPE Map(UINT subresource, D3D10_MAP mapType, UINT mapFlags, void** data) override;
  void STDMETHODCALLTYPE GetDesc(D3D10_TEXTURE1D_DESC* desc) override;

 private:
  Texture1D(Device& device, const D3D10_TEXTURE1D_DESC& desc);
  ~Texture1D() override = default;

  D3D10_TEXTURE1D_DESC desc_;
};

}  // namespace platform
