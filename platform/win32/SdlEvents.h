// SDL's events become the thread's messages: keys are posted to the focus window, a close
// request is posted as WM_CLOSE, moves and resizes by the desktop are sent as WM_MOVE/WM_SIZE.
#pragma once

union SDL_Event;

namespace platform {

// Events that a window outside the HWNDs takes for itself (the layer's own message box).
using SdlEventClaim = bool (*)(const SDL_Event& event, void* context);

// Takes every waiting SDL event, offering each to `claim` first; does nothing before video
// starts.
void pumpSdlEvents(SdlEventClaim claim = nullptr, void* context = nullptr);

}  // namespace platform
