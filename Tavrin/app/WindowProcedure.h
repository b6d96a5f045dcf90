// The window procedure of the program's window and the application it hands messages to.
#pragma once

#include <windows.h>

class Application;

// Set while the window exists; only windowProcedure reads it.
extern Application* applicationHandle;

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
