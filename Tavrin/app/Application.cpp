#include "app/Application.h"

#include <new>

#include "app/KeyboardState.h"
#include "render/Renderer.h"

namespace {

// wParam is pointer-sized: a value beyond 32 bits is no key code and must not wrap onto one.
unsigned int keyCodeOf(WPARAM wParam) {
  const WPARAM largestCode = 0xFFFFFFFFu;
  return static_cast<unsigned int>(wParam <= largestCode ? wParam : largestCode);
}

}  // namespace

Application::Application() : keyboard_(nullptr), renderer_(nullptr) {}

Application::~Application() {}

bool Application::initialize() {
  int screenWidth = 0;
  int screenHeight = 0;
  createWindow(screenWidth, screenHeight);

  keyboard_ = new (std::nothrow) KeyboardState;
  if (keyboard_ == nullptr) return false;
  keyboard_->reset();

  renderer_ = new (std::nothrow) Renderer;
  if (renderer_ == nullptr) return false;
  return renderer_->initialize(screenWidth, screenHeight, window_);
}

void Application::run() {
  MSG msg = {};
  bool done = false;
  while (!done) {
    if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    // The record keeps the last message taken, so this sees WM_QUIT in the iteration that took it.
    if (msg.message == WM_QUIT) {
      done = true;
    } else if (!runFrame()) {
      done = true;
    }
  }
}

void Application::shutdown() {
  if (renderer_ != nullptr) {
    renderer_->shutdown();
    delete renderer_;
    renderer_ = nullptr;
  }
  if (keyboard_ != nullptr) {
    delete keyboard_;
    keyboard_ = nullptr;
  }
  destroyWindow();
}

LRESULT Application::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
      // Key messages come only while the keyboard state exists; one that did not is ignored.
      if (keyboard_ != nullptr) keyboard_->pressKey(keyCodeOf(wParam));
      return 0;
    case WM_KEYUP:
      if (keyboard_ != nullptr) keyboard_->releaseKey(keyCodeOf(wParam));
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

bool Application::runFrame() {
  if (keyboard_->isPressed(VK_ESCAPE)) return false;
  return renderer_->runFrame();
}
