#include "d3dx10/font/GlyphCache.h"

namespace platform {

UINT GlyphCache::glyphIndexOf(UINT character) {
  const auto known = characters_.find(character);
  if (known != characters_.end()) return known->second;
  const UINT index = face_.glyphIndex(character);
  characters_.emplace(character, index);
  return index;
}

const Glyph* GlyphCache::glyph(UINT index) {
  const auto known = glyphs_.find(index);
  if (known != glyphs_.end()) return &known->second;
  if (index >= face_.glyphCount() || !face_.render(index, bitmap_)) return nullptr;
  Glyph glyph;
  glyph.left = bitmap_.left;
  glyph.top = bitmap_.top;
  glyph.advance = bitmap_.advance;
  if (bitmap_.width * bitmap_.rows != 0 && FAILED(atlas_.add(bitmap_, glyph.page, glyph.texels))) return nullptr;
  return &glyphs_.emplace(index, glyph).first->second;
}

}  // namespace platform
