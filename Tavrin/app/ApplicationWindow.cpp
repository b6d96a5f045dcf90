// The window side of the application: window class, display mode, the window itself and
// the cursor, and undoing all of it. No result is tested: the program goes on with whatever
// it got, and the renderer reports what cannot work.
#include <cstring>

#include "app/Application.h"
#include "app/WindowProcedure.h"
#include "render/DisplaySettings.h"

void Application::createWindow(int& screenWidth, int& screenHeight) {
  // Set first, so the messages sent while the window is created reach this application.
  applicationHandle = this;
  instance_ = GetModuleHandleW(nullptr);
  applicationName_ = L"Tavrin";

  WNDCLASSEXW wc;
  wc.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
  wc.lpfnWndProc = windowProcedure;
  wc.cbClsExtra = 0;
  wc.cbWndExtra = 0;
  wc.hInstance = instance_;
  wc.hIcon = LoadIconW(nullptr, IDI_WINLOGO);
  wc.hIconSm = wc.hIcon;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  wc.lpszMenuName = nullptr;
  wc.lpszClassName = applicationName_;
  wc.cbSize = sizeof(WNDCLASSEXW);
  RegisterClassExW(&wc);

  screenWidth = GetSystemMetrics(SM_CXSCREEN);
  screenHeight = GetSystemMetrics(SM_CYSCREEN);

  int positionX = 0;
  int positionY = 0;
  if (fullScreenMode) {
    DEVMODEW dmScreenSettings;
    std::memset(&dmScreenSettings, 0, sizeof(dmScreenSettings));
    dmScreenSettings.dmSize = sizeof(dmScreenSettings);
    dmScreenSettings.dmPelsWidth = static_cast<DWORD>(screenWidth);
    dmScreenSettings.dmPelsHeight = static_cast<DWORD>(screenHeight);
    dmScreenSettings.dmBitsPerPel = 32;
    dmScreenSettings.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
    ChangeDisplaySettingsW(&dmScreenSettings, CDS_FULLSCREEN);
  } else {
    screenWidth = 800;
    screenHeight = 600;
    positionX = (GetSystemMetrics(SM_CXSCREEN) - screenWidth) / 2;
    positionY = (GetSystemMetrics(SM_CYSCREEN) - screenHeight) / 2;
  }

  window_ = CreateWindowExW(WS_EX_APPWINDOW, applicationName_, applicationName_,
                            WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_POPUP, positionX, positionY, screenWidth,
                            screenHeight, nullptr, nullptr, instance_, nullptr);

  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
  SetFocus(window_);

  ShowCursor(FALSE);
}

void Application::destroyWindow() {
  ShowCursor(TRUE);

  if (fullScreenMode) ChangeDisplaySettingsW(nullptr, 0);

  DestroyWindow(window_);
  window_ = nullptr;

  UnregisterClassW(applicationName_, instance_);
  instance_ = nullptr;

  // Cleared last: destroying the window still sends messages to this application.
  applicationHandle = nullptr;
}
