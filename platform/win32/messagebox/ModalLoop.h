// What every modal loop of the layer shares, as on Windows: the owner is inactive and disabled
// while its box is open and active with the keyboard again afterwards, and each step of the loop
// delivers close requests and dispatches the thread's posted messages.
#pragma once

#include <windows.h>

namespace platform {

class ModalScope {
 public:
  explicit ModalScope(HWND owner);
  ~ModalScope();
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

 private:
  HWND owner_;
};

void modalStep();

}  // namespace platform
