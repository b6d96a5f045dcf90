// The part of the effect loaders that needs no device: reading a source file and compiling
// source text with the caller's macros and include handler. The loaders make the effect from
// its result, D3D10CompileShader takes one shader of it; tests and fuzzers call it on text alone.
#pragma once

#include <d3d10.h>

#include <string>

#include "d3dx10/shader/CompiledEffect.h"
#include "d3dx10/shader/EffectCompiler.h"

namespace platform {

// Reads a source file as the loaders do into `request`, which names it by `path` and resolves
// its includes beside it; the Win32 error of a file that cannot be read. May throw
// std::bad_alloc.
HRESULT readSourceFile(const std::string& path, EffectCompileRequest& request);

// S_OK with `compiled` filled, or a failing result: E_FAIL for source that does not compile,
// with its messages in `errors`, or E_OUTOFMEMORY. `errors` may be null. Nothing the compiler
// throws gets out. Without an include handler, includes resolve next to request.source.path,
// or not at all when it is empty.
HRESULT compileEffectSource(EffectCompileRequest& request, const D3D10_SHADER_MACRO* defines, ID3D10Include* include,
                            CompiledEffect& compiled, ID3D10Blob** errors);

}  // namespace platform
