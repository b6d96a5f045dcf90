#include "WindowManager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "Environment.h"
#include "Wait.h"

namespace tavrin::test {
namespace {

// xfwm4 lets new windows take the focus by default; the strict setting, which keeps the focus
// with a full-screen window unless a new one asks as the window manager expects, is the case
// that matters.
void preventFocusStealing(const std::string& configFolder) {
  const std::filesystem::path channels = std::filesystem::path(configFolder) / "xfce4/xfconf/xfce-perchannel-xml";
  std::error_code ignored;
  std::filesystem::create_directories(channels, ignored);
  std::ofstream(channels / "xfwm4.xml") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                           "<channel name=\"xfwm4\" version=\"1.0\">\n"
                                           "  <property name=\"general\" type=\"empty\">\n"
                                           "    <property name=\"prevent_focus_stealing\" type=\"bool\" value=\"true\"/>\n"
                                           "  </property>\n"
                                           "</channel>\n";
}

constexpr int reportTimeoutMs = 5000;
constexpr unsigned graceSeconds = 5;        // from SIGTERM to SIGKILL, inside the keeper
constexpr int keeperStopTimeoutMs = 15000;  // after which the test kills the keeper itself

// The keeper's state, changed by its signal handlers only.
volatile sig_atomic_t stopRequested = 0;
volatile sig_atomic_t graceOver = 0;
void onStop(int) { stopRequested = 1; }
void onGraceOver(int) { graceOver = 1; }
void onChild(int) {}

// Runs in the child of fork(), so async-signal-safe calls only. It becomes a subreaper: the
// D-Bus session's services outlive the processes that start them and would otherwise end as
// zombies of init; here every one of them is reaped before the keeper exits. Its own
// SIGTERM (from the test, or from the kernel when the test dies) ends the manager's group.
[[noreturn]] void keep(const char* program, char* const* argv, char* const* envp, int logFd, int reportFd,
                       pid_t parent) {
  setpgid(0, 0);
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  sigset_t handled;
  sigemptyset(&handled);
  for (int signalNumber : {SIGTERM, SIGINT, SIGHUP, SIGCHLD, SIGALRM}) sigaddset(&handled, signalNumber);
  sigset_t inherited;
  sigprocmask(SIG_BLOCK, &handled, &inherited);
  struct sigaction action {};
  action.sa_handler = onStop;
  for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) sigaction(signalNumber, &action, nullptr);
  action.sa_handler = onGraceOver;
  sigaction(SIGALRM, &action, nullptr);
  action.sa_handler = onChild;
  sigaction(SIGCHLD, &action, nullptr);
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) _exit(127);

  // No descriptor of the test's (its X connections, CTest's pipes) may be held open by
  // the manager's processes: output goes to the log, fd 3 reports the manager's pid.
  const int nothing = open("/dev/null", O_RDONLY);
  if (nothing < 0 || dup2(nothing, STDIN_FILENO) < 0 || dup2(logFd, STDOUT_FILENO) < 0 ||
      dup2(logFd, STDERR_FILENO) < 0 || dup2(reportFd, 3) < 0) {
    _exit(126);
  }
  close_range(4, ~0U, 0);

  const pid_t manager = fork();
  if (manager == 0) {
    setpgid(0, 0);
    close(3);
    sigprocmask(SIG_SETMASK, &inherited, nullptr);
    execve(program, argv, envp);
    _exit(127);
  }
  if (manager < 0) _exit(126);
  setpgid(manager, manager);
  if (write(3, &manager, sizeof manager) != static_cast<ssize_t>(sizeof manager)) kill(manager, SIGKILL);
  close(3);

  sigset_t waiting;
  sigemptyset(&waiting);
  bool managerEnded = false;
  int managerStatus = 0;
  bool stopping = false;
  for (;;) {
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(-1, &status, WNOHANG)) > 0) {
      if (ended == manager) {
        managerEnded = true;
        managerStatus = status;
      }
    }
    if (ended < 0 && errno == ECHILD) _exit(WIFEXITED(managerStatus) ? WEXITSTATUS(managerStatus) : 125);
    if ((stopRequested || managerEnded) && !stopping) {
      stopping = true;
      kill(-manager, SIGTERM);
      alarm(graceSeconds);
    }
    if (graceOver) {
      graceOver = 0;
      kill(-manager, SIGKILL);
    }
    sigsuspend(&waiting);
  }
}

std::string onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// The caller's environment for the display, without a session of the caller's (its D-Bus
// bus, session manager, settings folders) that the manager would join or write into.
std::vector<std::string> managerEnvironment(const std::string& display, const std::string& folder) {
  return environmentWith({
      {"DISPLAY", display},
      {"XDG_CONFIG_HOME", folder + "/config"},
      {"XDG_CACHE_HOME", folder + "/cache"},
      {"XDG_DATA_HOME", folder + "/data"},
      // No accessibility bus: it would start three more daemons for nothing.
      {"NO_AT_BRIDGE", std::string("1")},
      {"WAYLAND_DISPLAY", std::nullopt},
      {"DBUS_SESSION_BUS_ADDRESS", std::nullopt},
      {"SESSION_MANAGER", std::nullopt},
      {"DESKTOP_STARTUP_ID", std::nullopt},
  });
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

Window windowProperty(Display* display, Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &remaining,
                         &data) != Success ||
      data == nullptr) {
    return None;
  }
  const Window value = (format == 32 && count == 1) ? *reinterpret_cast<const Window*>(data) : None;
  XFree(data);
  return value;
}

Window selectionOwner(Display* display, const std::string& prefix) {
  const std::string name = prefix + std::to_string(DefaultScreen(display));
  return XGetSelectionOwner(display, XInternAtom(display, name.c_str(), False));
}

// Empty once the manager has taken the screen; else what is still missing.
std::string missingForScreen(Display* display, WindowManagerKind kind) {
  const std::string screen = std::to_string(DefaultScreen(display));
  if (selectionOwner(display, "WM_S") == None) return "WM_S" + screen + " has no owner";
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const Window checkWindow = windowProperty(display, DefaultRootWindow(display), check);
  // EWMH: the check window names itself, so a stale id left by an earlier manager fails.
  if (checkWindow == None || windowProperty(display, checkWindow, check) != checkWindow) {
    return "_NET_SUPPORTING_WM_CHECK on the root window names no live check window";
  }
  if (kind == WindowManagerKind::xfwm4 && selectionOwner(display, "_NET_WM_CM_S") == None) {
    return "its compositor is not running: _NET_WM_CM_S" + screen + " has no owner";
  }
  return {};
}

Window parentOf(Display* display, Window window) {
  Window root = None;
  Window parent = None;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return None;
  if (children != nullptr) XFree(children);
  return parent;
}

// A plain top-level window, as any program's: a manager that has taken the screen frames it.
Window mapProbe(Display* display) {
  XSetWindowAttributes attributes{};
  const Window probe = XCreateWindow(display, DefaultRootWindow(display), 0, 0, 16, 16, 0, CopyFromParent,
                                     InputOutput, CopyFromParent, 0, &attributes);
  XStoreName(display, probe, "window manager probe");
  XMapWindow(display, probe);
  XSync(display, False);
  return probe;
}

std::string lastLines(const std::string& text) {
  constexpr std::size_t keep = 2000;
  if (text.empty()) return " It printed nothing.";
  return " It printed:\n" + (text.size() > keep ? "..." + text.substr(text.size() - keep) : text);
}

}  // namespace

const char* windowManagerName(WindowManagerKind kind) {
  return kind == WindowManagerKind::openbox ? "openbox" : "xfwm4";
}

std::optional<WindowManagerKind> windowManagerNamed(const std::string& name) {
  for (WindowManagerKind kind : {WindowManagerKind::openbox, WindowManagerKind::xfwm4}) {
    if (name == windowManagerName(kind)) return kind;
  }
  return std::nullopt;
}

WindowManager::~WindowManager() { stop(); }

bool WindowManager::start(WindowManagerKind kind, const std::string& display, int timeoutMs) {
  stop();
  error_.clear();
  const std::string name = windowManagerName(kind);
  const std::string managerPath = onPath(name);
  if (managerPath.empty()) {
    error_ = name + " is not installed (no " + name + " on PATH; Debian package " + name + ")";
    return false;
  }
  std::string program = managerPath;
  std::vector<std::string> arguments;
  if (kind == WindowManagerKind::openbox) {
    arguments = {name, "--sm-disable"};
  } else {
    // xfwm4 reads its settings from xfconfd, which it reaches over D-Bus: without a session
    // bus it exits at once ("Xfconf could not be initialized").
    program = onPath("dbus-run-session");
    if (program.empty()) {
      error_ = "dbus-run-session is not installed (Debian package dbus-daemon); xfwm4 needs a D-Bus session";
      return false;
    }
    arguments = {"dbus-run-session", "--", name, "--compositor=on", "--sm-client-disable"};
  }

  Display* connection = XOpenDisplay(display.c_str());
  if (connection == nullptr) {
    error_ = "cannot open display " + display + " to start " + name + " on";
    return false;
  }
  // Process-wide, so only while this connection is in use: a check window id may be stale.
  const auto previousHandler = XSetErrorHandler(ignoreErrors);
  const auto finish = [&](bool started) {
    XCloseDisplay(connection);
    XSetErrorHandler(previousHandler);
    return started;
  };
  if (selectionOwner(connection, "WM_S") != None) {
    error_ = display + " already has a window manager";
    return finish(false);
  }

  std::string folder = (std::filesystem::temp_directory_path() / "tavrin-wm-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    error_ = "cannot make a folder like " + folder;
    return finish(false);
  }
  folder_ = folder;
  for (const char* sub : {"/config", "/cache", "/data"}) mkdir((folder_ + sub).c_str(), 0700);
  if (kind == WindowManagerKind::xfwm4) preventFocusStealing(folder_ + "/config");
  const int logFd = open((folder_ + "/output.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  int reportFds[2] = {-1, -1};
  if (logFd < 0 || pipe2(reportFds, O_CLOEXEC) != 0) {
    error_ = std::string("cannot set up the output of ") + name + ": " + std::strerror(errno);
    if (logFd >= 0) close(logFd);
    stop();
    return finish(false);
  }

  // Made before fork(): the child may only make async-signal-safe calls.
  const std::vector<std::string> variables = managerEnvironment(display, folder_);
  std::vector<char*> envp;
  for (const std::string& variable : variables) envp.push_back(const_cast<char*>(variable.c_str()));
  envp.push_back(nullptr);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const pid_t parent = getpid();

  keeper_ = fork();
  if (keeper_ == 0) keep(program.c_str(), argv.data(), envp.data(), logFd, reportFds[1], parent);
  close(logFd);
  close(reportFds[1]);
  if (keeper_ < 0) {
    error_ = std::string("fork: ") + std::strerror(errno);
    close(reportFds[0]);
    stop();
    return finish(false);
  }
  pid_t manager = -1;
  pollfd watch{reportFds[0], POLLIN, 0};
  if (poll(&watch, 1, reportTimeoutMs) == 1 && read(reportFds[0], &manager, sizeof manager) == sizeof manager) {
    group_ = manager;
  }
  close(reportFds[0]);
  if (group_ <= 0) {
    error_ = "the keeper of " + name + " did not start it";
    stop();
    return finish(false);
  }

  // Owning the selections is not enough: openbox owns them (and redirects the root's maps)
  // before it manages windows, and a window mapped in its first milliseconds is never
  // framed nor shown. A probe window that gets framed is the proof; one left alone is
  // replaced, after a wait that doubles each time so that a slow manager still gets there.
  bool ended = false;
  int keeperStatus = 0;
  std::string missing;
  Window probe = None;
  auto probeMapped = std::chrono::steady_clock::now();
  auto probePatience = std::chrono::milliseconds(100);
  const bool taken = waitUntil(
      [&] {
        ended = waitpid(keeper_, &keeperStatus, WNOHANG) == keeper_;
        if (ended) return true;
        missing = missingForScreen(connection, kind);
        if (!missing.empty()) return false;
        missing = "a window mapped there was not framed";
        if (probe != None) {
          if (parentOf(connection, probe) != DefaultRootWindow(connection)) return true;
          if (std::chrono::steady_clock::now() - probeMapped < probePatience) return false;
          XDestroyWindow(connection, probe);
          probePatience = std::min(probePatience * 2, std::chrono::milliseconds(3200));
        }
        probe = mapProbe(connection);
        probeMapped = std::chrono::steady_clock::now();
        return false;
      },
      timeoutMs);
  if (probe != None) {
    XDestroyWindow(connection, probe);
    XSync(connection, False);
  }
  if (ended) {
    keeper_ = -1;
    // The keeper ends with the manager's exit code (127: it could not be run).
    const int code = WIFEXITED(keeperStatus) ? WEXITSTATUS(keeperStatus) : -1;
    error_ = name + " ended (exit code " + std::to_string(code) + ") before it took the screen of " + display + "." +
             lastLines(output());
    stop();
    return finish(false);
  }
  if (!taken) {
    error_ = name + " did not take the screen of " + display + " within " + std::to_string(timeoutMs) +
             " ms: " + missing + "." + lastLines(output());
    stop();
    return finish(false);
  }
  return finish(true);
}

void WindowManager::stop() {
  if (keeper_ > 0) {
    kill(keeper_, SIGTERM);
    int status = 0;
    if (!waitUntil([&] { return waitpid(keeper_, &status, WNOHANG) == keeper_; }, keeperStopTimeoutMs)) {
      if (group_ > 0) kill(-group_, SIGKILL);
      kill(keeper_, SIGKILL);
      waitpid(keeper_, &status, 0);
    }
  }
  keeper_ = -1;
  group_ = -1;
  if (!folder_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    folder_.clear();
  }
}

std::string WindowManager::output() const {
  if (folder_.empty()) return {};
  std::ifstream file(folder_ + "/output.log", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace tavrin::test
