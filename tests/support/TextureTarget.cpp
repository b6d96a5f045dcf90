#include "TextureTarget.h"

#include <algorithm>

namespace graphics_test {

void TextureTargetTest::createTarget(UINT width, UINT height) {
  width_ = width;
  height_ = height;
  ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
  const D3D10_TEXTURE2D_DESC desc{width, height, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                  D3D10_BIND_RENDER_TARGET | D3D10_BIND_SHADER_RESOURCE, 0, 0};
  ASSERT_EQ(device_->CreateTexture2D(&desc, nullptr, &target_), S_OK);
  keep(target_);
  ASSERT_EQ(device_->CreateRenderTargetView(target_, nullptr, &targetView_), S_OK);
  keep(targetView_);
  device_->OMSetRenderTargets(1, &targetView_, nullptr);
  const D3D10_VIEWPORT viewport{0, 0, width, height, 0.0f, 1.0f};
  device_->RSSetViewports(1, &viewport);
}

void TextureTargetTest::clear(const Rgba& colour) {
  const FLOAT values[4] = {colour[0] / 255.0f, colour[1] / 255.0f, colour[2] / 255.0f, colour[3] / 255.0f};
  device_->ClearRenderTargetView(targetView_, values);
}

std::vector<Rgba> TextureTargetTest::readTarget() {
  const std::vector<std::uint8_t> bytes = readTexels(target_, 0);
  std::vector<Rgba> texels(bytes.size() / 4);
  for (std::size_t index = 0; index < texels.size(); ++index)
    std::copy_n(bytes.begin() + std::ptrdiff_t(index * 4), 4, texels[index].begin());
  return texels;
}

int TextureTargetTest::countInside(const std::vector<Rgba>& texels, const PixelRect& rect,
                                   const std::function<bool(Rgba)>& test) const {
  int count = 0;
  for (int y = 0; y < int(height_); ++y)
    for (int x = 0; x < int(width_); ++x)
      if (rect.contains(x, y) && test(at(texels, x, y))) ++count;
  return count;
}

int TextureTargetTest::countOutside(const std::vector<Rgba>& texels, const PixelRect& rect,
                                    const std::function<bool(Rgba)>& test) const {
  int count = 0;
  for (int y = 0; y < int(height_); ++y)
    for (int x = 0; x < int(width_); ++x)
      if (!rect.contains(x, y) && test(at(texels, x, y))) ++count;
  return count;
}

PixelRect TextureTargetTest::boundsOf(const std::vector<Rgba>& texels, const std::function<bool(Rgba)>& test) const {
  PixelRect bounds{int(width_), int(height_), 0, 0};
  for (int y = 0; y < int(height_); ++y) {
    for (int x = 0; x < int(width_); ++x) {
      if (!test(at(texels, x, y))) continue;
      bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                std::max(bounds.bottom, y + 1)};
    }
  }
  return bounds.right == 0 ? PixelRect{0, 0, 0, 0} : bounds;
}

ID3D10ShaderResourceView* TextureTargetTest::texture(UINT width, UINT height,
                                                     const std::function<Rgba(UINT, UINT, UINT)>& colourAt,
                                                     UINT arraySize) {
  std::vector<Rgba> texels(std::size_t(width) * height * arraySize);
  std::vector<D3D10_SUBRESOURCE_DATA> slices(arraySize);
  for (UINT slice = 0; slice < arraySize; ++slice) {
    for (UINT y = 0; y < height; ++y)
      for (UINT x = 0; x < width; ++x) texels[(std::size_t(slice) * height + y) * width + x] = colourAt(x, y, slice);
    slices[slice] = {&texels[std::size_t(slice) * height * width], width * 4, width * height * 4};
  }
  const D3D10_TEXTURE2D_DESC desc{width, height, 1, arraySize, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0},
                                  D3D10_USAGE_DEFAULT, D3D10_BIND_SHADER_RESOURCE, 0, 0};
  ID3D10Texture2D* created = nullptr;
  EXPECT_EQ(device_->CreateTexture2D(&desc, slices.data(), &created), S_OK);
  if (keep(created) == nullptr) return nullptr;
  ID3D10ShaderResourceView* view = nullptr;
  EXPECT_EQ(device_->CreateShaderResourceView(created, nullptr, &view), S_OK);
  return keep(view);
}

}  // namespace graphics_test
