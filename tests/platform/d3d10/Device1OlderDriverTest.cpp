// On a driver that cannot blend each draw buffer on its own (GL 3.3 without
// ARB_draw_buffers_blend, as this suite's environment makes Mesa), feature level 10.1 is refused
// and 10.0 is still made.
#include <d3d10_1.h>

#include "GraphicsFixture.h"

namespace d3d10_test {
namespace {

class Device1OlderDriverTest : public graphics_test::GraphicsTest {};

TEST_F(Device1OlderDriverTest, TenOneNeedsBlendingForEachTarget) {
  ID3D10Device1* device = nullptr;
  EXPECT_EQ(D3D10CreateDevice1(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_FEATURE_LEVEL_10_1,
                               D3D10_1_SDK_VERSION, &device),
            DXGI_ERROR_UNSUPPORTED);
  EXPECT_EQ(device, nullptr);
  ASSERT_EQ(D3D10CreateDevice1(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_FEATURE_LEVEL_10_0,
                               D3D10_1_SDK_VERSION, &device),
            S_OK);
  EXPECT_EQ(device->GetFeatureLevel(), D3D10_FEATURE_LEVEL_10_0);
  EXPECT_EQ(device->Release(), 0u);
}

}  // namespace
}  // namespace d3d10_test
