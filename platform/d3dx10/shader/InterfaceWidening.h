// Direct3D links a pixel shader that reads fewer components than the vertex shader wrote; GLSL
// needs both sides to declare the same type. Every value between stages is declared with four
// components, and each use names its own through a swizzle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A stage interface value as the GLSL declares it.
struct InterfaceValue {
  std::string name;
  std::uint32_t components;
};

std::string widenInterfaces(const std::string& glsl, const std::vector<InterfaceValue>& values);

}  // namespace platform
