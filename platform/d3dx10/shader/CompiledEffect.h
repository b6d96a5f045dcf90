// An effect compiled and ready to be made into device objects: its syntax (variables,
// constant buffers, states with resolved values, techniques), the translated shader
// programs and the shader objects passes and shader variables bind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "d3dx10/fx/EffectSyntax.h"
#include "d3dx10/shader/ShaderTranslator.h"

namespace platform {

struct CompiledProgram {
  ShaderStage stage = ShaderStage::Vertex;
  std::string profile;
  std::string entry;
  SourceLocation where;
  SpirvModules modules;  // kept to make further forms of the shader for its passes
  TranslatedShader shader;
};

struct StreamOutputEntry {
  std::string semanticName;  // empty for a gap ("$SKIP")
  std::uint32_t semanticIndex = 0;
  std::uint8_t startComponent = 0;
  std::uint8_t componentCount = 0;
  std::uint8_t outputSlot = 0;
};

// One shader object: what Create*Shader makes from a program.
struct CompiledShaderObject {
  ShaderStage stage = ShaderStage::Vertex;  // where it binds: a stream-output shader binds as geometry
  std::uint32_t program = 0;
  bool streamOutput = false;
  std::string streamOutputDeclaration;
  std::vector<StreamOutputEntry> streamOutputEntries;
  std::uint32_t streamOutputStride = 0;
};

struct CompiledPass {
  bool shaderAssigned[3] = {false, false, false};
  std::int32_t shaders[3] = {-1, -1, -1};  // shader objects; -1 for NULL
  std::uint32_t forms[3] = {0, 0, 0};      // the form of each shader's program the pass binds
  // Pass state references resolved to variables (-1: NULL), arguments with names resolved.
  std::int32_t states[3] = {-1, -1, -1};   // blend, depth-stencil, rasterizer
  std::uint32_t stateElements[3] = {0, 0, 0};
};

struct CompiledEffect {
  EffectSyntax syntax;
  std::vector<CompiledProgram> programs;
  std::vector<CompiledShaderObject> shaderObjects;
  std::vector<std::vector<std::int32_t>> variableShaders;  // per variable: its elements' shader objects
  std::vector<std::vector<CompiledPass>> passes;            // per technique, per pass
  // What the shader cache keyed the effect's programs by, and whether it gave every one of them.
  std::string cacheKey;
  bool fromCache = false;
};

}  // namespace platform
