#include "PrivateDisplay.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/prctl.h>
#include <unistd.h>

namespace calls {

namespace {
// Set for the workers a long run forks, which share their parent's server.
const char* const privateDisplay = "TAVRIN_FUZZ_DISPLAY";
}  // namespace

bool ensureDisplay() {
  const char* display = std::getenv(privateDisplay);
  if (display != nullptr && *display != '\0') return setenv("DISPLAY", display, 1) == 0;
  int channel[2];
  if (pipe(channel) != 0) return false;
  const pid_t server = fork();
  if (server < 0) return false;
  if (server == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(channel[0]);
    // The server tries display numbers until one is free and says so for each taken one.
    if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(127);
    const std::string descriptor = std::to_string(channel[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(channel[1]);
  std::string number;
  char c;
  while (read(channel[0], &c, 1) == 1 && c != '\n') number += c;
  close(channel[0]);
  if (number.empty()) return false;
  const std::string name = ":" + number;
  return setenv(privateDisplay, name.c_str(), 1) == 0 && setenv("DISPLAY", name.c_str(), 1) == 0;
}

}  // namespace calls
