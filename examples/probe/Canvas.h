// The probe's 16x16 R8G8B8A8_UNORM render target, the viewport over all of it, and its
// pixels read back.
#pragma once

#include <d3d10.h>

#include <string>

#include "Com.h"
#include "Pixels.h"

class Canvas {
 public:
  static constexpr UINT size = 16;

  // Clip-space coordinates of a pixel's centre.
  static float clipX(float x) { return (x + 0.5f) / (size / 2.0f) - 1.0f; }
  static float clipY(float y) { return 1.0f - (y + 0.5f) / (size / 2.0f); }

  std::string create(ID3D10Device* device);
  // Binds the target alone and the viewport, and clears to transparent black.
  void begin();
  std::string read(Pixels& pixels) const;

  ID3D10RenderTargetView* view() const { return view_.get(); }

 private:
  ID3D10Device* device_ = nullptr;
  Com<ID3D10Texture2D> texture_;
  Com<ID3D10RenderTargetView> view_;
};
