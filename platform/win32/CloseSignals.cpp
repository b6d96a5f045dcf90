#include "win32/CloseSignals.h"

#include <signal.h>
#include <windows.h>

#include <atomic>

#include "win32/Window.h"

namespace platform {
namespace {

std::atomic<bool> closeRequested{false};  // not yet posted
std::atomic<bool> closeAsked{false};      // since the last window went
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

void takeDefaultCourse(int signalNumber) {
  struct sigaction defaultAction {};
  defaultAction.sa_handler = SIG_DFL;
  sigemptyset(&defaultAction.sa_mask);
  sigaction(signalNumber, &defaultAction, nullptr);
  raise(signalNumber);
}

void onCloseSignal(int signalNumber) {
  if (Window::liveCount() == 0 || closeAsked.exchange(true)) takeDefaultCourse(signalNumber);
  closeRequested = true;
}

}  // namespace

void installCloseSignalHandlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  struct sigaction action {};
  action.sa_handler = onCloseSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

void forgetCloseRequests() {
  closeRequested = false;
  closeAsked = false;
}

void deliverPendingCloseRequests() {
  if (!closeRequested.load(std::memory_order_relaxed) || !closeRequested.exchange(false)) return;
  for (Window* window : Window::all()) {
    if (!window->destroying()) PostMessageW(window->handle(), WM_CLOSE, 0, 0);
  }
}

}  // namespace platform
