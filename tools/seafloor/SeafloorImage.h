// The seafloor picture: sand ripples with a few pebbles, lit from the top left, made entirely
// from the formulas in SeafloorImage.cpp (deterministic; no input data).
//
// Orientation and placement markers: each corner holds a markerSize x markerSize block of its
// own colour (top-left red, top-right green, bottom-left blue, bottom-right magenta), and the
// top-left texel (0, 0) is white. Tests that compare what is drawn with the picture take the
// expected colours from texel() or from the mip chain.
#pragma once

#include <cstdint>
#include <vector>

namespace seafloor {

constexpr int imageSize = 256;
constexpr int markerSize = 16;

struct Rgba {
  std::uint8_t r, g, b, a;
};

inline bool operator==(const Rgba& left, const Rgba& right) {
  return left.r == right.r && left.g == right.g && left.b == right.b && left.a == right.a;
}

// Level 0, x rightwards and y downwards from the top-left corner, both in 0..imageSize-1.
Rgba texel(int x, int y);

struct MipLevel {
  int width;
  int height;
  std::vector<Rgba> texels;  // row by row from the top
};

// Level 0 down to 1x1, each level the rounded 2x2 box average of the one above.
std::vector<MipLevel> mipChain();

}  // namespace seafloor
