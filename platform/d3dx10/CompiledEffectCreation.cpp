// The Direct3D 10 functions for compiled effects: D3D10CompileEffectFromMemory makes the
// layer's compiled form (EffectPackage), and effects and pools are made from it by compiling
// it again. Nothing the compiler or the device throws gets out.
#include <d3d10.h>

#include <new>
#include <string>

#include "common/FaultPoint.h"
#include "common/OutPointer.h"
#include "d3dx10/EffectCreation.h"
#include "d3dx10/EffectPackage.h"
#include "d3dx10/EffectPackageCompilation.h"
#include "d3dx10/IncludeRecording.h"
#include "d3dx10/effect/Effect.h"
#include "d3dx10/effect/EffectPool.h"
#include "d3dx10/hlsl/SourceFileReader.h"

namespace platform {
namespace {

// Reads and compiles a package again; `child` says whether it makes a child effect.
HRESULT compiledPackage(const void* data, SIZE_T length, UINT fxFlags, CompiledEffect& compiled, bool& child) {
  EffectPackage package;
  if (!EffectPackage::read(data, length, package)) return E_INVALIDARG;
  child = ((package.fxFlags | fxFlags) & D3D10_EFFECT_COMPILE_CHILD_EFFECT) != 0;
  IncludeRecording kept(std::move(package.includes));
  EffectCompileRequest request = packageRequest(package);
  return compileEffectSource(request, nullptr, &kept, compiled, nullptr);
}

HRESULT createEffect(void* data, SIZE_T length, UINT fxFlags, ID3D10Device* device, ID3D10EffectPool* pool,
                     ID3D10Effect** effect) {
  CompiledEffect compiled;
  bool child = false;
  const HRESULT result = compiledPackage(data, length, fxFlags, compiled, child);
  if (FAILED(result)) return result;
  if (child && pool == nullptr) return E_INVALIDARG;
  // There is no blob to give messages in: a child that does not match its pool only fails.
  CompileMessages messages;
  return Effect::create(device, std::move(compiled), child ? pool : nullptr, messages, effect);
}

HRESULT createPool(void* data, SIZE_T length, UINT fxFlags, ID3D10Device* device, ID3D10EffectPool** pool) {
  CompiledEffect compiled;
  bool child = false;
  const HRESULT result = compiledPackage(data, length, fxFlags, compiled, child);
  if (FAILED(result)) return result;
  if (child) return E_INVALIDARG;
  return EffectPool::create(device, std::move(compiled), pool);
}

}  // namespace
}  // namespace platform

extern "C" HRESULT WINAPI D3D10CompileEffectFromMemory(void* pData, SIZE_T DataLength, LPCSTR pSrcFileName,
                                                       const D3D10_SHADER_MACRO* pDefines, ID3D10Include* pInclude,
                                                       UINT HLSLFlags, UINT FXFlags, ID3D10Blob** ppCompiledEffect,
                                                       ID3D10Blob** ppErrors) {
  platform::nullOutPointers(ppCompiledEffect, ppErrors);
  PLATFORM_FAULT_POINT("D3D10CompileEffectFromMemory");
  if (pData == nullptr || ppCompiledEffect == nullptr ||
      DataLength > static_cast<SIZE_T>(platform::SourceFileReader::maxFileSize)) {
    return E_INVALIDARG;
  }
  try {
    return platform::compileEffectPackage(pSrcFileName != nullptr ? pSrcFileName : "memory",
                                          std::string(static_cast<const char*>(pData), DataLength), pDefines,
                                          pInclude, HLSLFlags, FXFlags, ppCompiledEffect, ppErrors);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

extern "C" HRESULT WINAPI D3D10CreateEffectFromMemory(void* pData, SIZE_T DataLength, UINT FXFlags,
                                                      ID3D10Device* pDevice, ID3D10EffectPool* pEffectPool,
                                                      ID3D10Effect** ppEffect) {
  platform::nullOutPointers(ppEffect);
  PLATFORM_FAULT_POINT("D3D10CreateEffectFromMemory");
  if (pData == nullptr || pDevice == nullptr || ppEffect == nullptr) return E_INVALIDARG;
  try {
    return platform::createEffect(pData, DataLength, FXFlags, pDevice, pEffectPool, ppEffect);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

extern "C" HRESULT WINAPI D3D10CreateEffectPoolFromMemory(void* pData, SIZE_T DataLength, UINT FXFlags,
                                                          ID3D10Device* pDevice, ID3D10EffectPool** ppEffectPool) {
  platform::nullOutPointers(ppEffectPool);
  PLATFORM_FAULT_POINT("D3D10CreateEffectPoolFromMemory");
  if (pData == nullptr || pDevice == nullptr || ppEffectPool == nullptr) return E_INVALIDARG;
  try {
    return platform::createPool(pData, DataLength, FXFlags, pDevice, ppEffectPool);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}
