// The D3DX10 asynchronous entry points: the thread pump, and the loaders and processors its
// work items are made of.
#include <d3dx10.h>

#include <new>
#include <string>

#include "common/Utf8.h"
#include "d3dx10/async/AsyncLoaders.h"
#include "d3dx10/async/AsyncProcessors.h"
#include "d3dx10/async/ThreadPump.h"

namespace {

template <typename Interface, typename Object, typename... Arguments>
HRESULT make(Interface** out, Arguments&&... arguments) {
  if (out == nullptr) return D3DERR_INVALIDCALL;
  *out = new (std::nothrow) Object(std::forward<Arguments>(arguments)...);
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

using platform::ImageProcessor;

}  // namespace

HRESULT WINAPI D3DX10CreateThreadPump(UINT cIoThreads, UINT cProcThreads, ID3DX10ThreadPump** ppThreadPump) {
  return platform::ThreadPump::create(cIoThreads, cProcThreads, ppThreadPump);
}

HRESULT WINAPI D3DX10CreateAsyncFileLoaderA(LPCSTR pFileName, ID3DX10DataLoader** ppDataLoader) {
  if (pFileName == nullptr) return D3DERR_INVALIDCALL;
  return make<ID3DX10DataLoader, platform::FileLoader>(ppDataLoader, std::string(pFileName));
}

HRESULT WINAPI D3DX10CreateAsyncFileLoaderW(LPCWSTR pFileName, ID3DX10DataLoader** ppDataLoader) {
  std::string path;
  if (!platform::pathToUtf8(pFileName, path)) return D3DERR_INVALIDCALL;
  return make<ID3DX10DataLoader, platform::FileLoader>(ppDataLoader, std::move(path));
}

HRESULT WINAPI D3DX10CreateAsyncMemoryLoader(LPCVOID pData, SIZE_T cbData, ID3DX10DataLoader** ppDataLoader) {
  if (pData == nullptr && cbData != 0) return D3DERR_INVALIDCALL;
  return make<ID3DX10DataLoader, platform::MemoryLoader>(ppDataLoader, pData, cbData);
}

HRESULT WINAPI D3DX10CreateAsyncTextureProcessor(ID3D10Device* pDevice, D3DX10_IMAGE_LOAD_INFO* pLoadInfo,
                                                 ID3DX10DataProcessor** ppDataProcessor) {
  if (pDevice == nullptr) return D3DERR_INVALIDCALL;
  return make<ID3DX10DataProcessor, ImageProcessor>(ppDataProcessor, ImageProcessor::Product::Texture, pDevice,
                                                    pLoadInfo, nullptr);
}

HRESULT WINAPI D3DX10CreateAsyncTextureInfoProcessor(D3DX10_IMAGE_INFO* pImageInfo,
                                                     ID3DX10DataProcessor** ppDataProcessor) {
  if (pImageInfo == nullptr) return D3DERR_INVALIDCALL;
  return make<ID3DX10DataProcessor, ImageProcessor>(ppDataProcessor, ImageProcessor::Product::Info, nullptr,
                                                    nullptr, pImageInfo);
}

HRESULT WINAPI D3DX10CreateAsyncShaderResourceViewProcessor(ID3D10Device* pDevice, D3DX10_IMAGE_LOAD_INFO* pLoadInfo,
                                                            ID3DX10DataProcessor** ppDataProcessor) {
  if (pDevice == nullptr) return D3DERR_INVALIDCALL;
  return make<ID3DX10DataProcessor, ImageProcessor>(ppDataProcessor, ImageProcessor::Product::View, pDevice,
                                                    pLoadInfo, nullptr);
}
