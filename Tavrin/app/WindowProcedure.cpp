#include "app/WindowProcedure.h"

#include "app/Application.h"

Application* applicationHandle = nullptr;

// Close and destroy only end the main loop; the window lives on until the application
// destroys it in its shutdown.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_CLOSE:
      PostQuitMessage(0);
      return 0;
    default:
      return applicationHandle->handleMessage(window, message, wParam, lParam);
  }
}
