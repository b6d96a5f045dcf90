// Compiling source into the layer's compiled effect, and the request that compiles one again.
// D3D10CompileEffectFromMemory and D3DX10's compilers with an fx profile make packages here;
// the effect and pool makers compile them again from packageRequest.
#pragma once

#include <d3d10.h>

#include <string>

#include "d3dx10/EffectPackage.h"
#include "d3dx10/shader/EffectCompiler.h"

namespace platform {

// The request that compiles `package` again: its source, macros and flags. Its includes are
// served by an IncludeRecording of package.includes.
EffectCompileRequest packageRequest(const EffectPackage& package);

// Compiles `text` as an effect, with its includes from `include` (none resolve when it is
// null), and hands it out as a package that keeps every file it included: S_OK, or E_FAIL for
// source that does not compile with its messages in `errors`, where warnings go too. May
// throw std::bad_alloc.
HRESULT compileEffectPackage(std::string name, std::string text, const D3D10_SHADER_MACRO* defines,
                             ID3D10Include* include, UINT hlslFlags, UINT fxFlags, ID3D10Blob** compiledEffect,
                             ID3D10Blob** errors);

}  // namespace platform
