// The layer's compiled effect, as D3D10CompileEffectFromMemory and D3DX10's compilers with an
// fx profile hand it out: the source with every file it included, its macros and flags.
// Effects are made from it by compiling it again, which gives the same effect the first
// compile checked, since nothing it reads remains outside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "d3dx10/IncludeRecording.h"

namespace platform {

struct EffectPackage {
  std::string name;
  std::string text;
  std::vector<std::pair<std::string, std::string>> defines;
  std::vector<IncludedFile> includes;
  std::uint32_t hlslFlags = 0;
  std::uint32_t fxFlags = 0;

  std::vector<std::uint8_t> write() const;
  // False when `data` is no package of this layer, or a damaged one.
  static bool read(const void* data, std::size_t size, EffectPackage& package);
};

}  // namespace platform
