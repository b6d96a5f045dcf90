#include <SDL.h>
#include <windows.h>

#include <gtest/gtest.h>

#include "WindowFixture.h"

namespace {

using DeviceContexts = tavrin::test::RecordingWindows;

TEST_F(DeviceContexts, DescribeTheDisplayAtNinetySixPixelsAnInch) {
  SDL_DisplayMode desktop;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0) << SDL_GetError();
  const HDC screen = GetDC(nullptr);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
  EXPECT_EQ(GetDeviceCaps(screen, HORZRES), desktop.w);
  EXPECT_EQ(GetDeviceCaps(screen, VERTRES), desktop.h);
  EXPECT_EQ(GetDeviceCaps(screen, DESKTOPHORZRES), desktop.w);
  EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
  EXPECT_EQ(GetDeviceCaps(screen, PLANES), 1);
  EXPECT_EQ(GetDeviceCaps(screen, 12345), 0);
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);

  const HWND window = createShown();
  const HDC windowContext = GetDC(window);
  ASSERT_NE(windowContext, nullptr);
  EXPECT_EQ(GetDeviceCaps(windowContext, HORZRES), desktop.w);
  EXPECT_EQ(ReleaseDC(window, windowContext), 1);
}

TEST_F(DeviceContexts, BadWindowsAndContextsGetNothing) {
  EXPECT_EQ(GetDC(reinterpret_cast<HWND>(0x1234)), nullptr);
  const HDC madeUp = reinterpret_cast<HDC>(0x5678);
  EXPECT_EQ(GetDeviceCaps(madeUp, LOGPIXELSX), 0);
  EXPECT_EQ(GetDeviceCaps(nullptr, LOGPIXELSX), 0);
  EXPECT_EQ(ReleaseDC(nullptr, madeUp), 0);
  // Stock objects survive DeleteObject, which makes no difference to them.
  const HGDIOBJ brush = GetStockObject(BLACK_BRUSH);
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_EQ(GetStockObject(BLACK_BRUSH), brush);
  EXPECT_FALSE(DeleteObject(nullptr));
}

}  // namespace
