#include "Pixels.h"

#include "Canvas.h"

Colour Pixels::at(UINT x, UINT y) const {
  const BYTE* texel = texels_.data() + (static_cast<size_t>(y) * Canvas::size + x) * 4;
  return Colour{texel[0], texel[1], texel[2], texel[3]};
}

UINT Pixels::drawn() const {
  UINT count = 0;
  for (UINT y = 0; y < Canvas::size; ++y) {
    for (UINT x = 0; x < Canvas::size; ++x) count += at(x, y).black() ? 0 : 1;
  }
  return count;
}

std::string Pixels::firstMismatch(const std::vector<Expected>& expected) const {
  for (const Expected& pixel : expected) {
    const Colour seen = at(pixel.x, pixel.y);
    if (!seen.matches(pixel.colour)) {
      return "pixel (" + std::to_string(pixel.x) + ", " + std::to_string(pixel.y) + ") is " + seen.text() +
             ", expected " + pixel.colour.text();
    }
  }
  return {};
}
