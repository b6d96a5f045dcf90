// The display settings, fixed when the program is built. TAVRIN_WINDOWED builds the
// windowed variant (an 800x600 window in the middle of the desktop); TAVRIN_NO_VSYNC presents
// without waiting for the vertical blank (the frame-rate benchmark's build).
#pragma once

#ifdef TAVRIN_WINDOWED
constexpr bool fullScreenMode = false;
#else
constexpr bool fullScreenMode = true;
#endif
#ifdef TAVRIN_NO_VSYNC
constexpr bool verticalSync = false;
#else
constexpr bool verticalSync = true;
#endif
constexpr float farPlaneDepth = 1000.0f;
constexpr float nearPlaneDepth = 0.1f;
