#include "Scratch.h"

#include <vector>

namespace calls {

std::uint8_t* scratch() {
  static std::vector<std::uint8_t> memory = [] {
    std::vector<std::uint8_t> bytes(scratchBytes);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + 1);
    return bytes;
  }();
  return memory.data();
}

}  // namespace calls
