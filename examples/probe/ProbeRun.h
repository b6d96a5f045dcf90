// One run of the probe on a window: a device and swap chain for it, every check, and the
// release of the device once nothing else holds it.
#pragma once

#include <windows.h>

#include "Report.h"

void runProbe(HWND window, Report& report);
