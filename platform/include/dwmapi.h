// The desktop window manager's calls. This desktop composes no windows, so they answer as
// Windows does with composition off.
#pragma once

#include "windef.h"
#include "wingdi.h"

#define DWM_BB_ENABLE 0x00000001
#define DWM_BB_BLURREGION 0x00000002
#define DWM_BB_TRANSITIONONMAXIMIZED 0x00000004

#define DWM_E_COMPOSITIONDISABLED ((HRESULT)0x80263001L)

typedef struct _DWM_BLURBEHIND {
  DWORD dwFlags;
  BOOL fEnable;
  HRGN hRgnBlur;
  BOOL fTransitionOnMaximized;
} DWM_BLURBEHIND, *PDWM_BLURBEHIND;

typedef struct _MARGINS {
  int cxLeftWidth;
  int cxRightWidth;
  int cyTopHeight;
  int cyBottomHeight;
} MARGINS, *PMARGINS;

#ifdef __cplusplus
extern "C" {
#endif

HRESULT WINAPI DwmIsCompositionEnabled(BOOL* pfEnabled);
HRESULT WINAPI DwmEnableBlurBehindWindow(HWND hWnd, const DWM_BLURBEHIND* pBlurBehind);
HRESULT WINAPI DwmExtendFrameIntoClientArea(HWND hWnd, const MARGINS* pMarInset);
HRESULT WINAPI DwmGetColorizationColor(DWORD* pcrColorization, BOOL* pfOpaqueBlend);
HRESULT WINAPI DwmFlush(void);

#ifdef __cplusplus
}  // extern "C"
#endif
