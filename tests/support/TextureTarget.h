// A device without a window drawing into a texture that tests read back: what the D3DX10
// drawing tests (sprites, text, meshes) share, with textures made from a colour per texel.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "GraphicsFixture.h"

namespace graphics_test {

using Rgba = std::array<std::uint8_t, 4>;

// A rectangle of pixels, left and top included, right and bottom not.
struct PixelRect {
  int left, top, right, bottom;
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

class TextureTargetTest : public KeptObjectsTest {
 protected:
  // A width x height R8G8B8A8 target bound with a viewport over all of it.
  void createTarget(UINT width, UINT height);
  void clear(const Rgba& colour);
  // The target's texels, top row first.
  std::vector<Rgba> readTarget();
  Rgba at(const std::vector<Rgba>& texels, int x, int y) const { return texels[std::size_t(y) * width_ + x]; }
  // How many texels inside (or outside) `rect` satisfy `test`.
  int countInside(const std::vector<Rgba>& texels, const PixelRect& rect, const std::function<bool(Rgba)>& test) const;
  int countOutside(const std::vector<Rgba>& texels, const PixelRect& rect, const std::function<bool(Rgba)>& test) const;
  // The smallest rectangle holding every texel that satisfies `test`; empty (0, 0, 0, 0) when none does.
  PixelRect boundsOf(const std::vector<Rgba>& texels, const std::function<bool(Rgba)>& test) const;
  // A shader-resource view of a new width x height texture (arraySize slices) whose texel
  // (x, y) of slice s is colourAt(x, y, s).
  ID3D10ShaderResourceView* texture(UINT width, UINT height, const std::function<Rgba(UINT, UINT, UINT)>& colourAt,
                                    UINT arraySize = 1);

  UINT width_ = 0;
  UINT height_ = 0;
  ID3D10Texture2D* target_ = nullptr;
  ID3D10RenderTargetView* targetView_ = nullptr;
};

}  // namespace graphics_test
