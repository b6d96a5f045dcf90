// The gl effect tests' device: one device without a window per suite, a 64x64 colour target
// with a depth buffer, effects made from files or text, and quads drawn through a pass.
#pragma once

#include <gtest/gtest.h>

#include <d3d10.h>
#include <d3dx10.h>

#include <array>
#include <string>
#include <vector>

#include "platform/GraphicsTesting.h"
#include "platform/Testing.h"

namespace effects::test {

struct QuadVertex {
  float x, y, z, u, v;
};

constexpr int targetSize = 64;

class EffectDeviceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // An effect from a file (S_OK expected) or from text; null when creation failed.
  ID3D10Effect* load(const std::string& path);
  ID3D10Effect* fromText(const std::string& text);

  // Binds the colour target, clears it to `clear` and the depth to 1.
  void clearTarget(const std::array<float, 4>& clear = {0, 0, 0, 0});
  // Draws `vertices` (triangle list of the 20-byte vertex) after applying `pass`, with an
  // input layout made for the vertex shader of `signature` (by default `pass`'s own).
  void draw(ID3D10EffectPass* pass, const std::vector<QuadVertex>& vertices, ID3D10EffectPass* signature = nullptr);
  std::array<std::uint8_t, 4> pixel(int x, int y);

  // A width x height RGBA8 texture view with the given texels (top row first).
  ID3D10ShaderResourceView* texture(int width, int height, const std::vector<std::uint8_t>& rgba);

  static ID3D10Device* device_;
  ID3D10Texture2D* colour_ = nullptr;
  ID3D10RenderTargetView* target_ = nullptr;
  ID3D10Texture2D* depth_ = nullptr;
  ID3D10DepthStencilView* depthView_ = nullptr;
  platform::testing::Frame frame_;
  bool frameRead_ = false;
  int effectsBefore_ = 0;
  int objectsBefore_ = 0;
};

// A rectangle in clip space as two clockwise triangles (or counter-clockwise, `reversed`).
std::vector<QuadVertex> rectangle(float left, float top, float right, float bottom, float z, bool reversed = false);

std::wstring wide(const std::string& text);

}  // namespace effects::test
