// The shell's scaling calls (shcore): a process's DPI awareness and a monitor's DPI. Every
// monitor here is at the system's 96 DPI, which is 100% scaling.
#pragma once

#include "windef.h"

#ifndef DPI_ENUMS_DECLARED
typedef enum PROCESS_DPI_AWARENESS {
  PROCESS_DPI_UNAWARE = 0,
  PROCESS_SYSTEM_DPI_AWARE = 1,
  PROCESS_PER_MONITOR_DPI_AWARE = 2
} PROCESS_DPI_AWARENESS;

typedef enum MONITOR_DPI_TYPE {
  MDT_EFFECTIVE_DPI = 0,
  MDT_ANGULAR_DPI = 1,
  MDT_RAW_DPI = 2,
  MDT_DEFAULT = MDT_EFFECTIVE_DPI
} MONITOR_DPI_TYPE;
#define DPI_ENUMS_DECLARED
#endif

#ifdef __cplusplus
extern "C" {
#endif

HRESULT WINAPI SetProcessDpiAwareness(PROCESS_DPI_AWARENESS value);
HRESULT WINAPI GetProcessDpiAwareness(HANDLE hprocess, PROCESS_DPI_AWARENESS* value);
HRESULT WINAPI GetDpiForMonitor(HMONITOR hmonitor, MONITOR_DPI_TYPE dpiType, UINT* dpiX, UINT* dpiY);

#ifdef __cplusplus
}  // extern "C"
#endif
