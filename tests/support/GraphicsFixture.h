// What the graphics tests share: a window of the layer, a swap-chain description for it
// (TestWindow.h), the X server's screen as the user sees it, and a clean slate of faults and
// overrides. The layer's graphics tests and the program's Direct3DContext tests use it.
#pragma once

#include <gtest/gtest.h>

#include <d3d10.h>
#include <dxgi.h>
#include <windows.h>

#include <cstdint>
#include <vector>

#include "TestWindow.h"
#include "platform/GraphicsTesting.h"
#include "platform/Testing.h"

namespace graphics_test {

using tavrin::test::pumpEvents;
using tavrin::test::swapChainDesc;
using tavrin::test::TestWindow;

// The root window's pixels as RGB, read through XGetImage.
struct Screen {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
  bool read();
  // Pixels of the screen that are exactly (r, g, b).
  long count(std::uint8_t r, std::uint8_t g, std::uint8_t b) const;
};

// A device presenting to `window` through a swap chain of width x height, and its buffer 0.
// Call it under ASSERT_NO_FATAL_FAILURE: a failure ends the set-up.
void createPresentingDevice(HWND window, int width, int height, IDXGISwapChain*& swapChain, ID3D10Device*& device,
                            ID3D10Texture2D*& backBuffer);

// What a test drew, top row first: presented through `swapChain` when there is one, else
// `target` read back.
platform::testing::Frame shownFrame(IDXGISwapChain* swapChain, ID3D10Texture2D* target);

class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// One window for the rows of a table: making a window is most of a windowed row's set-up, so a
// suite of rows opens one before its first row and closes it after its last, and a row that
// finds it open makes its device on it.
class SuiteWindow {
 public:
  static void open(int width, int height);
  static void close();
  static TestWindow* get();  // null when no suite has one open
};

// A table of `Row`s run by the fixture `Base`, its rows sharing one suite window.
template <typename Base, typename Row, int Width, int Height>
class SuiteWindowTable : public Base, public ::testing::WithParamInterface<Row> {
 public:
  static void SetUpTestSuite() { SuiteWindow::open(Width, Height); }
  static void TearDownTestSuite() { SuiteWindow::close(); }
};

// A graphics test whose objects live until it ends: what it keeps is let go last made first,
// after the device's ClearState, and then the device, so the layer's live-object check sees
// what the test itself leaked.
class KeptObjectsTest : public GraphicsTest {
 protected:
  void TearDown() override;
  template <typename Object>
  Object* keep(Object* object) {
    if (object != nullptr) objects_.push_back(object);
    return object;
  }
  // A subresource of a 4-byte-texel texture, rows packed tightly, read back through a
  // staging copy of the whole texture; empty when the copy cannot be made or mapped.
  std::vector<std::uint8_t> readTexels(ID3D10Texture2D* texture, UINT subresource);

  ID3D10Device* device_ = nullptr;

 private:
  std::vector<IUnknown*> objects_;
};

}  // namespace graphics_test
