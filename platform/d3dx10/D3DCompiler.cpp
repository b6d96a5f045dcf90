// The d3dcompiler entry points, over the compiler D3DX10's CompileFrom* use: D3DCompile takes
// the shader profiles and, as D3DX10's compilers do, the fx profiles, with Flags2 as the
// effect flags. Blobs, signatures and reflection are the ones D3D10's calls give.
#include <d3d10.h>
#include <d3dcompiler.h>

#include <string>

#include "common/FaultPoint.h"
#include "common/OutPointer.h"
#include "common/Utf8.h"
#include "d3dx10/FileInclude.h"
#include "d3dx10/ShaderCompilation.h"
#include "d3dx10/ShaderReflection.h"

extern "C" HRESULT WINAPI D3DCompile(LPCVOID pSrcData, SIZE_T SrcDataSize, LPCSTR pSourceName,
                                     const D3D_SHADER_MACRO* pDefines, ID3DInclude* pInclude, LPCSTR pEntrypoint,
                                     LPCSTR pTarget, UINT Flags1, UINT Flags2, ID3DBlob** ppCode,
                                     ID3DBlob** ppErrorMsgs) {
  platform::nullOutPointers(ppCode, ppErrorMsgs);
  PLATFORM_FAULT_POINT("D3DCompile");
  // The standard handler reads beside the named source, or in the current folder.
  platform::FileInclude standard(pSourceName != nullptr ? pSourceName : "");
  if (pInclude == D3D_COMPILE_STANDARD_FILE_INCLUDE) pInclude = &standard;
  const platform::CompileTarget target{pEntrypoint, pTarget, Flags1, Flags2, true};
  return platform::compileFromMemory(static_cast<LPCSTR>(pSrcData), SrcDataSize, pSourceName, pDefines, pInclude,
                                     target, ppCode, ppErrorMsgs);
}

extern "C" HRESULT WINAPI D3DCompile2(LPCVOID pSrcData, SIZE_T SrcDataSize, LPCSTR pSourceName,
                                      const D3D_SHADER_MACRO* pDefines, ID3DInclude* pInclude, LPCSTR pEntrypoint,
                                      LPCSTR pTarget, UINT Flags1, UINT Flags2, UINT SecondaryDataFlags,
                                      LPCVOID pSecondaryData, SIZE_T SecondaryDataSize, ID3DBlob** ppCode,
                                      ID3DBlob** ppErrorMsgs) {
  platform::nullOutPointers(ppCode, ppErrorMsgs);
  if (SecondaryDataFlags != 0 || pSecondaryData != nullptr || SecondaryDataSize != 0) return E_INVALIDARG;
  return D3DCompile(pSrcData, SrcDataSize, pSourceName, pDefines, pInclude, pEntrypoint, pTarget, Flags1, Flags2,
                    ppCode, ppErrorMsgs);
}

// Includes resolve beside the file with the standard handler as without one.
extern "C" HRESULT WINAPI D3DCompileFromFile(LPCWSTR pFileName, const D3D_SHADER_MACRO* pDefines,
                                             ID3DInclude* pInclude, LPCSTR pEntrypoint, LPCSTR pTarget, UINT Flags1,
                                             UINT Flags2, ID3DBlob** ppCode, ID3DBlob** ppErrorMsgs) {
  platform::nullOutPointers(ppCode, ppErrorMsgs);
  PLATFORM_FAULT_POINT("D3DCompileFromFile");
  std::string name;
  if (pFileName != nullptr && !platform::pathToUtf8(pFileName, name)) return E_INVALIDARG;
  if (pInclude == D3D_COMPILE_STANDARD_FILE_INCLUDE) pInclude = nullptr;
  const platform::CompileTarget target{pEntrypoint, pTarget, Flags1, Flags2, true};
  return platform::compileFromFile(name, pFileName, pDefines, pInclude, target, ppCode, ppErrorMsgs);
}

extern "C" HRESULT WINAPI D3DCreateBlob(SIZE_T Size, ID3DBlob** ppBlob) { return D3D10CreateBlob(Size, ppBlob); }

extern "C" HRESULT WINAPI D3DGetInputSignatureBlob(LPCVOID pSrcData, SIZE_T SrcDataSize, ID3DBlob** ppSignatureBlob) {
  return D3D10GetInputSignatureBlob(pSrcData, SrcDataSize, ppSignatureBlob);
}

extern "C" HRESULT WINAPI D3DGetOutputSignatureBlob(LPCVOID pSrcData, SIZE_T SrcDataSize, ID3DBlob** ppSignatureBlob) {
  return D3D10GetOutputSignatureBlob(pSrcData, SrcDataSize, ppSignatureBlob);
}

extern "C" HRESULT WINAPI D3DGetInputAndOutputSignatureBlob(LPCVOID pSrcData, SIZE_T SrcDataSize,
                                                            ID3DBlob** ppSignatureBlob) {
  return D3D10GetInputAndOutputSignatureBlob(pSrcData, SrcDataSize, ppSignatureBlob);
}

extern "C" HRESULT WINAPI D3DReflect(LPCVOID pSrcData, SIZE_T SrcDataSize, REFIID pInterface, void** ppReflector) {
  platform::nullOutPointers(ppReflector);
  PLATFORM_FAULT_POINT("D3DReflect");
  if (ppReflector == nullptr) return E_INVALIDARG;
  if (pInterface == IID_ID3D10ShaderReflection) {
    return D3D10ReflectShader(pSrcData, SrcDataSize, reinterpret_cast<ID3D10ShaderReflection**>(ppReflector));
  }
  if (pInterface != IID_ID3D11ShaderReflection) return E_NOINTERFACE;
  platform::ShaderReflection* reflection = nullptr;
  const HRESULT result = platform::ShaderReflection::create(pSrcData, SrcDataSize, reflection);
  if (SUCCEEDED(result)) *ppReflector = static_cast<ID3D11ShaderReflection*>(reflection);
  return result;
}
