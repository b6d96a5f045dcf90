#include "win32/xinput/GameControllers.h"

namespace platform {

GameControllers& GameControllers::instance() {
  static GameControllers controllers;
  return controllers;
}

GameControllers::GameControllers() {
  // A game reads its controller whether or not its window has the focus, as XInput lets it.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

bool GameControllers::holds(SDL_JoystickID id) const {
  for (SDL_GameController* controller : controllers_) {
    if (controller != nullptr && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == id) return true;
  }
  return false;
}

void GameControllers::refresh() {
  if (!available_) return;
  SDL_GameControllerUpdate();
  for (DWORD slot = 0; slot < XUSER_MAX_COUNT; ++slot) {
    if (controllers_[slot] != nullptr && !SDL_GameControllerGetAttached(controllers_[slot])) {
      SDL_GameControllerClose(controllers_[slot]);
      controllers_[slot] = nullptr;
      packets_[slot] = Packets{};
    }
  }
  const int count = SDL_NumJoysticks();
  for (int device = 0; device < count; ++device) {
    if (!SDL_IsGameController(device) || holds(SDL_JoystickGetDeviceInstanceID(device))) continue;
    for (SDL_GameController*& controller : controllers_) {
      if (controller != nullptr) continue;
      controller = SDL_GameControllerOpen(device);
      break;
    }
  }
}

}  // namespace platform
