// The swap chain on a real window under Xvfb: what is presented reaches the screen, full
// screen takes the display and gives it back, and a steady frame costs few driver calls.
#include <SDL.h>

#include "GraphicsFixture.h"
#include "win32/Window.h"

namespace graphics_test {
namespace {

using platform::testing::Frame;

// The size GL draws into, which the viewport's row flip depends on.
std::pair<int, int> drawableSize(HWND window) {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(platform::Window::fromHandle(window)->sdlWindow(), &width, &height);
  return {width, height};
}

class SwapChainTest : public GraphicsTest {
 protected:
  void create(int width, int height, BOOL windowed, int windowWidth = 0, int windowHeight = 0) {
    window_ = std::make_unique<TestWindow>(windowWidth != 0 ? windowWidth : width, windowHeight != 0 ? windowHeight : height);
    DXGI_SWAP_CHAIN_DESC desc = swapChainDesc(window_->handle(), UINT(width), UINT(height), windowed);
    ASSERT_EQ(D3D10CreateDeviceAndSwapChain(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &desc,
                                            &swapChain_, &device_),
              S_OK);
    ID3D10Texture2D* backBuffer = nullptr;
    ASSERT_EQ(swapChain_->GetBuffer(0, IID_ID3D10Texture2D, reinterpret_cast<void**>(&backBuffer)), S_OK);
    ASSERT_EQ(device_->CreateRenderTargetView(backBuffer, nullptr, &view_), S_OK);
    backBuffer->Release();
    device_->OMSetRenderTargets(1, &view_, nullptr);
  }

  void clearAndPresent(float red, float green, float blue, UINT interval = 0) {
    const FLOAT colour[4] = {red, green, blue, 1.0f};
    device_->ClearRenderTargetView(view_, colour);
    ASSERT_EQ(swapChain_->Present(interval, 0), S_OK);
  }

  void TearDown() override {
    if (view_ != nullptr) view_->Release();
    if (swapChain_ != nullptr) {
      swapChain_->SetFullscreenState(FALSE, nullptr);
      swapChain_->Release();
    }
    if (device_ != nullptr) device_->Release();
    window_.reset();
    GraphicsTest::TearDown();
  }

  std::unique_ptr<TestWindow> window_;
  IDXGISwapChain* swapChain_ = nullptr;
  ID3D10Device* device_ = nullptr;
  ID3D10RenderTargetView* view_ = nullptr;
};

TEST_F(SwapChainTest, ClearedFrameReadsBackAsItsColourEverywhere) {
  create(320, 240, TRUE);
  platform::testing::captureFrames(true);
  clearAndPresent(1.0f, 0.5f, 0.0f);
  Frame frame;
  ASSERT_TRUE(platform::testing::lastPresentedFrame(frame));
  ASSERT_EQ(frame.width, 320);
  ASSERT_EQ(frame.height, 240);
  long wrong = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const auto pixel = frame.pixel(x, y);
      if (pixel[0] != 255 || pixel[1] < 127 || pixel[1] > 128 || pixel[2] != 0 || pixel[3] != 255) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// A device made without a window, as programs that make the swap chain apart do: the factory
// reached from the device makes a swap chain for the program's window, which the device then
// presents to, with what it made before; another window's swap chain is refused, as the device
// presents to one window.
TEST_F(SwapChainTest, ADeviceMadeWithoutAWindowPresentsToItsFirstSwapChainsWindow) {
  ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
  const std::uint32_t texel = 0xFF336699u;
  const D3D10_SUBRESOURCE_DATA data{&texel, 4, 0};
  const D3D10_TEXTURE2D_DESC stagingDesc{1, 1, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_STAGING, 0,
                                         D3D10_CPU_ACCESS_READ, 0};
  ID3D10Texture2D* before = nullptr;
  ASSERT_EQ(device_->CreateTexture2D(&stagingDesc, &data, &before), S_OK);
  IDXGIDevice* dxgi = nullptr;
  ASSERT_EQ(device_->QueryInterface(IID_IDXGIDevice, reinterpret_cast<void**>(&dxgi)), S_OK);
  IDXGIAdapter* adapter = nullptr;
  ASSERT_EQ(dxgi->GetAdapter(&adapter), S_OK);
  dxgi->Release();
  IDXGIFactory* factory = nullptr;
  ASSERT_EQ(adapter->GetParent(IID_IDXGIFactory, reinterpret_cast<void**>(&factory)), S_OK);
  adapter->Release();
  window_ = std::make_unique<TestWindow>(64, 48);
  DXGI_SWAP_CHAIN_DESC desc = swapChainDesc(window_->handle(), 64, 48, TRUE);
  EXPECT_EQ(factory->CreateSwapChain(device_, &desc, &swapChain_), S_OK);
  {
    TestWindow other(64, 48);
    DXGI_SWAP_CHAIN_DESC otherDesc = swapChainDesc(other.handle(), 64, 48, TRUE);
    IDXGISwapChain* refused = reinterpret_cast<IDXGISwapChain*>(1);
    EXPECT_EQ(factory->CreateSwapChain(device_, &otherDesc, &refused), DXGI_ERROR_INVALID_CALL);
    EXPECT_EQ(refused, nullptr);
  }
  factory->Release();
  ASSERT_NE(swapChain_, nullptr);

  D3D10_MAPPED_TEXTURE2D mapped{};
  ASSERT_EQ(before->Map(0, D3D10_MAP_READ, 0, &mapped), S_OK);
  EXPECT_EQ(*static_cast<const std::uint32_t*>(mapped.pData), texel) << "made before the move, kept after it";
  before->Unmap(0);
  before->Release();
  ID3D10Texture2D* backBuffer = nullptr;
  ASSERT_EQ(swapChain_->GetBuffer(0, IID_ID3D10Texture2D, reinterpret_cast<void**>(&backBuffer)), S_OK);
  ASSERT_EQ(device_->CreateRenderTargetView(backBuffer, nullptr, &view_), S_OK);
  backBuffer->Release();
  device_->OMSetRenderTargets(1, &view_, nullptr);
  pumpEvents();
  clearAndPresent(0.0f, 0.0f, 1.0f);
  pumpEvents();
  Screen screen;
  ASSERT_TRUE(screen.read());
  EXPECT_EQ(screen.count(0, 0, 255), 64L * 48) << "the window shows the frame";
}

TEST_F(SwapChainTest, FullScreenTakesTheDisplayAndWindowedGivesItBack) {
  create(1920, 1080, FALSE, 800, 600);
  BOOL fullscreen = FALSE;
  ASSERT_EQ(swapChain_->GetFullscreenState(&fullscreen, nullptr), S_OK);
  EXPECT_TRUE(fullscreen);
  pumpEvents();
  for (int frame = 0; frame < 3; ++frame) clearAndPresent(0.0f, 1.0f, 0.0f);
  pumpEvents();
  Screen screen;
  ASSERT_TRUE(screen.read());
  EXPECT_EQ(screen.count(0, 255, 0), long(screen.width) * screen.height) << "the whole display shows the frame";
  EXPECT_EQ(drawableSize(window_->handle()), std::make_pair(1920, 1080));

  ASSERT_EQ(swapChain_->SetFullscreenState(FALSE, nullptr), S_OK);
  EXPECT_EQ(drawableSize(window_->handle()), std::make_pair(800, 600)) << "known at once, before any event";
  pumpEvents();
  for (int frame = 0; frame < 3; ++frame) clearAndPresent(0.0f, 1.0f, 0.0f);
  pumpEvents();
  ASSERT_TRUE(screen.read());
  EXPECT_EQ(screen.count(0, 255, 0), 800L * 600L) << "only the 800x600 window shows the frame";
  EXPECT_EQ(drawableSize(window_->handle()), std::make_pair(800, 600));
  ASSERT_EQ(swapChain_->GetFullscreenState(&fullscreen, nullptr), S_OK);
  EXPECT_FALSE(fullscreen);
  DXGI_SWAP_CHAIN_DESC desc;
  ASSERT_EQ(swapChain_->GetDesc(&desc), S_OK);
  EXPECT_TRUE(desc.Windowed);
}

TEST_F(SwapChainTest, SteadyFrameMakesOnlyTheClearAndTheSwap) {
  create(320, 240, TRUE);
  // Two greys in turn, so every frame runs.
  for (int frame = 0; frame < 4; ++frame) clearAndPresent(0.2f, 0.2f, frame % 2 == 0 ? 0.2f : 0.3f);
  EXPECT_EQ(platform::testing::glCallsLastFrame(), 2u);
  const unsigned long before = platform::testing::presentCount();
  clearAndPresent(0.2f, 0.2f, 0.2f, 1);
  EXPECT_EQ(platform::testing::presentCount(), before + 1);
  EXPECT_EQ(platform::testing::lastSyncInterval(), 1u);
}

}  // namespace
}  // namespace graphics_test
