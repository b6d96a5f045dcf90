// D3D10CreateDevice1 and D3D10CreateDeviceAndSwapChain1: the feature levels a device is made
// at and those refused, the device's 10.0 and 10.1 interfaces, which are one object, and its
// shader-resource views' 10.1 description.
#include <d3d10_1.h>

#include <array>
#include <cstdint>
#include <string>

#include "CaseName.h"
#include "GraphicsFixture.h"

namespace d3d10_test {
namespace {

struct LevelCase {
  const char* name;
  D3D10_FEATURE_LEVEL1 level;
  UINT sdkVersion;
  HRESULT expected;
};

class FeatureLevelTest : public graphics_test::GraphicsTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(FeatureLevelTest, DeviceIsMadeAtTheLevelAskedOrRefused) {
  const LevelCase& c = GetParam();
  ID3D10Device1* device = reinterpret_cast<ID3D10Device1*>(&device);
  EXPECT_EQ(D3D10CreateDevice1(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, c.level, c.sdkVersion, &device),
            c.expected);
  if (FAILED(c.expected)) {
    EXPECT_EQ(device, nullptr);
    return;
  }
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->GetFeatureLevel(), c.level);
  EXPECT_EQ(device->Release(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, FeatureLevelTest,
    ::testing::Values(LevelCase{"level_10_0", D3D10_FEATURE_LEVEL_10_0, D3D10_1_SDK_VERSION, S_OK},
                      LevelCase{"level_10_1", D3D10_FEATURE_LEVEL_10_1, D3D10_1_SDK_VERSION, S_OK},
                      LevelCase{"level_9_1", D3D10_FEATURE_LEVEL_9_1, D3D10_1_SDK_VERSION, E_INVALIDARG},
                      LevelCase{"level_9_2", D3D10_FEATURE_LEVEL_9_2, D3D10_1_SDK_VERSION, E_INVALIDARG},
                      LevelCase{"level_9_3", D3D10_FEATURE_LEVEL_9_3, D3D10_1_SDK_VERSION, E_INVALIDARG},
                      LevelCase{"unknown_level", static_cast<D3D10_FEATURE_LEVEL1>(0xb000), D3D10_1_SDK_VERSION,
                                E_INVALIDARG},
                      LevelCase{"sdk_version_of_10_0", D3D10_FEATURE_LEVEL_10_0, D3D10_SDK_VERSION, E_INVALIDARG}),
    tavrin::test::caseName<LevelCase>);

class Device1Test : public graphics_test::GraphicsTest {};

TEST_F(Device1Test, TheTenZeroAndTenOneInterfacesAreOneDevice) {
  ID3D10Device* device = nullptr;
  ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device), S_OK);
  ID3D10Device1* device1 = nullptr;
  ASSERT_EQ(device->QueryInterface(IID_ID3D10Device1, reinterpret_cast<void**>(&device1)), S_OK);
  EXPECT_EQ(device1->GetFeatureLevel(), D3D10_FEATURE_LEVEL_10_0) << "D3D10CreateDevice makes a 10.0 device";
  ID3D10Device* again = nullptr;
  ASSERT_EQ(device1->QueryInterface(IID_ID3D10Device, reinterpret_cast<void**>(&again)), S_OK);
  EXPECT_EQ(again, device);
  EXPECT_EQ(static_cast<ID3D10Device*>(device1), device);
  EXPECT_EQ(platform::testing::liveObjects("ID3D10Device"), 1);
  EXPECT_EQ(again->Release(), 2u);
  EXPECT_EQ(device1->Release(), 1u);
  EXPECT_EQ(device->Release(), 0u);
}

TEST_F(Device1Test, DeviceAndSwapChainAtTenOnePresentToTheWindow) {
  graphics_test::TestWindow window(64, 48);
  ASSERT_NE(window.handle(), nullptr);
  DXGI_SWAP_CHAIN_DESC desc = graphics_test::swapChainDesc(window.handle(), 64, 48, TRUE);
  IDXGISwapChain* swapChain = nullptr;
  ID3D10Device1* device = nullptr;
  ASSERT_EQ(D3D10CreateDeviceAndSwapChain1(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_FEATURE_LEVEL_10_1,
                                           D3D10_1_SDK_VERSION, &desc, &swapChain, &device),
            S_OK);
  EXPECT_EQ(device->GetFeatureLevel(), D3D10_FEATURE_LEVEL_10_1);
  ID3D10Texture2D* backBuffer = nullptr;
  ASSERT_EQ(swapChain->GetBuffer(0, IID_ID3D10Texture2D, reinterpret_cast<void**>(&backBuffer)), S_OK);
  ID3D10RenderTargetView* target = nullptr;
  ASSERT_EQ(device->CreateRenderTargetView(backBuffer, nullptr, &target), S_OK);
  const FLOAT green[4] = {0, 1, 0, 1};
  device->ClearRenderTargetView(target, green);
  platform::testing::captureFrames(true);
  EXPECT_EQ(swapChain->Present(0, 0), S_OK);
  platform::testing::Frame frame;
  ASSERT_TRUE(platform::testing::lastPresentedFrame(frame));
  const std::array<std::uint8_t, 4> shown = frame.pixel(32, 24);
  EXPECT_EQ(shown[0], 0);
  EXPECT_EQ(shown[1], 255) << "the back buffer cleared green reached the window";
  target->Release();
  backBuffer->Release();
  swapChain->Release();
  EXPECT_EQ(device->Release(), 0u);

  IDXGISwapChain* refusedChain = nullptr;
  ID3D10Device1* refused = nullptr;
  EXPECT_EQ(D3D10CreateDeviceAndSwapChain1(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_FEATURE_LEVEL_9_3,
                                           D3D10_1_SDK_VERSION, &desc, &refusedChain, &refused),
            E_INVALIDARG);
  EXPECT_EQ(refusedChain, nullptr);
  EXPECT_EQ(refused, nullptr);
}

TEST_F(Device1Test, ShaderResourceViewsHaveTheirTenOneDescription) {
  ID3D10Device1* device = nullptr;
  ASSERT_EQ(D3D10CreateDevice1(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_FEATURE_LEVEL_10_1,
                               D3D10_1_SDK_VERSION, &device),
            S_OK);
  const D3D10_TEXTURE2D_DESC textureDesc{4, 4, 3, 6, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                         D3D10_BIND_SHADER_RESOURCE, 0, D3D10_RESOURCE_MISC_TEXTURECUBE};
  ID3D10Texture2D* texture = nullptr;
  ASSERT_EQ(device->CreateTexture2D(&textureDesc, nullptr, &texture), S_OK);

  D3D10_SHADER_RESOURCE_VIEW_DESC1 desc{};
  desc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
  desc.ViewDimension = D3D10_1_SRV_DIMENSION_TEXTURECUBE;
  desc.TextureCube = {1, 2};
  ID3D10ShaderResourceView1* view = nullptr;
  ASSERT_EQ(device->CreateShaderResourceView1(texture, &desc, &view), S_OK);
  D3D10_SHADER_RESOURCE_VIEW_DESC1 back{};
  view->GetDesc1(&back);
  EXPECT_EQ(back.ViewDimension, D3D10_1_SRV_DIMENSION_TEXTURECUBE);
  EXPECT_EQ(back.TextureCube.MostDetailedMip, 1u);
  EXPECT_EQ(back.TextureCube.MipLevels, 2u);
  D3D10_SHADER_RESOURCE_VIEW_DESC back10{};
  view->GetDesc(&back10);
  EXPECT_EQ(back10.ViewDimension, D3D10_SRV_DIMENSION_TEXTURECUBE);
  view->Release();

  // A 10.0 view asked for through the 10.0 call answers the 10.1 interface too.
  ID3D10ShaderResourceView* plain = nullptr;
  ASSERT_EQ(device->CreateShaderResourceView(texture, nullptr, &plain), S_OK);
  ASSERT_EQ(plain->QueryInterface(IID_ID3D10ShaderResourceView1, reinterpret_cast<void**>(&view)), S_OK);
  view->GetDesc1(&back);
  EXPECT_EQ(back.TextureCube.MipLevels, 3u);
  view->Release();
  plain->Release();

  desc.ViewDimension = D3D10_1_SRV_DIMENSION_TEXTURECUBEARRAY;
  desc.TextureCubeArray = {0, 1, 0, 1};
  EXPECT_EQ(device->CreateShaderResourceView1(texture, &desc, &view), E_NOTIMPL) << "the layer has no cube arrays";
  EXPECT_EQ(view, nullptr);
  desc.ViewDimension = D3D10_1_SRV_DIMENSION_TEXTURE2D;
  desc.Format = DXGI_FORMAT_R32_FLOAT;
  EXPECT_EQ(device->CreateShaderResourceView1(texture, &desc, &view), E_INVALIDARG) << "a format of another family";
  EXPECT_EQ(view, nullptr);
  texture->Release();
  EXPECT_EQ(device->Release(), 0u);
}

}  // namespace
}  // namespace d3d10_test
