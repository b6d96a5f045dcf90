// A compiled program as the shader cache keeps it: its SPIR-V (for forms its passes may still
// need) and its translation, every form's bytecode included. Reading checks every count, every
// value with a range and every form's bytecode, and that the bindings name buffers and variables
// the effect has: a record comes from a file, which anyone may have written.
#pragma once

#include <string>

#include "d3dx10/fx/EffectSyntax.h"
#include "d3dx10/shader/GlslangCompiler.h"
#include "d3dx10/shader/ShaderTranslator.h"

namespace platform {

class ProgramRecord {
 public:
  static std::string write(const SpirvModules& modules, const TranslatedShader& shader);
  // False, with `modules` and `shader` in no particular state, unless `record` is a whole record
  // of a program of `stage` whose bindings fit `syntax`.
  static bool read(const std::string& record, ShaderStage stage, const EffectSyntax& syntax, SpirvModules& modules,
                   TranslatedShader& shader);
};

}  // namespace platform
