// The four XInput user slots over SDL's game controllers: a controller takes the first free
// slot when it is first seen and keeps it until it is detached.
#pragma once

#include <SDL.h>
#include <xinput.h>

#include <mutex>

namespace platform {

class GameControllers {
 public:
  // The last state a slot reported and its packet number, which counts changes.
  struct Packets {
    XINPUT_GAMEPAD last{};
    DWORD number = 0;
  };

  static GameControllers& instance();

  // Runs `use(controller, packets)` for the slot's controller with the slots locked; false
  // when none is attached there.
  template <class Use>
  bool with(DWORD slot, Use use) {
    std::lock_guard<std::mutex> lock(mutex_);
    refresh();
    if (controllers_[slot] == nullptr) return false;
    use(controllers_[slot], packets_[slot]);
    return true;
  }

 private:
  GameControllers();
  void refresh();
  bool holds(SDL_JoystickID id) const;

  std::mutex mutex_;
  bool available_;
  SDL_GameController* controllers_[XUSER_MAX_COUNT] = {};
  Packets packets_[XUSER_MAX_COUNT];
};

}  // namespace platform
