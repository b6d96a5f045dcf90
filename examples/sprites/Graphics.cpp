#include "Graphics.h"

#include "Release.h"

Graphics::~Graphics() {
  if (device_ != nullptr) device_->ClearState();
  release(target_);
  release(swapChain_);
  release(device_);
}

bool Graphics::create(HWND window) {
  RECT client = {};
  GetClientRect(window, &client);
  width_ = static_cast<UINT>(client.right - client.left);
  height_ = static_cast<UINT>(client.bottom - client.top);
  if (width_ == 0 || height_ == 0) return false;

  DXGI_SWAP_CHAIN_DESC desc = {};
  desc.BufferDesc.Width = width_;
  desc.BufferDesc.Height = height_;
  desc.BufferDesc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
  desc.SampleDesc.Count = 1;
  desc.BufferUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT;
  desc.BufferCount = 1;
  desc.OutputWindow = window;
  desc.Windowed = TRUE;
  desc.SwapEffect = DXGI_SWAP_EFFECT_DISCARD;
  if (FAILED(D3D10CreateDeviceAndSwapChain(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &desc,
                                           &swapChain_, &device_))) {
    return false;
  }
  ID3D10Texture2D* backBuffer = nullptr;
  if (FAILED(swapChain_->GetBuffer(0, IID_ID3D10Texture2D, reinterpret_cast<void**>(&backBuffer)))) return false;
  const HRESULT viewCreated = device_->CreateRenderTargetView(backBuffer, nullptr, &target_);
  release(backBuffer);
  if (FAILED(viewCreated)) return false;
  device_->OMSetRenderTargets(1, &target_, nullptr);

  D3D10_VIEWPORT viewport = {};
  viewport.Width = width_;
  viewport.Height = height_;
  viewport.MaxDepth = 1.0f;
  device_->RSSetViewports(1, &viewport);
  return true;
}

void Graphics::clear() {
  const FLOAT night[4] = {0.0f, 0.0f, 0.25f, 1.0f};
  device_->ClearRenderTargetView(target_, night);
}

// Waits for the display's next refresh, so the sprites move at the same pace on any machine.
void Graphics::present() { swapChain_->Present(1, 0); }
