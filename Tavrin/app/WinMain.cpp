#include <windows.h>

#include <new>

#include "app/Application.h"

// Reads none of its arguments; the exit code is 0 on every path.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  Application* application = new (std::nothrow) Application;
  if (application == nullptr) return 0;

  if (application->initialize()) application->run();
  application->shutdown();

  delete application;
  return 0;
}
