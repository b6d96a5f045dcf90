// A display that goes away (the X server ends, a remote session drops, the compositor quits)
// ends the program at once: one line on standard error, "<program>: the connection to the
// display was lost", and exit code 1. Nothing else runs on the way out, since any code that
// talked to the dead display (a window's teardown, say) would wait for it forever.
#pragma once

namespace platform {

// Installed once video is up: Xlib's fatal I/O error handler comes here.
void installDisplayLossHandler();

// For drivers that report a lost display as an event instead (SDL's Wayland driver sends a
// quit): ends the program as above.
[[noreturn]] void exitOnLostDisplay();

}  // namespace platform
