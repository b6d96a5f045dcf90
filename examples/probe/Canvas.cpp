#include "Canvas.h"

#include "Readback.h"
#include "Report.h"

std::string Canvas::create(ID3D10Device* device) {
  device_ = device;
  const D3D10_TEXTURE2D_DESC desc = {size, size, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                     D3D10_BIND_RENDER_TARGET, 0, 0};
  const HRESULT created = device->CreateTexture2D(&desc, nullptr, texture_.put());
  if (FAILED(created)) return failedCall("CreateTexture2D (render target)", created);
  const HRESULT viewCreated = device->CreateRenderTargetView(texture_.get(), nullptr, view_.put());
  if (FAILED(viewCreated)) return failedCall("CreateRenderTargetView", viewCreated);
  return {};
}

void Canvas::begin() {
  ID3D10RenderTargetView* const views[] = {view_.get()};
  device_->OMSetRenderTargets(1, views, nullptr);
  const D3D10_VIEWPORT viewport = {0, 0, size, size, 0.0f, 1.0f};
  device_->RSSetViewports(1, &viewport);
  const FLOAT clear[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  device_->ClearRenderTargetView(view_.get(), clear);
}

std::string Canvas::read(Pixels& pixels) const {
  return readSubresource(device_, texture_.get(), 0, 4, pixels.texels_);
}
