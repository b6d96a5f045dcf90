#include "d3d10/backend/DevicePresenter.h"

#include "common/DeviceAttachment.h"
#include "common/Presenter.h"
#include "d3d10/Device.h"
#include "d3d10/backend/DeviceBackend.h"
#include "d3d10/Texture2D.h"
#include "d3d10/backend/TextureStorage.h"
#include "gl/GlCall.h"
#include "win32/Window.h"

namespace platform {
namespace {

// Holds the device without a reference: the device holds this object and outlives it.
class DevicePresenter final : public DeviceAttachment<Presenter> {
 public:
  explicit DevicePresenter(Device& device) : device_(device), context_(device.backend().context()) {}

  bool attachWindow(HWND window) override {
    SDL_Window* sdlWindow = sdlWindowOf(window);
    return sdlWindow != nullptr && context_.moveToWindow(sdlWindow);
  }
  bool windowAlive() const override { return context_.windowAlive(); }
  void drawableSize(int& width, int& height) const override { context_.drawableSize(width, height); }
  ID3D10Texture2D* createBackBuffer(const D3D10_TEXTURE2D_DESC& desc) override {
    return Texture2D::createBackBuffer(device_, desc);
  }
  void setWindowSamples(UINT count, int width, int height) override {
    WindowSamples& samples = context_.windowSamples();
    if ((count > 1 || samples.multisampled()) && context_.makeCurrent()) {
      samples.configure(context_.state(), static_cast<GLsizei>(count), width, height);
    }
  }
  void resize(int width, int height) override {
    device_.submit();
    if (context_.makeCurrent()) context_.windowSamples().resize(context_.state(), width, height);
    device_.backend().pipeline().defaultFramebufferResized(height);
  }
  void forgetShownFrame() override { device_.backend().queue().forgetShownFrame(); }
  bool makeCurrent() override { return context_.makeCurrent(); }
  bool runFrame() override {
    if (!device_.backend().queue().submitFrame()) return false;
    context_.windowSamples().resolve(context_.state());
    return true;
  }
  bool readBackBuffer(ID3D10Texture2D* backBuffer, std::vector<std::uint8_t>& rgba) override {
    return static_cast<Texture2D*>(backBuffer)->storage().readLevel(0, rgba);
  }
  void swap(bool synchronised) override { context_.swap(synchronised); }
  unsigned long driverCalls() const override { return glCallCount; }

 private:
  Device& device_;
  GlContext& context_;
};

}  // namespace

void attachPresenter(Device& device) { attach<Presenter>(device, new DevicePresenter(device)); }

}  // namespace platform
