#include "win32/MessageBox.h"

#include <SDL.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "common/FaultPoint.h"
#include "win32/Activation.h"
#include "win32/CloseSignals.h"
#include "win32/MessageQueue.h"
#include "win32/OwnedDialogs.h"
#include "win32/SdlEvents.h"
#include "win32/Utf8.h"
#include "win32/Video.h"
#include "win32/Window.h"

namespace platform {
namespace {

MessageBoxInterceptor interceptor = nullptr;

struct Button {
  int id;
  const char* text;
};

struct ButtonSet {
  Button buttons[3];
  int count;
  int closeResult;  // what closing the box (or Escape) answers
};

ButtonSet buttonsFor(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {{{IDOK, "OK"}, {IDCANCEL, "Cancel"}}, 2, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
      return {{{IDABORT, "Abort"}, {IDRETRY, "Retry"}, {IDIGNORE, "Ignore"}}, 3, IDABORT};
    case MB_YESNOCANCEL:
      return {{{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}}, 3, IDCANCEL};
    case MB_YESNO:
      return {{{IDYES, "Yes"}, {IDNO, "No"}}, 2, IDNO};
    case MB_RETRYCANCEL:
      return {{{IDRETRY, "Retry"}, {IDCANCEL, "Cancel"}}, 2, IDCANCEL};
    case MB_CANCELTRYCONTINUE:
      return {{{IDCANCEL, "Cancel"}, {IDTRYAGAIN, "Try Again"}, {IDCONTINUE, "Continue"}}, 3, IDCANCEL};
    default:
      return {{{IDOK, "OK"}}, 1, IDOK};
  }
}

Uint32 iconFlags(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
      return SDL_MESSAGEBOX_ERROR;
    case MB_ICONWARNING:
      return SDL_MESSAGEBOX_WARNING;
    case MB_ICONINFORMATION:
    case MB_ICONQUESTION:
      return SDL_MESSAGEBOX_INFORMATION;
    default:
      return 0;
  }
}

// The owner is inactive while its box is open and active again afterwards.
class ModalScope {
 public:
  explicit ModalScope(HWND owner) : owner_(owner) {
    if (owner_ != nullptr && Activation::active() == owner_) Activation::activate(nullptr);
  }
  ~ModalScope() {
    if (Window::fromHandle(owner_) != nullptr) Activation::activate(owner_);
  }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

 private:
  HWND owner_;
};

void modalStep() {
  deliverPendingCloseRequests();
  dispatchPostedMessages();
}

// One step of the loop around a box SDL shows for `owner`. While the box is on screen SDL
// only waits for the process that draws it, so its events can be read: a close request for the
// owner then arrives as on Windows, where the modal loop dispatches it. A quit (the program's
// answer to a close) ends the box, as WM_QUIT ends a modal loop on Windows.
void dialogStep(SDL_Window* owner) {
  if (dialogShownFor(owner)) pumpSdlEvents();
  modalStep();
  if (MessageQueue::quitPending()) closeDialogsOf(owner);
}

// SDL_ShowMessageBox blocks its caller, so it runs on a thread of its own; this thread runs
// the modal loop. The loop leaves SDL alone until the box is on screen (see dialogStep).
int showDialog(HWND owner, const std::string& text, const std::string& caption, UINT type, bool& shown) {
  const ButtonSet set = buttonsFor(type);
  const int defaultIndex = static_cast<int>((type & MB_DEFMASK) >> 8);
  SDL_MessageBoxButtonData buttons[3];
  for (int index = 0; index < set.count; ++index) {
    Uint32 flags = 0;
    if (index == (defaultIndex < set.count ? defaultIndex : 0)) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    if (set.buttons[index].id == set.closeResult) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    buttons[index] = SDL_MessageBoxButtonData{flags, set.buttons[index].id, set.buttons[index].text};
  }
  Window* ownerWindow = Window::fromHandle(owner);
  const SDL_MessageBoxData data{iconFlags(type) | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                ownerWindow != nullptr ? ownerWindow->sdlWindow() : nullptr,
                                caption.c_str(),
                                text.c_str(),
                                set.count,
                                buttons,
                                nullptr};

  ModalScope modal(owner);
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  int result = -1;
  int pressed = -1;
  std::thread dialog([&] {
    // Close signals belong to the modal loop's thread.
    sigset_t closeSignals;
    sigemptyset(&closeSignals);
    sigaddset(&closeSignals, SIGINT);
    sigaddset(&closeSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &closeSignals, nullptr);
    const int outcome = SDL_ShowMessageBox(&data, &pressed);
    // Not a thread SDL started, so SDL would keep what it stored for it (its error text).
    SDL_TLSCleanup();
    std::lock_guard<std::mutex> guard(mutex);
    result = outcome;
    done = true;
    finished.notify_one();
  });
  std::unique_lock<std::mutex> lock(mutex);
  while (!done) {
    lock.unlock();
    dialogStep(data.window);
    lock.lock();
    finished.wait_for(lock, std::chrono::milliseconds(20), [&] { return done; });
  }
  lock.unlock();
  dialog.join();
  shown = result == 0;
  return pressed >= 0 ? pressed : set.closeResult;
}

int writeToStandardError(const std::string& text, const std::string& caption) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  std::fflush(stderr);
  return IDOK;
}

}  // namespace

void interceptMessageBoxes(MessageBoxInterceptor replacement) { interceptor = replacement; }

}  // namespace platform

extern "C" int WINAPI MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType) {
  PLATFORM_FAULT_POINT_OR("MessageBoxW", 0);
  if (platform::interceptor != nullptr) {
    platform::ModalScope modal(hWnd);
    platform::modalStep();
    return platform::interceptor(hWnd, lpText, lpCaption, uType);
  }
  const std::string text = platform::toUtf8(lpText);
  // Windows' caption when the program gives none.
  const std::string caption = lpCaption != nullptr ? platform::toUtf8(lpCaption) : std::string("Error");
  if (!platform::initializeVideo()) return platform::writeToStandardError(text, caption);
  // A quit already waiting would end the box's loop at once.
  if (platform::MessageQueue::quitPending()) return platform::buttonsFor(uType).closeResult;
  bool shown = false;
  const int answer = platform::showDialog(hWnd, text, caption, uType, shown);
  return shown ? answer : platform::writeToStandardError(text, caption);
}
