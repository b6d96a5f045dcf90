#include "win32/DisplayLoss.h"

#include <X11/Xlib.h>
#include <errno.h>
#include <unistd.h>

#include <cstring>

namespace platform {
namespace {

void writeAll(const char* text) {
  std::size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t written = ::write(STDERR_FILENO, text, left);
    if (written <= 0) return;
    text += written;
    left -= static_cast<std::size_t>(written);
  }
}

// Xlib ends the process itself if this returns, through exit() and so through every static
// destructor and atexit handler: it must not return.
int onXlibIoError(Display*) { exitOnLostDisplay(); }

}  // namespace

void installDisplayLossHandler() { XSetIOErrorHandler(onXlibIoError); }

void exitOnLostDisplay() {
  writeAll(program_invocation_short_name);
  writeAll(": the connection to the display was lost\n");
  ::_exit(1);
}

}  // namespace platform
