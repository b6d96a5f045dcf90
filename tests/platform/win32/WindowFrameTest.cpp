// The frame each style asks for, as AdjustWindowRectEx reckons it and windows are made with.
#include "win32/WindowFrame.h"

#include <gtest/gtest.h>

#include "CaseName.h"

namespace {

struct FrameCase {
  const char* name;
  DWORD style;
  DWORD exStyle;
  BOOL menu;
  RECT insets;  // left, top, right, bottom
};

class WindowFrames : public testing::TestWithParam<FrameCase> {};

TEST_P(WindowFrames, AreTheFramesMetricsAroundTheClientArea) {
  const FrameCase& scenario = GetParam();
  RECT rect{100, 200, 740, 680};
  ASSERT_TRUE(AdjustWindowRectEx(&rect, scenario.style, scenario.menu, scenario.exStyle));
  EXPECT_EQ(rect.left, 100 - scenario.insets.left);
  EXPECT_EQ(rect.top, 200 - scenario.insets.top);
  EXPECT_EQ(rect.right, 740 + scenario.insets.right);
  EXPECT_EQ(rect.bottom, 680 + scenario.insets.bottom);
  if (scenario.menu) return;
  const RECT client = platform::clientRectFor(rect, scenario.style, scenario.exStyle);
  EXPECT_EQ(client.left, 100);
  EXPECT_EQ(client.top, 200);
  EXPECT_EQ(client.right, 740);
  EXPECT_EQ(client.bottom, 680);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowFrames,
    testing::Values(FrameCase{"OverlappedWindow", WS_OVERLAPPEDWINDOW, 0, FALSE, {8, 31, 8, 8}},
                    FrameCase{"CaptionWithoutSizing", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 0, FALSE, {3, 26, 3, 3}},
                    FrameCase{"SizingWithoutCaption", WS_POPUP | WS_THICKFRAME, 0, FALSE, {8, 8, 8, 8}},
                    FrameCase{"DialogFrame", WS_POPUP | WS_DLGFRAME, 0, FALSE, {3, 3, 3, 3}},
                    FrameCase{"ThinBorder", WS_POPUP | WS_BORDER, 0, FALSE, {1, 1, 1, 1}},
                    FrameCase{"PlainPopup", WS_POPUP, 0, FALSE, {0, 0, 0, 0}},
                    FrameCase{"PlainChild", WS_CHILD, 0, FALSE, {0, 0, 0, 0}},
                    FrameCase{"ChildWithBorder", WS_CHILD | WS_BORDER, 0, FALSE, {1, 1, 1, 1}},
                    FrameCase{"ClientEdge", WS_POPUP | WS_BORDER, WS_EX_CLIENTEDGE, FALSE, {3, 3, 3, 3}},
                    FrameCase{"StaticEdge", WS_POPUP, WS_EX_STATICEDGE, FALSE, {1, 1, 1, 1}},
                    FrameCase{"ModalDialogFrame", WS_POPUP, WS_EX_DLGMODALFRAME, FALSE, {3, 3, 3, 3}},
                    FrameCase{"ToolWindowCaption", WS_OVERLAPPEDWINDOW, WS_EX_TOOLWINDOW, FALSE, {8, 31, 8, 8}},
                    FrameCase{"WithMenu", WS_OVERLAPPEDWINDOW, 0, TRUE, {8, 51, 8, 8}}),
    tavrin::test::caseName<FrameCase>);

TEST(AdjustWindowRect, IsTheExtendedFormWithoutExtendedStyles) {
  RECT plain{0, 0, 1280, 800};
  RECT extended = plain;
  ASSERT_TRUE(AdjustWindowRect(&plain, WS_OVERLAPPEDWINDOW, FALSE));
  ASSERT_TRUE(AdjustWindowRectEx(&extended, WS_OVERLAPPEDWINDOW, FALSE, 0));
  EXPECT_EQ(plain.left, extended.left);
  EXPECT_EQ(plain.top, extended.top);
  EXPECT_EQ(plain.right, extended.right);
  EXPECT_EQ(plain.bottom, extended.bottom);
}

TEST(AdjustWindowRect, RefusesANullRectangle) {
  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(AdjustWindowRectEx(nullptr, WS_OVERLAPPEDWINDOW, FALSE, 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOACCESS));
  EXPECT_FALSE(AdjustWindowRect(nullptr, WS_POPUP, FALSE));
}

TEST(WindowFrame, LeavesAnEmptyClientAreaInAWindowSmallerThanItsFrame) {
  const RECT client = platform::clientRectFor(RECT{0, 0, 10, 20}, WS_OVERLAPPEDWINDOW, 0);
  EXPECT_EQ(client.right - client.left, 0);
  EXPECT_EQ(client.bottom - client.top, 0);
}

}  // namespace
