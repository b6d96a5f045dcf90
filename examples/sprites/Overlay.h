// What each frame shows: four coloured squares circling the window's centre, each turning,
// drawn by one sprite object in window pixels, and the frame count in the top-left corner,
// drawn by a font through a second sprite.
#pragma once

#include <d3d10.h>
#include <d3dx10.h>

class Overlay {
 public:
  Overlay() = default;
  ~Overlay();
  Overlay(const Overlay&) = delete;
  Overlay& operator=(const Overlay&) = delete;

  bool create(ID3D10Device* device, UINT width, UINT height);
  void draw(float seconds);

 private:
  static const int squareCount = 4;

  bool createSquare(int index, DWORD argb);

  ID3D10Device* device_ = nullptr;
  UINT width_ = 0;
  UINT height_ = 0;
  ID3DX10Sprite* squares_ = nullptr;
  ID3DX10Sprite* text_ = nullptr;
  ID3DX10Font* font_ = nullptr;
  ID3D10Texture2D* textures_[squareCount] = {};
  ID3D10ShaderResourceView* views_[squareCount] = {};
  unsigned long frames_ = 0;
};
