// What the call sequences make shaders, input layouts and effects from: our own HLSL, compiled
// once when the fuzzer starts, as a program ships its compiled shaders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <d3d10.h>

namespace calls {

struct Bytecode {
  std::vector<std::uint8_t> bytes;
  std::string name;
};

struct Library {
  std::vector<Bytecode> vertexShaders;
  std::vector<Bytecode> geometryShaders;
  std::vector<Bytecode> pixelShaders;
  std::vector<Bytecode> effects;  // compiled effects, as D3D10CreateEffectFromMemory takes them
};

// Compiles the library; aborts with the compiler's messages if our own source fails.
const Library& library();

}  // namespace calls
