#include <windows.h>
#include <dwmapi.h>

#include <gtest/gtest.h>

#include "TestWindow.h"

namespace {

TEST(DesktopWindowManager, CompositionIsOffAndWhatNeedsItSaysSo) {
  BOOL enabled = TRUE;
  ASSERT_EQ(DwmIsCompositionEnabled(&enabled), S_OK);
  EXPECT_FALSE(enabled);

  tavrin::test::TestWindow window(64, 64);
  const HRGN region = CreateRectRgn(0, 0, -1, -1);
  ASSERT_NE(region, nullptr);
  DWM_BLURBEHIND blur{DWM_BB_ENABLE | DWM_BB_BLURREGION, TRUE, region, FALSE};
  EXPECT_EQ(DwmEnableBlurBehindWindow(window.handle(), &blur), DWM_E_COMPOSITIONDISABLED);
  const MARGINS sheet{-1, -1, -1, -1};
  EXPECT_EQ(DwmExtendFrameIntoClientArea(window.handle(), &sheet), DWM_E_COMPOSITIONDISABLED);
  DWORD colour = 0;
  BOOL opaque = FALSE;
  EXPECT_EQ(DwmGetColorizationColor(&colour, &opaque), DWM_E_COMPOSITIONDISABLED);
  EXPECT_EQ(DwmFlush(), DWM_E_COMPOSITIONDISABLED);
  EXPECT_TRUE(DeleteObject(region));
  EXPECT_FALSE(DeleteObject(region));
}

TEST(DesktopWindowManager, BadArgumentsAreRefusedBeforeComposition) {
  EXPECT_EQ(DwmIsCompositionEnabled(nullptr), E_INVALIDARG);
  const DWM_BLURBEHIND blur{DWM_BB_ENABLE, TRUE, nullptr, FALSE};
  EXPECT_EQ(DwmEnableBlurBehindWindow(reinterpret_cast<HWND>(0x1234), &blur), E_HANDLE);
  EXPECT_EQ(DwmEnableBlurBehindWindow(nullptr, nullptr), E_INVALIDARG);
  const MARGINS margins{};
  EXPECT_EQ(DwmExtendFrameIntoClientArea(nullptr, &margins), E_HANDLE);
  DWORD colour = 0;
  EXPECT_EQ(DwmGetColorizationColor(&colour, nullptr), E_INVALIDARG);
}

}  // namespace
