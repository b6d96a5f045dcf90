// Real input from the display (XTest on the test's own Xvfb) reaching a window procedure as
// Windows delivers it: the pointer in client coordinates with WM_SETCURSOR first, each button,
// double clicks, the wheel, the capture that keeps reporting outside the window, the leave
// that TrackMouseEvent asked for, typed keys with their characters and key states, and a
// resize by the desktop.
#include <SDL.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "CaseName.h"
#include "WindowFixture.h"
#include "XSession.h"
#include "win32/Window.h"

namespace {

using tavrin::test::ReceivedMessage;
using tavrin::test::RecordingWindows;

// A point as mouse messages pack it, negative halves included.
LPARAM packed(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

// The window: a 400x300 client area at (108, 131) on the screen.
constexpr int clientLeft = 108;
constexpr int clientTop = 131;

class RealInput : public RecordingWindows {
 protected:
  void SetUp() override {
    RecordingWindows::SetUp();
    ASSERT_TRUE(session_.open(std::getenv("DISPLAY"))) << session_.error();
    window_ = create(WS_OVERLAPPEDWINDOW, 100, 100, 416, 339);
    ASSERT_NE(window_, nullptr);
    ShowWindow(window_, SW_SHOW);
    SetFocus(window_);
    // Away from the window, so that moving in is a move.
    session_.movePointer(1900, 1000);
    settle();
    forget();
  }
  void TearDown() override {
    ReleaseCapture();
    session_.close();
    RecordingWindows::TearDown();
  }

  // Runs the message loop until `done` holds or a second has passed.
  static bool pumpUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < end) {
      dispatchAll();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  static void settle() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
    while (std::chrono::steady_clock::now() < end) {
      dispatchAll();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  bool receives(UINT message) {
    return pumpUntil([&] { return !received(window_, message).empty(); });
  }
  // Moves into the client area at (x, y) and waits for the move to arrive.
  void moveTo(int x, int y) {
    session_.movePointer(clientLeft + x, clientTop + y);
    ASSERT_TRUE(pumpUntil([&] {
      const auto moves = received(window_, WM_MOUSEMOVE);
      return !moves.empty() && moves.back().lParam == MAKELPARAM(x, y);
    }));
  }
  void click(unsigned button) {
    session_.setButton(button, true);
    session_.setButton(button, false);
  }

  tavrin::test::XSession session_;
  HWND window_ = nullptr;
};

TEST_F(RealInput, ThePointerArrivesInClientCoordinatesAfterWmSetCursor) {
  moveTo(100, 50);
  const auto setCursor = received(window_, WM_SETCURSOR);
  ASSERT_FALSE(setCursor.empty());
  EXPECT_EQ(setCursor.back().wParam, reinterpret_cast<WPARAM>(window_));
  EXPECT_EQ(LOWORD(setCursor.back().lParam), HTCLIENT);
  EXPECT_EQ(HIWORD(setCursor.back().lParam), WM_MOUSEMOVE);
  EXPECT_EQ(received(window_, WM_MOUSEMOVE).back().wParam, 0u) << "no key or button held";

  POINT cursor{};
  ASSERT_TRUE(GetCursorPos(&cursor));
  EXPECT_EQ(cursor.x, clientLeft + 100);
  EXPECT_EQ(cursor.y, clientTop + 50);
  ASSERT_TRUE(ScreenToClient(window_, &cursor));
  EXPECT_EQ(cursor.x, 100);
  EXPECT_EQ(cursor.y, 50);

  ASSERT_TRUE(SetCursorPos(clientLeft + 10, clientTop + 20));
  EXPECT_TRUE(pumpUntil([&] { return received(window_, WM_MOUSEMOVE).back().lParam == MAKELPARAM(10, 20); }));
}

struct ButtonCase {
  const char* name;
  unsigned xButton;
  UINT down;
  UINT up;
  WORD heldFlag;
  WORD xButtonWord;
  int virtualKey;
};

class RealButtons : public RealInput, public testing::WithParamInterface<ButtonCase> {};

TEST_P(RealButtons, GoDownAndUpWhereThePointerIs) {
  const ButtonCase& scenario = GetParam();
  moveTo(30, 40);
  session_.setButton(scenario.xButton, true);
  ASSERT_TRUE(receives(scenario.down));
  const ReceivedMessage down = received(window_, scenario.down).at(0);
  EXPECT_EQ(down.wParam, MAKEWPARAM(scenario.heldFlag, scenario.xButtonWord));
  EXPECT_EQ(down.lParam, MAKELPARAM(30, 40));
  EXPECT_LT(GetKeyState(scenario.virtualKey), 0) << "the button is down as far as the thread has read";
  session_.setButton(scenario.xButton, false);
  ASSERT_TRUE(receives(scenario.up));
  EXPECT_EQ(received(window_, scenario.up).at(0).wParam, MAKEWPARAM(0, scenario.xButtonWord));
  EXPECT_GE(GetKeyState(scenario.virtualKey), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RealButtons,
    testing::Values(ButtonCase{"Left", 1, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, 0, VK_LBUTTON},
                    ButtonCase{"Middle", 2, WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON, 0, VK_MBUTTON},
                    ButtonCase{"Right", 3, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, 0, VK_RBUTTON},
                    ButtonCase{"Back", 8, WM_XBUTTONDOWN, WM_XBUTTONUP, MK_XBUTTON1, XBUTTON1, VK_XBUTTON1},
                    ButtonCase{"Forward", 9, WM_XBUTTONDOWN, WM_XBUTTONUP, MK_XBUTTON2, XBUTTON2, VK_XBUTTON2}),
    tavrin::test::caseName<ButtonCase>);

TEST_F(RealInput, AsyncStatesAreTheDevicesOwnWhateverTheQueueHolds) {
  moveTo(30, 40);
  session_.setButton(3, true);
  ASSERT_TRUE(pumpUntil([] { return GetAsyncKeyState(VK_RBUTTON) < 0; }));
  EXPECT_GE(GetAsyncKeyState(VK_LBUTTON), 0);
  EXPECT_GE(GetAsyncKeyState(VK_SHIFT), 0);
  session_.setButton(3, false);
  EXPECT_TRUE(pumpUntil([] { return GetAsyncKeyState(VK_RBUTTON) >= 0; }));
  EXPECT_EQ(GetAsyncKeyState(0), 0);
  EXPECT_EQ(GetAsyncKeyState(0x100), 0);
}

class DoubleClickingWindows : public RealInput {
 protected:
  void SetUp() override {
    classStyle = CS_DBLCLKS;
    RealInput::SetUp();
  }
};

TEST_F(DoubleClickingWindows, GetADoubleClickForASecondQuickClick) {
  moveTo(5, 5);
  click(1);
  click(1);
  ASSERT_TRUE(pumpUntil([&] { return received(window_, WM_LBUTTONUP).size() == 2; }));
  EXPECT_EQ(received(window_, WM_LBUTTONDOWN).size(), 1u);
  EXPECT_EQ(received(window_, WM_LBUTTONDBLCLK).size(), 1u);
}

TEST_F(RealInput, AClassWithoutDoubleClicksGetsTwoPresses) {
  moveTo(5, 5);
  click(1);
  click(1);
  ASSERT_TRUE(pumpUntil([&] { return received(window_, WM_LBUTTONDOWN).size() == 2; }));
  EXPECT_TRUE(received(window_, WM_LBUTTONDBLCLK).empty());
}

struct WheelCase {
  const char* name;
  unsigned xButton;
  UINT message;
  int delta;
};

class RealWheel : public RealInput, public testing::WithParamInterface<WheelCase> {};

TEST_P(RealWheel, TurnsByWheelDeltaAtTheScreenPoint) {
  moveTo(60, 70);
  click(GetParam().xButton);
  ASSERT_TRUE(receives(GetParam().message));
  const ReceivedMessage turn = received(window_, GetParam().message).at(0);
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(turn.wParam), GetParam().delta);
  EXPECT_EQ(turn.lParam, MAKELPARAM(clientLeft + 60, clientTop + 70));
}

INSTANTIATE_TEST_SUITE_P(Table, RealWheel,
                         testing::Values(WheelCase{"Away", 4, WM_MOUSEWHEEL, WHEEL_DELTA},
                                         WheelCase{"Towards", 5, WM_MOUSEWHEEL, -WHEEL_DELTA},
                                         WheelCase{"Left", 6, WM_MOUSEHWHEEL, -WHEEL_DELTA},
                                         WheelCase{"Right", 7, WM_MOUSEHWHEEL, WHEEL_DELTA}),
                         tavrin::test::caseName<WheelCase>);

TEST_F(RealInput, TheCapturingWindowHearsThePointerOutsideIt) {
  moveTo(10, 10);
  session_.setButton(1, true);
  ASSERT_TRUE(receives(WM_LBUTTONDOWN));
  SetCapture(window_);
  session_.movePointer(50, 60);
  ASSERT_TRUE(pumpUntil([&] {
    return received(window_, WM_MOUSEMOVE).back().lParam == packed(50 - clientLeft, 60 - clientTop);
  })) << "the move beyond the window's top-left corner, in its client coordinates";
  EXPECT_EQ(received(window_, WM_MOUSEMOVE).back().wParam, static_cast<WPARAM>(MK_LBUTTON));
  session_.setButton(1, false);
  ASSERT_TRUE(receives(WM_LBUTTONUP));
  EXPECT_EQ(received(window_, WM_LBUTTONUP).at(0).lParam, packed(50 - clientLeft, 60 - clientTop));
  ReleaseCapture();

  forget();
  session_.movePointer(40, 40);
  settle();
  EXPECT_TRUE(received(window_, WM_MOUSEMOVE).empty()) << "without the capture, the pointer is elsewhere";
}

TEST_F(RealInput, TrackingTellsWhenThePointerLeaves) {
  moveTo(10, 10);
  TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window_, HOVER_DEFAULT};
  ASSERT_TRUE(TrackMouseEvent(&track));
  TRACKMOUSEEVENT query{sizeof query, TME_QUERY, nullptr, 0};
  ASSERT_TRUE(TrackMouseEvent(&query));
  EXPECT_EQ(query.hwndTrack, window_);
  session_.movePointer(1900, 1000);
  ASSERT_TRUE(receives(WM_MOUSELEAVE));
  settle();
  EXPECT_EQ(received(window_, WM_MOUSELEAVE).size(), 1u) << "one leave per request";
}

TEST_F(RealInput, TrackingTellsWhenThePointerRests) {
  moveTo(20, 30);
  TRACKMOUSEEVENT track{sizeof track, TME_HOVER, window_, 50};
  ASSERT_TRUE(TrackMouseEvent(&track));
  ASSERT_TRUE(receives(WM_MOUSEHOVER));
  EXPECT_EQ(received(window_, WM_MOUSEHOVER).at(0).lParam, MAKELPARAM(20, 30));
  TRACKMOUSEEVENT query{sizeof query, TME_QUERY, nullptr, 0};
  ASSERT_TRUE(TrackMouseEvent(&query));
  EXPECT_EQ(query.dwFlags & TME_HOVER, 0u) << "one hover per request";
}

TEST_F(RealInput, TypedKeysBringTheirCharactersAndKeyStates) {
  SHORT shiftWhenTyped = 0;
  SHORT leftShiftWhenTyped = 0;
  session_.pressKeys({"Shift_L", "a"});
  // The loop of a program that looks at the key states as it reads each key.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (received(window_, WM_KEYUP).size() < 2 && std::chrono::steady_clock::now() < end) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_KEYDOWN && msg.wParam == 'A') {
        shiftWhenTyped = GetKeyState(VK_SHIFT);
        leftShiftWhenTyped = GetKeyState(VK_LSHIFT);
      }
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(received(window_, WM_KEYUP).size(), 2u);
  EXPECT_LT(shiftWhenTyped, 0);
  EXPECT_LT(leftShiftWhenTyped, 0);
  const auto characters = received(window_, WM_CHAR);
  ASSERT_EQ(characters.size(), 1u);
  EXPECT_EQ(characters[0].wParam, static_cast<WPARAM>(L'A'));
  const auto keys = received(window_, WM_KEYDOWN);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[1].wParam, static_cast<WPARAM>('A'));
  EXPECT_EQ(keys[1].lParam, 0x001E0001);
  EXPECT_GE(GetKeyState(VK_SHIFT), 0) << "released by the end";
}

TEST_F(RealInput, TheDesktopsFocusActivatesTheWindowItGoesTo) {
  const HWND other = create(WS_POPUP, 1000, 100, 200, 200);
  SetWindowTextW(other, L"Other");
  ShowWindow(other, SW_SHOW);
  SetFocus(window_);
  settle();
  ASSERT_EQ(GetActiveWindow(), window_);
  const tavrin::test::XWindow otherOnDisplay = session_.findWindow("Other");
  ASSERT_NE(otherOnDisplay, 0u);
  forget();
  session_.focus(otherOnDisplay);
  ASSERT_TRUE(pumpUntil([&] { return GetActiveWindow() == other; }));
  EXPECT_EQ(GetFocus(), other);
  EXPECT_EQ(LOWORD(received(window_, WM_ACTIVATE).at(0).wParam), WA_INACTIVE);
  EXPECT_FALSE(received(other, WM_SETFOCUS).empty());

  const tavrin::test::XWindow firstOnDisplay = session_.findWindow("Recorded");
  EXPECT_FALSE(EnableWindow(window_, FALSE)) << "it was enabled";
  EXPECT_FALSE(IsWindowEnabled(window_));
  session_.focus(firstOnDisplay);
  settle();
  EXPECT_EQ(GetActiveWindow(), other) << "a disabled window is not activated";
  forget();
  session_.movePointer(clientLeft + 5, clientTop + 5);
  settle();
  EXPECT_TRUE(received(window_, WM_MOUSEMOVE).empty()) << "nor does it take input";
  EXPECT_TRUE(EnableWindow(window_, TRUE)) << "it was disabled";
}

TEST_F(RealInput, AResizeByTheDesktopArrivesAsWmSize) {
  const tavrin::test::XWindow xWindow = session_.findWindow("Recorded");
  ASSERT_NE(xWindow, 0u);
  session_.resizeWindow(xWindow, 500, 350);
  ASSERT_TRUE(pumpUntil([&] {
    const auto sizes = received(window_, WM_SIZE);
    return !sizes.empty() && sizes.back().lParam == MAKELPARAM(500, 350);
  }));
  EXPECT_EQ(received(window_, WM_SIZE).back().wParam, static_cast<WPARAM>(SIZE_RESTORED));
  RECT client{};
  GetClientRect(window_, &client);
  EXPECT_EQ(client.right, 500);
  EXPECT_EQ(client.bottom, 350);
  RECT frame{};
  GetWindowRect(window_, &frame);
  EXPECT_EQ(frame.right - frame.left, 516);
  EXPECT_EQ(frame.bottom - frame.top, 389);
}

}  // namespace
