// The factory a device came from, reached through its IDXGIDevice; and a swap chain of four
// samples on a window of its own, with a device of its own: its back buffer is multisampled,
// and cleared, resolved into a texture of one sample and read back it shows its colour; it
// presents.
#include <dxgi.h>

#include <vector>

#include "Checks.h"
#include "DeviceCreation.h"
#include "Readback.h"
#include "Window.h"

namespace {

constexpr UINT samples = 4;
constexpr DXGI_FORMAT format = DXGI_FORMAT_R8G8B8A8_UNORM;

// Destroys the window when it goes, after what was made on it.
class OwnWindow {
 public:
  explicit OwnWindow(HWND window) : window_(window) {}
  ~OwnWindow() {
    if (window_ != nullptr) DestroyWindow(window_);
  }
  OwnWindow(const OwnWindow&) = delete;
  OwnWindow& operator=(const OwnWindow&) = delete;
  HWND get() const { return window_; }

 private:
  HWND window_;
};

std::string factoryOf(ID3D10Device* device, Com<IDXGIFactory>& factory) {
  Com<IDXGIDevice> dxgiDevice;
  Com<IDXGIAdapter> adapter;
  HRESULT result = device->QueryInterface(IID_IDXGIDevice, reinterpret_cast<void**>(dxgiDevice.put()));
  if (FAILED(result)) return failedCall("QueryInterface (IDXGIDevice)", result);
  result = dxgiDevice->GetAdapter(adapter.put());
  if (FAILED(result)) return failedCall("IDXGIDevice::GetAdapter", result);
  result = adapter->GetParent(IID_IDXGIFactory, reinterpret_cast<void**>(factory.put()));
  return FAILED(result) ? failedCall("IDXGIAdapter::GetParent (IDXGIFactory)", result) : std::string();
}

// The back buffer cleared to `colour`, resolved into a texture of one sample and read back.
std::string resolvesCleared(ID3D10Device* device, ID3D10Texture2D* backBuffer, const Colour& colour) {
  D3D10_TEXTURE2D_DESC desc = {};
  backBuffer->GetDesc(&desc);
  if (desc.SampleDesc.Count != samples) {
    return "the back buffer has " + std::to_string(desc.SampleDesc.Count) + " samples, expected " +
           std::to_string(samples);
  }
  Com<ID3D10RenderTargetView> view;
  HRESULT result = device->CreateRenderTargetView(backBuffer, nullptr, view.put());
  if (FAILED(result)) return failedCall("CreateRenderTargetView (back buffer)", result);
  const FLOAT clear[4] = {colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f};
  device->ClearRenderTargetView(view.get(), clear);

  const D3D10_TEXTURE2D_DESC resolvedDesc = {desc.Width, desc.Height, 1, 1, format, {1, 0}, D3D10_USAGE_DEFAULT,
                                             0, 0, 0};
  Com<ID3D10Texture2D> resolved;
  result = device->CreateTexture2D(&resolvedDesc, nullptr, resolved.put());
  if (FAILED(result)) return failedCall("CreateTexture2D (resolved)", result);
  device->ResolveSubresource(resolved.get(), 0, backBuffer, 0, format);
  std::vector<BYTE> texels;
  const std::string failure = readSubresource(device, resolved.get(), 0, 4, texels);
  if (!failure.empty()) return failure;
  for (size_t texel = 0; texel < texels.size(); texel += 4) {
    const Colour seen{texels[texel], texels[texel + 1], texels[texel + 2], texels[texel + 3]};
    if (!seen.matches(colour)) {
      const size_t index = texel / 4;
      return "resolved texel (" + std::to_string(index % desc.Width) + ", " + std::to_string(index / desc.Width) +
             ") is " + seen.text() + ", expected " + colour.text();
    }
  }
  return {};
}

std::string multisampledSwapChain(ID3D10Device* probeDevice, HINSTANCE instance) {
  UINT levels = 0;
  const HRESULT asked = probeDevice->CheckMultisampleQualityLevels(format, samples, &levels);
  if (FAILED(asked)) return failedCall("CheckMultisampleQualityLevels", asked);
  if (levels == 0) return "R8G8B8A8_UNORM has no quality level of 4 samples, so no such swap chain can be made";

  const OwnWindow window(createProbeWindow(instance, L"Direct3D 10 probe, 4 samples", 96, 72));
  if (window.get() == nullptr) return "CreateWindowExW gave no window";
  ShowWindow(window.get(), SW_SHOWNOACTIVATE);
  Com<ID3D10Device> device;
  Com<IDXGISwapChain> swapChain;
  // Each window's swap chain has a device of its own, as a program with one device per window has.
  std::string failure = createDeviceAndSwapChain(window.get(), samples, device, swapChain);
  if (!failure.empty()) return failure;
  Com<ID3D10Texture2D> backBuffer;
  const HRESULT got = swapChain->GetBuffer(0, IID_ID3D10Texture2D, reinterpret_cast<void**>(backBuffer.put()));
  if (FAILED(got)) return failedCall("IDXGISwapChain::GetBuffer", got);
  failure = resolvesCleared(device.get(), backBuffer.get(), Colour{51, 153, 204, 255});
  if (!failure.empty()) return failure;
  const HRESULT presented = swapChain->Present(0, 0);
  return presented == S_OK ? std::string() : failedCall("IDXGISwapChain::Present", presented);
}

}  // namespace

void checkMultisampledSwapChain(const Probe& probe, HINSTANCE instance) {
  Com<IDXGIFactory> factory;
  probe.report.record("dxgi_device_leads_to_factory", factoryOf(probe.device, factory));
  probe.report.record("multisampled_swap_chain", multisampledSwapChain(probe.device, instance));
}
