// A channel from a swap chain to the device it presents for: DXGI makes its swap chain through
// the public interface, which names no window or framebuffer, yet must ask the device to
// present, resize and resolve. A device of the layer keeps one object of this interface as its
// private data under presenterGuid; a device that keeps none cannot have a swap chain.
#pragma once

#include <d3d10.h>

#include <cstdint>
#include <vector>

#include "common/DeviceAttachment.h"

namespace platform {

class Presenter : public IUnknown {
 public:
  // The device draws to `window` from now on: a device made without a window takes the first
  // one a swap chain asks for. False when it draws to another window.
  virtual bool attachWindow(HWND window) = 0;
  // False once the device's window was destroyed.
  virtual bool windowAlive() const = 0;
  // The size of the window's drawable; 0 x 0 once the window is gone.
  virtual void drawableSize(int& width, int& height) const = 0;
  // The swap chain's back buffer, the window's own framebuffer as a texture of `desc`.
  virtual ID3D10Texture2D* createBackBuffer(const D3D10_TEXTURE2D_DESC& desc) = 0;
  // The window's framebuffer takes `count` samples a pixel at `width` x `height` (1: none).
  virtual void setWindowSamples(UINT count, int width, int height) = 0;
  // The drawable is now `width` x `height`; recorded work runs first, on the window as it was.
  virtual void resize(int width, int height) = 0;
  // The screen may no longer show the last frame: the next frame runs.
  virtual void forgetShownFrame() = 0;
  // Readies the device for a present; false once its window is gone.
  virtual bool makeCurrent() = 0;
  // Runs the frame recorded for the window and resolves the window's samples; false, running
  // nothing, when the frame equals the one on screen.
  virtual bool runFrame() = 0;
  // `backBuffer`'s pixels as RGBA8, top row first; false when they cannot be read.
  virtual bool readBackBuffer(ID3D10Texture2D* backBuffer, std::vector<std::uint8_t>& rgba) = 0;
  // Shows the frame that ran, waiting for the vertical blank when `synchronised`.
  virtual void swap(bool synchronised) = 0;
  // How many driver calls the layer has made so far (what a present's frame costs).
  virtual unsigned long driverCalls() const = 0;

 protected:
  ~Presenter() = default;
};

// {3f6a9b2c-71d4-4c8e-a05b-9e2d4c1f7a63}
inline constexpr GUID presenterGuid = {
    0x3f6a9b2c, 0x71d4, 0x4c8e, {0xa0, 0x5b, 0x9e, 0x2d, 0x4c, 0x1f, 0x7a, 0x63}};

template <>
struct InterfaceTraits<Presenter> {
  using Base = IUnknown;
  static constexpr const char* name = "Presenter";
  static const IID& iid() { return presenterGuid; }
};

// The device's presenter; null for a device that keeps none.
inline ComPtr<Presenter> presenterOf(ID3D10Device* device) { return attachmentOf<Presenter>(device); }

}  // namespace platform
