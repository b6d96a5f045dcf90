// The display settings, fixed when the program is built. TAVRIN_WINDOWED builds the
// windowed variant (an 800x600 window in the middle of the desktop).
#pragma once

#ifdef TAVRIN_WINDOWED
constexpr bool fullScreenMode = false;
#else
constexpr bool fullScreenMode = true;
#endif
constexpr bool verticalSync = true;
constexpr float farPlaneDepth = 1000.0f;
constexpr float nearPlaneDepth = 0.1f;
