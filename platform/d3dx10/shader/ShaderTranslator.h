// SPIR-V to the layer's shader bytecode (GLSL 3.30, or 4.00 where GlslVersion says, and its reflection) through SPIRV-Cross:
// constant buffers as std140 blocks of registers named by stage and slot, one sampler uniform per
// texture and sampler pair, stage interfaces named by semantic so that the stages of a pass
// link by name, positions left in Direct3D's clip space for the device to move to OpenGL's.
// What the SPIR-V says of the shader is SpirvReflection's, the slots SlotAssignment's; the
// edits of the GLSL text go through GlslEdit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/ShaderBytecode.h"
#include "d3dx10/fx/EffectSyntax.h"
#include "d3dx10/shader/GlslangCompiler.h"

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

// How a stage-interface value is interpolated, by the semantic both stages give it.
struct InterfaceInterpolation {
  static constexpr std::uint32_t flat = 1, noPerspective = 2, centroid = 4, sample = 8;
  std::string semantic;  // "TEXCOORD0"
  std::uint32_t qualifiers = 0;

  bool operator==(const InterfaceInterpolation& other) const {
    return semantic == other.semantic && qualifiers == other.qualifiers;
  }
};

struct TranslatedShader {
  ShaderStage stage = ShaderStage::Vertex;
  std::string entry;  // the entry function: its parameters say how matrix inputs are packed
  std::vector<SignatureElement> inputSignature;
  std::vector<SignatureElement> outputSignature;
  std::vector<ResourceBinding> constantBuffers;
  std::vector<ResourceBinding> textures;
  std::vector<ResourceBinding> samplers;
  std::vector<InterfaceInterpolation> inputInterpolation;   // what a geometry or pixel shader reads
  std::vector<InterfaceInterpolation> outputInterpolation;  // what a vertex or geometry shader writes
  // Serialized ShaderBytecode, in forms. A vertex shader has two to start with: [0] when it
  // feeds the rasterizer, [1] when a geometry shader follows. A pixel shader: [0] after a
  // vertex shader, [1] after a geometry shader. A geometry shader has [0]. Vertex and
  // geometry shaders get further forms for passes whose next stage interpolates differently:
  // Direct3D lets the reading stage decide, GLSL wants both sides to say the same.
  std::vector<std::vector<std::uint8_t>> forms;
  std::vector<std::string> formKeys;
};

class ShaderTranslator {
 public:
  static constexpr const char* bufferPrefix = "fx_cb";

  ShaderTranslator(const EffectSyntax& syntax, CompileMessages& messages) : syntax_(syntax), messages_(messages) {}

  // False (with an error at `where`) when the shader uses what the layer cannot bind, or
  // SPIRV-Cross cannot translate it; `what` names the shader in the message.
  bool translate(const SpirvModules& modules, ShaderStage stage, const SourceLocation& where, const std::string& entry,
                 const std::string& what,
                 TranslatedShader& out);

  // The form of a vertex or geometry shader, made from form `base`, whose outputs are
  // interpolated as `reader` reads them; an existing form when one fits.
  std::uint32_t formFor(const SpirvModules& modules, TranslatedShader& shader, std::uint32_t base,
                        const std::vector<InterfaceInterpolation>& reader);

 private:
  std::vector<std::uint8_t> form(const SpirvModules& modules, ShaderStage stage, int variant,
                                 const TranslatedShader& bindings,
                                 const std::vector<InterfaceInterpolation>& outputs);
  std::string glsl(const SpirvModules& modules, ShaderStage stage, int variant, const TranslatedShader& bindings,
                   const std::vector<InterfaceInterpolation>& outputs, ShaderBytecode& bytecode);

  const EffectSyntax& syntax_;
  CompileMessages& messages_;
};

}  // namespace platform
