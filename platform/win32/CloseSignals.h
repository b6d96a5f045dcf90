// SIGINT and SIGTERM become a close request (WM_CLOSE) for every top-level window, so a
// program ends through its own shutdown and gives the display back. The handler only sets a
// flag; the message loop posts the requests. With no window, or a request still undelivered
// (the program has stopped taking messages), a signal takes its default course.
#pragma once

namespace platform {

// Idempotent; called when the first window is created.
void installCloseSignalHandlers();

// Posts WM_CLOSE to each top-level window if a signal arrived since the last call.
void deliverPendingCloseRequests();

}  // namespace platform
