#include "win32/messagebox/ModalLoop.h"

#include "win32/Activation.h"
#include "win32/CloseSignals.h"
#include "win32/messagebox/KeyboardFocus.h"
#include "win32/MessageQueue.h"
#include "win32/Window.h"

namespace platform {

ModalScope::ModalScope(HWND owner) : owner_(owner) {
  if (owner_ != nullptr && Activation::active() == owner_) Activation::activate(nullptr);
  if (owner_ != nullptr) EnableWindow(owner_, FALSE);
}

ModalScope::~ModalScope() {
  Window* owner = Window::fromHandle(owner_);
  if (owner == nullptr) return;
  EnableWindow(owner_, TRUE);
  if (Window::fromHandle(owner_) == nullptr) return;
  Activation::activate(owner_);
  owner = Window::fromHandle(owner_);
  if (owner != nullptr) giveKeyboardTo(owner->sdlWindow());
}

void modalStep() {
  deliverPendingCloseRequests();
  dispatchPostedMessages();
}

}  // namespace platform
