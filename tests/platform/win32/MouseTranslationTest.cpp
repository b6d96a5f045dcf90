// SDL's mouse events as the messages Windows gives for them: each button's messages, the
// MK_* state and X button in wParam, points in lParam, wheel turns, and double clicks by the
// system's time and distance.
#include "win32/MouseTranslation.h"

#include <gtest/gtest.h>

#include "CaseName.h"

namespace {

using platform::MouseMessage;

struct ButtonCase {
  const char* name;
  Uint8 button;
  bool down;
  bool doubleClick;
  Uint32 buttonsAfter;
  Uint16 modifiers;
  UINT message;
  WPARAM wParam;
};

class MouseButtons : public testing::TestWithParam<ButtonCase> {};

TEST_P(MouseButtons, BecomeTheirMessagesWithTheKeysHeld) {
  const ButtonCase& scenario = GetParam();
  MouseMessage message{};
  ASSERT_TRUE(platform::translateButton(scenario.button, scenario.down, scenario.doubleClick, scenario.buttonsAfter,
                                        scenario.modifiers, POINT{12, 34}, message));
  EXPECT_EQ(message.message, scenario.message);
  EXPECT_EQ(message.wParam, scenario.wParam) << std::hex << message.wParam;
  EXPECT_EQ(message.lParam, MAKELPARAM(12, 34));
}

constexpr Uint32 left = SDL_BUTTON_LMASK;
constexpr Uint32 right = SDL_BUTTON_RMASK;

INSTANTIATE_TEST_SUITE_P(
    Table, MouseButtons,
    testing::Values(
        ButtonCase{"LeftDown", SDL_BUTTON_LEFT, true, false, left, 0, WM_LBUTTONDOWN, MK_LBUTTON},
        ButtonCase{"LeftUp", SDL_BUTTON_LEFT, false, false, 0, 0, WM_LBUTTONUP, 0},
        ButtonCase{"LeftDoubleClick", SDL_BUTTON_LEFT, true, true, left, 0, WM_LBUTTONDBLCLK, MK_LBUTTON},
        ButtonCase{"RightDownWithLeftHeld", SDL_BUTTON_RIGHT, true, false, left | right, 0, WM_RBUTTONDOWN,
                   MK_LBUTTON | MK_RBUTTON},
        ButtonCase{"RightDoubleClick", SDL_BUTTON_RIGHT, true, true, right, 0, WM_RBUTTONDBLCLK, MK_RBUTTON},
        ButtonCase{"MiddleDownWithShiftAndControl", SDL_BUTTON_MIDDLE, true, false, SDL_BUTTON_MMASK,
                   KMOD_LSHIFT | KMOD_RCTRL, WM_MBUTTONDOWN, MK_MBUTTON | MK_SHIFT | MK_CONTROL},
        ButtonCase{"MiddleUp", SDL_BUTTON_MIDDLE, false, false, 0, 0, WM_MBUTTONUP, 0},
        ButtonCase{"FirstXButtonDown", SDL_BUTTON_X1, true, false, SDL_BUTTON_X1MASK, 0, WM_XBUTTONDOWN,
                   MAKEWPARAM(MK_XBUTTON1, XBUTTON1)},
        ButtonCase{"SecondXButtonUp", SDL_BUTTON_X2, false, false, 0, 0, WM_XBUTTONUP, MAKEWPARAM(0, XBUTTON2)},
        ButtonCase{"SecondXButtonDoubleClick", SDL_BUTTON_X2, true, true, SDL_BUTTON_X2MASK, 0, WM_XBUTTONDBLCLK,
                   MAKEWPARAM(MK_XBUTTON2, XBUTTON2)}),
    tavrin::test::caseName<ButtonCase>);

TEST(MouseButton, BeyondTheFiveHasNoMessage) {
  MouseMessage message{};
  EXPECT_FALSE(platform::translateButton(6, true, false, 0, 0, POINT{0, 0}, message));
  EXPECT_EQ(platform::buttonMask(6), 0u);
}

TEST(MouseMotion, PacksPointsOutsideTheClientAreaAsSignedHalves) {
  const MouseMessage move = platform::translateMotion(SDL_BUTTON_LMASK, 0, POINT{-5, 70000 - 65536});
  EXPECT_EQ(move.message, static_cast<UINT>(WM_MOUSEMOVE));
  EXPECT_EQ(move.wParam, static_cast<WPARAM>(MK_LBUTTON));
  EXPECT_EQ(static_cast<short>(LOWORD(move.lParam)), -5);
  EXPECT_EQ(static_cast<short>(HIWORD(move.lParam)), 70000 - 65536);
}

struct WheelCase {
  const char* name;
  Sint32 x;
  Sint32 y;
  Uint32 direction;
  std::vector<std::pair<UINT, int>> messages;  // message, GET_WHEEL_DELTA_WPARAM
};

class MouseWheel : public testing::TestWithParam<WheelCase> {};

TEST_P(MouseWheel, TurnsInMultiplesOfWheelDeltaAtTheScreenPoint) {
  SDL_MouseWheelEvent event{};
  event.type = SDL_MOUSEWHEEL;
  event.x = GetParam().x;
  event.y = GetParam().y;
  event.direction = GetParam().direction;
  MouseMessage messages[2];
  const int count = platform::translateWheel(event, SDL_BUTTON_RMASK, KMOD_LCTRL, POINT{700, 500}, messages);
  ASSERT_EQ(count, static_cast<int>(GetParam().messages.size()));
  for (int index = 0; index < count; ++index) {
    EXPECT_EQ(messages[index].message, GetParam().messages[index].first);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(messages[index].wParam), GetParam().messages[index].second);
    EXPECT_EQ(GET_KEYSTATE_WPARAM(messages[index].wParam), MK_RBUTTON | MK_CONTROL);
    EXPECT_EQ(messages[index].lParam, MAKELPARAM(700, 500));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MouseWheel,
    testing::Values(WheelCase{"AwayFromTheUser", 0, 1, SDL_MOUSEWHEEL_NORMAL, {{WM_MOUSEWHEEL, WHEEL_DELTA}}},
                    WheelCase{"TowardsTheUserTwoNotches", 0, -2, SDL_MOUSEWHEEL_NORMAL, {{WM_MOUSEWHEEL, -240}}},
                    WheelCase{"Flipped", 0, 1, SDL_MOUSEWHEEL_FLIPPED, {{WM_MOUSEWHEEL, -WHEEL_DELTA}}},
                    WheelCase{"Right", 1, 0, SDL_MOUSEWHEEL_NORMAL, {{WM_MOUSEHWHEEL, WHEEL_DELTA}}},
                    WheelCase{"Both", -1, 3, SDL_MOUSEWHEEL_NORMAL,
                              {{WM_MOUSEWHEEL, 360}, {WM_MOUSEHWHEEL, -WHEEL_DELTA}}},
                    WheelCase{"NoTurn", 0, 0, SDL_MOUSEWHEEL_NORMAL, {}}),
    tavrin::test::caseName<WheelCase>);

// Double clicks: the time is the system's (500 ms) and the rectangle 4 by 4 pixels about the first.
struct DoubleClickCase {
  const char* name;
  Uint8 secondButton;
  POINT secondPoint;
  DWORD delay;
  bool sameWindow;
  bool isDouble;
};

class DoubleClicks : public testing::TestWithParam<DoubleClickCase> {};

TEST_P(DoubleClicks, NeedTheSameButtonAndWindowCloseInTimeAndPlace) {
  const HWND first = reinterpret_cast<HWND>(0x10);
  const HWND other = reinterpret_cast<HWND>(0x20);
  platform::DoubleClick clicks;
  EXPECT_FALSE(clicks.press(first, SDL_BUTTON_LEFT, POINT{100, 100}, 1000));
  const DoubleClickCase& scenario = GetParam();
  EXPECT_EQ(clicks.press(scenario.sameWindow ? first : other, scenario.secondButton, scenario.secondPoint,
                         1000 + scenario.delay),
            scenario.isDouble);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DoubleClicks,
    testing::Values(DoubleClickCase{"Quick", SDL_BUTTON_LEFT, {100, 100}, 200, true, true},
                    DoubleClickCase{"AtTheDoubleClickTime", SDL_BUTTON_LEFT, {100, 100}, 500, true, true},
                    DoubleClickCase{"TooLate", SDL_BUTTON_LEFT, {100, 100}, 501, true, false},
                    DoubleClickCase{"AtTheRectanglesEdge", SDL_BUTTON_LEFT, {102, 98}, 100, true, true},
                    DoubleClickCase{"TooFar", SDL_BUTTON_LEFT, {103, 100}, 100, true, false},
                    DoubleClickCase{"OtherButton", SDL_BUTTON_RIGHT, {100, 100}, 100, true, false},
                    DoubleClickCase{"OtherWindow", SDL_BUTTON_LEFT, {100, 100}, 100, false, false}),
    tavrin::test::caseName<DoubleClickCase>);

TEST(DoubleClick, ATripleClickIsADoubleClickThenAFirstClick) {
  const HWND window = reinterpret_cast<HWND>(0x10);
  platform::DoubleClick clicks;
  EXPECT_FALSE(clicks.press(window, SDL_BUTTON_LEFT, POINT{5, 5}, 0));
  EXPECT_TRUE(clicks.press(window, SDL_BUTTON_LEFT, POINT{5, 5}, 100));
  EXPECT_FALSE(clicks.press(window, SDL_BUTTON_LEFT, POINT{5, 5}, 200));
  EXPECT_TRUE(clicks.press(window, SDL_BUTTON_LEFT, POINT{5, 5}, 300));
}

}  // namespace
