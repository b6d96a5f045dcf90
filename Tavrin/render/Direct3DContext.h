// Everything that ties the program to the graphics hardware: device, swap chain, back-buffer
// view, depth buffer and its view, the depth-on and depth-off states, the rasterizer state
// and viewport, plus the projection, world and orthographic matrices of the screen.
#pragma once

#include <windows.h>
#include <d3d10.h>
#include <dxgi.h>
#include <d3dx10.h>

#include "render/MathTypes.h"

class Direct3DContext {
 public:
  Direct3DContext();
  Direct3DContext(const Direct3DContext&) = delete;
  Direct3DContext& operator=(const Direct3DContext&) = delete;
  ~Direct3DContext();

  // Builds everything for the screen size on `window`; false at the first failing step,
  // leaving what was created so far for shutdown(). The far plane comes before the near.
  bool initialize(int screenWidth, int screenHeight, bool vsync, HWND window, bool fullScreen, float screenDepth,
                  float screenNear);
  // Leaves full screen, then releases every reference; safe after a failed initialize and twice.
  void shutdown();

  // Clears the back buffer to the colour and the depth to 1.0; the stencil stays.
  void beginFrame(float red, float green, float blue, float alpha);
  void presentFrame();

  // Lent: no reference is added; valid until shutdown().
  ID3D10Device* device();

  void copyProjectionMatrix(Matrix4x4& projectionMatrix);
  void copyWorldMatrix(Matrix4x4& worldMatrix);
  void copyOrthoMatrix(Matrix4x4& orthoMatrix);
  // `nameOut` holds at least 128 chars.
  void videoCardInfo(char* nameOut, int& memoryOut);

  void enableDepthTest();
  void disableDepthTest();

 private:
  // Steps 2 to 12: the first adapter's refresh rate for the screen size, name and memory.
  bool readAdapter(int screenWidth, int screenHeight, unsigned int& numerator, unsigned int& denominator);
  bool createDeviceAndSwapChain(int screenWidth, int screenHeight, HWND window, bool fullScreen,
                                unsigned int numerator, unsigned int denominator);
  bool createDepthBuffer(int screenWidth, int screenHeight);
  bool createRasterizerState(int screenWidth, int screenHeight);
  void buildMatrices(int screenWidth, int screenHeight, float screenDepth, float screenNear);
  bool createDepthDisabledState();

  bool vsyncEnabled_;
  int videoCardMemory_;
  char videoCardDescription_[128];
  IDXGISwapChain* swapChain_;
  ID3D10Device* device_;
  ID3D10RenderTargetView* renderTargetView_;
  ID3D10Texture2D* depthBuffer_;
  ID3D10DepthStencilState* depthStencilState_;
  ID3D10DepthStencilView* depthStencilView_;
  ID3D10RasterizerState* rasterState_;
  Matrix4x4 projectionMatrix_;
  Matrix4x4 worldMatrix_;
  Matrix4x4 orthoMatrix_;
  ID3D10DepthStencilState* depthDisabledStencilState_;
};
