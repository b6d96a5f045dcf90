// D3DX10CreateDevice and D3DX10CreateDeviceAndSwapChain give working devices as the D3D10
// functions do, and refuse what those refuse.
#include <d3dx10.h>

#include "GraphicsFixture.h"

namespace graphics_test {
namespace {

class D3DX10DeviceCreation : public GraphicsTest {};

TEST_F(D3DX10DeviceCreation, MakesADeviceAndADeviceWithASwapChain) {
  ID3D10Device* device = nullptr;
  ASSERT_EQ(D3DX10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, &device), S_OK);
  ASSERT_NE(device, nullptr);
  const D3D10_BUFFER_DESC desc{16, D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0, 0};
  ID3D10Buffer* buffer = nullptr;
  EXPECT_EQ(device->CreateBuffer(&desc, nullptr, &buffer), S_OK);
  buffer->Release();
  device->Release();

  TestWindow window(64, 48);
  DXGI_SWAP_CHAIN_DESC chainDesc = swapChainDesc(window.handle(), 64, 48, TRUE);
  IDXGISwapChain* swapChain = nullptr;
  ASSERT_EQ(D3DX10CreateDeviceAndSwapChain(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, &chainDesc, &swapChain,
                                           &device),
            S_OK);
  ID3D10Texture2D* backBuffer = nullptr;
  ASSERT_EQ(swapChain->GetBuffer(0, IID_ID3D10Texture2D, reinterpret_cast<void**>(&backBuffer)), S_OK);
  D3D10_TEXTURE2D_DESC backDesc{};
  backBuffer->GetDesc(&backDesc);
  EXPECT_EQ(backDesc.Width, 64u);
  EXPECT_EQ(swapChain->Present(0, 0), S_OK);
  backBuffer->Release();
  swapChain->Release();
  device->Release();
}

TEST_F(D3DX10DeviceCreation, RefusesWhatTheDeviceFunctionsRefuse) {
  EXPECT_EQ(D3DX10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, nullptr), E_INVALIDARG);
  IDXGISwapChain* swapChain = nullptr;
  ID3D10Device* device = nullptr;
  EXPECT_LT(D3DX10CreateDeviceAndSwapChain(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, nullptr, &swapChain,
                                           &device),
            0);
  EXPECT_EQ(swapChain, nullptr);
  EXPECT_EQ(device, nullptr);
}

}  // namespace
}  // namespace graphics_test
