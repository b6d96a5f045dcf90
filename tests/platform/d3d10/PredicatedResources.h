// What the predication tests let commands write: small resources of known bytes, made afresh for
// each case, with what the commands copy and upload from, and their contents read back through
// staging copies, byte for byte.
#pragma once

#include <gtest/gtest.h>

#include <d3d10.h>

#include <cstdint>
#include <vector>

namespace graphics_test {

struct PredicatedResources {
  static constexpr UINT side = 4;
  static constexpr UINT levels = 3;  // 4x4, 2x2, 1x1
  static constexpr UINT bufferBytes = 16;

  // `texture` is an RGBA8 render target of `levels` levels, level 0 of one colour and the levels
  // below of another. `depth` is 32-bit float depth, cleared to a quarter.
  void create(ID3D10Device* device) {
    device_ = device;
    texture = makeTexture(DXGI_FORMAT_R8G8B8A8_UNORM, levels, D3D10_BIND_RENDER_TARGET, 0x40);
    sourceTexture = makeTexture(DXGI_FORMAT_R8G8B8A8_UNORM, levels, D3D10_BIND_SHADER_RESOURCE, 0xC0);
    depth = makeTexture(DXGI_FORMAT_D32_FLOAT, 1, D3D10_BIND_DEPTH_STENCIL, 0);
    buffer = makeBuffer(0x11);
    sourceBuffer = makeBuffer(0xEE);
    if (texture == nullptr || depth == nullptr) return;
    EXPECT_EQ(device->CreateRenderTargetView(texture, nullptr, &renderTarget), S_OK);
    EXPECT_EQ(device->CreateDepthStencilView(depth, nullptr, &depthStencil), S_OK);
    if (depthStencil != nullptr) device->ClearDepthStencilView(depthStencil, D3D10_CLEAR_DEPTH, 0.25f, 0);
  }

  PredicatedResources() = default;
  PredicatedResources(const PredicatedResources&) = delete;
  PredicatedResources& operator=(const PredicatedResources&) = delete;
  ~PredicatedResources() {
    for (IUnknown* object : {static_cast<IUnknown*>(renderTarget), static_cast<IUnknown*>(depthStencil), static_cast<IUnknown*>(texture),
                             static_cast<IUnknown*>(sourceTexture), static_cast<IUnknown*>(depth),
                             static_cast<IUnknown*>(buffer), static_cast<IUnknown*>(sourceBuffer)}) {
      if (object != nullptr) object->Release();
    }
  }

  // Every level of a texture of 4-byte texels, rows packed.
  std::vector<std::uint8_t> read(ID3D10Texture2D* resource) const {
    D3D10_TEXTURE2D_DESC desc{};
    resource->GetDesc(&desc);
    desc.Usage = D3D10_USAGE_STAGING;
    desc.BindFlags = 0;
    desc.CPUAccessFlags = D3D10_CPU_ACCESS_READ;
    desc.MiscFlags = 0;
    ID3D10Texture2D* staging = nullptr;
    EXPECT_EQ(device_->CreateTexture2D(&desc, nullptr, &staging), S_OK);
    if (staging == nullptr) return {};
    device_->CopyResource(staging, resource);
    std::vector<std::uint8_t> contents;
    for (UINT level = 0; level < desc.MipLevels; ++level) {
      D3D10_MAPPED_TEXTURE2D mapped{};
      EXPECT_EQ(staging->Map(level, D3D10_MAP_READ, 0, &mapped), S_OK);
      if (mapped.pData == nullptr) continue;
      const UINT width = desc.Width >> level, height = desc.Height >> level;
      for (UINT row = 0; row < height; ++row) {
        const auto* bytes = static_cast<const std::uint8_t*>(mapped.pData) + row * mapped.RowPitch;
        contents.insert(contents.end(), bytes, bytes + width * 4);
      }
      staging->Unmap(level);
    }
    staging->Release();
    return contents;
  }

  // A buffer's bytes.
  std::vector<std::uint8_t> read(ID3D10Buffer* resource) const {
    const D3D10_BUFFER_DESC desc{bufferBytes, D3D10_USAGE_STAGING, 0, D3D10_CPU_ACCESS_READ, 0};
    ID3D10Buffer* staging = nullptr;
    EXPECT_EQ(device_->CreateBuffer(&desc, nullptr, &staging), S_OK);
    if (staging == nullptr) return {};
    device_->CopyResource(staging, resource);
    std::vector<std::uint8_t> contents;
    void* mapped = nullptr;
    EXPECT_EQ(staging->Map(D3D10_MAP_READ, 0, &mapped), S_OK);
    if (mapped != nullptr) {
      const auto* bytes = static_cast<const std::uint8_t*>(mapped);
      contents.assign(bytes, bytes + bufferBytes);
      staging->Unmap();
    }
    staging->Release();
    return contents;
  }

  ID3D10Texture2D* texture = nullptr;
  ID3D10Texture2D* sourceTexture = nullptr;
  ID3D10Texture2D* depth = nullptr;
  ID3D10Buffer* buffer = nullptr;
  ID3D10Buffer* sourceBuffer = nullptr;
  ID3D10RenderTargetView* renderTarget = nullptr;
  ID3D10DepthStencilView* depthStencil = nullptr;

 private:
  // Level 0's bytes are `value`, the levels below it `value / 2`; a depth texture starts empty.
  ID3D10Texture2D* makeTexture(DXGI_FORMAT format, UINT levelCount, UINT bindFlags, std::uint8_t value) {
    const D3D10_TEXTURE2D_DESC desc{side, side, levelCount, 1, format, {1, 0}, D3D10_USAGE_DEFAULT, bindFlags, 0, 0};
    std::vector<std::uint8_t> texels[levels];
    D3D10_SUBRESOURCE_DATA data[levels]{};
    for (UINT level = 0; level < levelCount; ++level) {
      const UINT width = side >> level;
      texels[level].assign(width * width * 4, level == 0 ? value : static_cast<std::uint8_t>(value / 2));
      data[level] = {texels[level].data(), width * 4, 0};
    }
    const bool withData = bindFlags != D3D10_BIND_DEPTH_STENCIL;
    ID3D10Texture2D* made = nullptr;
    EXPECT_EQ(device_->CreateTexture2D(&desc, withData ? data : nullptr, &made), S_OK);
    return made;
  }

  ID3D10Buffer* makeBuffer(std::uint8_t value) {
    const std::vector<std::uint8_t> bytes(bufferBytes, value);
    const D3D10_BUFFER_DESC desc{bufferBytes, D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0, 0};
    const D3D10_SUBRESOURCE_DATA data{bytes.data(), 0, 0};
    ID3D10Buffer* made = nullptr;
    EXPECT_EQ(device_->CreateBuffer(&desc, &data, &made), S_OK);
    return made;
  }

  ID3D10Device* device_ = nullptr;
};

}  // namespace graphics_test
