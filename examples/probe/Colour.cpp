#include "Colour.h"

#include <cstdio>
#include <cstdlib>

namespace {

BYTE unorm(float value) { return static_cast<BYTE>(value * 255.0f + 0.5f); }

bool nearChannel(BYTE one, BYTE other) { return std::abs(static_cast<int>(one) - static_cast<int>(other)) <= 1; }

}  // namespace

Colour Colour::fromFloats(float red, float green, float blue, float alpha) {
  return Colour{unorm(red), unorm(green), unorm(blue), unorm(alpha)};
}

bool Colour::matches(const Colour& other) const {
  return nearChannel(r, other.r) && nearChannel(g, other.g) && nearChannel(b, other.b) && nearChannel(a, other.a);
}

std::string Colour::text() const {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "(%u, %u, %u, %u)", unsigned{r}, unsigned{g}, unsigned{b}, unsigned{a});
  return buffer;
}
