// Shapes one description from the bytes: a sane description, one with a few fields wild, or one
// wild throughout, decided once per description. Sane values are small, so what the device
// accepts stays cheap to make; wild ones reach past the limits the device must refuse.
#pragma once

#include <cstdint>
#include <initializer_list>

#include <dxgiformat.h>

#include "CallInput.h"

namespace calls {

class Shaper {
 public:
  explicit Shaper(CallInput& input) : input_(input), wildness_(input.byte() % 4) {}

  CallInput& input() { return input_; }

  bool wild() {
    if (wildness_ == 3) return true;
    if (wildness_ == 2) return input_.chance(3);
    return false;
  }

  // 1 .. saneMost when sane.
  std::uint32_t size(std::uint32_t saneMost) { return wild() ? input_.count() : 1 + input_.below(saneMost); }
  // 0 .. saneMost when sane.
  std::uint32_t index(std::uint32_t saneMost) { return wild() ? input_.count() : input_.below(saneMost + 1); }
  std::uint32_t flags(std::uint32_t saneBits) { return wild() ? input_.u32() : input_.u32() & saneBits; }
  float number(float saneLow, float saneHigh) {
    if (wild()) return input_.number();
    return saneLow + (saneHigh - saneLow) * static_cast<float>(input_.byte()) / 255.0f;
  }

  // One of `sane`, or a small value of the enumeration's range that may name nothing.
  template <typename E>
  E choice(std::initializer_list<E> sane) {
    if (wild()) return static_cast<E>(input_.below(16));
    return input_.pick(sane);
  }

  DXGI_FORMAT format(std::initializer_list<DXGI_FORMAT> sane) {
    if (wild()) return static_cast<DXGI_FORMAT>(input_.below(116));
    return input_.pick(sane);
  }

 private:
  CallInput& input_;
  std::uint32_t wildness_;
};

}  // namespace calls
