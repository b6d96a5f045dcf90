// The D3DX10 texture loaders. Every load completes before the call returns: there is no
// thread pump, so one passed in gives E_NOTIMPL.
#include <string>
#include <vector>

#include <d3dx10tex.h>

#include "common/FaultPoint.h"
#include "common/OutPointer.h"
#include "common/Utf8.h"
#include "d3dx10/LoaderResult.h"
#include "d3dx10/image/ImageDecoder.h"
#include "d3dx10/image/ImageFile.h"
#include "d3dx10/image/TextureLoader.h"

namespace {

using platform::ByteSpan;

ByteSpan spanOf(LPCVOID data, SIZE_T size) { return {static_cast<const std::uint8_t*>(data), size}; }
ByteSpan spanOf(const std::vector<std::uint8_t>& bytes) { return {bytes.data(), bytes.size()}; }

HRESULT widePath(LPCWSTR file, std::string* path) {
  return platform::pathToUtf8(file, *path) ? S_OK : E_INVALIDARG;
}

HRESULT imageInfo(ByteSpan bytes, ID3DX10ThreadPump* pump, D3DX10_IMAGE_INFO* info) {
  if (pump != nullptr) return E_NOTIMPL;
  if (info == nullptr) return E_INVALIDARG;
  return platform::readImageInfo(bytes, info);
}

HRESULT imageInfoFromFile(const char* path, ID3DX10ThreadPump* pump, D3DX10_IMAGE_INFO* info) {
  if (pump != nullptr) return E_NOTIMPL;
  if (info == nullptr) return E_INVALIDARG;
  std::vector<std::uint8_t> bytes;
  const HRESULT read = platform::readImageFile(path, &bytes);
  return FAILED(read) ? read : platform::readImageInfo(spanOf(bytes), info);
}

HRESULT texture(ID3D10Device* device, ByteSpan bytes, D3DX10_IMAGE_LOAD_INFO* loadInfo,
                ID3DX10ThreadPump* pump, ID3D10Resource** resource) {
  if (pump != nullptr) return E_NOTIMPL;
  if (resource == nullptr) return E_INVALIDARG;
  ID3D10Texture2D* created = nullptr;
  const HRESULT result = platform::loadTexture(device, bytes, loadInfo, &created);
  *resource = created;
  return result;
}

HRESULT textureFromFile(ID3D10Device* device, const char* path, D3DX10_IMAGE_LOAD_INFO* loadInfo,
                        ID3DX10ThreadPump* pump, ID3D10Resource** resource) {
  if (pump != nullptr) return E_NOTIMPL;
  if (device == nullptr || resource == nullptr) return E_INVALIDARG;
  std::vector<std::uint8_t> bytes;
  const HRESULT read = platform::readImageFile(path, &bytes);
  return FAILED(read) ? read : texture(device, spanOf(bytes), loadInfo, pump, resource);
}

HRESULT view(ID3D10Device* device, ByteSpan bytes, D3DX10_IMAGE_LOAD_INFO* loadInfo,
             ID3DX10ThreadPump* pump, ID3D10ShaderResourceView** resourceView) {
  if (pump != nullptr) return E_NOTIMPL;
  if (resourceView == nullptr) return E_INVALIDARG;
  return platform::loadShaderResourceView(device, bytes, loadInfo, resourceView);
}

HRESULT viewFromFile(ID3D10Device* device, const char* path, D3DX10_IMAGE_LOAD_INFO* loadInfo,
                     ID3DX10ThreadPump* pump, ID3D10ShaderResourceView** resourceView) {
  if (pump != nullptr) return E_NOTIMPL;
  if (device == nullptr || resourceView == nullptr) return E_INVALIDARG;
  std::vector<std::uint8_t> bytes;
  const HRESULT read = platform::readImageFile(path, &bytes);
  return FAILED(read) ? read : view(device, spanOf(bytes), loadInfo, pump, resourceView);
}

// Each entry point nulls its out-pointer, then runs its body (which starts at its fault
// point) and reports the result through pHResult as well.
HRESULT getImageInfoFromFileA(LPCSTR file, ID3DX10ThreadPump* pump, D3DX10_IMAGE_INFO* info) {
  PLATFORM_FAULT_POINT("D3DX10GetImageInfoFromFileA");
  return imageInfoFromFile(file, pump, info);
}

HRESULT getImageInfoFromFileW(LPCWSTR file, ID3DX10ThreadPump* pump, D3DX10_IMAGE_INFO* info) {
  PLATFORM_FAULT_POINT("D3DX10GetImageInfoFromFileW");
  std::string path;
  const HRESULT converted = widePath(file, &path);
  return FAILED(converted) ? converted : imageInfoFromFile(path.c_str(), pump, info);
}

HRESULT getImageInfoFromMemory(LPCVOID data, SIZE_T size, ID3DX10ThreadPump* pump,
                               D3DX10_IMAGE_INFO* info) {
  PLATFORM_FAULT_POINT("D3DX10GetImageInfoFromMemory");
  return imageInfo(spanOf(data, size), pump, info);
}

HRESULT createViewFromFileA(ID3D10Device* device, LPCSTR file, D3DX10_IMAGE_LOAD_INFO* loadInfo,
                            ID3DX10ThreadPump* pump, ID3D10ShaderResourceView** resourceView) {
  PLATFORM_FAULT_POINT("D3DX10CreateShaderResourceViewFromFileA");
  return viewFromFile(device, file, loadInfo, pump, resourceView);
}

HRESULT createViewFromFileW(ID3D10Device* device, LPCWSTR file, D3DX10_IMAGE_LOAD_INFO* loadInfo,
                            ID3DX10ThreadPump* pump, ID3D10ShaderResourceView** resourceView) {
  PLATFORM_FAULT_POINT("D3DX10CreateShaderResourceViewFromFileW");
  std::string path;
  const HRESULT converted = widePath(file, &path);
  return FAILED(converted) ? converted : viewFromFile(device, path.c_str(), loadInfo, pump, resourceView);
}

HRESULT createViewFromMemory(ID3D10Device* device, LPCVOID data, SIZE_T size,
                             D3DX10_IMAGE_LOAD_INFO* loadInfo, ID3DX10ThreadPump* pump,
                             ID3D10ShaderResourceView** resourceView) {
  PLATFORM_FAULT_POINT("D3DX10CreateShaderResourceViewFromMemory");
  return view(device, spanOf(data, size), loadInfo, pump, resourceView);
}

HRESULT createTextureFromFileA(ID3D10Device* device, LPCSTR file, D3DX10_IMAGE_LOAD_INFO* loadInfo,
                               ID3DX10ThreadPump* pump, ID3D10Resource** resource) {
  PLATFORM_FAULT_POINT("D3DX10CreateTextureFromFileA");
  return textureFromFile(device, file, loadInfo, pump, resource);
}

HRESULT createTextureFromFileW(ID3D10Device* device, LPCWSTR file, D3DX10_IMAGE_LOAD_INFO* loadInfo,
                               ID3DX10ThreadPump* pump, ID3D10Resource** resource) {
  PLATFORM_FAULT_POINT("D3DX10CreateTextureFromFileW");
  std::string path;
  const HRESULT converted = widePath(file, &path);
  return FAILED(converted) ? converted : textureFromFile(device, path.c_str(), loadInfo, pump, resource);
}

HRESULT createTextureFromMemory(ID3D10Device* device, LPCVOID data, SIZE_T size,
                                D3DX10_IMAGE_LOAD_INFO* loadInfo, ID3DX10ThreadPump* pump,
                                ID3D10Resource** resource) {
  PLATFORM_FAULT_POINT("D3DX10CreateTextureFromMemory");
  return texture(device, spanOf(data, size), loadInfo, pump, resource);
}

}  // namespace

HRESULT WINAPI D3DX10GetImageInfoFromFileA(LPCSTR pSrcFile, ID3DX10ThreadPump* pPump,
                                           D3DX10_IMAGE_INFO* pSrcInfo, HRESULT* pHResult) {
  return platform::reported(pHResult, getImageInfoFromFileA(pSrcFile, pPump, pSrcInfo));
}

HRESULT WINAPI D3DX10GetImageInfoFromFileW(LPCWSTR pSrcFile, ID3DX10ThreadPump* pPump,
                                           D3DX10_IMAGE_INFO* pSrcInfo, HRESULT* pHResult) {
  return platform::reported(pHResult, getImageInfoFromFileW(pSrcFile, pPump, pSrcInfo));
}

HRESULT WINAPI D3DX10GetImageInfoFromMemory(LPCVOID pSrcData, SIZE_T SrcDataSize,
                                            ID3DX10ThreadPump* pPump, D3DX10_IMAGE_INFO* pSrcInfo,
                                            HRESULT* pHResult) {
  return platform::reported(pHResult, getImageInfoFromMemory(pSrcData, SrcDataSize, pPump, pSrcInfo));
}

HRESULT WINAPI D3DX10CreateShaderResourceViewFromFileA(ID3D10Device* pDevice, LPCSTR pSrcFile,
                                                       D3DX10_IMAGE_LOAD_INFO* pLoadInfo,
                                                       ID3DX10ThreadPump* pPump,
                                                       ID3D10ShaderResourceView** ppShaderResourceView,
                                                       HRESULT* pHResult) {
  platform::nullOutPointers(ppShaderResourceView);
  return platform::reported(pHResult, createViewFromFileA(pDevice, pSrcFile, pLoadInfo, pPump, ppShaderResourceView));
}

HRESULT WINAPI D3DX10CreateShaderResourceViewFromFileW(ID3D10Device* pDevice, LPCWSTR pSrcFile,
                                                       D3DX10_IMAGE_LOAD_INFO* pLoadInfo,
                                                       ID3DX10ThreadPump* pPump,
                                                       ID3D10ShaderResourceView** ppShaderResourceView,
                                                       HRESULT* pHResult) {
  platform::nullOutPointers(ppShaderResourceView);
  return platform::reported(pHResult, createViewFromFileW(pDevice, pSrcFile, pLoadInfo, pPump, ppShaderResourceView));
}

HRESULT WINAPI D3DX10CreateShaderResourceViewFromMemory(ID3D10Device* pDevice, LPCVOID pSrcData,
                                                        SIZE_T SrcDataSize,
                                                        D3DX10_IMAGE_LOAD_INFO* pLoadInfo,
                                                        ID3DX10ThreadPump* pPump,
                                                        ID3D10ShaderResourceView** ppShaderResourceView,
                                                        HRESULT* pHResult) {
  platform::nullOutPointers(ppShaderResourceView);
  return platform::reported(
      pHResult, createViewFromMemory(pDevice, pSrcData, SrcDataSize, pLoadInfo, pPump, ppShaderResourceView));
}

HRESULT WINAPI D3DX10CreateTextureFromFileA(ID3D10Device* pDevice, LPCSTR pSrcFile,
                                            D3DX10_IMAGE_LOAD_INFO* pLoadInfo,
                                            ID3DX10ThreadPump* pPump, ID3D10Resource** ppTexture,
                                            HRESULT* pHResult) {
  platform::nullOutPointers(ppTexture);
  return platform::reported(pHResult, createTextureFromFileA(pDevice, pSrcFile, pLoadInfo, pPump, ppTexture));
}

HRESULT WINAPI D3DX10CreateTextureFromFileW(ID3D10Device* pDevice, LPCWSTR pSrcFile,
                                            D3DX10_IMAGE_LOAD_INFO* pLoadInfo,
                                            ID3DX10ThreadPump* pPump, ID3D10Resource** ppTexture,
                                            HRESULT* pHResult) {
  platform::nullOutPointers(ppTexture);
  return platform::reported(pHResult, createTextureFromFileW(pDevice, pSrcFile, pLoadInfo, pPump, ppTexture));
}

HRESULT WINAPI D3DX10CreateTextureFromMemory(ID3D10Device* pDevice, LPCVOID pSrcData,
                                             SIZE_T SrcDataSize, D3DX10_IMAGE_LOAD_INFO* pLoadInfo,
                                             ID3DX10ThreadPump* pPump, ID3D10Resource** ppTexture,
                                             HRESULT* pHResult) {
  platform::nullOutPointers(ppTexture);
  return platform::reported(pHResult,
                            createTextureFromMemory(pDevice, pSrcData, SrcDataSize, pLoadInfo, pPump, ppTexture));
}
