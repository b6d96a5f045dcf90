// XInputGetState, XInputSetState, XInputGetCapabilities and XInputEnable over SDL's game
// controllers, whose layout is the XInput gamepad's. Like XInput, none sets the last error.
#include <windows.h>
#include <xinput.h>

#include <atomic>

#include "win32/xinput/GameControllers.h"

namespace {

std::atomic<bool> enabled{true};

struct ButtonBit {
  SDL_GameControllerButton button;
  WORD bit;
};

constexpr ButtonBit buttonBits[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, XINPUT_GAMEPAD_DPAD_UP},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, XINPUT_GAMEPAD_DPAD_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, XINPUT_GAMEPAD_DPAD_LEFT},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, XINPUT_GAMEPAD_DPAD_RIGHT},
    {SDL_CONTROLLER_BUTTON_START, XINPUT_GAMEPAD_START},
    {SDL_CONTROLLER_BUTTON_BACK, XINPUT_GAMEPAD_BACK},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, XINPUT_GAMEPAD_LEFT_THUMB},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, XINPUT_GAMEPAD_RIGHT_THUMB},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, XINPUT_GAMEPAD_LEFT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, XINPUT_GAMEPAD_RIGHT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_A, XINPUT_GAMEPAD_A},
    {SDL_CONTROLLER_BUTTON_B, XINPUT_GAMEPAD_B},
    {SDL_CONTROLLER_BUTTON_X, XINPUT_GAMEPAD_X},
    {SDL_CONTROLLER_BUTTON_Y, XINPUT_GAMEPAD_Y},
};

BYTE trigger(SDL_GameController* controller, SDL_GameControllerAxis axis) {
  const int value = SDL_GameControllerGetAxis(controller, axis);
  return static_cast<BYTE>(value <= 0 ? 0 : value * 255 / 32767);
}

// SDL's vertical axes grow downwards, XInput's upwards.
SHORT upwards(SDL_GameController* controller, SDL_GameControllerAxis axis) {
  const int value = -SDL_GameControllerGetAxis(controller, axis);
  return static_cast<SHORT>(value > 32767 ? 32767 : value);
}

XINPUT_GAMEPAD gamepadOf(SDL_GameController* controller) {
  XINPUT_GAMEPAD pad{};
  for (const ButtonBit& entry : buttonBits) {
    if (SDL_GameControllerGetButton(controller, entry.button)) pad.wButtons |= entry.bit;
  }
  pad.bLeftTrigger = trigger(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
  pad.bRightTrigger = trigger(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
  pad.sThumbLX = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
  pad.sThumbLY = upwards(controller, SDL_CONTROLLER_AXIS_LEFTY);
  pad.sThumbRX = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_RIGHTX);
  pad.sThumbRY = upwards(controller, SDL_CONTROLLER_AXIS_RIGHTY);
  return pad;
}

bool sameGamepad(const XINPUT_GAMEPAD& a, const XINPUT_GAMEPAD& b) {
  return a.wButtons == b.wButtons && a.bLeftTrigger == b.bLeftTrigger && a.bRightTrigger == b.bRightTrigger &&
         a.sThumbLX == b.sThumbLX && a.sThumbLY == b.sThumbLY && a.sThumbRX == b.sThumbRX && a.sThumbRY == b.sThumbRY;
}

// XInput's motors run until told otherwise; SDL's run for a time, which it caps at this.
constexpr Uint32 longestRumble = 0xFFFF;

void rumble(SDL_GameController* controller, WORD left, WORD right) {
  SDL_GameControllerRumble(controller, left, right, longestRumble);
}

DWORD connectedResult(bool attached) { return attached ? ERROR_SUCCESS : ERROR_DEVICE_NOT_CONNECTED; }

}  // namespace

extern "C" DWORD WINAPI XInputGetState(DWORD dwUserIndex, XINPUT_STATE* pState) {
  if (dwUserIndex >= XUSER_MAX_COUNT || pState == nullptr) return ERROR_BAD_ARGUMENTS;
  return connectedResult(platform::GameControllers::instance().with(
      dwUserIndex, [&](SDL_GameController* controller, platform::GameControllers::Packets& packets) {
        // While disabled, a connected controller reads as one left alone.
        const XINPUT_GAMEPAD pad = enabled ? gamepadOf(controller) : XINPUT_GAMEPAD{};
        if (!sameGamepad(pad, packets.last)) {
          packets.last = pad;
          ++packets.number;
        }
        pState->dwPacketNumber = packets.number;
        pState->Gamepad = pad;
      }));
}

extern "C" DWORD WINAPI XInputSetState(DWORD dwUserIndex, XINPUT_VIBRATION* pVibration) {
  if (dwUserIndex >= XUSER_MAX_COUNT || pVibration == nullptr) return ERROR_BAD_ARGUMENTS;
  return connectedResult(platform::GameControllers::instance().with(
      dwUserIndex, [&](SDL_GameController* controller, platform::GameControllers::Packets&) {
        if (enabled) rumble(controller, pVibration->wLeftMotorSpeed, pVibration->wRightMotorSpeed);
      }));
}

extern "C" DWORD WINAPI XInputGetCapabilities(DWORD dwUserIndex, DWORD dwFlags, XINPUT_CAPABILITIES* pCapabilities) {
  if (dwUserIndex >= XUSER_MAX_COUNT || pCapabilities == nullptr || (dwFlags & ~XINPUT_FLAG_GAMEPAD) != 0) {
    return ERROR_BAD_ARGUMENTS;
  }
  return connectedResult(platform::GameControllers::instance().with(
      dwUserIndex, [&](SDL_GameController* controller, platform::GameControllers::Packets&) {
        const bool vibrates = SDL_GameControllerHasRumble(controller) == SDL_TRUE;
        *pCapabilities = XINPUT_CAPABILITIES{};
        pCapabilities->Type = XINPUT_DEVTYPE_GAMEPAD;
        pCapabilities->SubType = XINPUT_DEVSUBTYPE_GAMEPAD;
        pCapabilities->Flags = vibrates ? XINPUT_CAPS_FFB_SUPPORTED : 0;
        // Every control the gamepad has, at full resolution.
        for (const ButtonBit& entry : buttonBits) pCapabilities->Gamepad.wButtons |= entry.bit;
        pCapabilities->Gamepad.bLeftTrigger = pCapabilities->Gamepad.bRightTrigger = 0xFF;
        pCapabilities->Gamepad.sThumbLX = pCapabilities->Gamepad.sThumbLY = static_cast<SHORT>(0xFFC0);
        pCapabilities->Gamepad.sThumbRX = pCapabilities->Gamepad.sThumbRY = static_cast<SHORT>(0xFFC0);
        pCapabilities->Vibration.wLeftMotorSpeed = pCapabilities->Vibration.wRightMotorSpeed = vibrates ? 0xFFFF : 0;
      }));
}

// Disabling stops every controller's vibration, as when a game loses the focus.
extern "C" void WINAPI XInputEnable(BOOL enable) {
  enabled = enable != FALSE;
  if (enabled) return;
  for (DWORD slot = 0; slot < XUSER_MAX_COUNT; ++slot) {
    platform::GameControllers::instance().with(
        slot, [](SDL_GameController* controller, platform::GameControllers::Packets&) { rumble(controller, 0, 0); });
  }
}
