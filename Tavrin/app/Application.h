// The program's one application object: it opens the window, keeps the keyboard state up
// to date from key messages, drives the renderer and runs the main loop.
#pragma once

#include <windows.h>

class KeyboardState;
class Renderer;

class Application {
 public:
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  bool initialize();
  void run();
  void shutdown();
  LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  bool runFrame();
  void createWindow(int& screenWidth, int& screenHeight);
  void destroyWindow();

  LPCWSTR applicationName_;
  HINSTANCE instance_;
  HWND window_;
  KeyboardState* keyboard_;
  Renderer* renderer_;
};
