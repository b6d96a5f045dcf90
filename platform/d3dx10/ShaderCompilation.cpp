// D3D10CompileShader and D3DX10's CompileFrom*: one function of an HLSL source compiled for a
// shader profile by the effect compiler, as though a pass of the source named it, with the
// caller's macros, include handler and flags. The shader blob is the layer's bytecode in the
// form a pass without a geometry shader binds: a vertex shader that feeds the rasterizer, a
// pixel shader that reads a vertex shader, which carries the GLSL that reads a geometry
// shader beside it, as nothing says yet which one it will follow. Without a thread pump, as
// here, every call is done when it returns.
#include <d3dx10.h>

#include <cstring>
#include <new>

#include "common/FaultPoint.h"
#include "common/OutPointer.h"
#include "common/ShaderBytecode.h"
#include "common/Utf8.h"
#include "d3dx10/Blob.h"
#include "d3dx10/EffectCreation.h"
#include "d3dx10/LoaderResult.h"
#include "d3dx10/hlsl/SourceFileReader.h"

namespace platform {
namespace {

constexpr const char* shaderProfiles[] = {"vs_4_0", "vs_4_1", "ps_4_0", "ps_4_1", "gs_4_0", "gs_4_1"};

bool isShaderProfile(const char* profile) {
  for (const char* name : shaderProfiles) {
    if (std::strcmp(profile, name) == 0) return true;
  }
  return false;
}

HRESULT refuseProfile(const std::string& sourceName, const char* profile, ID3D10Blob** errors) {
  CompileMessages messages;
  messages.addFile(sourceName);
  messages.error(std::string("'") + profile +
                 "' is not a shader profile this compiler builds (vs_4_0, vs_4_1, ps_4_0, ps_4_1, gs_4_0, gs_4_1)");
  if (errors != nullptr) Blob::fromText(messages.text(), errors);
  return E_FAIL;
}

bool validArguments(const void* source, LPCSTR function, LPCSTR profile, ID3D10Blob** shader) {
  return source != nullptr && function != nullptr && *function != '\0' && profile != nullptr && shader != nullptr;
}

// False only if the compiler's forms do not parse, which they always do.
bool shaderBytes(const TranslatedShader& shader, std::vector<std::uint8_t>& bytes) {
  if (shader.stage != ShaderStage::Pixel) {
    bytes = shader.forms.front();
    return true;
  }
  ShaderBytecode afterVertex, afterGeometry;
  const std::vector<std::uint8_t>& first = shader.forms[0];
  const std::vector<std::uint8_t>& second = shader.forms[1];
  if (!parseShaderBytecode(first.data(), first.size(), afterVertex) ||
      !parseShaderBytecode(second.data(), second.size(), afterGeometry)) {
    return false;
  }
  afterVertex.glslAfterGeometry = std::move(afterGeometry.glsl);
  bytes = serializeShaderBytecode(afterVertex);
  return true;
}

// `request` holds the source. May throw std::bad_alloc.
HRESULT compileShader(EffectCompileRequest& request, const D3D10_SHADER_MACRO* defines, ID3D10Include* include,
                      LPCSTR function, LPCSTR profile, UINT flags, ID3D10Blob** shader, ID3D10Blob** errors) {
  if (!isShaderProfile(profile)) return refuseProfile(request.source.name, profile, errors);
  request.shaderFunction = function;
  request.shaderProfile = profile;
  request.hlslFlags = flags;
  CompiledEffect compiled;
  const HRESULT result = compileEffectSource(request, defines, include, compiled, errors);
  if (FAILED(result)) return result;
  std::vector<std::uint8_t> bytes;
  if (!shaderBytes(compiled.programs.front().shader, bytes)) return E_FAIL;
  const HRESULT made = Blob::create(bytes.size(), shader);
  if (SUCCEEDED(made)) std::memcpy((*shader)->GetBufferPointer(), bytes.data(), bytes.size());
  return made;
}

HRESULT compileFromMemory(LPCSTR data, SIZE_T length, LPCSTR fileName, const D3D10_SHADER_MACRO* defines,
                          ID3D10Include* include, LPCSTR function, LPCSTR profile, UINT flags, ID3D10Blob** shader,
                          ID3D10Blob** errors) {
  if (!validArguments(data, function, profile, shader) ||
      length > static_cast<SIZE_T>(SourceFileReader::maxFileSize)) {
    return E_INVALIDARG;
  }
  try {
    EffectCompileRequest request;
    request.source.name = fileName != nullptr ? fileName : "memory";
    request.source.text.assign(data, length);
    return compileShader(request, defines, include, function, profile, flags, shader, errors);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

// Includes without a handler resolve next to the file.
HRESULT compileFromFile(const std::string& fileName, const void* nameArgument, const D3D10_SHADER_MACRO* defines,
                        ID3D10Include* include, LPCSTR function, LPCSTR profile, UINT flags, ID3D10Blob** shader,
                        ID3D10Blob** errors) {
  if (!validArguments(nameArgument, function, profile, shader)) return E_INVALIDARG;
  try {
    EffectCompileRequest request;
    request.source.name = fileName;
    request.source.path = fileName;
    const HRESULT read = readSourceFile(fileName, request.source.text);
    if (FAILED(read)) return read;
    return compileShader(request, defines, include, function, profile, flags, shader, errors);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

}  // namespace
}  // namespace platform

extern "C" HRESULT WINAPI D3D10CompileShader(LPCSTR pSrcData, SIZE_T SrcDataLen, LPCSTR pFileName,
                                             const D3D10_SHADER_MACRO* pDefines, LPD3D10INCLUDE pInclude,
                                             LPCSTR pFunctionName, LPCSTR pProfile, UINT Flags, ID3D10Blob** ppShader,
                                             ID3D10Blob** ppErrorMsgs) {
  platform::nullOutPointers(ppShader, ppErrorMsgs);
  PLATFORM_FAULT_POINT("D3D10CompileShader");
  return platform::compileFromMemory(pSrcData, SrcDataLen, pFileName, pDefines, pInclude, pFunctionName, pProfile,
                                     Flags, ppShader, ppErrorMsgs);
}

// Flags2, the effect flags, mean nothing to a shader.
extern "C" HRESULT WINAPI D3DX10CompileFromMemory(LPCSTR pSrcData, SIZE_T SrcDataLen, LPCSTR pFileName,
                                                  const D3D10_SHADER_MACRO* pDefines, LPD3D10INCLUDE pInclude,
                                                  LPCSTR pFunctionName, LPCSTR pProfile, UINT Flags1, UINT,
                                                  ID3DX10ThreadPump*, ID3D10Blob** ppShader, ID3D10Blob** ppErrorMsgs,
                                                  HRESULT* pHResult) {
  platform::nullOutPointers(ppShader, ppErrorMsgs);
  PLATFORM_FAULT_POINT("D3DX10CompileFromMemory");
  return platform::reported(
      pHResult, platform::compileFromMemory(pSrcData, SrcDataLen, pFileName, pDefines, pInclude, pFunctionName,
                                            pProfile, Flags1, ppShader, ppErrorMsgs));
}

extern "C" HRESULT WINAPI D3DX10CompileFromFileA(LPCSTR pSrcFile, const D3D10_SHADER_MACRO* pDefines,
                                                 LPD3D10INCLUDE pInclude, LPCSTR pFunctionName, LPCSTR pProfile,
                                                 UINT Flags1, UINT, ID3DX10ThreadPump*, ID3D10Blob** ppShader,
                                                 ID3D10Blob** ppErrorMsgs, HRESULT* pHResult) {
  platform::nullOutPointers(ppShader, ppErrorMsgs);
  PLATFORM_FAULT_POINT("D3DX10CompileFromFileA");
  const std::string name = pSrcFile != nullptr ? std::string(pSrcFile) : std::string();
  return platform::reported(pHResult, platform::compileFromFile(name, pSrcFile, pDefines, pInclude, pFunctionName,
                                                                pProfile, Flags1, ppShader, ppErrorMsgs));
}

// A name that is no path is refused as the effect loaders refuse it.
extern "C" HRESULT WINAPI D3DX10CompileFromFileW(LPCWSTR pSrcFile, const D3D10_SHADER_MACRO* pDefines,
                                                 LPD3D10INCLUDE pInclude, LPCSTR pFunctionName, LPCSTR pProfile,
                                                 UINT Flags1, UINT, ID3DX10ThreadPump*, ID3D10Blob** ppShader,
                                                 ID3D10Blob** ppErrorMsgs, HRESULT* pHResult) {
  platform::nullOutPointers(ppShader, ppErrorMsgs);
  PLATFORM_FAULT_POINT("D3DX10CompileFromFileW");
  std::string name;
  if (pSrcFile != nullptr && !platform::pathToUtf8(pSrcFile, name)) return platform::reported(pHResult, E_INVALIDARG);
  return platform::reported(pHResult, platform::compileFromFile(name, pSrcFile, pDefines, pInclude, pFunctionName,
                                                                pProfile, Flags1, ppShader, ppErrorMsgs));
}
