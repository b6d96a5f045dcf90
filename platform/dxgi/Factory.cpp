#include "dxgi/Factory.h"

#include "common/Presenter.h"
#include "dxgi/Adapter.h"
#include "dxgi/AdapterProperties.h"
#include "dxgi/SwapChain.h"
#include "win32/Video.h"

namespace platform {

Factory::Factory() : DxgiObject(nullptr) {}

HRESULT Factory::EnumAdapters(UINT Adapter, IDXGIAdapter** ppAdapter) {
  nullOutPointers(ppAdapter);
  PLATFORM_FAULT_POINT("IDXGIFactory::EnumAdapters");
  if (ppAdapter == nullptr) return DXGI_ERROR_INVALID_CALL;
  if (Adapter != 0 || !initializeVideo()) return DXGI_ERROR_NOT_FOUND;
  *ppAdapter = new platform::Adapter(*this);
  return S_OK;
}

HRESULT Factory::MakeWindowAssociation(HWND WindowHandle, UINT Flags) {
  PLATFORM_FAULT_POINT("IDXGIFactory::MakeWindowAssociation");
  if ((Flags & ~static_cast<UINT>(DXGI_MWA_VALID)) != 0) return DXGI_ERROR_INVALID_CALL;
  associatedWindow_ = WindowHandle;
  return S_OK;
}

HRESULT Factory::GetWindowAssociation(HWND* pWindowHandle) {
  PLATFORM_FAULT_POINT("IDXGIFactory::GetWindowAssociation");
  if (pWindowHandle == nullptr) return DXGI_ERROR_INVALID_CALL;
  *pWindowHandle = associatedWindow_;
  return S_OK;
}

HRESULT Factory::CreateSwapChain(IUnknown* pDevice, DXGI_SWAP_CHAIN_DESC* pDesc, IDXGISwapChain** ppSwapChain) {
  nullOutPointers(ppSwapChain);
  PLATFORM_FAULT_POINT("IDXGIFactory::CreateSwapChain");
  if (pDevice == nullptr || ppSwapChain == nullptr) return DXGI_ERROR_INVALID_CALL;
  ComPtr<ID3D10Device> device;
  if (FAILED(pDevice->QueryInterface(IID_ID3D10Device, device.putVoid()))) return DXGI_ERROR_INVALID_CALL;
  ComPtr<Presenter> presenter = presenterOf(device.get());
  if (!presenter) return DXGI_ERROR_INVALID_CALL;
  HRESULT result = SwapChain::validate(pDesc);
  // A device has one GL context, which presents to one window: the one it was made on, or, for a
  // device made without a window, the first a swap chain asks for.
  if (SUCCEEDED(result) && !presenter->attachWindow(pDesc->OutputWindow)) result = DXGI_ERROR_INVALID_CALL;
  SwapChain* swapChain = nullptr;
  if (SUCCEEDED(result)) result = SwapChain::create(*device, *presenter, *pDesc, swapChain);
  if (FAILED(result)) return result;
  *ppSwapChain = swapChain;
  return S_OK;
}

HRESULT Factory::CreateSoftwareAdapter(HMODULE Module, IDXGIAdapter** ppAdapter) {
  nullOutPointers(ppAdapter);
  PLATFORM_FAULT_POINT("IDXGIFactory::CreateSoftwareAdapter");
  if (Module == nullptr || ppAdapter == nullptr) return DXGI_ERROR_INVALID_CALL;
  return DXGI_ERROR_UNSUPPORTED;
}

}  // namespace platform

HRESULT WINAPI CreateDXGIFactory(REFIID riid, void** ppFactory) {
  platform::nullOutPointers(ppFactory);
  PLATFORM_FAULT_POINT("CreateDXGIFactory");
  if (ppFactory == nullptr) return DXGI_ERROR_INVALID_CALL;
  auto factory = platform::ComPtr<platform::Factory>::adopt(new platform::Factory());
  return factory->QueryInterface(riid, ppFactory);
}
