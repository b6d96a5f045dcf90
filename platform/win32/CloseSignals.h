// SIGINT and SIGTERM become a close request (WM_CLOSE) for every top-level window, so a
// program ends through its own shutdown and gives the display back. The handler only sets a
// flag; the message loop posts the requests. With no window, or once a close was asked of
// the windows that still live (the program may have stopped taking messages), a signal takes
// its default course: a second signal always ends the process.
#pragma once

namespace platform {

// Idempotent; called when the first window is created.
void installCloseSignalHandlers();

// The windows that were asked to close are all gone: the next signal asks again.
void forgetCloseRequests();

// Posts WM_CLOSE to each top-level window if a signal arrived since the last call.
void deliverPendingCloseRequests();

}  // namespace platform
