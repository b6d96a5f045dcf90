// The probe's shaders, written in HLSL in the program and compiled as one effect. Its
// techniques are never applied: the probe takes each shader's bytecode and the input signature
// of each pass and makes the device's own objects from them. The painter compiles some of the
// same functions on their own too.
#pragma once

#include <d3d10.h>

#include <string>

#include "Com.h"

struct Bytecode {
  const void* data = nullptr;
  SIZE_T size = 0;
};

class ProbeEffect {
 public:
  // The techniques, each of one pass.
  static constexpr const char* coloured = "Coloured";            // a vertex's position and colour
  static constexpr const char* instanced = "Instanced";          // a corner moved by its instance's offset
  static constexpr const char* replayed = "Replayed";            // what stream output captured
  static constexpr const char* streamed = "Streamed";            // points split in two by a geometry shader
  static constexpr const char* sampledDepth = "SampledDepth";    // a shadow map's depth, in red
  static constexpr const char* comparedDepth = "ComparedDepth";  // 1 in red where Reference <= that depth

  // The HLSL source, whose functions are named after what they do ("Place", "Paint").
  static const char* source();

  // Compiles the source and makes the effect; a description of what failed otherwise.
  std::string create(ID3D10Device* device);

  // The shader of the technique's pass for one stage; empty when there is none. Valid while
  // the effect lives.
  Bytecode vertexShader(const char* technique) const;
  Bytecode geometryShader(const char* technique) const;
  Bytecode pixelShader(const char* technique) const;
  Bytecode inputSignature(const char* technique) const;

 private:
  ID3D10EffectPass* pass(const char* technique) const;
  static Bytecode bytecode(const D3D10_PASS_SHADER_DESC& shader);

  Com<ID3D10Effect> effect_;
};
