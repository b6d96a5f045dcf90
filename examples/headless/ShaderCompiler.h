// The HLSL compiler reached as its DLL: d3dcompiler_47.dll loaded by name and D3DCompile found
// in it, so the program needs no import library for it.
#ifndef HEADLESS_SHADER_COMPILER_H
#define HEADLESS_SHADER_COMPILER_H

#include <windows.h>
#include <d3dcommon.h>

typedef HRESULT(WINAPI* D3DCompileFunction)(LPCVOID pSrcData, SIZE_T SrcDataSize, LPCSTR pSourceName,
                                            const D3D_SHADER_MACRO* pDefines, ID3DInclude* pInclude,
                                            LPCSTR pEntrypoint, LPCSTR pTarget, UINT Flags1, UINT Flags2,
                                            ID3D10Blob** ppCode, ID3D10Blob** ppErrorMsgs);

typedef struct ShaderCompiler {
  HMODULE module;
  D3DCompileFunction compile;
} ShaderCompiler;

// Says why and returns FALSE when the DLL or its entry point is missing.
BOOL loadShaderCompiler(ShaderCompiler* compiler);
void unloadShaderCompiler(ShaderCompiler* compiler);

// Compiles the function `entryPoint` of `source` for `profile` ("vs_4_0"...); prints the
// compiler's messages and returns NULL when it fails.
ID3D10Blob* compileShader(const ShaderCompiler* compiler, const char* source, SIZE_T size, const char* sourceName,
                          const char* entryPoint, const char* profile);

#endif
