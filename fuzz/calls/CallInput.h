// The fuzzer's bytes read as the choices of a call sequence. Reading past the end gives zeros,
// so every input decodes to some sequence and the sequence ends when the bytes do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace calls {

class CallInput {
 public:
  CallInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool exhausted() const { return at_ >= size_; }

  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }

  std::uint32_t u32() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | byte();
    return value;
  }

  // 0 .. count - 1 (count > 0).
  std::uint32_t below(std::uint32_t count) { return count <= 256 ? byte() % count : u32() % count; }

  bool chance(int inSixteen) { return (byte() & 15) < inSixteen; }

  template <typename T>
  T pick(std::initializer_list<T> choices) {
    return choices.begin()[below(static_cast<std::uint32_t>(choices.size()))];
  }

  // A value for a count, size or index: mostly small, sometimes at or past the API's limits.
  std::uint32_t count() {
    switch (byte() & 7) {
      case 0: return pick<std::uint32_t>({0, 0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu, 8193, 16384, 65536, 2049});
      case 1: return u32();
      default: return byte() % 9;
    }
  }

  float number() {
    switch (byte() & 7) {
      case 0: return pick<float>({0.0f, -0.0f, 1e30f, -1e30f, 1e-30f, 3.4e38f, -3.4e38f});
      case 1: {
        const std::uint32_t bits = u32();
        float value;
        static_assert(sizeof value == sizeof bits);
        __builtin_memcpy(&value, &bits, sizeof value);
        return value;
      }
      default: return static_cast<float>(static_cast<std::int8_t>(byte())) / 16.0f;
    }
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace calls
