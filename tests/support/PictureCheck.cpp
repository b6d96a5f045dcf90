#include "PictureCheck.h"

#include <cstdio>
#include <cstdlib>

#include "seafloor/SeafloorImage.h"

namespace tavrin::test {
namespace {

int channel(std::uint32_t colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); }

bool close(std::uint32_t seen, std::uint32_t expected, int tolerance) {
  for (int shift : {16, 8, 0}) {
    if (std::abs(channel(seen, shift) - channel(expected, shift)) > tolerance) return false;
  }
  return true;
}

std::uint32_t rgb(const seafloor::Rgba& texel) {
  return (std::uint32_t{texel.r} << 16) | (std::uint32_t{texel.g} << 8) | texel.b;
}

}  // namespace

PictureComparison compareWithPicture(int width, int height, const std::function<std::uint32_t(int, int)>& pixel,
                                     int left, int top, int tolerance) {
  PictureComparison comparison;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int u = x - left;
      const int v = y - top;
      const bool inside = u >= 0 && u < seafloor::imageSize && v >= 0 && v < seafloor::imageSize;
      const std::uint32_t expected = inside ? rgb(seafloor::texel(u, v)) : 0;
      const std::uint32_t seen = pixel(x, y);
      if (inside ? close(seen, expected, tolerance) : seen == expected) continue;
      if (comparison.mismatches++ == 0) {
        char text[96];
        std::snprintf(text, sizeof text, "pixel (%d, %d) is %06X, expected %06X", x, y, static_cast<unsigned>(seen),
                      static_cast<unsigned>(expected));
        comparison.firstMismatch = text;
      }
    }
  }
  return comparison;
}

}  // namespace tavrin::test
