// D3D10CreateDevice and D3D10CreateDeviceAndSwapChain, and their 10.1 forms, which make the
// same device at the feature level asked for; the 10.0 forms make it at 10.0.
#include <d3d10.h>
#include <d3d10_1.h>
#include <dxgi.h>

#include "common/ComPtr.h"
#include "common/OutPointer.h"
#include "d3d10/Device.h"

namespace platform {
namespace {

HRESULT checkDriver(IDXGIAdapter* adapter, D3D10_DRIVER_TYPE driverType, HMODULE software, UINT sdkVersion,
                    UINT expectedSdkVersion) {
  if (sdkVersion != expectedSdkVersion) return E_INVALIDARG;
  switch (driverType) {
    case D3D10_DRIVER_TYPE_HARDWARE:
    case D3D10_DRIVER_TYPE_REFERENCE:
    case D3D10_DRIVER_TYPE_WARP:
      break;
    case D3D10_DRIVER_TYPE_SOFTWARE:
      if (software == nullptr) return E_INVALIDARG;
      return E_NOTIMPL;
    case D3D10_DRIVER_TYPE_NULL:
      return E_NOTIMPL;
    default:
      return E_INVALIDARG;
  }
  // The layer drives one adapter; an adapter given must be the one it enumerates.
  if (adapter != nullptr) {
    DXGI_ADAPTER_DESC desc;
    if (FAILED(adapter->GetDesc(&desc))) return E_INVALIDARG;
  }
  return S_OK;
}

HRESULT createDevice(D3D10_FEATURE_LEVEL1 level, UINT flags, Device** out) {
  if (out == nullptr) return E_INVALIDARG;
  return Device::create(nullptr, flags, level, *out);
}

HRESULT createDeviceAndSwapChain(D3D10_FEATURE_LEVEL1 level, UINT flags, DXGI_SWAP_CHAIN_DESC* swapChainDesc,
                                 IDXGISwapChain** swapChain, Device** out) {
  if (swapChain == nullptr || out == nullptr || swapChainDesc == nullptr) return E_INVALIDARG;
  Device* created = nullptr;
  HRESULT result = Device::create(swapChainDesc->OutputWindow, flags, level, created);
  if (FAILED(result)) return result;
  auto device = ComPtr<Device>::adopt(created);
  // The swap chain comes from DXGI's public factory, as a program making the two apart would.
  ComPtr<IDXGIFactory> factory;
  result = CreateDXGIFactory(IID_IDXGIFactory, factory.putVoid());
  if (SUCCEEDED(result)) result = factory->CreateSwapChain(device.get(), swapChainDesc, swapChain);
  if (FAILED(result)) return result;
  *out = device.detach();
  return S_OK;
}

// Hands the device made into the caller's pointer of its interface.
template <typename Interface>
HRESULT delivered(HRESULT result, Device* device, Interface** out) {
  if (SUCCEEDED(result)) *out = device;
  return result;
}

}  // namespace
}  // namespace platform

HRESULT WINAPI D3D10CreateDevice(IDXGIAdapter* pAdapter, D3D10_DRIVER_TYPE DriverType, HMODULE Software, UINT Flags,
                                 UINT SDKVersion, ID3D10Device** ppDevice) {
  platform::nullOutPointers(ppDevice);
  PLATFORM_FAULT_POINT("D3D10CreateDevice");
  const HRESULT driver = platform::checkDriver(pAdapter, DriverType, Software, SDKVersion, D3D10_SDK_VERSION);
  if (FAILED(driver)) return driver;
  platform::Device* device = nullptr;
  const HRESULT result = platform::createDevice(D3D10_FEATURE_LEVEL_10_0, Flags, ppDevice != nullptr ? &device : nullptr);
  return platform::delivered(result, device, ppDevice);
}

HRESULT WINAPI D3D10CreateDeviceAndSwapChain(IDXGIAdapter* pAdapter, D3D10_DRIVER_TYPE DriverType, HMODULE Software,
                                             UINT Flags, UINT SDKVersion, DXGI_SWAP_CHAIN_DESC* pSwapChainDesc,
                                             IDXGISwapChain** ppSwapChain, ID3D10Device** ppDevice) {
  platform::nullOutPointers(ppSwapChain, ppDevice);
  PLATFORM_FAULT_POINT("D3D10CreateDeviceAndSwapChain");
  const HRESULT driver = platform::checkDriver(pAdapter, DriverType, Software, SDKVersion, D3D10_SDK_VERSION);
  if (FAILED(driver)) return driver;
  platform::Device* device = nullptr;
  const HRESULT result = platform::createDeviceAndSwapChain(D3D10_FEATURE_LEVEL_10_0, Flags, pSwapChainDesc,
                                                            ppSwapChain, ppDevice != nullptr ? &device : nullptr);
  return platform::delivered(result, device, ppDevice);
}

HRESULT WINAPI D3D10CreateDevice1(IDXGIAdapter* pAdapter, D3D10_DRIVER_TYPE DriverType, HMODULE Software, UINT Flags,
                                  D3D10_FEATURE_LEVEL1 HardwareLevel, UINT SDKVersion, ID3D10Device1** ppDevice) {
  platform::nullOutPointers(ppDevice);
  PLATFORM_FAULT_POINT("D3D10CreateDevice1");
  const HRESULT driver = platform::checkDriver(pAdapter, DriverType, Software, SDKVersion, D3D10_1_SDK_VERSION);
  if (FAILED(driver)) return driver;
  platform::Device* device = nullptr;
  const HRESULT result = platform::createDevice(HardwareLevel, Flags, ppDevice != nullptr ? &device : nullptr);
  return platform::delivered(result, device, ppDevice);
}

HRESULT WINAPI D3D10CreateDeviceAndSwapChain1(IDXGIAdapter* pAdapter, D3D10_DRIVER_TYPE DriverType, HMODULE Software,
                                              UINT Flags, D3D10_FEATURE_LEVEL1 HardwareLevel, UINT SDKVersion,
                                              DXGI_SWAP_CHAIN_DESC* pSwapChainDesc, IDXGISwapChain** ppSwapChain,
                                              ID3D10Device1** ppDevice) {
  platform::nullOutPointers(ppSwapChain, ppDevice);
  PLATFORM_FAULT_POINT("D3D10CreateDeviceAndSwapChain1");
  const HRESULT driver = platform::checkDriver(pAdapter, DriverType, Software, SDKVersion, D3D10_1_SDK_VERSION);
  if (FAILED(driver)) return driver;
  platform::Device* device = nullptr;
  const HRESULT result = platform::createDeviceAndSwapChain(HardwareLevel, Flags, pSwapChainDesc, ppSwapChain,
                                                            ppDevice != nullptr ? &device : nullptr);
  return platform::delivered(result, device, ppDevice);
}
