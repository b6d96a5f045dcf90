// The glyphs of one face, rasterised and packed on first use and kept for the font's life.
#pragma once

#include <d3d10.h>

#include <unordered_map>

#include "d3dx10/font/FontFace.h"
#include "d3dx10/font/GlyphAtlas.h"

namespace platform {

struct Glyph {
  ID3D10ShaderResourceView* page = nullptr;  // held by the atlas; null for a glyph with no ink
  RECT texels{};
  int left = 0;
  int top = 0;
  int advance = 0;
};

class GlyphCache {
 public:
  GlyphCache(ID3D10Device* device, const FontFace& face) : face_(face), atlas_(device) {}

  // nullptr when the glyph cannot be rasterised or placed.
  const Glyph* glyph(UINT index);
  const Glyph* glyphForCharacter(UINT character) { return glyph(glyphIndexOf(character)); }
  UINT glyphIndexOf(UINT character);

 private:
  const FontFace& face_;
  GlyphAtlas atlas_;
  std::unordered_map<UINT, Glyph> glyphs_;
  std::unordered_map<UINT, UINT> characters_;
  GlyphBitmap bitmap_;
};

}  // namespace platform
