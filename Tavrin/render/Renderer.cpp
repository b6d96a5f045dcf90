// Stands in until the scene is drawn: it holds nothing and draws nothing, and fails only
// where drawing could never start, without a window.
#include "render/Renderer.h"

Renderer::Renderer() {}

Renderer::~Renderer() {}

bool Renderer::initialize(int /*screenWidth*/, int /*screenHeight*/, HWND window) {
  if (window == nullptr) {
    MessageBoxW(window, L"Could not initialize Direct3D.", L"Error", MB_OK);
    return false;
  }
  return true;
}

bool Renderer::runFrame() { return true; }

void Renderer::shutdown() {}
