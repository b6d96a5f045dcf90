// One face of a font file at one pixel size, through FreeType: its metrics as GDI gives them
// (cell height = ascent + descent) and its glyphs as 8-bit coverage bitmaps.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "d3dx10/font/FontMatch.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace platform {

struct FontMetrics {
  int ascent = 0;
  int descent = 0;
  int emHeight = 0;  // the character height; cell height less internal leading
  int averageWidth = 0;
  int maxWidth = 0;
};

struct GlyphBitmap {
  int width = 0;
  int rows = 0;
  int left = 0;     // from the pen to the bitmap's left edge
  int top = 0;      // from the baseline up to the bitmap's top row
  int advance = 0;  // pen step to the next glyph
  std::vector<std::uint8_t> coverage;  // rows top first, `width` bytes each
};

class FontFace {
 public:
  FontFace() = default;
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();

  // height > 0 is the cell height, height < 0 the character height, 0 a default; width, when
  // not 0, the average character width.
  bool open(const FontFile& file, INT height, UINT width);

  const FontMetrics& metrics() const { return metrics_; }
  // The glyph for a character; 0, the face's missing-glyph, when it has none.
  UINT glyphIndex(UINT character) const;
  UINT glyphCount() const;
  bool render(UINT glyph, GlyphBitmap& bitmap) const;

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  FontMetrics metrics_;
};

}  // namespace platform
