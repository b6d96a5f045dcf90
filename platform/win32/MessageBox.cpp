#include "win32/MessageBox.h"

#include <SDL.h>
#include <errno.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "common/FaultPoint.h"
#include "win32/Activation.h"
#include "win32/CloseSignals.h"
#include "win32/DrawnMessageBox.h"
#include "win32/KeyboardFocus.h"
#include "win32/MessageBoxButtons.h"
#include "win32/MessageQueue.h"
#include "win32/OwnedDialogs.h"
#include "win32/SdlEvents.h"
#include "win32/Utf8.h"
#include "win32/Video.h"
#include "win32/Window.h"

namespace platform {
namespace {

MessageBoxInterceptor interceptor = nullptr;
MessageBoxOutcome outcome;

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

SDL_Window* sdlWindowOf(HWND window) {
  Window* known = Window::fromHandle(window);
  return known != nullptr ? known->sdlWindow() : nullptr;
}

// The owner is inactive while its box is open, and active with the keyboard again afterwards.
class ModalScope {
 public:
  explicit ModalScope(HWND owner) : owner_(owner) {
    if (owner_ != nullptr && Activation::active() == owner_) Activation::activate(nullptr);
  }
  ~ModalScope() {
    if (Window::fromHandle(owner_) == nullptr) return;
    Activation::activate(owner_);
    giveKeyboardTo(sdlWindowOf(owner_));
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
void systemBoxStep(SDL_Window* owner, bool& focused) {
  if (dialogShownFor(owner)) {
    pumpSdlEvents();
    if (!focused) focused = focusDialogOf(owner);
  }
  modalStep();
  if (MessageQueue::quitPending()) closeDialogsOf(owner);
}

// Tests make either box fail through these, to reach the next one on any display.
bool systemBoxFails() {
  PLATFORM_FAULT_POINT_OR("SDL_ShowMessageBox", true);
  return false;
}

bool drawnBoxFails() {
  PLATFORM_FAULT_POINT_OR("DrawnMessageBox::show", true);
  return false;
}

// SDL_ShowMessageBox blocks its caller, so it runs on a thread of its own; this thread runs
// the modal loop. The loop leaves SDL alone until the box is on screen (see systemBoxStep).
bool showSystemBox(SDL_Window* owner, const std::string& text, const std::string& caption, UINT type,
                   const MessageBoxButtons& set, int& answer) {
  if (systemBoxFails()) {
    outcome.systemBoxError = "failed by a test";
    return false;
  }
  SDL_MessageBoxButtonData buttons[3];
  for (int index = 0; index < set.count; ++index) {
    Uint32 flags = 0;
    if (index == set.defaultIndex) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    if (set.buttons[index].id == set.closeResult) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    buttons[index] = SDL_MessageBoxButtonData{flags, set.buttons[index].id, set.buttons[index].text};
  }
  const SDL_MessageBoxData data{iconFlags(type) | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                owner,
                                caption.c_str(),
                                text.c_str(),
                                set.count,
                                buttons,
                                nullptr};

  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  int result = -1;
  int pressed = -1;
  std::string error;
  std::thread dialog([&] {
    // Close signals belong to the modal loop's thread.
    sigset_t closeSignals;
    sigemptyset(&closeSignals);
    sigaddset(&closeSignals, SIGINT);
    sigaddset(&closeSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &closeSignals, nullptr);
    const int status = SDL_ShowMessageBox(&data, &pressed);
    // SDL's error text is kept per thread.
    const std::string failure = status == 0 ? std::string() : std::string(SDL_GetError());
    // Not a thread SDL started, so SDL would keep what it stored for it (its error text).
    SDL_TLSCleanup();
    std::lock_guard<std::mutex> guard(mutex);
    result = status;
    error = failure;
    done = true;
    finished.notify_one();
  });
  bool focused = false;
  std::unique_lock<std::mutex> lock(mutex);
  while (!done) {
    lock.unlock();
    systemBoxStep(owner, focused);
    lock.lock();
    finished.wait_for(lock, std::chrono::milliseconds(20), [&] { return done; });
  }
  lock.unlock();
  dialog.join();
  outcome.systemBoxError = result == 0 ? std::string() : (error.empty() ? std::string("unknown error") : error);
  answer = pressed >= 0 ? pressed : set.closeResult;
  return result == 0;
}

bool takeForBox(const SDL_Event& event, void* box) { return static_cast<DrawnMessageBox*>(box)->take(event); }

// The loop around the layer's own box: it takes its events first, then the thread's posted
// messages are dispatched as around SDL's box. The box gets the keyboard once it shows.
bool showDrawnBox(SDL_Window* owner, const std::string& text, const std::string& caption,
                  const MessageBoxButtons& set, int& answer) {
  DrawnMessageBox box(text, caption, set);
  if (drawnBoxFails()) {
    outcome.drawnBoxError = "failed by a test";
    return false;
  }
  if (!box.show(owner)) {
    outcome.drawnBoxError = SDL_GetError();
    return false;
  }
  bool focused = false;
  while (!box.answer().has_value() && !MessageQueue::quitPending()) {
    pumpSdlEvents(takeForBox, &box);
    modalStep();
    if (!focused) focused = giveKeyboardTo(box.window());
    SDL_WaitEventTimeout(nullptr, 20);
  }
  answer = box.answer().value_or(set.closeResult);
  return true;
}

int writeToStandardError(const std::string& text, const std::string& caption) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  std::fflush(stderr);
  return IDOK;
}

void reportNoBox(const std::string& caption) {
  std::fprintf(stderr, "%s: the message box \"%s\" could not be shown: %s (SDL's box: %s)\n",
               program_invocation_short_name, caption.c_str(), outcome.drawnBoxError.c_str(),
               outcome.systemBoxError.c_str());
  std::fflush(stderr);
}

int showBox(HWND hWnd, const std::string& text, const std::string& caption, UINT type) {
  const MessageBoxButtons buttons = messageBoxButtons(type);
  ModalScope modal(hWnd);
  SDL_Window* owner = sdlWindowOf(hWnd);
  int answer = IDOK;
  if (showSystemBox(owner, text, caption, type, buttons, answer)) {
    outcome.shown = ShownMessageBox::System;
    return answer;
  }
  writeToStandardError(text, caption);
  if (showDrawnBox(owner, text, caption, buttons, answer)) {
    outcome.shown = ShownMessageBox::Drawn;
    return answer;
  }
  reportNoBox(caption);
  return IDOK;
}

}  // namespace

void interceptMessageBoxes(MessageBoxInterceptor replacement) { interceptor = replacement; }

const MessageBoxOutcome& lastMessageBoxOutcome() { return outcome; }

}  // namespace platform

extern "C" int WINAPI MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType) {
  PLATFORM_FAULT_POINT_OR("MessageBoxW", 0);
  if (platform::interceptor != nullptr) {
    platform::ModalScope modal(hWnd);
    platform::modalStep();
    return platform::interceptor(hWnd, lpText, lpCaption, uType);
  }
  platform::outcome = platform::MessageBoxOutcome{};
  const std::string text = platform::toUtf8(lpText);
  // Windows' caption when the program gives none.
  const std::string caption = lpCaption != nullptr ? platform::toUtf8(lpCaption) : std::string("Error");
  if (!platform::initializeVideo()) return platform::writeToStandardError(text, caption);
  // A quit already waiting would end the box's loop at once.
  if (platform::MessageQueue::quitPending()) return platform::messageBoxButtons(uType).closeResult;
  return platform::showBox(hWnd, text, caption, uType);
}
