#include "win32/OwnedDialogs.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <vector>

namespace platform {
namespace {

// The dialogs are other clients' windows and can go at any moment; errors about a window that
// went are expected here and must not take the process down, as Xlib's default handler would.
class IgnoredXErrors {
 public:
  explicit IgnoredXErrors(Display* display) : display_(display), previous_(XSetErrorHandler(ignore)) {}
  ~IgnoredXErrors() {
    XSync(display_, False);
    XSetErrorHandler(previous_);
  }
  IgnoredXErrors(const IgnoredXErrors&) = delete;
  IgnoredXErrors& operator=(const IgnoredXErrors&) = delete;

 private:
  static int ignore(Display*, XErrorEvent*) { return 0; }

  Display* display_;
  XErrorHandler previous_;
};

struct X11Owner {
  Display* display = nullptr;
  ::Window window = 0;
};

bool x11Owner(SDL_Window* owner, X11Owner& x11) {
  if (owner == nullptr) return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(owner, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  x11 = X11Owner{info.info.x11.display, info.info.x11.window};
  return true;
}

std::vector<::Window> childrenOf(Display* display, ::Window parent) {
  ::Window root = 0;
  ::Window grandparent = 0;
  ::Window* children = nullptr;
  unsigned int count = 0;
  std::vector<::Window> result;
  if (XQueryTree(display, parent, &root, &grandparent, &children, &count) == 0) return result;
  result.assign(children, children + count);
  if (children != nullptr) XFree(children);
  return result;
}

// Top-level windows transient for the owner: children of the root, or, under a window
// manager that frames them, children of those.
std::vector<::Window> dialogsOf(const X11Owner& owner) {
  const IgnoredXErrors vanishedWindows(owner.display);
  std::vector<::Window> dialogs;
  for (const ::Window topLevel : childrenOf(owner.display, DefaultRootWindow(owner.display))) {
    std::vector<::Window> candidates = childrenOf(owner.display, topLevel);
    candidates.push_back(topLevel);
    for (const ::Window candidate : candidates) {
      ::Window transientFor = 0;
      if (XGetTransientForHint(owner.display, candidate, &transientFor) != 0 && transientFor == owner.window) {
        dialogs.push_back(candidate);
      }
    }
  }
  return dialogs;
}

}  // namespace

bool dialogShownFor(SDL_Window* owner) {
  X11Owner x11;
  return x11Owner(owner, x11) && !dialogsOf(x11).empty();
}

void closeDialogsOf(SDL_Window* owner) {
  X11Owner x11;
  if (!x11Owner(owner, x11)) return;
  const Atom protocols = XInternAtom(x11.display, "WM_PROTOCOLS", False);
  const Atom deleteWindow = XInternAtom(x11.display, "WM_DELETE_WINDOW", False);
  const IgnoredXErrors vanishedWindows(x11.display);
  for (const ::Window dialog : dialogsOf(x11)) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = dialog;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x11.display, dialog, False, NoEventMask, &event);
  }
}

}  // namespace platform
