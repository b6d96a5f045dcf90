// One run of the probe on a window: a device and swap chain for it, every check (windows of
// `instance`'s probe class beside it where a check needs one), and the release of the device once
// nothing else holds it.
#pragma once

#include <windows.h>

#include "Report.h"

void runProbe(HINSTANCE instance, HWND window, Report& report);
