// The frame Windows draws around a client area, by style: a sizing border (WS_THICKFRAME), a
// fixed dialog frame (WS_DLGFRAME, and so WS_CAPTION) or a thin border (WS_BORDER), a caption
// bar when the style has all of WS_CAPTION, a menu bar, and the client and static edges of the
// extended style. The sizes are the system metrics (GetSystemMetrics) of a 96-dpi desktop.
#pragma once

#include <windows.h>

namespace platform {

// How far the frame reaches beyond the client area on each side (all values >= 0).
RECT frameInsets(DWORD style, DWORD exStyle, bool menu);

RECT clientRectFor(const RECT& windowRect, DWORD style, DWORD exStyle);
RECT windowRectFor(const RECT& clientRect, DWORD style, DWORD exStyle);

}  // namespace platform
