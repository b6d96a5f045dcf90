// Compiling one function of HLSL source for a shader profile, or the whole source as an effect,
// as every compiler entry point does (D3D10CompileShader, D3DX10CompileFrom*, D3DCompile*).
#pragma once

#include <d3d10.h>

#include <string>

namespace platform {

// What a call compiles: one function for a shader profile, or, where effects may be built, the
// whole source for an effect profile, which ignores the function.
struct CompileTarget {
  LPCSTR function;
  LPCSTR profile;
  UINT hlslFlags;
  UINT fxFlags;
  bool buildsEffects;  // D3DX10's compilers and D3DCompile do; D3D10CompileShader builds shaders only
};

// `fileName` names the source in messages (null: "memory"); includes without a handler
// resolve nowhere.
HRESULT compileFromMemory(LPCSTR data, SIZE_T length, LPCSTR fileName, const D3D10_SHADER_MACRO* defines,
                          ID3D10Include* include, const CompileTarget& target, ID3D10Blob** shader,
                          ID3D10Blob** errors);

// `nameArgument` is the caller's own argument, null when there was none. Includes without a
// handler resolve next to the file.
HRESULT compileFromFile(const std::string& fileName, const void* nameArgument, const D3D10_SHADER_MACRO* defines,
                        ID3D10Include* include, const CompileTarget& target, ID3D10Blob** shader,
                        ID3D10Blob** errors);

}  // namespace platform
