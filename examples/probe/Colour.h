// A texel of an R8G8B8A8_UNORM target, and the bytes a shader's float colour becomes in it.
#pragma once

#include <windows.h>

#include <string>

struct Colour {
  BYTE r = 0, g = 0, b = 0, a = 0;

  // Each channel of [0, 1] to the nearest of 0 to 255, as a UNORM target stores it.
  static Colour fromFloats(float r, float g, float b, float a);

  // Equal to within one step per channel: the rounding a conversion to UNORM may take.
  bool matches(const Colour& other) const;
  bool black() const { return r == 0 && g == 0 && b == 0 && a == 0; }
  std::string text() const;
};
