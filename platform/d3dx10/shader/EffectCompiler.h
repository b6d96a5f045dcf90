// Compiles an fx_4_0 effect source: preprocesses it, parses the effect syntax, resolves
// state and pass values, compiles every shader the effect names (HLSL to SPIR-V to GLSL)
// and checks stream-output declarations. Every problem becomes a message with its file,
// line and column; nothing throws.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "d3dx10/hlsl/CompileMessages.h"
#include "d3dx10/shader/CompiledEffect.h"
#include "d3dx10/hlsl/IncludeResolver.h"

namespace platform {

struct EffectCompileRequest {
  SourceFile source;  // name as the caller gave it, path for relative includes, the raw bytes
  std::vector<std::pair<std::string, std::string>> defines;
  IncludeResolver* includes = nullptr;
  std::string profile = "fx_4_0";
  unsigned hlslFlags = 0;
  unsigned fxFlags = 0;
  // Set for a shader compiled on its own: the function compiled for shaderProfile as though a
  // pass named it, which becomes programs[0]; the source needs no technique.
  std::string shaderFunction;
  std::string shaderProfile;
};

class EffectCompiler {
 public:
  static bool compile(const EffectCompileRequest& request, CompileMessages& messages, CompiledEffect& effect);
};

}  // namespace platform
