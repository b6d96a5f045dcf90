// Composes the program's one scene: the picture drawn flat on the screen over black.
#pragma once

#include <windows.h>

class Direct3DContext;
class Camera;
class TextureShader;
class Bitmap;

class Renderer {
 public:
  Renderer();
  ~Renderer();

  bool initialize(int screenWidth, int screenHeight, HWND window);
  bool runFrame();
  void shutdown();

 private:
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool drawScene();

  Direct3DContext* direct3d_;
  Camera* camera_;
  TextureShader* textureShader_;
  Bitmap* bitmap_;
};
