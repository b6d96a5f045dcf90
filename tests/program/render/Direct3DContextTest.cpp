// The program's Direct3DContext against the layer: every failing step, the references each
// leaves, the refresh rate and sync interval it asks for, the adapter facts it records and
// the matrices it builds.
#include "render/Direct3DContext.h"

#include <map>
#include <string>

#include "CaseName.h"
#include "FailingAllocation.h"
#include "GraphicsFixture.h"

namespace graphics_test {
namespace {

using platform::testing::callCount;
using platform::testing::failCall;
using platform::testing::liveObjects;

constexpr int width = 800;
constexpr int height = 600;
constexpr float farPlane = 1000.0f;
constexpr float nearPlane = 0.1f;

using Live = std::map<std::string, int>;

const Live afterDevice = {{"IDXGISwapChain", 1}, {"ID3D10Device", 1}, {"ID3D10Texture2D", 1}};

Live with(Live live, const std::string& kind) {
  ++live[kind];
  return live;
}

struct FailingStep {
  int step;
  std::string operation;  // empty: driven some other way (see arm())
  int nth;
  Live live;              // what the context holds afterwards
};

const Live afterTarget = with(afterDevice, "ID3D10RenderTargetView");
const Live afterDepthBuffer = with(afterTarget, "ID3D10Texture2D");
const Live afterDepthState = with(afterDepthBuffer, "ID3D10DepthStencilState");
const Live afterDepthView = with(afterDepthState, "ID3D10DepthStencilView");
const Live afterRasterizer = with(afterDepthView, "ID3D10RasterizerState");

const FailingStep failingSteps[] = {
    {2, "CreateDXGIFactory", 1, {}},
    {3, "IDXGIFactory::EnumAdapters", 1, {}},
    {4, "IDXGIAdapter::EnumOutputs", 1, {}},
    {5, "IDXGIOutput::GetDisplayModeList", 1, {}},
    {6, "", 0, {}},
    {7, "IDXGIOutput::GetDisplayModeList", 2, {}},
    {9, "IDXGIAdapter::GetDesc", 1, {}},
    {11, "", 0, {}},
    {14, "D3D10CreateDeviceAndSwapChain", 1, {}},
    {15, "IDXGISwapChain::GetBuffer", 1, afterDevice},
    {16, "ID3D10Device::CreateRenderTargetView", 1, afterDevice},
    {18, "ID3D10Device::CreateTexture2D", 1, afterTarget},
    {19, "ID3D10Device::CreateDepthStencilState", 1, afterDepthBuffer},
    {21, "ID3D10Device::CreateDepthStencilView", 1, afterDepthState},
    {23, "ID3D10Device::CreateRasterizerState", 1, afterDepthView},
    {29, "ID3D10Device::CreateDepthStencilState", 2, afterRasterizer},
};

const char* const layerKinds[] = {"IDXGIFactory",          "IDXGIAdapter",        "IDXGIOutput",
                                  "IDXGISwapChain",        "ID3D10Device",        "ID3D10Texture2D",
                                  "ID3D10RenderTargetView", "ID3D10DepthStencilView", "ID3D10DepthStencilState",
                                  "ID3D10RasterizerState"};

Live liveLayerObjects() {
  Live live;
  for (const char* kind : layerKinds) {
    if (liveObjects(kind) != 0) live[kind] = liveObjects(kind);
  }
  return live;
}

class Direct3DContextTest : public GraphicsTest {
 protected:
  bool initialize(bool vsync = true, bool fullScreen = false) {
    return context_.initialize(width, height, vsync, window_.handle(), fullScreen, farPlane, nearPlane);
  }

  void TearDown() override {
    context_.shutdown();
    GraphicsTest::TearDown();
  }

  TestWindow window_{width, height};
  Direct3DContext context_;
};

using FailingStepTest = SuiteWindowTable<GraphicsTest, FailingStep, width, height>;

TEST_P(FailingStepTest, FailsHoldingOnlyWhatWasCreated) {
  const FailingStep& failing = GetParam();
  if (failing.step == 6) {
    tavrin::test::failNextNothrowArrayAllocation();
  } else if (failing.step == 11) {
    // "é" has no form in the default ("C") locale.
    platform::testing::setAdapterDescription({L'G', L'P', L'U', L' ', L'\u00e9'});
  } else {
    failCall(failing.operation, failing.nth, E_FAIL);
  }
  Direct3DContext context;
  EXPECT_FALSE(context.initialize(width, height, true, SuiteWindow::get()->handle(), false, farPlane, nearPlane));
  EXPECT_EQ(liveLayerObjects(), failing.live);
  context.shutdown();
  EXPECT_EQ(liveObjects(), 0);
  context.shutdown();
  EXPECT_EQ(liveObjects(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachStep, FailingStepTest, ::testing::ValuesIn(failingSteps),
                         [](const ::testing::TestParamInfo<FailingStep>& failing) {
                           return "Step" + std::to_string(failing.param.step);
                         });

TEST_F(Direct3DContextTest, ShutdownLeavesFullScreenBeforeReleasing) {
  failCall("ID3D10Device::CreateRenderTargetView", 1, E_OUTOFMEMORY);
  EXPECT_FALSE(initialize(true, true));
  context_.shutdown();
  EXPECT_EQ(callCount("IDXGISwapChain::SetFullscreenState"), 1);
  EXPECT_EQ(liveObjects(), 0);
}

TEST_F(Direct3DContextTest, InitializedContextHoldsItsEightObjectsAndClearsToTheColour) {
  ASSERT_TRUE(initialize());
  EXPECT_EQ(liveLayerObjects(), with(afterRasterizer, "ID3D10DepthStencilState"));
  platform::testing::captureFrames(true);
  context_.beginFrame(0.0f, 0.0f, 1.0f, 1.0f);
  context_.presentFrame();
  platform::testing::Frame frame;
  ASSERT_TRUE(platform::testing::lastPresentedFrame(frame));
  EXPECT_EQ(frame.pixel(0, 0), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
  EXPECT_EQ(frame.pixel(width - 1, height - 1), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
}

TEST_F(Direct3DContextTest, LastModeOfTheScreenSizeSetsTheRefreshRate) {
  platform::testing::setDisplayModes({
      {640, 480, {85, 1}, DXGI_FORMAT_UNKNOWN, DXGI_MODE_SCANLINE_ORDER_PROGRESSIVE, DXGI_MODE_SCALING_UNSPECIFIED},
      {800, 600, {60, 1}, DXGI_FORMAT_UNKNOWN, DXGI_MODE_SCANLINE_ORDER_PROGRESSIVE, DXGI_MODE_SCALING_UNSPECIFIED},
      {800, 600, {75, 1}, DXGI_FORMAT_UNKNOWN, DXGI_MODE_SCANLINE_ORDER_PROGRESSIVE, DXGI_MODE_SCALING_UNSPECIFIED},
      {800, 600, {59940, 1000}, DXGI_FORMAT_UNKNOWN, DXGI_MODE_SCANLINE_ORDER_UPPER_FIELD_FIRST,
       DXGI_MODE_SCALING_UNSPECIFIED},
      {800, 601, {50, 1}, DXGI_FORMAT_UNKNOWN, DXGI_MODE_SCANLINE_ORDER_PROGRESSIVE, DXGI_MODE_SCALING_UNSPECIFIED},
  });
  ASSERT_TRUE(initialize(true));
  const DXGI_RATIONAL rate = platform::testing::lastSwapChainDesc().BufferDesc.RefreshRate;
  EXPECT_EQ(rate.Numerator, 59940u);
  EXPECT_EQ(rate.Denominator, 1000u);
  context_.presentFrame();
  EXPECT_EQ(platform::testing::lastSyncInterval(), 1u);
}

TEST_F(Direct3DContextTest, WithoutVsyncRequestsAnyRateAndPresentsAtOnce) {
  platform::testing::setDisplayModes(
      {{800, 600, {75, 1}, DXGI_FORMAT_UNKNOWN, DXGI_MODE_SCANLINE_ORDER_PROGRESSIVE, DXGI_MODE_SCALING_UNSPECIFIED}});
  ASSERT_TRUE(initialize(false));
  const DXGI_RATIONAL rate = platform::testing::lastSwapChainDesc().BufferDesc.RefreshRate;
  EXPECT_EQ(rate.Numerator, 0u);
  EXPECT_EQ(rate.Denominator, 1u);
  EXPECT_TRUE(platform::testing::lastSwapChainDesc().Windowed);
  context_.presentFrame();
  EXPECT_EQ(platform::testing::lastSyncInterval(), 0u);
}

struct VideoMemoryCase {
  const char* name;
  SIZE_T bytes;
  int megabytes;
};

using VideoMemory = SuiteWindowTable<GraphicsTest, VideoMemoryCase, width, height>;

TEST_P(VideoMemory, IsRecordedInWholeMegabytes) {
  const VideoMemoryCase& memory = GetParam();
  platform::testing::setDedicatedVideoMemory(memory.bytes);
  Direct3DContext context;
  ASSERT_TRUE(context.initialize(width, height, true, SuiteWindow::get()->handle(), false, farPlane, nearPlane));
  char name[128];
  int megabytes = -1;
  context.videoCardInfo(name, megabytes);
  EXPECT_EQ(megabytes, memory.megabytes);
  context.shutdown();
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, VideoMemory,
    ::testing::Values(VideoMemoryCase{"None", 0, 0}, VideoMemoryCase{"ByteShortOfAMegabyte", 1024 * 1024 - 1, 0},
                      VideoMemoryCase{"ByteShortOf512Megabytes", 512u * 1024 * 1024 - 1, 511},
                      VideoMemoryCase{"Exactly512Megabytes", 512u * 1024 * 1024, 512}),
    tavrin::test::caseName<VideoMemoryCase>);

TEST_F(Direct3DContextTest, DescriptionMustFitIn127Bytes) {
  const std::vector<WCHAR> fits(127, L'x');
  platform::testing::setAdapterDescription(fits);
  ASSERT_TRUE(initialize());
  char name[128];
  int megabytes = 0;
  context_.videoCardInfo(name, megabytes);
  EXPECT_EQ(std::string(name), std::string(127, 'x'));
  context_.shutdown();

  platform::testing::setAdapterDescription(std::vector<WCHAR>(128, L'x'));
  EXPECT_FALSE(initialize());
}

TEST_F(Direct3DContextTest, DescriptionIsTheDriversRenderer) {
  ASSERT_TRUE(initialize());
  char name[128];
  int megabytes = -1;
  context_.videoCardInfo(name, megabytes);
  EXPECT_GT(std::string(name).size(), 0u);
  EXPECT_GE(megabytes, 0);
}

TEST_F(Direct3DContextTest, WorldIsTheIdentityAndOrthoMapsTheScreenRectangle) {
  ASSERT_TRUE(initialize());
  Matrix4x4 world;
  context_.copyWorldMatrix(world);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) EXPECT_EQ(world.m[row][column], row == column ? 1.0f : 0.0f);
  }
  Matrix4x4 ortho;
  context_.copyOrthoMatrix(ortho);
  const struct {
    float x, y, z;
  } points[] = {{400.0f, 300.0f, nearPlane}, {-400.0f, -300.0f, farPlane}, {100.0f, -50.0f, 500.0f}};
  for (const auto& point : points) {
    float out[4];
    for (int column = 0; column < 4; ++column) {
      out[column] = point.x * ortho.m[0][column] + point.y * ortho.m[1][column] + point.z * ortho.m[2][column] +
                    ortho.m[3][column];
    }
    EXPECT_FLOAT_EQ(out[0], 2.0f * point.x / width);
    EXPECT_FLOAT_EQ(out[1], 2.0f * point.y / height);
    EXPECT_NEAR(out[2], (point.z - nearPlane) / (farPlane - nearPlane), 1e-6f);
    EXPECT_FLOAT_EQ(out[3], 1.0f);
  }
  Matrix4x4 projection;
  context_.copyProjectionMatrix(projection);
  EXPECT_FLOAT_EQ(projection.m[2][3], 1.0f);
  EXPECT_FLOAT_EQ(projection.m[0][0] * width / height, projection.m[1][1]);
}

TEST_F(Direct3DContextTest, DepthTestSwitchesBetweenItsTwoStates) {
  ASSERT_TRUE(initialize());
  ID3D10DepthStencilState* bound = nullptr;
  UINT reference = 0;
  context_.disableDepthTest();
  context_.device()->OMGetDepthStencilState(&bound, &reference);
  ASSERT_NE(bound, nullptr);
  D3D10_DEPTH_STENCIL_DESC desc;
  bound->GetDesc(&desc);
  bound->Release();
  EXPECT_FALSE(desc.DepthEnable);
  EXPECT_EQ(reference, 1u);
  context_.enableDepthTest();
  context_.device()->OMGetDepthStencilState(&bound, &reference);
  bound->GetDesc(&desc);
  bound->Release();
  EXPECT_TRUE(desc.DepthEnable);
  EXPECT_EQ(desc.FrontFace.StencilDepthFailOp, D3D10_STENCIL_OP_INCR);
  EXPECT_EQ(desc.BackFace.StencilDepthFailOp, D3D10_STENCIL_OP_DECR);
}

}  // namespace
}  // namespace graphics_test
