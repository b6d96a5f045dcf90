#include "GraphicsFixture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace graphics_test {

void createPresentingDevice(HWND window, int width, int height, IDXGISwapChain*& swapChain, ID3D10Device*& device,
                            ID3D10Texture2D*& backBuffer) {
  DXGI_SWAP_CHAIN_DESC desc = swapChainDesc(window, width, height, TRUE);
  ASSERT_EQ(D3D10CreateDeviceAndSwapChain(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &desc,
                                          &swapChain, &device),
            S_OK);
  ASSERT_EQ(swapChain->GetBuffer(0, IID_ID3D10Texture2D, reinterpret_cast<void**>(&backBuffer)), S_OK);
}

platform::testing::Frame shownFrame(IDXGISwapChain* swapChain, ID3D10Texture2D* target) {
  platform::testing::Frame frame;
  if (swapChain != nullptr) {
    EXPECT_EQ(swapChain->Present(0, 0), S_OK);
    EXPECT_TRUE(platform::testing::lastPresentedFrame(frame));
  } else {
    EXPECT_TRUE(platform::testing::readTexture(target, 0, frame));
  }
  return frame;
}

bool Screen::read() {
  Display* display = XOpenDisplay(std::getenv("DISPLAY"));
  if (display == nullptr) return false;
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) {
    XCloseDisplay(display);
    return false;
  }
  width = attributes.width;
  height = attributes.height;
  rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  std::size_t at = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      rgb[at++] = static_cast<std::uint8_t>((pixel >> 16) & 0xFF);
      rgb[at++] = static_cast<std::uint8_t>((pixel >> 8) & 0xFF);
      rgb[at++] = static_cast<std::uint8_t>(pixel & 0xFF);
    }
  }
  XDestroyImage(image);
  XCloseDisplay(display);
  return true;
}

long Screen::count(std::uint8_t r, std::uint8_t g, std::uint8_t b) const {
  long matches = 0;
  for (std::size_t at = 0; at + 2 < rgb.size(); at += 3) {
    if (rgb[at] == r && rgb[at + 1] == g && rgb[at + 2] == b) ++matches;
  }
  return matches;
}

namespace {
std::unique_ptr<TestWindow> suiteWindow;
}  // namespace

void SuiteWindow::open(int width, int height) { suiteWindow = std::make_unique<TestWindow>(width, height); }

void SuiteWindow::close() { suiteWindow.reset(); }

TestWindow* SuiteWindow::get() { return suiteWindow.get(); }

void GraphicsTest::SetUp() {
  platform::testing::resetFaults();
  platform::testing::resetAdapter();
  platform::testing::captureFrames(false);
  ASSERT_EQ(platform::testing::liveObjects(), 0) << "a previous test left layer objects alive";
}

void GraphicsTest::TearDown() {
  platform::testing::resetFaults();
  platform::testing::resetAdapter();
  platform::testing::captureFrames(false);
  EXPECT_EQ(platform::testing::liveObjects(), 0);
}

void KeptObjectsTest::TearDown() {
  if (device_ != nullptr) device_->ClearState();
  for (auto object = objects_.rbegin(); object != objects_.rend(); ++object) (*object)->Release();
  objects_.clear();
  if (device_ != nullptr) device_->Release();
  device_ = nullptr;
  GraphicsTest::TearDown();
}

std::vector<std::uint8_t> KeptObjectsTest::readTexels(ID3D10Texture2D* texture, UINT subresource) {
  D3D10_TEXTURE2D_DESC desc{};
  texture->GetDesc(&desc);
  desc.Usage = D3D10_USAGE_STAGING;
  desc.BindFlags = 0;
  desc.CPUAccessFlags = D3D10_CPU_ACCESS_READ;
  desc.MiscFlags &= D3D10_RESOURCE_MISC_TEXTURECUBE;
  ID3D10Texture2D* staging = nullptr;
  EXPECT_EQ(device_->CreateTexture2D(&desc, nullptr, &staging), S_OK);
  if (keep(staging) == nullptr) return {};
  device_->CopyResource(staging, texture);
  D3D10_MAPPED_TEXTURE2D mapped{};
  EXPECT_EQ(staging->Map(subresource, D3D10_MAP_READ, 0, &mapped), S_OK);
  if (mapped.pData == nullptr) return {};
  const UINT level = subresource % desc.MipLevels;
  const UINT width = std::max(1u, desc.Width >> level);
  const UINT height = std::max(1u, desc.Height >> level);
  std::vector<std::uint8_t> texels;
  for (UINT row = 0; row < height; ++row) {
    const auto* start = static_cast<const std::uint8_t*>(mapped.pData) + row * mapped.RowPitch;
    texels.insert(texels.end(), start, start + width * 4);
  }
  staging->Unmap(subresource);
  return texels;
}

}  // namespace graphics_test
