// Textures glyphs are packed into, shelf by shelf, each glyph white with its coverage as
// alpha and a clear texel around it; a new page is made when one fills.
#pragma once

#include <d3d10.h>

#include <vector>

#include "common/ComPtr.h"
#include "d3dx10/font/FontFace.h"

namespace platform {

class GlyphAtlas {
 public:
  static constexpr UINT pageSize = 512;

  explicit GlyphAtlas(ID3D10Device* device) : device_(device) {}

  // Places the bitmap; `page` (held by the atlas) and `texels` say where. A bitmap wider or
  // taller than a page gives E_INVALIDARG.
  HRESULT add(const GlyphBitmap& bitmap, ID3D10ShaderResourceView*& page, RECT& texels);

 private:
  struct Page {
    ComPtr<ID3D10Texture2D> texture;
    ComPtr<ID3D10ShaderResourceView> view;
  };

  HRESULT addPage();

  ComPtr<ID3D10Device> device_;
  std::vector<Page> pages_;
  UINT shelfX_ = 0;
  UINT shelfY_ = 0;
  UINT shelfHeight_ = 0;
  std::vector<std::uint8_t> upload_;
};

}  // namespace platform
