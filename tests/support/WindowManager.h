// A real window manager on a test's display, for behaviour that only shows under one:
// reparenting frames, focus given (or withheld) on map, a compositor. It runs with its
// defaults in a private config folder, whatever the user's own settings are (xfwm4 with
// focus-stealing prevention turned on), in a process
// group of its own under a small keeper process that reaps everything the manager and its
// D-Bus session start. All of it ends when the object goes away, or when the test process
// dies without unwinding.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace tavrin::test {

enum class WindowManagerKind {
  openbox,
  xfwm4,  // always with its compositor and focus-stealing prevention on, in a D-Bus session of its own (it needs xfconfd)
};

// "openbox", "xfwm4".
const char* windowManagerName(WindowManagerKind kind);
// The kind named so; empty for any other name.
std::optional<WindowManagerKind> windowManagerNamed(const std::string& name);

class WindowManager {
 public:
  WindowManager() = default;
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  // Starts the window manager on `display` (":N") and waits until it has taken the screen: it
  // owns the WM_S<n> selection, _NET_SUPPORTING_WM_CHECK on the root window names its check
  // window, for xfwm4 the compositor owns _NET_WM_CM_S<n>, and a window mapped then gets
  // framed (a probe, destroyed again). False, with `error()` set
  // (what is missing, or what it printed), when it is not installed, the display already
  // has a window manager, it ends early or `timeoutMs` passes first.
  bool start(WindowManagerKind kind, const std::string& display, int timeoutMs = 20000);
  // Ends the window manager and everything it started, and waits until they are gone.
  void stop();

  bool running() const { return keeper_ > 0; }
  const std::string& error() const { return error_; }
  // The process group of the window manager (and its D-Bus session); -1 when not running.
  pid_t processGroup() const { return group_; }
  // What the window manager printed so far.
  std::string output() const;

 private:
  pid_t keeper_ = -1;
  pid_t group_ = -1;
  std::string folder_;
  std::string error_;
};

}  // namespace tavrin::test
