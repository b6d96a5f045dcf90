// The D3DX10 effect and effect pool loaders: read the source, compile it, make the effect or
// the pool on the device. From memory they take a compiled effect as well, which they compile
// again from what it keeps. Every failure is a result code; a failed compile, or a child whose
// shared variables its pool lacks, also gives its messages as a blob, a file that cannot be
// read gives none. A compile that succeeds with warnings gives them as a blob too.
// Nothing the compiler or the device throws gets out.
#include <d3dx10.h>

#include <exception>
#include <new>

#include "common/FaultPoint.h"
#include "common/OutPointer.h"
#include "common/Utf8.h"
#include "d3dx10/Blob.h"
#include "d3dx10/effect/Effect.h"
#include "d3dx10/effect/EffectPool.h"
#include "d3dx10/shader/EffectCompiler.h"
#include "d3dx10/EffectCreation.h"
#include "d3dx10/EffectPackage.h"
#include "d3dx10/EffectPackageCompilation.h"
#include "d3dx10/IncludeRecording.h"
#include "d3dx10/LoaderResult.h"
#include "d3dx10/hlsl/FileIncludeResolver.h"
#include "d3dx10/hlsl/HandlerIncludeResolver.h"
#include "d3dx10/hlsl/SourceFileReader.h"

namespace platform {
namespace {

void giveMessages(const CompileMessages& messages, ID3D10Blob** errors) {
  if (errors != nullptr && !messages.empty()) Blob::fromText(messages.text(), errors);
}

// Compiles with the caller's macros and include handler; false with the messages when the
// source does not compile. May throw.
bool compileSource(EffectCompileRequest& request, const D3D10_SHADER_MACRO* defines, ID3D10Include* include,
                   CompileMessages& messages, CompiledEffect& compiled) {
  for (const D3D10_SHADER_MACRO* macro = defines; macro != nullptr && macro->Name != nullptr; ++macro) {
    request.defines.emplace_back(macro->Name, macro->Definition != nullptr ? macro->Definition : "1");
  }
  FileIncludeResolver files;
  NoIncludeResolver none;
  HandlerIncludeResolver handler(include);
  request.includes = include != nullptr ? static_cast<IncludeResolver*>(&handler)
                                        : request.source.path.empty() ? static_cast<IncludeResolver*>(&none)
                                                                      : static_cast<IncludeResolver*>(&files);
  const bool compiledOk = EffectCompiler::compile(request, messages, compiled);
  request.includes = nullptr;
  if (!compiledOk && messages.empty()) messages.error("the effect did not compile");
  return compiledOk;
}

HRESULT internalError(const EffectCompileRequest& request, const char* what, ID3D10Blob** errors) {
  CompileMessages fault;
  fault.addFile(request.source.name);
  fault.error(std::string("internal error: ") + what);
  giveMessages(fault, errors);
  return E_FAIL;
}

// What a loader makes: an effect, the child of `pool` when one is given, or a new pool.
struct Product {
  ID3D10EffectPool* pool = nullptr;
  ID3D10Effect** effect = nullptr;
  ID3D10EffectPool** newPool = nullptr;
};

Product effectProduct(ID3D10EffectPool* pool, ID3D10Effect** effect) { return Product{pool, effect, nullptr}; }
Product poolProduct(ID3D10EffectPool** pool) { return Product{nullptr, nullptr, pool}; }

HRESULT make(ID3D10Device* device, CompiledEffect compiled, const Product& product, CompileMessages& messages) {
  if (product.newPool != nullptr) return EffectPool::create(device, std::move(compiled), product.newPool);
  return Effect::create(device, std::move(compiled), product.pool, messages, product.effect);
}

HRESULT compileAndCreate(EffectCompileRequest& request, const D3D10_SHADER_MACRO* defines, ID3D10Include* include,
                         ID3D10Device* device, const Product& product, ID3D10Blob** errors) {
  CompileMessages messages;
  try {
    CompiledEffect compiled;
    if (!compileSource(request, defines, include, messages, compiled)) {
      giveMessages(messages, errors);
      return E_FAIL;
    }
    const HRESULT result = make(device, std::move(compiled), product, messages);
    giveMessages(messages, errors);
    return result;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (const std::exception& error) {
    return internalError(request, error.what(), errors);
  } catch (...) {
    return internalError(request, "unknown exception", errors);
  }
}

// A child effect needs its pool; a pool is made from an effect that is no child. A pool
// given without the child flag is not used: the effect was compiled to stand alone.
HRESULT checkArguments(const void* source, LPCSTR profile, ID3D10Device* device, UINT fxFlags, Product& product) {
  if (source == nullptr || profile == nullptr || device == nullptr) return E_INVALIDARG;
  if (product.effect == nullptr && product.newPool == nullptr) return E_INVALIDARG;
  const bool child = (fxFlags & D3D10_EFFECT_COMPILE_CHILD_EFFECT) != 0;
  if (child && (product.newPool != nullptr || product.pool == nullptr)) return E_INVALIDARG;
  if (!child) product.pool = nullptr;
  return S_OK;
}

HRESULT createFromFile(const std::string& fileName, const void* nameArgument, const D3D10_SHADER_MACRO* defines,
                       ID3D10Include* include, LPCSTR profile, UINT hlslFlags, UINT fxFlags, ID3D10Device* device,
                       Product product, ID3D10Blob** errors) {
  const HRESULT valid = checkArguments(nameArgument, profile, device, fxFlags, product);
  if (FAILED(valid)) return valid;
  try {
    EffectCompileRequest request;
    const HRESULT read = readSourceFile(fileName, request);
    if (FAILED(read)) return read;
    request.profile = profile;
    request.hlslFlags = hlslFlags;
    request.fxFlags = fxFlags;
    return compileAndCreate(request, defines, include, device, product, errors);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

HRESULT createFromSource(LPCVOID data, SIZE_T length, LPCSTR sourceName, const D3D10_SHADER_MACRO* defines,
                         ID3D10Include* include, LPCSTR profile, UINT hlslFlags, UINT fxFlags, ID3D10Device* device,
                         Product product, ID3D10Blob** errors) {
  HRESULT result = checkArguments(data, profile, device, fxFlags, product);
  if (SUCCEEDED(result) && length > static_cast<SIZE_T>(SourceFileReader::maxFileSize)) result = E_INVALIDARG;
  if (FAILED(result)) return result;
  try {
    EffectCompileRequest request;
    request.source.name = sourceName != nullptr ? sourceName : "memory";
    request.source.text.assign(static_cast<const char*>(data), length);
    request.profile = profile;
    request.hlslFlags = hlslFlags;
    request.fxFlags = fxFlags;
    return compileAndCreate(request, defines, include, device, product, errors);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

// A compiled effect is compiled again from what it keeps: the macros, includes and HLSL flags
// it was compiled with stand for the caller's, and its effect flags join the caller's. May
// throw std::bad_alloc.
HRESULT createFromPackage(EffectPackage& package, LPCSTR profile, UINT fxFlags, ID3D10Device* device, Product product,
                          ID3D10Blob** errors) {
  const HRESULT valid = checkArguments(&package, profile, device, package.fxFlags | fxFlags, product);
  if (FAILED(valid)) return valid;
  IncludeRecording kept(std::move(package.includes));
  EffectCompileRequest request = packageRequest(package);
  return compileAndCreate(request, nullptr, &kept, device, product, errors);
}

// `data` is source, or a compiled effect of D3D10CompileEffectFromMemory or D3DX10's compilers.
HRESULT createFromMemory(LPCVOID data, SIZE_T length, LPCSTR sourceName, const D3D10_SHADER_MACRO* defines,
                         ID3D10Include* include, LPCSTR profile, UINT hlslFlags, UINT fxFlags, ID3D10Device* device,
                         Product product, ID3D10Blob** errors) {
  try {
    EffectPackage package;
    if (data != nullptr && EffectPackage::read(data, length, package)) {
      return createFromPackage(package, profile, fxFlags, device, product, errors);
    }
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  return createFromSource(data, length, sourceName, defines, include, profile, hlslFlags, fxFlags, device, product,
                          errors);
}

// A name that is no path is refused as the image loaders refuse it.
HRESULT wideName(LPCWSTR fileName, std::string& name) {
  return fileName != nullptr && !pathToUtf8(fileName, name) ? E_INVALIDARG : S_OK;
}

}  // namespace

HRESULT readSourceFile(const std::string& path, EffectCompileRequest& request) {
  request.source.name = path;
  request.source.path = path;
  switch (SourceFileReader::read(path, request.source.text)) {
    case FileReadResult::Ok: return S_OK;
    case FileReadResult::NotFound: return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    case FileReadResult::PathNotFound: return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
    case FileReadResult::AccessDenied: return HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED);
    case FileReadResult::TooLarge: return HRESULT_FROM_WIN32(ERROR_NOT_ENOUGH_MEMORY);
  }
  return E_FAIL;
}

HRESULT compileEffectSource(EffectCompileRequest& request, const D3D10_SHADER_MACRO* defines, ID3D10Include* include,
                            CompiledEffect& compiled, ID3D10Blob** errors) {
  nullOutPointers(errors);
  CompileMessages messages;
  try {
    const bool compiledOk = compileSource(request, defines, include, messages, compiled);
    giveMessages(messages, errors);
    return compiledOk ? S_OK : E_FAIL;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (const std::exception& error) {
    return internalError(request, error.what(), errors);
  } catch (...) {
    return internalError(request, "unknown exception", errors);
  }
}

}  // namespace platform

extern "C" HRESULT WINAPI D3DX10CreateEffectFromFileW(LPCWSTR pFileName, const D3D10_SHADER_MACRO* pDefines,
                                                      ID3D10Include* pInclude, LPCSTR pProfile, UINT HLSLFlags,
                                                      UINT FXFlags, ID3D10Device* pDevice,
                                                      ID3D10EffectPool* pEffectPool, ID3DX10ThreadPump*,
                                                      ID3D10Effect** ppEffect, ID3D10Blob** ppErrors,
                                                      HRESULT* pHResult) {
  platform::nullOutPointers(ppEffect, ppErrors);
  PLATFORM_FAULT_POINT("D3DX10CreateEffectFromFileW");
  std::string name;
  HRESULT result = platform::wideName(pFileName, name);
  if (SUCCEEDED(result)) {
    result = platform::createFromFile(name, pFileName, pDefines, pInclude, pProfile, HLSLFlags, FXFlags, pDevice,
                                      platform::effectProduct(pEffectPool, ppEffect), ppErrors);
  }
  return platform::reported(pHResult, result);
}

extern "C" HRESULT WINAPI D3DX10CreateEffectFromFileA(LPCSTR pFileName, const D3D10_SHADER_MACRO* pDefines,
                                                      ID3D10Include* pInclude, LPCSTR pProfile, UINT HLSLFlags,
                                                      UINT FXFlags, ID3D10Device* pDevice,
                                                      ID3D10EffectPool* pEffectPool, ID3DX10ThreadPump*,
                                                      ID3D10Effect** ppEffect, ID3D10Blob** ppErrors,
                                                      HRESULT* pHResult) {
  platform::nullOutPointers(ppEffect, ppErrors);
  PLATFORM_FAULT_POINT("D3DX10CreateEffectFromFileA");
  const std::string name = pFileName != nullptr ? std::string(pFileName) : std::string();
  return platform::reported(
      pHResult, platform::createFromFile(name, pFileName, pDefines, pInclude, pProfile, HLSLFlags, FXFlags, pDevice,
                                         platform::effectProduct(pEffectPool, ppEffect), ppErrors));
}

extern "C" HRESULT WINAPI D3DX10CreateEffectFromMemory(LPCVOID pData, SIZE_T DataLength, LPCSTR pSrcFileName,
                                                       const D3D10_SHADER_MACRO* pDefines, ID3D10Include* pInclude,
                                                       LPCSTR pProfile, UINT HLSLFlags, UINT FXFlags,
                                                       ID3D10Device* pDevice, ID3D10EffectPool* pEffectPool,
                                                       ID3DX10ThreadPump*, ID3D10Effect** ppEffect,
                                                       ID3D10Blob** ppErrors, HRESULT* pHResult) {
  platform::nullOutPointers(ppEffect, ppErrors);
  PLATFORM_FAULT_POINT("D3DX10CreateEffectFromMemory");
  return platform::reported(
      pHResult, platform::createFromMemory(pData, DataLength, pSrcFileName, pDefines, pInclude, pProfile, HLSLFlags,
                                           FXFlags, pDevice, platform::effectProduct(pEffectPool, ppEffect), ppErrors));
}

extern "C" HRESULT WINAPI D3DX10CreateEffectPoolFromFileW(LPCWSTR pFileName, const D3D10_SHADER_MACRO* pDefines,
                                                          ID3D10Include* pInclude, LPCSTR pProfile, UINT HLSLFlags,
                                                          UINT FXFlags, ID3D10Device* pDevice, ID3DX10ThreadPump*,
                                                          ID3D10EffectPool** ppEffectPool, ID3D10Blob** ppErrors,
                                                          HRESULT* pHResult) {
  platform::nullOutPointers(ppEffectPool, ppErrors);
  PLATFORM_FAULT_POINT("D3DX10CreateEffectPoolFromFileW");
  std::string name;
  HRESULT result = platform::wideName(pFileName, name);
  if (SUCCEEDED(result)) {
    result = platform::createFromFile(name, pFileName, pDefines, pInclude, pProfile, HLSLFlags, FXFlags, pDevice,
                                      platform::poolProduct(ppEffectPool), ppErrors);
  }
  return platform::reported(pHResult, result);
}

extern "C" HRESULT WINAPI D3DX10CreateEffectPoolFromFileA(LPCSTR pFileName, const D3D10_SHADER_MACRO* pDefines,
                                                          ID3D10Include* pInclude, LPCSTR pProfile, UINT HLSLFlags,
                                                          UINT FXFlags, ID3D10Device* pDevice, ID3DX10ThreadPump*,
                                                          ID3D10EffectPool** ppEffectPool, ID3D10Blob** ppErrors,
                                                          HRESULT* pHResult) {
  platform::nullOutPointers(ppEffectPool, ppErrors);
  PLATFORM_FAULT_POINT("D3DX10CreateEffectPoolFromFileA");
  const std::string name = pFileName != nullptr ? std::string(pFileName) : std::string();
  return platform::reported(
      pHResult, platform::createFromFile(name, pFileName, pDefines, pInclude, pProfile, HLSLFlags, FXFlags, pDevice,
                                         platform::poolProduct(ppEffectPool), ppErrors));
}

extern "C" HRESULT WINAPI D3DX10CreateEffectPoolFromMemory(LPCVOID pData, SIZE_T DataLength, LPCSTR pSrcFileName,
                                                           const D3D10_SHADER_MACRO* pDefines, ID3D10Include* pInclude,
                                                           LPCSTR pProfile, UINT HLSLFlags, UINT FXFlags,
                                                           ID3D10Device* pDevice, ID3DX10ThreadPump*,
                                                           ID3D10EffectPool** ppEffectPool, ID3D10Blob** ppErrors,
                                                           HRESULT* pHResult) {
  platform::nullOutPointers(ppEffectPool, ppErrors);
  PLATFORM_FAULT_POINT("D3DX10CreateEffectPoolFromMemory");
  return platform::reported(
      pHResult, platform::createFromMemory(pData, DataLength, pSrcFileName, pDefines, pInclude, pProfile, HLSLFlags,
                                           FXFlags, pDevice, platform::poolProduct(ppEffectPool), ppErrors));
}
