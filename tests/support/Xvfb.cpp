#include "Xvfb.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "Wait.h"

namespace tavrin::test {
namespace {

constexpr int startTimeoutMs = 20000;
constexpr int stopTimeoutMs = 5000;

// Reads the display number Xvfb writes to the pipe once it accepts connections.
bool readDisplayNumber(int fd, std::string& number) {
  char buffer[32];
  std::size_t length = 0;
  while (length < sizeof buffer) {
    pollfd watch{fd, POLLIN, 0};
    if (poll(&watch, 1, startTimeoutMs) <= 0) return false;
    const ssize_t got = read(fd, buffer + length, sizeof buffer - length);
    if (got <= 0) return false;
    length += static_cast<std::size_t>(got);
    if (std::memchr(buffer, '\n', length) != nullptr) break;
  }
  number.assign(buffer, length);
  number.erase(number.find_last_not_of(" \n") + 1);
  return !number.empty();
}

}  // namespace

Xvfb::~Xvfb() { stop(); }

bool Xvfb::start(int width, int height, const XvfbOptions& options) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    error_ = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  const std::string fd = std::to_string(pipeFds[1]);
  // Made before fork(): the child may only make async-signal-safe calls.
  std::vector<const char*> arguments = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                                        "-nolisten", "tcp", "+extension", "GLX", "+extension", "RANDR", "-noreset"};
  if (!options.coreFonts) arguments.insert(arguments.end(), {"-fp", "built-ins"});
  arguments.push_back(nullptr);
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ == 0) {
    close(pipeFds[0]);
    setpgid(0, 0);
    // A test that dies without unwinding (a sanitizer report, a crash) must not leave its
    // server running: it would hold the test's output open and CTest would wait on it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);
    execvp("Xvfb", const_cast<char* const*>(arguments.data()));
    _exit(127);
  }
  close(pipeFds[1]);
  if (pid_ < 0) {
    close(pipeFds[0]);
    error_ = std::string("fork: ") + std::strerror(errno);
    return false;
  }
  std::string number;
  const bool started = readDisplayNumber(pipeFds[0], number);
  close(pipeFds[0]);
  if (!started) {
    error_ = "Xvfb did not report a display (is the xvfb package installed?)";
    stop();
    return false;
  }
  display_ = ":" + number;
  return true;
}

void Xvfb::crash() { end(SIGKILL); }

void Xvfb::stop() {
  end(SIGTERM);
  display_.clear();
}

// Xvfb can miss a SIGTERM that arrives just before it goes to sleep: it then waits for its
// next timer (minutes away) before it looks at the request. The signal is sent again until
// it ends, and after a few seconds SIGKILL ends it anyway.
void Xvfb::end(int signalNumber) {
  if (pid_ <= 0) return;
  int status = 0;
  const bool ended = waitUntil(
      [&] {
        kill(pid_, signalNumber);
        return waitpid(pid_, &status, WNOHANG) == pid_;
      },
      stopTimeoutMs);
  if (!ended) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
  }
  pid_ = -1;
}

}  // namespace tavrin::test
