// A test's own connection to an X display, for looking at a program as a user would: find
// its windows by title, read their placement and decorations, press keys through XTest,
// ask a window to close, read the screen through XGetImage on the root window, look at the
// cursor and the display mode.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrin::test {

// An X window id.
using XWindow = unsigned long;

struct WindowGeometry {
  int x = 0;  // of the top-left corner on the screen
  int y = 0;
  int width = 0;
  int height = 0;
  int borderWidth = 0;  // the X border around it
  bool viewable = false;
};

struct DisplayMode {
  int width = 0;
  int height = 0;
  int refreshRate = 0;
  bool operator==(const DisplayMode& other) const {
    return width == other.width && height == other.height && refreshRate == other.refreshRate;
  }
};

// The outcome of answering a window as a keyboard would; converts to true when the key was
// pressed, else `failure` says why in words a test can print.
struct KeyAnswer {
  bool pressed = false;
  std::string failure;
  explicit operator bool() const { return pressed; }
};

// The screen's pixels as 0xRRGGBB, row by row from the top.
class Screenshot {
 public:
  Screenshot() = default;
  Screenshot(int width, int height, std::vector<std::uint32_t> pixels);

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  bool savePng(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

class XSession {
 public:
  XSession() = default;
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // Connects to `display` (":N"). False, with `error()` set, when it cannot.
  bool open(const std::string& display);
  const std::string& error() const { return error_; }
  // Disconnects; a test closes its session before it takes the server down.
  void close();

  XWindow rootWindow();
  // The first window in the tree whose title (WM_NAME or _NET_WM_NAME) is `title`; 0 if none.
  XWindow findWindow(const std::string& title);
  // Looks for the window until it is there and viewable, or `timeoutMs` has passed; 0 then.
  XWindow waitForWindow(const std::string& title, int timeoutMs);
  bool geometry(XWindow window, WindowGeometry& geometry);
  // True when the window asks for no decorations (the Motif hints every toolkit sets).
  bool asksForNoDecorations(XWindow window);

  // Moves the pointer to (x, y) on the screen, through XTest.
  void movePointer(int x, int y);
  // Presses or releases pointer button `button` through XTest (1 left, 2 middle, 3 right, 4 and
  // 5 the wheel turned away and towards, 6 and 7 tilted left and right, 8 and 9 the side buttons).
  void setButton(unsigned button, bool down);
  // Sizes `window` anew from outside the program, as a window manager does for a user.
  void resizeWindow(XWindow window, int width, int height);
  // Presses the keys in order and releases them in reverse, e.g. {"Alt_L", "F4"}.
  void pressKeys(const std::vector<std::string>& keysymNames);
  // Moves the pointer to (x, y) inside `window` and clicks the left button there.
  bool click(XWindow window, int x, int y);
  // Gives `window` the keyboard focus, as a click on it would.
  void focus(XWindow window);
  // Finds the window titled `title` (waiting up to `timeoutMs`), focuses it and presses `key`.
  bool dismissWindow(const std::string& title, const std::string& key, int timeoutMs);
  // Answers the window titled `title` as a user at the keyboard would: waits (`timeoutMs` in
  // all) until it is viewable and has the keyboard focus, then presses and releases `key`
  // through XTest, so the server delivers it to wherever the focus is. It never moves the
  // focus: a window that does not get it is not answered.
  KeyAnswer answerWithKey(const std::string& title, const std::string& key, int timeoutMs);
  // True when a key pressed now would reach `window`: the X input focus is on it, on a window
  // inside it or on the frame a window manager put around it; under PointerRoot focus, the
  // pointer is over one of those.
  bool hasFocus(XWindow window);
  // Where the keyboard focus is, for messages: "window 0x400007 'Owner'" (the title is that
  // of the window, or of the window it is in or the frame holds), or "nothing".
  std::string describeFocus();
  // Sends WM_DELETE_WINDOW, as a window manager's close button does.
  bool requestClose(XWindow window);

  Screenshot captureScreen();
  // Moves the pointer into `window` and tells whether the cursor shown there is invisible.
  bool cursorIsHiddenOver(XWindow window);
  DisplayMode currentMode();

 private:
  void* display_ = nullptr;
  std::string error_;
};

}  // namespace tavrin::test
