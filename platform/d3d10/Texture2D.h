// ID3D10Texture2D: a 2D texture, an array of them, a multisampled one or array, or a cube map
// (six slices, its faces). The swap chain's back buffer is one too, with no storage of its own.
#pragma once

#include "d3d10/Texture.h"

namespace platform {

class Texture2D final : public Texture<ID3D10Texture2D> {
 public:
  static HRESULT validate(const D3D10_TEXTURE2D_DESC* desc, const D3D10_SUBRESOURCE_DATA* initialData);
  // `desc` passed validate(); MipLevels 0 is resolved here.
  static Texture2D* create(Device& device, const D3D10_TEXTURE2D_DESC& desc,
                           const D3D10_SUBRESOURCE_DATA* initialData);
  static Texture2D* createBackBuffer(Device& device, const D3D10_TEXTURE2D_DESC& desc);

  HRESULT STDMETHODCALLTYPE Map(UINT subresource, D3D10_MAP mapType, UINT mapFlags,
                                D3D10_MAPPED_TEXTURE2D* mapped) override;
  void STDMETHODCALLTYPE GetDesc(D3D10_TEXTURE2D_DESC* desc) override;

  const D3D10_TEXTURE2D_DESC& desc() const { return desc_; }

 private:
  Texture2D(Device& device, const D3D10_TEXTURE2D_DESC& desc, bool backBuffer);
  ~Texture2D() override = default;

  D3D10_TEXTURE2D_DESC desc_;
};

}  // namespace platform
