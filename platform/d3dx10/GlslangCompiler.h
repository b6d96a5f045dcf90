// HLSL to SPIR-V through glslang's HLSL front end, run in a child process (see
// IsolatedProcess). Two modules come back: one legalized and optimized for code, and one
// straight from the front end, which still declares every input of the entry point (the
// input signature keeps inputs the shader never reads).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "d3dx10/EffectSyntax.h"

namespace platform {

enum class SpirvOutcome { Compiled, Failed, Crashed, TimedOut, CouldNotStart };

struct SpirvModules {
  std::string log;  // glslang's messages
  std::vector<std::uint32_t> code;
  std::vector<std::uint32_t> interface;
};

class GlslangCompiler {
 public:
  static SpirvOutcome compile(const std::string& hlsl, ShaderKind stage, const std::string& entry, SpirvModules& out);

  // glslang builds the tables of its built-in functions on the first compile in a process, which
  // costs several times the compile itself. Built once here, from a fixed shader of our own, they
  // are inherited by every compile forked afterwards. startWarmUp() builds them on a thread of its
  // own, so a program can overlap the work with its start-up; the first compile waits for it, or
  // builds the tables itself when no warm-up was started.
  static void startWarmUp();
};

}  // namespace platform
