#include "render/Texture.h"

Texture::Texture() : resourceView_(nullptr) {}

Texture::~Texture() {}

bool Texture::load(ID3D10Device* device, const WCHAR* fileName) {
  const HRESULT result =
      D3DX10CreateShaderResourceViewFromFileW(device, fileName, nullptr, nullptr, &resourceView_, nullptr);
  return SUCCEEDED(result);
}

void Texture::release() {
  if (resourceView_ != nullptr) {
    resourceView_->Release();
    resourceView_ = nullptr;
  }
}

ID3D10ShaderResourceView* Texture::resourceView() const { return resourceView_; }
