#include <SDL.h>
#include <windows.h>
#include <xinput.h>

#include <gtest/gtest.h>

#include "CaseName.h"

namespace {

// The tests own every slot: a machine with a controller of its own plugged in skips them.
bool realControllerAttached() {
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  const bool attached = SDL_NumJoysticks() > 0;
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  return attached;
}

TEST(WithoutControllers, EverySlotIsDisconnectedAndBadArgumentsAreRefused) {
  if (realControllerAttached()) GTEST_SKIP() << "a controller is attached to this machine";
  XINPUT_STATE state;
  XINPUT_VIBRATION vibration{};
  XINPUT_CAPABILITIES capabilities;
  for (DWORD slot = 0; slot < XUSER_MAX_COUNT; ++slot) {
    EXPECT_EQ(XInputGetState(slot, &state), static_cast<DWORD>(ERROR_DEVICE_NOT_CONNECTED));
    EXPECT_EQ(XInputSetState(slot, &vibration), static_cast<DWORD>(ERROR_DEVICE_NOT_CONNECTED));
    EXPECT_EQ(XInputGetCapabilities(slot, XINPUT_FLAG_GAMEPAD, &capabilities),
              static_cast<DWORD>(ERROR_DEVICE_NOT_CONNECTED));
  }
  EXPECT_EQ(XInputGetState(XUSER_MAX_COUNT, &state), static_cast<DWORD>(ERROR_BAD_ARGUMENTS));
  EXPECT_EQ(XInputGetState(0, nullptr), static_cast<DWORD>(ERROR_BAD_ARGUMENTS));
  EXPECT_EQ(XInputSetState(0, nullptr), static_cast<DWORD>(ERROR_BAD_ARGUMENTS));
  EXPECT_EQ(XInputGetCapabilities(0, 2, &capabilities), static_cast<DWORD>(ERROR_BAD_ARGUMENTS));
  EXPECT_EQ(XInputGetCapabilities(0, 0, nullptr), static_cast<DWORD>(ERROR_BAD_ARGUMENTS));
}

struct Rumble {
  int calls = 0;
  Uint16 low = 0, high = 0;
};

// One virtual controller of SDL's own, laid out as a game controller (buttons and axes in
// SDL's order), attached for each test.
class VirtualController : public testing::Test {
 protected:
  void SetUp() override {
    if (realControllerAttached()) GTEST_SKIP() << "a controller is attached to this machine";
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    description.name = "Test pad";
    description.userdata = &rumble_;
    description.Rumble = [](void* data, Uint16 low, Uint16 high) {
      auto* rumble = static_cast<Rumble*>(data);
      ++rumble->calls;
      rumble->low = low;
      rumble->high = high;
      return 0;
    };
    device_ = SDL_JoystickAttachVirtualEx(&description);
    ASSERT_GE(device_, 0) << SDL_GetError();
    joystick_ = SDL_JoystickOpen(device_);
    ASSERT_NE(joystick_, nullptr) << SDL_GetError();
    // Polled once at rest, as a game polls a pad before it is touched: SDL takes the first
    // value it sees of an axis for where that axis rests.
    state();
  }

  void TearDown() override {
    if (joystick_ == nullptr) return;
    XInputEnable(TRUE);
    SDL_JoystickClose(joystick_);
    SDL_JoystickDetachVirtual(device_);
    XINPUT_STATE state;
    EXPECT_EQ(XInputGetState(0, &state), static_cast<DWORD>(ERROR_DEVICE_NOT_CONNECTED));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  void press(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
  }
  void move(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }

  XINPUT_STATE state() {
    XINPUT_STATE result{};
    EXPECT_EQ(XInputGetState(0, &result), static_cast<DWORD>(ERROR_SUCCESS));
    return result;
  }

  Rumble rumble_;

 private:
  int device_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

struct ButtonCase {
  const char* name;
  SDL_GameControllerButton button;
  WORD bit;
};

class Buttons : public VirtualController, public testing::WithParamInterface<ButtonCase> {};

TEST_P(Buttons, EachControllerButtonIsItsXInputBit) {
  EXPECT_EQ(state().Gamepad.wButtons, 0);
  press(GetParam().button, true);
  EXPECT_EQ(state().Gamepad.wButtons, GetParam().bit);
  press(GetParam().button, false);
  EXPECT_EQ(state().Gamepad.wButtons, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Buttons,
    testing::Values(ButtonCase{"A", SDL_CONTROLLER_BUTTON_A, XINPUT_GAMEPAD_A},
                    ButtonCase{"B", SDL_CONTROLLER_BUTTON_B, XINPUT_GAMEPAD_B},
                    ButtonCase{"X", SDL_CONTROLLER_BUTTON_X, XINPUT_GAMEPAD_X},
                    ButtonCase{"Y", SDL_CONTROLLER_BUTTON_Y, XINPUT_GAMEPAD_Y},
                    ButtonCase{"Back", SDL_CONTROLLER_BUTTON_BACK, XINPUT_GAMEPAD_BACK},
                    ButtonCase{"Start", SDL_CONTROLLER_BUTTON_START, XINPUT_GAMEPAD_START},
                    ButtonCase{"LeftThumb", SDL_CONTROLLER_BUTTON_LEFTSTICK, XINPUT_GAMEPAD_LEFT_THUMB},
                    ButtonCase{"RightThumb", SDL_CONTROLLER_BUTTON_RIGHTSTICK, XINPUT_GAMEPAD_RIGHT_THUMB},
                    ButtonCase{"LeftShoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, XINPUT_GAMEPAD_LEFT_SHOULDER},
                    ButtonCase{"RightShoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, XINPUT_GAMEPAD_RIGHT_SHOULDER},
                    ButtonCase{"Up", SDL_CONTROLLER_BUTTON_DPAD_UP, XINPUT_GAMEPAD_DPAD_UP},
                    ButtonCase{"Down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, XINPUT_GAMEPAD_DPAD_DOWN},
                    ButtonCase{"Left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, XINPUT_GAMEPAD_DPAD_LEFT},
                    ButtonCase{"Right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, XINPUT_GAMEPAD_DPAD_RIGHT}),
    tavrin::test::caseName<ButtonCase>);

using Controller = VirtualController;

TEST_F(Controller, SticksPointUpwardsAndTriggersSpanAByte) {
  move(SDL_CONTROLLER_AXIS_LEFTX, -1000);
  move(SDL_CONTROLLER_AXIS_LEFTY, -2000);
  move(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
  move(SDL_CONTROLLER_AXIS_RIGHTY, -32768);
  move(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
  // A trigger's raw axis spans the whole range: its middle is half pressed.
  move(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
  const XINPUT_GAMEPAD pad = state().Gamepad;
  EXPECT_EQ(pad.sThumbLX, -1000);
  EXPECT_EQ(pad.sThumbLY, 2000);
  EXPECT_EQ(pad.sThumbRX, 32767);
  EXPECT_EQ(pad.sThumbRY, 32767);
  EXPECT_EQ(pad.bLeftTrigger, 255);
  EXPECT_EQ(pad.bRightTrigger, 127);
}

TEST_F(Controller, ThePacketNumberChangesOnlyWithTheState) {
  const DWORD first = state().dwPacketNumber;
  EXPECT_EQ(state().dwPacketNumber, first);
  press(SDL_CONTROLLER_BUTTON_A, true);
  const DWORD second = state().dwPacketNumber;
  EXPECT_NE(second, first);
  EXPECT_EQ(state().dwPacketNumber, second);
}

TEST_F(Controller, VibrationReachesTheMotorsAndCapabilitiesDescribeAGamepad) {
  XINPUT_VIBRATION vibration{1000, 60000};
  EXPECT_EQ(XInputSetState(0, &vibration), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_GE(rumble_.calls, 1);
  EXPECT_EQ(rumble_.low, 1000);
  EXPECT_EQ(rumble_.high, 60000);

  XINPUT_CAPABILITIES capabilities;
  ASSERT_EQ(XInputGetCapabilities(0, 0, &capabilities), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(capabilities.Type, XINPUT_DEVTYPE_GAMEPAD);
  EXPECT_EQ(capabilities.SubType, XINPUT_DEVSUBTYPE_GAMEPAD);
  EXPECT_EQ(capabilities.Flags & XINPUT_CAPS_FFB_SUPPORTED, XINPUT_CAPS_FFB_SUPPORTED);
  EXPECT_EQ(capabilities.Gamepad.wButtons, 0xF3FF);
  EXPECT_EQ(capabilities.Vibration.wLeftMotorSpeed, 0xFFFF);
  // One controller fills the first slot only.
  EXPECT_EQ(XInputGetCapabilities(1, 0, &capabilities), static_cast<DWORD>(ERROR_DEVICE_NOT_CONNECTED));
}

TEST_F(Controller, DisablingStopsTheMotorsAndReadsAsNeutralUntilEnabled) {
  XINPUT_VIBRATION vibration{5000, 5000};
  XInputSetState(0, &vibration);
  press(SDL_CONTROLLER_BUTTON_Y, true);
  XInputEnable(FALSE);
  EXPECT_EQ(rumble_.low, 0);
  EXPECT_EQ(rumble_.high, 0);
  EXPECT_EQ(state().Gamepad.wButtons, 0);
  const int calls = rumble_.calls;
  EXPECT_EQ(XInputSetState(0, &vibration), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(rumble_.calls, calls);
  XInputEnable(TRUE);
  EXPECT_EQ(state().Gamepad.wButtons, XINPUT_GAMEPAD_Y);
}

}  // namespace
