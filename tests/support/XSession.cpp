#include "XSession.h"

#include "Wait.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace tavrin::test {
namespace {

Display* asDisplay(void* display) { return static_cast<Display*>(display); }

std::string propertyText(Display* display, Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &type, &format, &count,
                         &remaining, &data) != Success ||
      data == nullptr) {
    return {};
  }
  std::string text(reinterpret_cast<char*>(data), format == 8 ? count : 0);
  XFree(data);
  return text;
}

Window findInTree(Display* display, Window window, const std::string& title, Atom netWmName) {
  if (propertyText(display, window, XA_WM_NAME) == title || propertyText(display, window, netWmName) == title) {
    return window;
  }
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned int index = 0; index < count && found == 0; ++index) {
    found = findInTree(display, children[index], title, netWmName);
  }
  if (children != nullptr) XFree(children);
  return found;
}

std::string windowTitle(Display* display, Window window) {
  std::string title = propertyText(display, window, XInternAtom(display, "_NET_WM_NAME", False));
  return title.empty() ? propertyText(display, window, XA_WM_NAME) : title;
}

Window parentOf(Display* display, Window window) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return None;
  if (children != nullptr) XFree(children);
  return parent;
}

// The first window below `window` (breadth first) with a title; None if there is none.
Window titledDescendant(Display* display, Window window) {
  std::vector<Window> level = {window};
  while (!level.empty()) {
    std::vector<Window> next;
    for (Window parent : level) {
      Window root = 0;
      Window grandparent = 0;
      Window* children = nullptr;
      unsigned int count = 0;
      if (XQueryTree(display, parent, &root, &grandparent, &children, &count) == 0) continue;
      for (unsigned int index = 0; index < count; ++index) {
        if (!windowTitle(display, children[index]).empty()) {
          const Window found = children[index];
          XFree(children);
          return found;
        }
        next.push_back(children[index]);
      }
      if (children != nullptr) XFree(children);
    }
    level = std::move(next);
  }
  return None;
}

// Where keys go under PointerRoot focus: the deepest window under the pointer.
Window windowUnderPointer(Display* display) {
  Window window = DefaultRootWindow(display);
  for (;;) {
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned int buttons = 0;
    if (!XQueryPointer(display, window, &root, &child, &rootX, &rootY, &x, &y, &buttons) || child == None) {
      return window;
    }
    window = child;
  }
}

// The window the server sends key presses to now (before they propagate up); None when
// nothing has the focus.
Window keyboardTarget(Display* display) {
  Window focus = None;
  int revertTo = 0;
  XGetInputFocus(display, &focus, &revertTo);
  return focus == PointerRoot ? windowUnderPointer(display) : focus;
}

// True when `target` is `client`, inside it, or a frame around it below the root.
bool reaches(Display* display, Window target, Window client) {
  const Window root = DefaultRootWindow(display);
  if (target == None || target == root) return false;
  for (Window window = target; window != None && window != root; window = parentOf(display, window)) {
    if (window == client) return true;
  }
  for (Window window = parentOf(display, client); window != None && window != root;
       window = parentOf(display, window)) {
    if (window == target) return true;
  }
  return false;
}

std::string describeWindow(Display* display, Window window) {
  if (window == DefaultRootWindow(display)) return "the root window";
  char id[32];
  std::snprintf(id, sizeof id, "window 0x%lx", window);
  const std::string title = windowTitle(display, window);
  if (!title.empty()) return id + (" '" + title + "'");
  for (Window outer = parentOf(display, window); outer != None && outer != DefaultRootWindow(display);
       outer = parentOf(display, outer)) {
    const std::string outerTitle = windowTitle(display, outer);
    if (!outerTitle.empty()) return id + (" inside '" + outerTitle + "'");
  }
  const Window inner = titledDescendant(display, window);
  if (inner != None) return id + (" (the frame of '" + windowTitle(display, inner) + "')");
  return id + std::string(" (untitled)");
}

// Window ids of programs that end under us go stale; a failed request must not end the test.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

Screenshot::Screenshot(int width, int height, std::vector<std::uint32_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

bool Screenshot::savePng(const std::string& path) const {
  std::vector<unsigned char> rgb;
  rgb.reserve(pixels_.size() * 3);
  for (std::uint32_t pixel : pixels_) {
    rgb.push_back(static_cast<unsigned char>(pixel >> 16));
    rgb.push_back(static_cast<unsigned char>(pixel >> 8));
    rgb.push_back(static_cast<unsigned char>(pixel));
  }
  return stbi_write_png(path.c_str(), width_, height_, 3, rgb.data(), width_ * 3) != 0;
}

XSession::~XSession() { close(); }

void XSession::close() {
  if (display_ != nullptr) XCloseDisplay(asDisplay(display_));
  display_ = nullptr;
}

bool XSession::open(const std::string& display) {
  display_ = XOpenDisplay(display.c_str());
  if (display_ == nullptr) {
    error_ = "cannot open display " + display;
    return false;
  }
  XSetErrorHandler(ignoreErrors);
  // Toolkits state "no decorations" through this atom only once a window manager has made
  // it; a bare Xvfb has none, so the session makes it for them to use.
  XInternAtom(asDisplay(display_), "_MOTIF_WM_HINTS", False);
  return true;
}

XWindow XSession::findWindow(const std::string& title) {
  Display* display = asDisplay(display_);
  return findInTree(display, DefaultRootWindow(display), title, XInternAtom(display, "_NET_WM_NAME", False));
}

XWindow XSession::waitForWindow(const std::string& title, int timeoutMs) {
  XWindow window = 0;
  waitUntil(
      [&] {
        window = findWindow(title);
        WindowGeometry placement;
        return window != 0 && geometry(window, placement) && placement.viewable;
      },
      timeoutMs);
  return window;
}

bool XSession::geometry(XWindow window, WindowGeometry& geometry) {
  Display* display = asDisplay(display_);
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0) return false;
  Window child = 0;
  int x = 0;
  int y = 0;
  if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child)) return false;
  geometry = WindowGeometry{x, y, attributes.width, attributes.height, attributes.border_width,
                            attributes.map_state == IsViewable};
  return true;
}

bool XSession::asksForNoDecorations(XWindow window) {
  Display* display = asDisplay(display_);
  const Atom hintsAtom = XInternAtom(display, "_MOTIF_WM_HINTS", True);
  if (hintsAtom == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, hintsAtom, 0, 5, False, AnyPropertyType, &type, &format, &count, &remaining,
                         &data) != Success ||
      data == nullptr) {
    return false;
  }
  // flags, functions, decorations, input mode, status; bit 1 of flags: decorations given.
  const auto* hints = reinterpret_cast<const unsigned long*>(data);
  const bool none = format == 32 && count >= 3 && (hints[0] & 2) != 0 && hints[2] == 0;
  XFree(data);
  return none;
}

bool XSession::click(XWindow window, int x, int y) {
  Display* display = asDisplay(display_);
  WindowGeometry placement;
  if (!geometry(window, placement)) return false;
  XTestFakeMotionEvent(display, DefaultScreen(display), placement.x + x, placement.y + y, CurrentTime);
  XTestFakeButtonEvent(display, Button1, True, CurrentTime);
  XTestFakeButtonEvent(display, Button1, False, CurrentTime);
  XSync(display, False);
  return true;
}

void XSession::movePointer(int x, int y) {
  Display* display = asDisplay(display_);
  XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
  XSync(display, False);
}

void XSession::setButton(unsigned button, bool down) {
  Display* display = asDisplay(display_);
  XTestFakeButtonEvent(display, button, down ? True : False, CurrentTime);
  XSync(display, False);
}

void XSession::resizeWindow(XWindow window, int width, int height) {
  Display* display = asDisplay(display_);
  XResizeWindow(display, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSync(display, False);
}

void XSession::pressKeys(const std::vector<std::string>& keysymNames) {
  Display* display = asDisplay(display_);
  std::vector<KeyCode> codes;
  for (const std::string& name : keysymNames) codes.push_back(XKeysymToKeycode(display, XStringToKeysym(name.c_str())));
  for (KeyCode code : codes) XTestFakeKeyEvent(display, code, True, CurrentTime);
  for (auto code = codes.rbegin(); code != codes.rend(); ++code) XTestFakeKeyEvent(display, *code, False, CurrentTime);
  XSync(display, False);
}

void XSession::focus(XWindow window) {
  Display* display = asDisplay(display_);
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XSync(display, False);
}

bool XSession::dismissWindow(const std::string& title, const std::string& key, int timeoutMs) {
  const XWindow window = waitForWindow(title, timeoutMs);
  if (window == 0) return false;
  focus(window);
  pressKeys({key});
  return true;
}

KeyAnswer XSession::answerWithKey(const std::string& title, const std::string& key, int timeoutMs) {
  Display* display = asDisplay(display_);
  const KeySym symbol = XStringToKeysym(key.c_str());
  if (symbol == NoSymbol || XKeysymToKeycode(display, symbol) == 0) return {false, "no key is named '" + key + "'"};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  const XWindow window = waitForWindow(title, timeoutMs);
  if (window == 0) {
    return {false, "no window titled '" + title + "' showed within " + std::to_string(timeoutMs) + " ms"};
  }
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  if (!waitUntil([&] { return hasFocus(window); }, static_cast<int>(std::max<long long>(0, left.count())))) {
    return {false, "the window titled '" + title + "' showed but the keyboard focus stayed on " + describeFocus()};
  }
  pressKeys({key});
  return {true, {}};
}

bool XSession::hasFocus(XWindow window) {
  Display* display = asDisplay(display_);
  return reaches(display, keyboardTarget(display), window);
}

std::string XSession::describeFocus() {
  Display* display = asDisplay(display_);
  Window focus = None;
  int revertTo = 0;
  XGetInputFocus(display, &focus, &revertTo);
  if (focus == None) return "nothing";
  if (focus == PointerRoot) {
    return "whatever is under the pointer: " + describeWindow(display, windowUnderPointer(display));
  }
  return describeWindow(display, focus);
}

bool XSession::requestClose(XWindow window) {
  Display* display = asDisplay(display_);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const bool sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
  XSync(display, False);
  return sent;
}

Screenshot XSession::captureScreen() {
  Display* display = asDisplay(display_);
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(attributes.width) * attributes.height);
  for (int y = 0; y < attributes.height; ++y) {
    for (int x = 0; x < attributes.width; ++x) {
      const unsigned long value = XGetPixel(image, x, y);
      const auto red = static_cast<std::uint32_t>((value & image->red_mask) >> __builtin_ctzl(image->red_mask));
      const auto green = static_cast<std::uint32_t>((value & image->green_mask) >> __builtin_ctzl(image->green_mask));
      const auto blue = static_cast<std::uint32_t>((value & image->blue_mask) >> __builtin_ctzl(image->blue_mask));
      pixels[static_cast<std::size_t>(y) * attributes.width + x] = (red << 16) | (green << 8) | blue;
    }
  }
  XDestroyImage(image);
  return Screenshot(attributes.width, attributes.height, std::move(pixels));
}

XWindow XSession::rootWindow() { return DefaultRootWindow(asDisplay(display_)); }

bool XSession::cursorIsHiddenOver(XWindow window) {
  Display* display = asDisplay(display_);
  WindowGeometry placement;
  if (!geometry(window, placement)) return false;
  XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, placement.x + placement.width / 2,
               placement.y + placement.height / 2);
  XSync(display, False);
  XFixesCursorImage* cursor = XFixesGetCursorImage(display);
  if (cursor == nullptr) return false;
  bool invisible = true;
  for (int index = 0; index < cursor->width * cursor->height; ++index) {
    if ((cursor->pixels[index] >> 24) != 0) invisible = false;
  }
  XFree(cursor);
  return invisible;
}

DisplayMode XSession::currentMode() {
  Display* display = asDisplay(display_);
  const Window root = DefaultRootWindow(display);
  XRRScreenConfiguration* configuration = XRRGetScreenInfo(display, root);
  if (configuration == nullptr) return {};
  Rotation rotation = 0;
  const SizeID current = XRRConfigCurrentConfiguration(configuration, &rotation);
  int sizeCount = 0;
  XRRScreenSize* sizes = XRRConfigSizes(configuration, &sizeCount);
  DisplayMode mode;
  if (current < sizeCount) mode = DisplayMode{sizes[current].width, sizes[current].height, 0};
  mode.refreshRate = XRRConfigCurrentRate(configuration);
  XRRFreeScreenConfigInfo(configuration);
  return mode;
}

}  // namespace tavrin::test
