#include "PrivateDisplay.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/prctl.h>
#include <unistd.h>

namespace calls {

bool ensureDisplay() {
  const char* display = std::getenv("DISPLAY");
  if (display != nullptr && *display != '\0') return true;
  int channel[2];
  if (pipe(channel) != 0) return false;
  const pid_t server = fork();
  if (server < 0) return false;
  if (server == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(channel[0]);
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
  // Forked workers of a long run inherit the server.
  setenv("DISPLAY", (":" + number).c_str(), 1);
  return true;
}

}  // namespace calls
