// SPIR-V to the layer's shader bytecode (GLSL 330 and its reflection) through SPIRV-Cross:
// constant buffers flattened to vec4 arrays named by stage and slot, one sampler uniform per
// texture and sampler pair, stage interfaces named by semantic so that the stages of a pass
// link by name, the clip-space depth of the last vertex stage moved to OpenGL's range.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "d3d10/ShaderBytecode.h"
#include "d3dx10/EffectSyntax.h"
#include "d3dx10/GlslangCompiler.h"

namespace platform {

struct SignatureElement {
  std::string semanticName;
  std::uint32_t semanticIndex = 0;
  std::uint32_t registerIndex = 0;
  D3D10_NAME systemValue = D3D10_NAME_UNDEFINED;
  D3D10_REGISTER_COMPONENT_TYPE componentType = D3D10_REGISTER_COMPONENT_FLOAT32;
  std::uint8_t mask = 0xF;
};

// A resource a shader reads, and the slot its stage binds it at. `index` is the effect's
// constant buffer (for constant buffers) or its variable (for textures and samplers); arrays
// take `count` consecutive slots.
struct ResourceBinding {
  std::uint32_t index = 0;
  std::uint32_t slot = 0;
  std::uint32_t count = 1;
};

struct TranslatedShader {
  ShaderKind kind = ShaderKind::Vertex;
  std::vector<SignatureElement> inputSignature;
  std::vector<SignatureElement> outputSignature;
  std::vector<ResourceBinding> constantBuffers;
  std::vector<ResourceBinding> textures;
  std::vector<ResourceBinding> samplers;
  // Serialized ShaderBytecode. A vertex shader has two: [0] when it feeds the rasterizer,
  // [1] when a geometry shader follows. A pixel shader: [0] after a vertex shader, [1] after a
  // geometry shader. A geometry shader has [0] only.
  std::vector<std::uint8_t> bytecode[2];
};

class ShaderTranslator {
 public:
  static constexpr const char* bufferPrefix = "fx_cb";

  ShaderTranslator(const EffectSyntax& syntax, CompileMessages& messages) : syntax_(syntax), messages_(messages) {}

  // False (with an error at `where`) when the shader uses what the layer cannot bind.
  bool translate(const SpirvModules& modules, ShaderKind kind, const SourceLocation& where, TranslatedShader& out);

 private:
  bool bindResources(const SpirvModules& modules, const SourceLocation& where, TranslatedShader& out);
  bool vertexInputs(const SpirvModules& modules, const SourceLocation& where, std::vector<ShaderInput>& inputs);
  void signatures(const SpirvModules& modules, ShaderKind kind, TranslatedShader& out);
  std::string glsl(const SpirvModules& modules, ShaderKind kind, int variant, const TranslatedShader& bindings,
                   ShaderBytecode& bytecode);

  const EffectSyntax& syntax_;
  CompileMessages& messages_;
};

}  // namespace platform
