#include "render/Renderer.h"

#include <new>

#include "render/Bitmap.h"
#include "render/Camera.h"
#include "render/Direct3DContext.h"
#include "render/DisplaySettings.h"
#include "render/MathTypes.h"
#include "render/TextureShader.h"

namespace {

const WCHAR* const bitmapImage = L"../Tavrin/data/seafloor.dds";
const int bitmapWidth = 256;
const int bitmapHeight = 256;
const int bitmapPositionX = 100;
const int bitmapPositionY = 100;
const WCHAR* const messageCaption = L"Error";

}  // namespace

Renderer::Renderer() : direct3d_(nullptr), camera_(nullptr), textureShader_(nullptr), bitmap_(nullptr) {}

Renderer::~Renderer() {}

bool Renderer::initialize(int screenWidth, int screenHeight, HWND window) {
  direct3d_ = new (std::nothrow) Direct3DContext;
  if (!direct3d_) {
    return false;
  }
  if (!direct3d_->initialize(screenWidth, screenHeight, verticalSync, window, fullScreenMode, farPlaneDepth,
                             nearPlaneDepth)) {
    MessageBoxW(window, L"Could not initialize Direct3D.", messageCaption, MB_OK);
    return false;
  }

  camera_ = new (std::nothrow) Camera;
  if (!camera_) {
    return false;
  }
  camera_->setPosition(0.0f, 0.0f, -10.0f);

  textureShader_ = new (std::nothrow) TextureShader;
  if (!textureShader_) {
    return false;
  }
  if (!textureShader_->initialize(direct3d_->device(), window)) {
    MessageBoxW(window, L"Could not initialize the texture shader object.", messageCaption, MB_OK);
    return false;
  }

  bitmap_ = new (std::nothrow) Bitmap;
  if (!bitmap_) {
    return false;
  }
  if (!bitmap_->initialize(direct3d_->device(), screenWidth, screenHeight, bitmapImage, bitmapWidth, bitmapHeight)) {
    MessageBoxW(window, L"Could not initialize the bitmap object.", messageCaption, MB_OK);
    return false;
  }
  return true;
}

bool Renderer::runFrame() { return drawScene(); }

void Renderer::shutdown() {
  if (bitmap_) {
    bitmap_->shutdown();
    delete bitmap_;
    bitmap_ = nullptr;
  }
  if (textureShader_) {
    textureShader_->shutdown();
    delete textureShader_;
    textureShader_ = nullptr;
  }
  if (camera_) {
    delete camera_;
    camera_ = nullptr;
  }
  if (direct3d_) {
    direct3d_->shutdown();
    delete direct3d_;
    direct3d_ = nullptr;
  }
}

bool Renderer::drawScene() {
  direct3d_->beginFrame(0.0f, 0.0f, 0.0f, 1.0f);
  camera_->updateViewMatrix();

  Matrix4x4 viewMatrix;
  Matrix4x4 worldMatrix;
  Matrix4x4 orthoMatrix;
  camera_->copyViewMatrix(viewMatrix);
  direct3d_->copyWorldMatrix(worldMatrix);
  direct3d_->copyOrthoMatrix(orthoMatrix);

  direct3d_->disableDepthTest();
  ID3D10Device* device = direct3d_->device();
  if (!bitmap_->prepare(device, bitmapPositionX, bitmapPositionY)) {
    return false;
  }
  textureShader_->draw(device, bitmap_->indexCount(), worldMatrix, viewMatrix, orthoMatrix, bitmap_->textureView());
  direct3d_->enableDepthTest();
  direct3d_->presentFrame();
  return true;
}
