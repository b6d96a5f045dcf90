// A screen compared with what the program is meant to show: the seafloor picture at 1:1,
// its texel (x, y) at pixel (left + x, top + y), and black everywhere else.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tavrin::test {

struct PictureComparison {
  long mismatches = 0;       // pixels further than the tolerance from what is expected
  std::string firstMismatch;  // where, what was seen and what was expected
};

// `pixel(x, y)` is the screen's colour as 0xRRGGBB, y counted from the top. Inside the
// picture each channel may differ from the texel by up to `tolerance`; outside it every
// pixel must be exactly black.
PictureComparison compareWithPicture(int width, int height, const std::function<std::uint32_t(int, int)>& pixel,
                                     int left, int top, int tolerance);

}  // namespace tavrin::test
