// A Windows program drawing sprites and a frame counter through D3DX10 in a 640x480 window, until
// Escape or a close request.
#include <windows.h>

#include <chrono>
#include <string>

#include "Overlay.h"
#include "Graphics.h"

namespace {

const WCHAR windowClassName[] = L"SpritesExample";

// Escape and closing only end the loop: the window stays until the device drawing into it
// has gone.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) PostQuitMessage(0);
      return 0;
    case WM_CLOSE:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

HWND createWindow(HINSTANCE instance) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = windowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = windowClassName;
  if (RegisterClassExW(&windowClass) == 0) return nullptr;
  // Not resizable: the swap chain is made once, for the client area the window starts with.
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  return CreateWindowExW(0, windowClassName, L"Sprites", style, CW_USEDEFAULT, CW_USEDEFAULT, 640, 480, nullptr,
                         nullptr, instance, nullptr);
}

int fail(HWND window, const std::wstring& text) {
  MessageBoxW(window, text.c_str(), L"Sprites", MB_OK | MB_ICONERROR);
  return 1;
}

// Draws a frame whenever no message waits, until WM_QUIT; its exit code is the program's.
int run(HWND window) {
  Graphics graphics;
  if (!graphics.create(window)) return fail(window, L"Could not create the Direct3D 10 device.");
  Overlay overlay;
  if (!overlay.create(graphics.device(), graphics.width(), graphics.height())) {
    return fail(window, L"Could not create the sprites and the font.");
  }

  const auto start = std::chrono::steady_clock::now();
  MSG message = {};
  while (message.message != WM_QUIT) {
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
      continue;
    }
    const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - start;
    graphics.clear();
    overlay.draw(elapsed.count());
    graphics.present();
  }
  return static_cast<int>(message.wParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  const HWND window = createWindow(instance);
  if (window == nullptr) return 1;
  ShowWindow(window, showCommand);
  const int exitCode = run(window);
  DestroyWindow(window);
  UnregisterClassW(windowClassName, instance);
  return exitCode;
}
