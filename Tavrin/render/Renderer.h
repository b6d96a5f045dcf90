// The renderer the application drives through three operations.
#pragma once

#include <windows.h>

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool initialize(int screenWidth, int screenHeight, HWND window);
  bool runFrame();
  void shutdown();
};
