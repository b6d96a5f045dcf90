#include "win32/DisplayLoss.h"

#include <X11/Xlib.h>
#include <errno.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

// The process that installed the handler; processes forked from it (SDL's message box) share
// the handler and the dead display, but only the program itself reports the loss.
pid_t program = 0;

// Xlib ends the process itself if this returns, through exit() and so through every static
// destructor and atexit handler: it must not return.
int onXlibIoError(Display*) {
  if (::getpid() != program) ::_exit(1);
  exitOnLostDisplay();
}

}  // namespace

void installDisplayLossHandler() {
  program = ::getpid();
  XSetIOErrorHandler(onXlibIoError);
}

void exitOnLostDisplay() {
  // One write, so that the line reaches a log shared with other processes whole.
  char line[256];
  const int length = std::snprintf(line, sizeof line, "%s: the connection to the display was lost\n",
                                   program_invocation_short_name);
  if (length > 0) {
    const ssize_t ignored = ::write(STDERR_FILENO, line, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof line - 1));
    static_cast<void>(ignored);
  }
  ::_exit(1);
}

}  // namespace platform
