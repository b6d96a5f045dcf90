#include "d3dx10/font/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>

namespace platform {

namespace {

constexpr INT defaultCellHeight = 16;

}  // namespace

FontFace::~FontFace() {
  if (face_ != nullptr) FT_Done_Face(face_);
  if (library_ != nullptr) FT_Done_FreeType(library_);
}

bool FontFace::open(const FontFile& file, INT height, UINT width) {
  if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, file.path.c_str(), file.index, &face_) != 0 ||
      !FT_IS_SCALABLE(face_)) {
    return false;
  }
  const double unitsPerEm = face_->units_per_EM;
  // Windows measures the cell by the OS/2 table's ascent and descent where a face has one.
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
  const double ascentUnits = os2 ? os2->usWinAscent : face_->ascender;
  const double descentUnits = os2 ? os2->usWinDescent : -face_->descender;
  const INT cellHeight = height == 0 ? defaultCellHeight : height;
  const double em = cellHeight > 0 ? cellHeight * unitsPerEm / (ascentUnits + descentUnits) : -cellHeight;
  const double averageUnits = os2 && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : unitsPerEm / 2;
  const double naturalAverage = averageUnits * em / unitsPerEm;
  const double emWidth = width == 0 ? em : em * width / naturalAverage;
  if (FT_Set_Char_Size(face_, FT_F26Dot6(std::lround(emWidth * 64)), FT_F26Dot6(std::lround(em * 64)), 72, 72) != 0)
    return false;

  metrics_.ascent = int(std::lround(ascentUnits * em / unitsPerEm));
  metrics_.descent = cellHeight > 0 ? cellHeight - metrics_.ascent : int(std::lround(descentUnits * em / unitsPerEm));
  metrics_.emHeight = int(std::lround(em));
  metrics_.averageWidth = int(std::lround(width == 0 ? naturalAverage : width));
  metrics_.maxWidth = int((face_->size->metrics.max_advance + 32) >> 6);
  return true;
}

UINT FontFace::glyphIndex(UINT character) const { return FT_Get_Char_Index(face_, character); }

UINT FontFace::glyphCount() const { return UINT(face_->num_glyphs); }

bool FontFace::render(UINT glyph, GlyphBitmap& bitmap) const {
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return false;
  const FT_GlyphSlot slot = face_->glyph;
  const FT_Bitmap& source = slot->bitmap;
  if (source.pixel_mode != FT_PIXEL_MODE_GRAY && source.rows * source.width != 0) return false;
  bitmap.width = int(source.width);
  bitmap.rows = int(source.rows);
  bitmap.left = slot->bitmap_left;
  bitmap.top = slot->bitmap_top;
  bitmap.advance = int((slot->advance.x + 32) >> 6);
  bitmap.coverage.resize(std::size_t(bitmap.width) * bitmap.rows);
  for (int row = 0; row < bitmap.rows; ++row) {
    const unsigned char* line = source.buffer + std::ptrdiff_t(row) * source.pitch;
    std::copy(line, line + bitmap.width, bitmap.coverage.begin() + std::ptrdiff_t(row) * bitmap.width);
  }
  return true;
}

}  // namespace platform
