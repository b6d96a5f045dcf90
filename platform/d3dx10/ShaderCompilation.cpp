// D3D10CompileShader and D3DX10's CompileFrom*: one function of an HLSL source compiled for a
// shader profile by the effect compiler, as though a pass of the source named it, with the
// caller's macros, include handler and flags. The shader blob is the layer's bytecode in the
// form a pass without a geometry shader binds: a vertex shader that feeds the rasterizer, a
// pixel shader that reads a vertex shader, which carries the GLSL that reads a geometry
// shader beside it, as nothing says yet which one it will follow. Given an fx profile,
// D3DX10's compilers compile the whole source as an effect instead and hand out the compiled
// effect D3D10CompileEffectFromMemory makes. Without a thread pump, as here, every call is
// done when it returns.
#include <d3dx10.h>

#include <cstddef>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "common/FaultPoint.h"
#include "common/OutPointer.h"
#include "common/ShaderBytecode.h"
#include "common/Utf8.h"
#include "d3dx10/Blob.h"
#include "d3dx10/CompiledShaderReflection.h"
#include "d3dx10/EffectCreation.h"
#include "d3dx10/EffectPackageCompilation.h"
#include "d3dx10/FileInclude.h"
#include "d3dx10/LoaderResult.h"
#include "d3dx10/ShaderCompilation.h"
#include "d3dx10/hlsl/SourceFileReader.h"

namespace platform {
namespace {

constexpr const char* shaderProfiles[] = {"vs_4_0", "vs_4_1", "ps_4_0", "ps_4_1", "gs_4_0", "gs_4_1"};
constexpr const char* effectProfiles[] = {"fx_4_0", "fx_4_1"};

template <std::size_t count>
bool listed(const char* profile, const char* const (&names)[count]) {
  for (const char* name : names) {
    if (std::strcmp(profile, name) == 0) return true;
  }
  return false;
}

bool isEffectProfile(const CompileTarget& target) { return target.buildsEffects && listed(target.profile, effectProfiles); }

HRESULT refuseProfile(const std::string& sourceName, const CompileTarget& target, ID3D10Blob** errors) {
  std::string built;
  for (const char* name : shaderProfiles) built += std::string(built.empty() ? "" : ", ") + name;
  if (target.buildsEffects) {
    for (const char* name : effectProfiles) built += std::string(", ") + name;
  }
  CompileMessages messages;
  messages.addFile(sourceName);
  messages.error(std::string("'") + target.profile + "' is not a profile this compiler builds (" + built + ")");
  if (errors != nullptr) Blob::fromText(messages.text(), errors);
  return E_FAIL;
}

bool validArguments(const void* source, const CompileTarget& target, ID3D10Blob** shader) {
  if (source == nullptr || target.profile == nullptr || shader == nullptr) return false;
  return isEffectProfile(target) || (target.function != nullptr && *target.function != '\0');
}

// The shader with its reflection. False only if the compiler's forms do not parse, which they
// always do.
bool shaderBytes(const CompiledEffect& compiled, const CompileTarget& target, std::vector<std::uint8_t>& bytes) {
  const TranslatedShader& shader = compiled.programs.front().shader;
  ShaderBytecode bytecode;
  const std::vector<std::uint8_t>& first = shader.forms[0];
  if (!parseShaderBytecode(first.data(), first.size(), bytecode)) return false;
  if (shader.stage == ShaderStage::Pixel) {
    ShaderBytecode afterGeometry;
    const std::vector<std::uint8_t>& second = shader.forms[1];
    if (!parseShaderBytecode(second.data(), second.size(), afterGeometry)) return false;
    bytecode.glslAfterGeometry = std::move(afterGeometry.glsl);
  }
  bytecode.reflection = reflectCompiledShader(compiled, target.profile);
  bytes = serializeShaderBytecode(bytecode);
  return true;
}

// The whole source as an effect. Without a handler, a file's includes are read beside it
// through one, so that the compiled effect keeps them as it keeps a handler's.
HRESULT compileEffect(EffectCompileRequest& request, const D3D10_SHADER_MACRO* defines, ID3D10Include* include,
                      const CompileTarget& target, ID3D10Blob** effect, ID3D10Blob** errors) {
  FileInclude besideFile(request.source.path);
  if (include == nullptr && !request.source.path.empty()) include = &besideFile;
  return compileEffectPackage(request.source.name, std::move(request.source.text), defines, include,
                              target.hlslFlags, target.fxFlags, effect, errors);
}

// `request` holds the source. May throw std::bad_alloc.
HRESULT compile(EffectCompileRequest& request, const D3D10_SHADER_MACRO* defines, ID3D10Include* include,
                const CompileTarget& target, ID3D10Blob** shader, ID3D10Blob** errors) {
  if (isEffectProfile(target)) return compileEffect(request, defines, include, target, shader, errors);
  if (!listed(target.profile, shaderProfiles)) return refuseProfile(request.source.name, target, errors);
  request.shaderFunction = target.function;
  request.shaderProfile = target.profile;
  request.hlslFlags = target.hlslFlags;
  CompiledEffect compiled;
  const HRESULT result = compileEffectSource(request, defines, include, compiled, errors);
  if (FAILED(result)) return result;
  std::vector<std::uint8_t> bytes;
  if (!shaderBytes(compiled, target, bytes)) return E_FAIL;
  const HRESULT made = Blob::create(bytes.size(), shader);
  if (SUCCEEDED(made)) std::memcpy((*shader)->GetBufferPointer(), bytes.data(), bytes.size());
  return made;
}

}  // namespace

HRESULT compileFromMemory(LPCSTR data, SIZE_T length, LPCSTR fileName, const D3D10_SHADER_MACRO* defines,
                          ID3D10Include* include, const CompileTarget& target, ID3D10Blob** shader, ID3D10Blob** errors) {
  if (!validArguments(data, target, shader) || length > static_cast<SIZE_T>(SourceFileReader::maxFileSize)) {
    return E_INVALIDARG;
  }
  try {
    EffectCompileRequest request;
    request.source.name = fileName != nullptr ? fileName : "memory";
    request.source.text.assign(data, length);
    return compile(request, defines, include, target, shader, errors);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

HRESULT compileFromFile(const std::string& fileName, const void* nameArgument, const D3D10_SHADER_MACRO* defines,
                        ID3D10Include* include, const CompileTarget& target, ID3D10Blob** shader, ID3D10Blob** errors) {
  if (!validArguments(nameArgument, target, shader)) return E_INVALIDARG;
  try {
    EffectCompileRequest request;
    const HRESULT read = readSourceFile(fileName, request);
    if (FAILED(read)) return read;
    return compile(request, defines, include, target, shader, errors);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

}  // namespace platform

extern "C" HRESULT WINAPI D3D10CompileShader(LPCSTR pSrcData, SIZE_T SrcDataLen, LPCSTR pFileName,
                                             const D3D10_SHADER_MACRO* pDefines, LPD3D10INCLUDE pInclude,
                                             LPCSTR pFunctionName, LPCSTR pProfile, UINT Flags, ID3D10Blob** ppShader,
                                             ID3D10Blob** ppErrorMsgs) {
  platform::nullOutPointers(ppShader, ppErrorMsgs);
  PLATFORM_FAULT_POINT("D3D10CompileShader");
  const platform::CompileTarget target{pFunctionName, pProfile, Flags, 0, false};
  return platform::compileFromMemory(pSrcData, SrcDataLen, pFileName, pDefines, pInclude, target, ppShader,
                                     ppErrorMsgs);
}

// Flags2, the effect flags, mean nothing to a shader; an effect is compiled with them.
extern "C" HRESULT WINAPI D3DX10CompileFromMemory(LPCSTR pSrcData, SIZE_T SrcDataLen, LPCSTR pFileName,
                                                  const D3D10_SHADER_MACRO* pDefines, LPD3D10INCLUDE pInclude,
                                                  LPCSTR pFunctionName, LPCSTR pProfile, UINT Flags1, UINT Flags2,
                                                  ID3DX10ThreadPump*, ID3D10Blob** ppShader, ID3D10Blob** ppErrorMsgs,
                                                  HRESULT* pHResult) {
  platform::nullOutPointers(ppShader, ppErrorMsgs);
  PLATFORM_FAULT_POINT("D3DX10CompileFromMemory");
  const platform::CompileTarget target{pFunctionName, pProfile, Flags1, Flags2, true};
  return platform::reported(pHResult, platform::compileFromMemory(pSrcData, SrcDataLen, pFileName, pDefines, pInclude,
                                                                  target, ppShader, ppErrorMsgs));
}

extern "C" HRESULT WINAPI D3DX10CompileFromFileA(LPCSTR pSrcFile, const D3D10_SHADER_MACRO* pDefines,
                                                 LPD3D10INCLUDE pInclude, LPCSTR pFunctionName, LPCSTR pProfile,
                                                 UINT Flags1, UINT Flags2, ID3DX10ThreadPump*, ID3D10Blob** ppShader,
                                                 ID3D10Blob** ppErrorMsgs, HRESULT* pHResult) {
  platform::nullOutPointers(ppShader, ppErrorMsgs);
  PLATFORM_FAULT_POINT("D3DX10CompileFromFileA");
  const std::string name = pSrcFile != nullptr ? std::string(pSrcFile) : std::string();
  const platform::CompileTarget target{pFunctionName, pProfile, Flags1, Flags2, true};
  return platform::reported(
      pHResult, platform::compileFromFile(name, pSrcFile, pDefines, pInclude, target, ppShader, ppErrorMsgs));
}

// A name that is no path is refused as the effect loaders refuse it.
extern "C" HRESULT WINAPI D3DX10CompileFromFileW(LPCWSTR pSrcFile, const D3D10_SHADER_MACRO* pDefines,
                                                 LPD3D10INCLUDE pInclude, LPCSTR pFunctionName, LPCSTR pProfile,
                                                 UINT Flags1, UINT Flags2, ID3DX10ThreadPump*, ID3D10Blob** ppShader,
                                                 ID3D10Blob** ppErrorMsgs, HRESULT* pHResult) {
  platform::nullOutPointers(ppShader, ppErrorMsgs);
  PLATFORM_FAULT_POINT("D3DX10CompileFromFileW");
  std::string name;
  if (pSrcFile != nullptr && !platform::pathToUtf8(pSrcFile, name)) return platform::reported(pHResult, E_INVALIDARG);
  const platform::CompileTarget target{pFunctionName, pProfile, Flags1, Flags2, true};
  return platform::reported(
      pHResult, platform::compileFromFile(name, pSrcFile, pDefines, pInclude, target, ppShader, ppErrorMsgs));
}
