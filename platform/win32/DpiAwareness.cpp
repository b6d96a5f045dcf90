// DPI awareness, user32's and shcore's calls. Every display is at the system's 96 DPI, so
// awareness is only remembered and answered back: nothing is scaled either way. The process's
// awareness is set once, as on Windows; each thread's context starts as the process's.
#include <windows.h>
#include <shellscalingapi.h>

#include <atomic>
#include <cstdint>

namespace {

std::atomic<int> processAwareness{-1};  // none set yet: unaware
thread_local DPI_AWARENESS_CONTEXT threadContext = nullptr;

DPI_AWARENESS_CONTEXT contextOf(PROCESS_DPI_AWARENESS awareness) {
  switch (awareness) {
    case PROCESS_SYSTEM_DPI_AWARE: return DPI_AWARENESS_CONTEXT_SYSTEM_AWARE;
    case PROCESS_PER_MONITOR_DPI_AWARE: return DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE;
    default: return DPI_AWARENESS_CONTEXT_UNAWARE;
  }
}

PROCESS_DPI_AWARENESS currentProcessAwareness() {
  const int awareness = processAwareness.load();
  return awareness < 0 ? PROCESS_DPI_UNAWARE : static_cast<PROCESS_DPI_AWARENESS>(awareness);
}

// The documented contexts are the handles -1 (unaware) to -5 (unaware, GDI scaled).
bool isContext(DPI_AWARENESS_CONTEXT context) {
  const std::intptr_t value = reinterpret_cast<std::intptr_t>(context);
  return value <= -1 && value >= -5;
}

HRESULT setProcessAwareness(int awareness) {
  int unset = -1;
  return processAwareness.compare_exchange_strong(unset, awareness) ? S_OK : E_ACCESSDENIED;
}

}  // namespace

extern "C" HRESULT WINAPI SetProcessDpiAwareness(PROCESS_DPI_AWARENESS value) {
  if (value < PROCESS_DPI_UNAWARE || value > PROCESS_PER_MONITOR_DPI_AWARE) return E_INVALIDARG;
  return setProcessAwareness(value);
}

extern "C" HRESULT WINAPI GetProcessDpiAwareness(HANDLE, PROCESS_DPI_AWARENESS* value) {
  if (value == nullptr) return E_INVALIDARG;
  *value = currentProcessAwareness();
  return S_OK;
}

extern "C" HRESULT WINAPI GetDpiForMonitor(HMONITOR hmonitor, MONITOR_DPI_TYPE dpiType, UINT* dpiX, UINT* dpiY) {
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  if (dpiX == nullptr || dpiY == nullptr || dpiType < MDT_EFFECTIVE_DPI || dpiType > MDT_RAW_DPI ||
      !GetMonitorInfoW(hmonitor, &info)) {
    return E_INVALIDARG;
  }
  *dpiX = *dpiY = USER_DEFAULT_SCREEN_DPI;
  return S_OK;
}

extern "C" BOOL WINAPI SetProcessDPIAware(void) {
  setProcessAwareness(PROCESS_SYSTEM_DPI_AWARE);
  return TRUE;
}

extern "C" BOOL WINAPI IsProcessDPIAware(void) { return currentProcessAwareness() != PROCESS_DPI_UNAWARE; }

extern "C" DPI_AWARENESS_CONTEXT WINAPI GetThreadDpiAwarenessContext(void) {
  return threadContext != nullptr ? threadContext : contextOf(currentProcessAwareness());
}

extern "C" DPI_AWARENESS_CONTEXT WINAPI SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT dpiContext) {
  if (!isContext(dpiContext)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const DPI_AWARENESS_CONTEXT previous = GetThreadDpiAwarenessContext();
  threadContext = dpiContext;
  return previous;
}

extern "C" UINT WINAPI GetDpiForWindow(HWND hwnd) {
  if (!IsWindow(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return USER_DEFAULT_SCREEN_DPI;
}

extern "C" UINT WINAPI GetDpiForSystem(void) { return USER_DEFAULT_SCREEN_DPI; }
