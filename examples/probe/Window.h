// The probe's windows: one window class whose messages all go to DefWindowProcW, and small
// windows of it, the probe's own and any a check needs beside it.
#pragma once

#include <windows.h>

// False when the class could not be registered.
bool registerWindowClass(HINSTANCE instance);
void unregisterWindowClass(HINSTANCE instance);

// A window of the class, `width` by `height` with its frame, not yet shown; null if none was made.
HWND createProbeWindow(HINSTANCE instance, const WCHAR* title, int width, int height);
