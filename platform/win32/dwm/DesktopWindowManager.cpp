// dwmapi on a desktop without composition: composition reports itself off, and the calls
// that need it fail with DWM_E_COMPOSITIONDISABLED after checking their arguments.
#include <windows.h>
#include <dwmapi.h>

extern "C" HRESULT WINAPI DwmIsCompositionEnabled(BOOL* pfEnabled) {
  if (pfEnabled == nullptr) return E_INVALIDARG;
  *pfEnabled = FALSE;
  return S_OK;
}

extern "C" HRESULT WINAPI DwmEnableBlurBehindWindow(HWND hWnd, const DWM_BLURBEHIND* pBlurBehind) {
  if (pBlurBehind == nullptr) return E_INVALIDARG;
  if (!IsWindow(hWnd)) return E_HANDLE;
  return DWM_E_COMPOSITIONDISABLED;
}

extern "C" HRESULT WINAPI DwmExtendFrameIntoClientArea(HWND hWnd, const MARGINS* pMarInset) {
  if (pMarInset == nullptr) return E_INVALIDARG;
  if (!IsWindow(hWnd)) return E_HANDLE;
  return DWM_E_COMPOSITIONDISABLED;
}

extern "C" HRESULT WINAPI DwmGetColorizationColor(DWORD* pcrColorization, BOOL* pfOpaqueBlend) {
  if (pcrColorization == nullptr || pfOpaqueBlend == nullptr) return E_INVALIDARG;
  return DWM_E_COMPOSITIONDISABLED;
}

extern "C" HRESULT WINAPI DwmFlush(void) { return DWM_E_COMPOSITIONDISABLED; }
