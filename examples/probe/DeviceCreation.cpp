#include "DeviceCreation.h"

#include "Report.h"

std::string createDeviceAndSwapChain(HWND window, UINT samples, Com<ID3D10Device>& device,
                                     Com<IDXGISwapChain>& swapChain) {
  RECT client = {};
  GetClientRect(window, &client);
  DXGI_SWAP_CHAIN_DESC desc = {};
  desc.BufferDesc.Width = static_cast<UINT>(client.right - client.left);
  desc.BufferDesc.Height = static_cast<UINT>(client.bottom - client.top);
  desc.BufferDesc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
  desc.SampleDesc = {samples, 0};
  desc.BufferUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT;
  desc.BufferCount = 1;
  desc.OutputWindow = window;
  desc.Windowed = TRUE;
  desc.SwapEffect = DXGI_SWAP_EFFECT_DISCARD;
  const HRESULT created = D3D10CreateDeviceAndSwapChain(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0,
                                                        D3D10_SDK_VERSION, &desc, swapChain.put(), device.put());
  if (SUCCEEDED(created)) return {};
  const std::string call = "D3D10CreateDeviceAndSwapChain (" + std::to_string(samples) + " samples)";
  return failedCall(call.c_str(), created);
}
