// What a shader's SPIR-V says about it, as Direct3D reflects it: semantics split into name and
// index (array elements numbered as Direct3D counts their registers), the input and output
// signatures, the vertex inputs an input layout binds, register by register, and how each
// value between stages is interpolated.
#pragma once

#include <spirv_cross/spirv_glsl.hpp>

#include <string>
#include <vector>

#include "common/ShaderBytecode.h"
#include "d3dx10/fx/EffectSyntax.h"
#include "d3dx10/shader/GlslangCompiler.h"
#include "d3dx10/shader/ShaderTranslator.h"
#include "d3dx10/shader/VertexInputRows.h"

namespace platform {

class SpirvReflection {
 public:
  // "TEXCOORD3" -> ("TEXCOORD", 3); a semantic without digits has index 0.
  static void splitSemantic(const std::string& semantic, std::string& name, std::uint32_t& index);
  // "texcoord" -> "TEXCOORD0".
  static std::string normalizedSemantic(const std::string& semantic);
  // Gives each element of an array between stages its own semantic index, as the decoration
  // every later reading of `compiler` sees; a vertex shader's inputs are numbered by vertexInputs.
  static void numberInterfaceElements(spirv_cross::CompilerGLSL& compiler,
                                      const spirv_cross::ShaderResources& resources, ShaderStage stage);
  static std::uint32_t arraySize(const spirv_cross::SPIRType& type);

  static void signatures(const SpirvModules& modules, ShaderStage stage, TranslatedShader& out);
  // The vertex inputs register by register; false with `error` for inputs the layer cannot bind.
  static bool vertexInputs(const SpirvModules& modules, const EffectSyntax& syntax, const std::string& entry,
                           std::vector<ShaderInput>& inputs, std::string& error);
  // The vertex inputs the GLSL must declare register by register.
  static std::vector<InputRows> splitInputs(const spirv_cross::CompilerGLSL& compiler,
                                            const spirv_cross::SmallVector<spirv_cross::Resource>& inputs,
                                            const EffectSyntax& syntax, const std::string& entry);
  // Interpolation of a stage's user inputs or outputs, integers always flat.
  static std::vector<InterfaceInterpolation> interpolation(const spirv_cross::CompilerGLSL& compiler,
                                                           const spirv_cross::SmallVector<spirv_cross::Resource>& values);
};

}  // namespace platform
