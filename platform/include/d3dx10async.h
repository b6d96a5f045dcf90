// D3DX10 shader compilation, and effect and effect pool creation, from a file or from memory.
// Without a thread pump every call completes before it returns; pHResult then receives the
// same result as the return value.
#pragma once

#include <windows.h>
#include <d3d10.h>

#include "d3dx10core.h"
#include "d3dx10tex.h"

#ifdef __cplusplus
extern "C" {
#endif

// The function pFunctionName compiled for a shader profile as D3D10CompileShader compiles it,
// Flags2 not used; or, for fx_4_0 and fx_4_1, the whole source compiled as an effect with the
// HLSL flags Flags1 and the effect flags Flags2, pFunctionName ignored, into the compiled
// effect D3D10CompileEffectFromMemory gives.
HRESULT WINAPI D3DX10CompileFromMemory(LPCSTR pSrcData, SIZE_T SrcDataLen, LPCSTR pFileName,
                                       const D3D10_SHADER_MACRO* pDefines, LPD3D10INCLUDE pInclude,
                                       LPCSTR pFunctionName, LPCSTR pProfile, UINT Flags1, UINT Flags2,
                                       ID3DX10ThreadPump* pPump, ID3D10Blob** ppShader, ID3D10Blob** ppErrorMsgs,
                                       HRESULT* pHResult);

HRESULT WINAPI D3DX10CompileFromFileA(LPCSTR pSrcFile, const D3D10_SHADER_MACRO* pDefines, LPD3D10INCLUDE pInclude,
                                      LPCSTR pFunctionName, LPCSTR pProfile, UINT Flags1, UINT Flags2,
                                      ID3DX10ThreadPump* pPump, ID3D10Blob** ppShader, ID3D10Blob** ppErrorMsgs,
                                      HRESULT* pHResult);

HRESULT WINAPI D3DX10CompileFromFileW(LPCWSTR pSrcFile, const D3D10_SHADER_MACRO* pDefines, LPD3D10INCLUDE pInclude,
                                      LPCSTR pFunctionName, LPCSTR pProfile, UINT Flags1, UINT Flags2,
                                      ID3DX10ThreadPump* pPump, ID3D10Blob** ppShader, ID3D10Blob** ppErrorMsgs,
                                      HRESULT* pHResult);

HRESULT WINAPI D3DX10CreateEffectFromFileA(LPCSTR pFileName, const D3D10_SHADER_MACRO* pDefines,
                                           ID3D10Include* pInclude, LPCSTR pProfile, UINT HLSLFlags, UINT FXFlags,
                                           ID3D10Device* pDevice, ID3D10EffectPool* pEffectPool,
                                           ID3DX10ThreadPump* pPump, ID3D10Effect** ppEffect,
                                           ID3D10Blob** ppErrors, HRESULT* pHResult);

HRESULT WINAPI D3DX10CreateEffectFromFileW(LPCWSTR pFileName, const D3D10_SHADER_MACRO* pDefines,
                                           ID3D10Include* pInclude, LPCSTR pProfile, UINT HLSLFlags, UINT FXFlags,
                                           ID3D10Device* pDevice, ID3D10EffectPool* pEffectPool,
                                           ID3DX10ThreadPump* pPump, ID3D10Effect** ppEffect,
                                           ID3D10Blob** ppErrors, HRESULT* pHResult);

// pData is effect source or a compiled effect; a compiled one brings its own macros, includes
// and HLSL flags. So for D3DX10CreateEffectPoolFromMemory.
HRESULT WINAPI D3DX10CreateEffectFromMemory(LPCVOID pData, SIZE_T DataLength, LPCSTR pSrcFileName,
                                            const D3D10_SHADER_MACRO* pDefines, ID3D10Include* pInclude,
                                            LPCSTR pProfile, UINT HLSLFlags, UINT FXFlags, ID3D10Device* pDevice,
                                            ID3D10EffectPool* pEffectPool, ID3DX10ThreadPump* pPump,
                                            ID3D10Effect** ppEffect, ID3D10Blob** ppErrors, HRESULT* pHResult);

HRESULT WINAPI D3DX10CreateEffectPoolFromFileA(LPCSTR pFileName, const D3D10_SHADER_MACRO* pDefines,
                                               ID3D10Include* pInclude, LPCSTR pProfile, UINT HLSLFlags,
                                               UINT FXFlags, ID3D10Device* pDevice, ID3DX10ThreadPump* pPump,
                                               ID3D10EffectPool** ppEffectPool, ID3D10Blob** ppErrors,
                                               HRESULT* pHResult);

HRESULT WINAPI D3DX10CreateEffectPoolFromFileW(LPCWSTR pFileName, const D3D10_SHADER_MACRO* pDefines,
                                               ID3D10Include* pInclude, LPCSTR pProfile, UINT HLSLFlags,
                                               UINT FXFlags, ID3D10Device* pDevice, ID3DX10ThreadPump* pPump,
                                               ID3D10EffectPool** ppEffectPool, ID3D10Blob** ppErrors,
                                               HRESULT* pHResult);

HRESULT WINAPI D3DX10CreateEffectPoolFromMemory(LPCVOID pData, SIZE_T DataLength, LPCSTR pSrcFileName,
                                                const D3D10_SHADER_MACRO* pDefines, ID3D10Include* pInclude,
                                                LPCSTR pProfile, UINT HLSLFlags, UINT FXFlags, ID3D10Device* pDevice,
                                                ID3DX10ThreadPump* pPump, ID3D10EffectPool** ppEffectPool,
                                                ID3D10Blob** ppErrors, HRESULT* pHResult);

// Loaders and processors for ID3DX10ThreadPump::AddWorkItem. A memory loader reads the
// caller's bytes, which must outlive the work item.
HRESULT WINAPI D3DX10CreateAsyncFileLoaderA(LPCSTR pFileName, ID3DX10DataLoader** ppDataLoader);
HRESULT WINAPI D3DX10CreateAsyncFileLoaderW(LPCWSTR pFileName, ID3DX10DataLoader** ppDataLoader);
HRESULT WINAPI D3DX10CreateAsyncMemoryLoader(LPCVOID pData, SIZE_T cbData, ID3DX10DataLoader** ppDataLoader);
// Gives an ID3D10Resource* (a 2D texture) as the device object.
HRESULT WINAPI D3DX10CreateAsyncTextureProcessor(ID3D10Device* pDevice, D3DX10_IMAGE_LOAD_INFO* pLoadInfo,
                                                 ID3DX10DataProcessor** ppDataProcessor);
// Fills *pImageInfo; gives no device object.
HRESULT WINAPI D3DX10CreateAsyncTextureInfoProcessor(D3DX10_IMAGE_INFO* pImageInfo,
                                                     ID3DX10DataProcessor** ppDataProcessor);
// Gives an ID3D10ShaderResourceView* as the device object.
HRESULT WINAPI D3DX10CreateAsyncShaderResourceViewProcessor(ID3D10Device* pDevice, D3DX10_IMAGE_LOAD_INFO* pLoadInfo,
                                                            ID3DX10DataProcessor** ppDataProcessor);

#ifdef __cplusplus
}  // extern "C"
#endif

#ifdef UNICODE
#define D3DX10CompileFromFile D3DX10CompileFromFileW
#define D3DX10CreateAsyncFileLoader D3DX10CreateAsyncFileLoaderW
#define D3DX10CreateEffectFromFile D3DX10CreateEffectFromFileW
#define D3DX10CreateEffectPoolFromFile D3DX10CreateEffectPoolFromFileW
#else
#define D3DX10CompileFromFile D3DX10CompileFromFileA
#define D3DX10CreateAsyncFileLoader D3DX10CreateAsyncFileLoaderA
#define D3DX10CreateEffectFromFile D3DX10CreateEffectFromFileA
#define D3DX10CreateEffectPoolFromFile D3DX10CreateEffectPoolFromFileA
#endif
