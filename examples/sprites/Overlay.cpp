#include "Overlay.h"

#include <cmath>
#include <cwchar>
#include <vector>

#include "Release.h"

namespace {

const UINT squareTexels = 16;
const float squareSize = 64.0f;
const float orbitRadius = 140.0f;
// Red, green, yellow and magenta, opaque.
const DWORD squareColours[] = {0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFFFF00FF};

}  // namespace

Overlay::~Overlay() {
  for (int index = 0; index < squareCount; ++index) {
    release(views_[index]);
    release(textures_[index]);
  }
  release(font_);
  release(text_);
  release(squares_);
}

bool Overlay::create(ID3D10Device* device, UINT width, UINT height) {
  device_ = device;
  width_ = width;
  height_ = height;
  if (FAILED(D3DX10CreateSprite(device, squareCount, &squares_)) || FAILED(D3DX10CreateSprite(device, 0, &text_))) {
    return false;
  }
  // Pixels across and up from the bottom-left corner, for the squares.
  D3DXMATRIX projection;
  D3DXMatrixOrthoOffCenterLH(&projection, 0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), 0.0f,
                             1.0f);
  squares_->SetProjectionTransform(&projection);
  if (FAILED(D3DX10CreateFontW(device, 32, 0, FW_BOLD, 1, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               DEFAULT_PITCH | FF_DONTCARE, L"Arial", &font_))) {
    return false;
  }
  for (int index = 0; index < squareCount; ++index) {
    if (!createSquare(index, squareColours[index])) return false;
  }
  return true;
}

// A square of one colour with a white border a texel wide.
bool Overlay::createSquare(int index, DWORD argb) {
  const BYTE colour[4] = {static_cast<BYTE>(argb >> 16), static_cast<BYTE>(argb >> 8), static_cast<BYTE>(argb),
                          static_cast<BYTE>(argb >> 24)};
  std::vector<BYTE> texels(squareTexels * squareTexels * 4);
  for (UINT y = 0; y < squareTexels; ++y) {
    for (UINT x = 0; x < squareTexels; ++x) {
      const bool border = x == 0 || y == 0 || x == squareTexels - 1 || y == squareTexels - 1;
      for (int channel = 0; channel < 4; ++channel) texels[(y * squareTexels + x) * 4 + channel] = border ? 255 : colour[channel];
    }
  }
  D3D10_TEXTURE2D_DESC desc = {};
  desc.Width = desc.Height = squareTexels;
  desc.MipLevels = desc.ArraySize = 1;
  desc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
  desc.SampleDesc.Count = 1;
  desc.Usage = D3D10_USAGE_IMMUTABLE;
  desc.BindFlags = D3D10_BIND_SHADER_RESOURCE;
  D3D10_SUBRESOURCE_DATA data = {};
  data.pSysMem = texels.data();
  data.SysMemPitch = squareTexels * 4;
  return SUCCEEDED(device_->CreateTexture2D(&desc, &data, &textures_[index])) &&
         SUCCEEDED(device_->CreateShaderResourceView(textures_[index], nullptr, &views_[index]));
}

void Overlay::draw(float seconds) {
  D3DX10_SPRITE sprites[squareCount];
  for (int index = 0; index < squareCount; ++index) {
    const float angle = seconds + index * (D3DX_PI / 2.0f);
    D3DXMATRIX scaling, turn, translation;
    D3DXMatrixScaling(&scaling, squareSize, squareSize, 1.0f);
    D3DXMatrixRotationZ(&turn, -2.0f * seconds);
    D3DXMatrixTranslation(&translation, width_ / 2.0f + orbitRadius * std::cos(angle),
                          height_ / 2.0f + orbitRadius * std::sin(angle), 0.5f);
    D3DX10_SPRITE& sprite = sprites[index];
    sprite.matWorld = scaling * turn * translation;
    sprite.TexCoord = D3DXVECTOR2(0.0f, 0.0f);
    sprite.TexSize = D3DXVECTOR2(1.0f, 1.0f);
    sprite.ColorModulate = D3DXCOLOR(1.0f, 1.0f, 1.0f, 1.0f);
    sprite.pTexture = views_[index];
    sprite.TextureIndex = 0;
  }
  squares_->Begin(D3DX10_SPRITE_SORT_TEXTURE);
  squares_->DrawSpritesImmediate(sprites, squareCount, 0, 0);
  squares_->End();

  WCHAR counter[32];
  std::swprintf(counter, 32, L"Frame %lu", ++frames_);
  RECT corner = {10, 10, static_cast<LONG>(width_) - 10, 60};
  text_->Begin(D3DX10_SPRITE_SAVE_STATE);
  font_->DrawTextW(text_, counter, -1, &corner, DT_LEFT | DT_TOP | DT_SINGLELINE, D3DXCOLOR(1.0f, 1.0f, 1.0f, 1.0f));
  text_->End();
}
