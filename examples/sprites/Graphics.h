// The device, a swap chain for the window's client area, and the colour target every frame
// draws into.
#pragma once

#include <d3d10.h>
#include <dxgi.h>

class Graphics {
 public:
  Graphics() = default;
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  bool create(HWND window);
  void clear();
  void present();

  ID3D10Device* device() const { return device_; }
  UINT width() const { return width_; }
  UINT height() const { return height_; }

 private:
  UINT width_ = 0;
  UINT height_ = 0;
  ID3D10Device* device_ = nullptr;
  IDXGISwapChain* swapChain_ = nullptr;
  ID3D10RenderTargetView* target_ = nullptr;
};
