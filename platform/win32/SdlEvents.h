// SDL's events become the thread's messages: keys are posted to the focus window, a close
// request is posted as WM_CLOSE, moves and resizes by the desktop are sent as WM_MOVE/WM_SIZE.
#pragma once

namespace platform {

// Takes every waiting SDL event; does nothing before video starts.
void pumpSdlEvents();

}  // namespace platform
