// What reflection tells of a shader compiled on its own, gathered from its compile: the
// constant buffers and resources the shader reads, named and laid out as its source has them.
#pragma once

#include "common/ShaderBytecode.h"
#include "d3dx10/shader/CompiledEffect.h"

namespace platform {

// `compiled` holds the one shader, programs[0], compiled for `profile`.
ShaderReflectionData reflectCompiledShader(const CompiledEffect& compiled, const std::string& profile);

}  // namespace platform
