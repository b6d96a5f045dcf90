// What CheckFormatSupport says of a format's textures agrees with what the device makes of it:
// a format a 2D texture takes makes a cube map too, and one it does not take makes neither.
#include "GraphicsFixture.h"

namespace graphics_test {
namespace {

class FormatSupportTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
  }
  void TearDown() override {
    if (device_ != nullptr) {
      EXPECT_EQ(device_->Release(), 0u);
    }
    GraphicsTest::TearDown();
  }

  HRESULT createCube(DXGI_FORMAT format, UINT bindFlags) {
    const D3D10_TEXTURE2D_DESC desc{4, 4, 1, 6, format, {1, 0}, D3D10_USAGE_DEFAULT, bindFlags, 0,
                                    D3D10_RESOURCE_MISC_TEXTURECUBE};
    ID3D10Texture2D* cube = nullptr;
    const HRESULT result = device_->CreateTexture2D(&desc, nullptr, &cube);
    if (cube != nullptr) cube->Release();
    return result;
  }

  ID3D10Device* device_ = nullptr;
};

TEST_F(FormatSupportTest, TextureFormatsMakeCubeMapsAndSaySo) {
  struct Case {
    DXGI_FORMAT format;
    UINT bindFlags;
    bool textures;
  };
  const Case cases[] = {
      {DXGI_FORMAT_R8G8B8A8_UNORM, D3D10_BIND_SHADER_RESOURCE | D3D10_BIND_RENDER_TARGET, true},
      {DXGI_FORMAT_R32_FLOAT, D3D10_BIND_SHADER_RESOURCE, true},
      {DXGI_FORMAT_BC1_UNORM, D3D10_BIND_SHADER_RESOURCE, true},
      {DXGI_FORMAT_D24_UNORM_S8_UINT, D3D10_BIND_DEPTH_STENCIL, true},
      {DXGI_FORMAT_R32G32B32_FLOAT, D3D10_BIND_SHADER_RESOURCE, false},
  };
  const UINT textureBits = D3D10_FORMAT_SUPPORT_TEXTURE2D | D3D10_FORMAT_SUPPORT_TEXTURECUBE;
  for (const Case& format : cases) {
    SCOPED_TRACE(format.format);
    UINT support = 0;
    EXPECT_EQ(device_->CheckFormatSupport(format.format, &support), S_OK);
    EXPECT_EQ(support & textureBits, format.textures ? textureBits : 0u);
    EXPECT_EQ(createCube(format.format, format.bindFlags), format.textures ? S_OK : E_INVALIDARG);
  }
}

}  // namespace
}  // namespace graphics_test
