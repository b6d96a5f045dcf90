// A Direct3D 10 device without a window for the gl image tests, created once per suite, and
// the texels of a texture's levels as the device holds them.
#pragma once

#include <gtest/gtest.h>

#include <d3d10.h>

#include "ImageFiles.h"
#include "platform/GraphicsTesting.h"
#include "platform/Testing.h"

namespace images::test {

class DeviceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
  }
  static void TearDownTestSuite() {
    if (device_ != nullptr) device_->Release();
    device_ = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(device_, nullptr);
    platform::testing::resetFaults();
    ASSERT_FALSE(directory_.path().empty());
    texturesBefore_ = platform::testing::liveObjects("ID3D10Texture2D");
    viewsBefore_ = platform::testing::liveObjects("ID3D10ShaderResourceView");
  }
  void TearDown() override {
    EXPECT_EQ(platform::testing::liveObjects("ID3D10Texture2D"), texturesBefore_) << "a texture outlived its test";
    EXPECT_EQ(platform::testing::liveObjects("ID3D10ShaderResourceView"), viewsBefore_) << "a view outlived its test";
  }

  // Writes `bytes` under `name` in the test's directory; the path, wide.
  std::wstring widePath(const std::string& name, const Bytes& bytes) const {
    const std::string path = directory_.file(name);
    EXPECT_TRUE(writeFile(path, bytes)) << path;
    return std::wstring(path.begin(), path.end());
  }

  static ID3D10Device* device_;
  TemporaryDirectory directory_;
  int texturesBefore_ = 0;
  int viewsBefore_ = 0;
};

inline ID3D10Device* DeviceTest::device_ = nullptr;

// The texture a resource is; null (and a test failure) when it is none.
inline ID3D10Texture2D* asTexture(ID3D10Resource* resource) {
  ID3D10Texture2D* texture = nullptr;
  EXPECT_EQ(resource->QueryInterface(IID_ID3D10Texture2D, reinterpret_cast<void**>(&texture)), S_OK);
  return texture;
}

// The texels of one level as RGBA8, empty when the device cannot read it back.
inline Bytes readLevel(ID3D10Texture2D* texture, UINT level) {
  platform::testing::Frame texels;
  if (!platform::testing::readTexture(texture, level, texels)) return {};
  return texels.rgba;
}

}  // namespace images::test
