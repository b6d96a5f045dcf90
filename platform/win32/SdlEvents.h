// SDL's events become the thread's messages: keys and typed text go to the focus window, the
// mouse as MouseInput.h says, a close request is posted as WM_CLOSE, moves, resizes and the
// desktop's minimising and maximising are sent as WM_MOVE/WM_SIZE, an expose makes the window
// need WM_PAINT, and a change of displays is posted to every top-level window as WM_DISPLAYCHANGE.
#pragma once

union SDL_Event;

namespace platform {

// Events that a window outside the HWNDs takes for itself (the layer's own message box).
using SdlEventClaim = bool (*)(const SDL_Event& event, void* context);

// Takes every waiting SDL event, offering each to `claim` first; does nothing before video
// starts.
void pumpSdlEvents(SdlEventClaim claim = nullptr, void* context = nullptr);

}  // namespace platform
