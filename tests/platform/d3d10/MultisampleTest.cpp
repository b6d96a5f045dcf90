// Multisampled textures: draws average their edges from the samples they cover, clears and
// depth tests reach every sample, shaders load single samples, and resolves, copies, views and
// the sample counts the device answers follow Direct3D 10's rules. Pixels are read from
// single-sampled textures the multisampled ones were resolved into.
#include <d3dx10.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CaseName.h"
#include "GraphicsFixture.h"

namespace graphics_test {
namespace {

using platform::testing::Frame;
using Pixel = std::array<std::uint8_t, 4>;
using Bytes = std::vector<std::uint8_t>;

constexpr UINT size = 16;
constexpr UINT samples = 4;
const Pixel red{255, 0, 0, 255};
const Pixel black{0, 0, 0, 255};
const Pixel green{0, 255, 0, 255};

const char* const effectSource = R"(
cbuffer Paint { float4 colour; int sampleIndex; };
Texture2DMS<float4, 4> drawn;
float4 Place(float3 position : POSITION) : SV_Position { return float4(position, 1); }
float4 Flat(float4 position : SV_Position) : SV_Target { return colour; }
float4 Fetch(float4 position : SV_Position) : SV_Target { return drawn.Load(int2(position.xy), sampleIndex); }
technique10 Draw {
  pass P { SetVertexShader(CompileShader(vs_4_0, Place())); SetGeometryShader(NULL);
           SetPixelShader(CompileShader(ps_4_0, Flat())); }
}
technique10 Read {
  pass P { SetVertexShader(CompileShader(vs_4_0, Place())); SetGeometryShader(NULL);
           SetPixelShader(CompileShader(ps_4_0, Fetch())); }
}
)";

D3D10_TEXTURE2D_DESC describe(UINT count, DXGI_FORMAT format, UINT bind, UINT slices = 1) {
  return D3D10_TEXTURE2D_DESC{size, size, 1, slices, format, {count, 0}, D3D10_USAGE_DEFAULT, bind, 0, 0};
}

// The lower-left half of the target below its diagonal from the top-left corner to the
// bottom-right one, which splits the pixels on it.
const std::vector<float> lowerLeft = {-1, 1, 0.5f, 1, -1, 0.5f, -1, -1, 0.5f};
std::vector<float> rectangle(float left, float right, float z) {
  return {left, 1, z, right, 1, z, right, -1, z, left, 1, z, right, -1, z, left, -1, z};
}

class MultisampleTest : public KeptObjectsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
    ASSERT_NO_FATAL_FAILURE(prepareDraws());
  }

  // The effect, input layout, vertex buffer and viewport the tests draw with.
  void prepareDraws() {
    ID3D10Blob* errors = nullptr;
    const HRESULT made = D3DX10CreateEffectFromMemory(effectSource, std::strlen(effectSource), "multisample.fx",
                                                      nullptr, nullptr, "fx_4_0", 0, 0, device_, nullptr, nullptr,
                                                      &effect_, &errors, nullptr);
    keep(errors);
    ASSERT_EQ(made, S_OK) << (errors != nullptr ? static_cast<const char*>(errors->GetBufferPointer()) : "");
    keep(effect_);
    D3D10_PASS_DESC pass{};
    ASSERT_EQ(effect_->GetTechniqueByName("Draw")->GetPassByIndex(0)->GetDesc(&pass), S_OK);
    const D3D10_INPUT_ELEMENT_DESC element{"POSITION", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, 0,
                                           D3D10_INPUT_PER_VERTEX_DATA, 0};
    ASSERT_EQ(device_->CreateInputLayout(&element, 1, pass.pIAInputSignature, pass.IAInputSignatureSize, &layout_),
              S_OK);
    keep(layout_);
    const D3D10_BUFFER_DESC vertices{sizeof(float) * 18, D3D10_USAGE_DYNAMIC, D3D10_BIND_VERTEX_BUFFER,
                                     D3D10_CPU_ACCESS_WRITE, 0};
    ASSERT_EQ(device_->CreateBuffer(&vertices, nullptr, &vertices_), S_OK);
    keep(vertices_);
    const D3D10_VIEWPORT viewport{0, 0, size, size, 0.0f, 1.0f};
    device_->RSSetViewports(1, &viewport);
  }

  ID3D10Texture2D* texture(const D3D10_TEXTURE2D_DESC& desc) {
    ID3D10Texture2D* made = nullptr;
    EXPECT_EQ(device_->CreateTexture2D(&desc, nullptr, &made), S_OK);
    return keep(made);
  }
  ID3D10RenderTargetView* targetView(ID3D10Texture2D* texture, const D3D10_RENDER_TARGET_VIEW_DESC* desc = nullptr) {
    ID3D10RenderTargetView* view = nullptr;
    EXPECT_EQ(device_->CreateRenderTargetView(texture, desc, &view), S_OK);
    return keep(view);
  }
  ID3D10RasterizerState* rasterizer(BOOL multisample) {
    const D3D10_RASTERIZER_DESC desc{D3D10_FILL_SOLID, D3D10_CULL_NONE, FALSE, 0, 0, 0, TRUE, FALSE, multisample,
                                     FALSE};
    ID3D10RasterizerState* state = nullptr;
    EXPECT_EQ(device_->CreateRasterizerState(&desc, &state), S_OK);
    return keep(state);
  }

  // Draws `positions` (x, y, z triples) with `technique` in `colour`.
  void draw(const std::vector<float>& positions, const char* technique, const float colour[4], int sampleIndex = 0) {
    void* data = nullptr;
    ASSERT_EQ(vertices_->Map(D3D10_MAP_WRITE_DISCARD, 0, &data), S_OK);
    std::memcpy(data, positions.data(), positions.size() * sizeof(float));
    vertices_->Unmap();
    const UINT stride = 12, offset = 0;
    device_->IASetVertexBuffers(0, 1, &vertices_, &stride, &offset);
    device_->IASetInputLayout(layout_);
    device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    effect_->GetVariableByName("colour")->AsVector()->SetFloatVector(const_cast<float*>(colour));
    effect_->GetVariableByName("sampleIndex")->AsScalar()->SetInt(sampleIndex);
    ASSERT_EQ(effect_->GetTechniqueByName(technique)->GetPassByIndex(0)->Apply(0), S_OK);
    device_->Draw(static_cast<UINT>(positions.size() / 3), 0);
  }

  // Subresource `subresource` of a multisampled texture resolved into a new RGBA8 texture.
  Frame resolved(ID3D10Texture2D* multisampled, UINT subresource = 0) {
    D3D10_TEXTURE2D_DESC desc{};
    multisampled->GetDesc(&desc);
    ID3D10Texture2D* single = texture(describe(1, desc.Format, D3D10_BIND_SHADER_RESOURCE));
    Frame frame;
    if (single == nullptr) return frame;
    device_->ResolveSubresource(single, 0, multisampled, subresource, desc.Format);
    EXPECT_TRUE(platform::testing::readTexture(single, 0, frame));
    return frame;
  }

  ID3D10Effect* effect_ = nullptr;
  ID3D10InputLayout* layout_ = nullptr;
  ID3D10Buffer* vertices_ = nullptr;
};

// Below the diagonal (y > x) the triangle, above it (y < x) the clear colour, on it both.
enum class Side { Inside, Outside, Edge };
Side sideOf(int x, int y) { return y > x ? Side::Inside : y < x ? Side::Outside : Side::Edge; }

// The red lowerLeft triangle over black, top row first: its edge averaged from the samples it
// covers, or each edge pixel wholly one or the other without multisampling.
void expectTriangle(const Frame& frame, bool multisampled) {
  ASSERT_EQ(frame.width, int(size));
  ASSERT_EQ(frame.height, int(size));
  for (int y = 0; y < int(size); ++y) {
    for (int x = 0; x < int(size); ++x) {
      const Pixel pixel = frame.pixel(x, y);
      SCOPED_TRACE("pixel " + std::to_string(x) + ", " + std::to_string(y));
      if (sideOf(x, y) == Side::Inside) {
        EXPECT_EQ(pixel, red);
      }
      if (sideOf(x, y) == Side::Outside) {
        EXPECT_EQ(pixel, black);
      }
      if (sideOf(x, y) != Side::Edge) continue;
      if (multisampled) {
        EXPECT_GT(pixel[0], 0);
        EXPECT_LT(pixel[0], 255);
      } else {
        EXPECT_TRUE(pixel == red || pixel == black);
      }
      EXPECT_EQ(pixel[1], 0);
      EXPECT_EQ(pixel[3], 255);
    }
  }
}

struct EdgeCase {
  const char* name;
  BOOL multisample;
};

class MultisampledEdges : public MultisampleTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(MultisampledEdges, TriangleEdgesAverageTheSamplesTheyCoverWhenMultisamplingIsOn) {
  const EdgeCase& test = GetParam();
  ID3D10Texture2D* colour = texture(describe(samples, DXGI_FORMAT_R8G8B8A8_UNORM, D3D10_BIND_RENDER_TARGET));
  ASSERT_NE(colour, nullptr);
  ID3D10RenderTargetView* view = targetView(colour);
  const float clearColour[4] = {0, 0, 0, 1};
  device_->ClearRenderTargetView(view, clearColour);
  device_->OMSetRenderTargets(1, &view, nullptr);
  device_->RSSetState(rasterizer(test.multisample));
  const float triangle[4] = {1, 0, 0, 1};
  draw(lowerLeft, "Draw", triangle);
  expectTriangle(resolved(colour), test.multisample);
}

INSTANTIATE_TEST_SUITE_P(Modes, MultisampledEdges,
                         ::testing::Values(EdgeCase{"multisampling on", TRUE}, EdgeCase{"multisampling off", FALSE}),
                         tavrin::test::caseName<EdgeCase>);

// Draws on a window of the layer, through a swap chain its test makes.
class WindowDrawTest : public MultisampleTest {
 protected:
  void SetUp() override { GraphicsTest::SetUp(); }

  // A swap chain of `count` samples a pixel, and a depth buffer beside it.
  void createOnWindow(UINT count) {
    window_ = std::make_unique<TestWindow>(int(size), int(size));
    DXGI_SWAP_CHAIN_DESC desc = swapChainDesc(window_->handle(), size, size, TRUE);
    desc.SampleDesc = {count, 0};
    ASSERT_EQ(D3D10CreateDeviceAndSwapChain(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &desc,
                                            &swapChain_, &device_),
              S_OK);
    keep(swapChain_);
    ASSERT_NO_FATAL_FAILURE(prepareDraws());
    ASSERT_EQ(swapChain_->GetBuffer(0, IID_ID3D10Texture2D, reinterpret_cast<void**>(&backBuffer_)), S_OK);
    keep(backBuffer_);
    backBufferView_ = targetView(backBuffer_);
    ID3D10Texture2D* depth = texture(describe(count, DXGI_FORMAT_D24_UNORM_S8_UINT, D3D10_BIND_DEPTH_STENCIL));
    ASSERT_NE(depth, nullptr);
    ASSERT_EQ(device_->CreateDepthStencilView(depth, nullptr, &depthView_), S_OK);
    keep(depthView_);
  }

  std::unique_ptr<TestWindow> window_;
  IDXGISwapChain* swapChain_ = nullptr;
  ID3D10Texture2D* backBuffer_ = nullptr;
  ID3D10RenderTargetView* backBufferView_ = nullptr;
  ID3D10DepthStencilView* depthView_ = nullptr;
};

class MultisampledSwapChainTest : public WindowDrawTest {
 protected:
  void SetUp() override {
    WindowDrawTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(createOnWindow(samples));
  }
};

// Its back buffer says it is multisampled; draws into it, beside a multisampled depth buffer,
// average their edges; ResolveSubresource gives them upright, and a present shows them.
TEST_F(MultisampledSwapChainTest, TheBackBufferIsDrawnMultisampledAndResolvedOntoTheWindow) {
  D3D10_TEXTURE2D_DESC desc{};
  backBuffer_->GetDesc(&desc);
  EXPECT_EQ(desc.SampleDesc.Count, samples);
  device_->OMSetRenderTargets(1, &backBufferView_, depthView_);
  device_->RSSetState(rasterizer(TRUE));
  auto drawTriangle = [&] {
    const float clearColour[4] = {0, 0, 0, 1};
    device_->ClearRenderTargetView(backBufferView_, clearColour);
    device_->ClearDepthStencilView(depthView_, D3D10_CLEAR_DEPTH, 1.0f, 0);
    const float triangle[4] = {1, 0, 0, 1};
    draw(lowerLeft, "Draw", triangle);
  };

  drawTriangle();
  ASSERT_EQ(swapChain_->Present(0, 0), S_OK);
  pumpEvents();
  Screen screen;
  ASSERT_TRUE(screen.read());
  // The triangle's inside, every pixel below the diagonal; those on it are averaged.
  EXPECT_EQ(screen.count(255, 0, 0), long(size) * (size - 1) / 2) << "the window shows the resolved triangle";

  drawTriangle();
  expectTriangle(resolved(backBuffer_), true);
}

// The window's depth buffer stands for a depth texture bound beside the back buffer. Cleared
// while it stood apart, before it was bound there, the texture's clear still reaches the window:
// a draw behind the last frame's depth but in front of the cleared one shows.
class WindowDepthTest : public WindowDrawTest, public ::testing::WithParamInterface<UINT> {
 protected:
  void SetUp() override {
    WindowDrawTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(createOnWindow(GetParam()));
  }
};

TEST_P(WindowDepthTest, ADepthBufferClearedBeforeItIsBoundBesideTheBackBufferIsClearedThere) {
  const float clearColour[4] = {0, 0, 0, 1};
  const float nearer[4] = {0, 1, 0, 1};
  const float farther[4] = {1, 0, 0, 1};
  device_->OMSetRenderTargets(1, &backBufferView_, depthView_);
  device_->ClearRenderTargetView(backBufferView_, clearColour);
  device_->ClearDepthStencilView(depthView_, D3D10_CLEAR_DEPTH, 1.0f, 0);
  draw(rectangle(-1, 1, 0.5f), "Draw", nearer);
  ASSERT_EQ(swapChain_->Present(0, 0), S_OK);

  device_->OMSetRenderTargets(0, nullptr, nullptr);
  device_->ClearDepthStencilView(depthView_, D3D10_CLEAR_DEPTH, 1.0f, 0);
  device_->OMSetRenderTargets(1, &backBufferView_, depthView_);
  device_->ClearRenderTargetView(backBufferView_, clearColour);
  draw(rectangle(-1, 1, 0.75f), "Draw", farther);
  Frame frame;
  ASSERT_TRUE(platform::testing::readTexture(backBuffer_, 0, frame));
  EXPECT_EQ(frame.pixel(size / 2, size / 2), red);
}

INSTANTIATE_TEST_SUITE_P(SampleCounts, WindowDepthTest, ::testing::Values(1u, samples));

// A quality level the device does not have is refused.
TEST_F(MultisampledSwapChainTest, QualityLevelsBeyondTheDevicesAreRefused) {
  UINT levels = 0;
  ASSERT_EQ(device_->CheckMultisampleQualityLevels(DXGI_FORMAT_R8G8B8A8_UNORM, samples, &levels), S_OK);
  TestWindow other{int(size), int(size)};
  DXGI_SWAP_CHAIN_DESC desc = swapChainDesc(other.handle(), size, size, TRUE);
  desc.SampleDesc = {samples, levels};
  IDXGISwapChain* refused = reinterpret_cast<IDXGISwapChain*>(1);
  ID3D10Device* device = reinterpret_cast<ID3D10Device*>(1);
  EXPECT_EQ(D3D10CreateDeviceAndSwapChain(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &desc,
                                          &refused, &device),
            E_INVALIDARG);
  EXPECT_EQ(refused, nullptr);
  EXPECT_EQ(device, nullptr);
}

struct MaskCase {
  UINT mask;
  int samplesWritten;
};

class SampleMask : public MultisampleTest, public ::testing::WithParamInterface<MaskCase> {};

// A draw writes only the samples its blend state's sample mask names; the resolve averages them.
TEST_P(SampleMask, ChoosesTheSamplesADrawWrites) {
  const MaskCase& test = GetParam();
  ID3D10Texture2D* colour = texture(describe(samples, DXGI_FORMAT_R8G8B8A8_UNORM, D3D10_BIND_RENDER_TARGET));
  ASSERT_NE(colour, nullptr);
  ID3D10RenderTargetView* view = targetView(colour);
  const float clearColour[4] = {0, 0, 0, 1};
  device_->ClearRenderTargetView(view, clearColour);
  device_->OMSetRenderTargets(1, &view, nullptr);
  device_->RSSetState(rasterizer(TRUE));
  device_->OMSetBlendState(nullptr, nullptr, test.mask);
  const float white[4] = {1, 1, 1, 1};
  draw(rectangle(-1, 1, 0.5f), "Draw", white);
  const Frame frame = resolved(colour);
  ASSERT_EQ(frame.width, int(size));
  const int expected = 255 * test.samplesWritten / int(samples);
  for (int y = 0; y < int(size); ++y) {
    for (int x = 0; x < int(size); ++x) {
      const Pixel pixel = frame.pixel(x, y);
      EXPECT_NEAR(pixel[0], expected, 1) << "at " << x << ", " << y;
      EXPECT_EQ(pixel[3], 255);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Masks, SampleMask,
                         ::testing::Values(MaskCase{D3D10_DEFAULT_SAMPLE_MASK, 4}, MaskCase{0x0u, 0}, MaskCase{0x1u, 1},
                                           MaskCase{0x6u, 2}),
                         [](const ::testing::TestParamInfo<MaskCase>& mask) { return "Mask" + std::to_string(mask.param.mask); });

TEST_F(MultisampleTest, ClearsReachEverySampleOfTheirSliceAlone) {
  ID3D10Texture2D* array = texture(describe(samples, DXGI_FORMAT_R8G8B8A8_UNORM, D3D10_BIND_RENDER_TARGET, 2));
  ASSERT_NE(array, nullptr);
  D3D10_RENDER_TARGET_VIEW_DESC desc{DXGI_FORMAT_UNKNOWN, D3D10_RTV_DIMENSION_TEXTURE2DMSARRAY, {}};
  desc.Texture2DMSArray = {0, 1};
  ID3D10RenderTargetView* first = targetView(array, &desc);
  desc.Texture2DMSArray = {1, 1};
  ID3D10RenderTargetView* second = targetView(array, &desc);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  const float blue[4] = {0.2f, 0.4f, 0.6f, 1.0f};
  const float yellow[4] = {1.0f, 1.0f, 0.0f, 1.0f};
  device_->ClearRenderTargetView(first, blue);
  device_->ClearRenderTargetView(second, yellow);
  const Frame slice0 = resolved(array, 0);
  const Frame slice1 = resolved(array, 1);
  ASSERT_EQ(slice0.width, int(size));
  ASSERT_EQ(slice1.width, int(size));
  for (int y = 0; y < int(size); ++y) {
    for (int x = 0; x < int(size); ++x) {
      EXPECT_EQ(slice0.pixel(x, y), (Pixel{51, 102, 153, 255}));
      EXPECT_EQ(slice1.pixel(x, y), (Pixel{255, 255, 0, 255}));
    }
  }
}

TEST_F(MultisampleTest, ShadersLoadSingleSamples) {
  ID3D10Texture2D* colour =
      texture(describe(samples, DXGI_FORMAT_R8G8B8A8_UNORM, D3D10_BIND_RENDER_TARGET | D3D10_BIND_SHADER_RESOURCE));
  ID3D10Texture2D* single = texture(describe(1, DXGI_FORMAT_R8G8B8A8_UNORM, D3D10_BIND_RENDER_TARGET));
  ASSERT_NE(colour, nullptr);
  ASSERT_NE(single, nullptr);
  ID3D10RenderTargetView* drawn = targetView(colour);
  ID3D10RenderTargetView* read = targetView(single);
  ID3D10ShaderResourceView* samplesView = nullptr;
  ASSERT_EQ(device_->CreateShaderResourceView(colour, nullptr, &samplesView), S_OK);
  keep(samplesView);
  D3D10_SHADER_RESOURCE_VIEW_DESC described{};
  samplesView->GetDesc(&described);
  EXPECT_EQ(described.ViewDimension, D3D10_SRV_DIMENSION_TEXTURE2DMS);

  const float clearColour[4] = {0, 0, 0, 1};
  device_->ClearRenderTargetView(drawn, clearColour);
  device_->OMSetRenderTargets(1, &drawn, nullptr);
  device_->RSSetState(rasterizer(TRUE));
  const float triangle[4] = {1, 0, 0, 1};
  draw(lowerLeft, "Draw", triangle);

  // Each sample read on its own is the triangle's colour or the clear colour, never between; an
  // edge pixel has some of each.
  device_->OMSetRenderTargets(1, &read, nullptr);
  effect_->GetVariableByName("drawn")->AsShaderResource()->SetResource(samplesView);
  std::vector<int> covered(size * size, 0);
  for (int sample = 0; sample < int(samples); ++sample) {
    SCOPED_TRACE("sample " + std::to_string(sample));
    draw(rectangle(-1, 1, 0.5f), "Read", triangle, sample);
    Frame frame;
    ASSERT_TRUE(platform::testing::readTexture(single, 0, frame));
    for (int y = 0; y < int(size); ++y) {
      for (int x = 0; x < int(size); ++x) {
        const Pixel pixel = frame.pixel(x, y);
        EXPECT_TRUE(pixel == red || pixel == black) << "pixel " << x << ", " << y;
        if (pixel == red) ++covered[y * size + x];
      }
    }
  }
  for (int y = 0; y < int(size); ++y) {
    for (int x = 0; x < int(size); ++x) {
      const int count = covered[y * size + x];
      SCOPED_TRACE("pixel " + std::to_string(x) + ", " + std::to_string(y));
      if (sideOf(x, y) == Side::Inside) {
        EXPECT_EQ(count, int(samples));
      }
      if (sideOf(x, y) == Side::Outside) {
        EXPECT_EQ(count, 0);
      }
      if (sideOf(x, y) == Side::Edge) {
        EXPECT_GT(count, 0);
        EXPECT_LT(count, int(samples));
      }
    }
  }
}

TEST_F(MultisampleTest, DepthTestsRunAgainstAMultisampledDepthBuffer) {
  ID3D10Texture2D* colour = texture(describe(samples, DXGI_FORMAT_R8G8B8A8_UNORM, D3D10_BIND_RENDER_TARGET));
  ID3D10Texture2D* depth = texture(describe(samples, DXGI_FORMAT_D24_UNORM_S8_UINT, D3D10_BIND_DEPTH_STENCIL));
  ASSERT_NE(colour, nullptr);
  ASSERT_NE(depth, nullptr);
  ID3D10RenderTargetView* target = targetView(colour);
  const D3D10_DEPTH_STENCIL_VIEW_DESC desc{DXGI_FORMAT_UNKNOWN, D3D10_DSV_DIMENSION_TEXTURE2DMS, {}};
  ID3D10DepthStencilView* depthView = nullptr;
  ASSERT_EQ(device_->CreateDepthStencilView(depth, &desc, &depthView), S_OK);
  keep(depthView);
  const float clearColour[4] = {0, 0, 0, 1};
  device_->ClearRenderTargetView(target, clearColour);
  device_->ClearDepthStencilView(depthView, D3D10_CLEAR_DEPTH, 1.0f, 0);
  device_->OMSetRenderTargets(1, &target, depthView);
  device_->RSSetState(rasterizer(TRUE));
  const float near[4] = {0, 1, 0, 1};
  const float far[4] = {1, 0, 0, 1};
  draw(rectangle(-1, 0, 0.25f), "Draw", near);
  draw(rectangle(-1, 1, 0.75f), "Draw", far);
  const Frame frame = resolved(colour);
  ASSERT_EQ(frame.width, int(size));
  for (int y = 0; y < int(size); ++y) {
    for (int x = 0; x < int(size); ++x) EXPECT_EQ(frame.pixel(x, y), x < int(size) / 2 ? green : red);
  }
}

const DXGI_FORMAT multisampleFormats[] = {DXGI_FORMAT_R8G8B8A8_UNORM,     DXGI_FORMAT_R32G32B32A32_FLOAT,
                                          DXGI_FORMAT_R32_UINT,           DXGI_FORMAT_D24_UNORM_S8_UINT,
                                          DXGI_FORMAT_D32_FLOAT,          DXGI_FORMAT_BC1_UNORM};

class MultisampleQualityLevels : public MultisampleTest, public ::testing::WithParamInterface<DXGI_FORMAT> {};

TEST_P(MultisampleQualityLevels, AnswerWhatCreationAccepts) {
  const DXGI_FORMAT format = GetParam();
  for (UINT count : {1u, 2u, 4u, 8u, 16u}) {
    SCOPED_TRACE("format " + std::to_string(format) + ", " + std::to_string(count) + " samples");
    UINT levels = 99;
    ASSERT_EQ(device_->CheckMultisampleQualityLevels(format, count, &levels), S_OK);
    const bool depth = format == DXGI_FORMAT_D24_UNORM_S8_UINT || format == DXGI_FORMAT_D32_FLOAT;
    const UINT bind = format == DXGI_FORMAT_BC1_UNORM ? D3D10_BIND_SHADER_RESOURCE
                      : depth                         ? D3D10_BIND_DEPTH_STENCIL
                                                      : D3D10_BIND_RENDER_TARGET;
    if (count == 1) {
      EXPECT_EQ(levels, 1u);
    }
    if (format == DXGI_FORMAT_BC1_UNORM && count > 1) {
      EXPECT_EQ(levels, 0u);
    }
    D3D10_TEXTURE2D_DESC desc = describe(count, format, bind);
    ID3D10Texture2D* made = reinterpret_cast<ID3D10Texture2D*>(&desc);
    EXPECT_EQ(device_->CreateTexture2D(&desc, nullptr, &made), levels > 0 ? S_OK : E_INVALIDARG);
    if (levels == 0) {
      EXPECT_EQ(made, nullptr);
    }
    keep(made);
    // Quality levels run from 0 to one fewer than the answer.
    desc.SampleDesc.Quality = levels;
    made = reinterpret_cast<ID3D10Texture2D*>(&desc);
    EXPECT_EQ(device_->CreateTexture2D(&desc, nullptr, &made), E_INVALIDARG);
    EXPECT_EQ(made, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, MultisampleQualityLevels, ::testing::ValuesIn(multisampleFormats),
                         [](const ::testing::TestParamInfo<DXGI_FORMAT>& tested) {
                           return "Format" + std::to_string(tested.param);
                         });

TEST_F(MultisampleTest, QualityLevelsAreRememberedAndRefuseBadArguments) {
  UINT levels = 0;
  EXPECT_EQ(device_->CheckMultisampleQualityLevels(DXGI_FORMAT_R8G8B8A8_UNORM, samples, &levels), S_OK);
  EXPECT_EQ(levels, 1u) << "every other test here draws with 4 samples";
  // The answers are remembered: asking again costs the driver nothing.
  for (DXGI_FORMAT format : multisampleFormats) device_->CheckMultisampleQualityLevels(format, 4, &levels);
  const unsigned long before = platform::testing::glCalls();
  for (DXGI_FORMAT format : multisampleFormats) {
    EXPECT_EQ(device_->CheckMultisampleQualityLevels(format, 4, &levels), S_OK);
  }
  EXPECT_EQ(platform::testing::glCalls(), before);

  levels = 7;
  EXPECT_EQ(device_->CheckMultisampleQualityLevels(DXGI_FORMAT_R8G8B8A8_UNORM, 0, &levels), E_INVALIDARG);
  EXPECT_EQ(levels, 0u);
  EXPECT_EQ(device_->CheckMultisampleQualityLevels(DXGI_FORMAT_R8G8B8A8_UNORM, 33, &levels), E_INVALIDARG);
  EXPECT_EQ(device_->CheckMultisampleQualityLevels(DXGI_FORMAT_R8G8B8A8_UNORM, 4, nullptr), E_INVALIDARG);
  EXPECT_EQ(device_->CheckMultisampleQualityLevels(DXGI_FORMAT_R8G8_SNORM, 1, &levels), S_OK);
  EXPECT_EQ(levels, 0u) << "a format the layer does not hold";
}

struct Support {
  DXGI_FORMAT format;
  UINT expected;
};

constexpr UINT allMultisampleSupport = D3D10_FORMAT_SUPPORT_MULTISAMPLE_RENDERTARGET |
                                       D3D10_FORMAT_SUPPORT_MULTISAMPLE_RESOLVE | D3D10_FORMAT_SUPPORT_MULTISAMPLE_LOAD;
const Support multisampleSupports[] = {
    {DXGI_FORMAT_R8G8B8A8_UNORM, allMultisampleSupport},
    {DXGI_FORMAT_R32_UINT, D3D10_FORMAT_SUPPORT_MULTISAMPLE_RENDERTARGET | D3D10_FORMAT_SUPPORT_MULTISAMPLE_LOAD},
    {DXGI_FORMAT_D24_UNORM_S8_UINT, D3D10_FORMAT_SUPPORT_MULTISAMPLE_RENDERTARGET},
    {DXGI_FORMAT_BC1_UNORM, 0},
};

class MultisampleFormatSupport : public MultisampleTest, public ::testing::WithParamInterface<Support> {};

TEST_P(MultisampleFormatSupport, IsReportedAsTheFormatAllows) {
  const Support& support = GetParam();
  UINT bits = 0;
  EXPECT_EQ(device_->CheckFormatSupport(support.format, &bits), S_OK);
  EXPECT_EQ(bits & allMultisampleSupport, support.expected) << "format " << support.format;
}

INSTANTIATE_TEST_SUITE_P(Formats, MultisampleFormatSupport, ::testing::ValuesIn(multisampleSupports),
                         [](const ::testing::TestParamInfo<Support>& tested) {
                           return "Format" + std::to_string(tested.param.format);
                         });

struct RefusedTextureCase {
  const char* name;
  std::function<void(D3D10_TEXTURE2D_DESC&)> change;
  bool withData;
};

const RefusedTextureCase refusedTextureCases[] = {
    {"two levels", [](D3D10_TEXTURE2D_DESC& d) { d.MipLevels = 2; }, false},
    {"a full chain", [](D3D10_TEXTURE2D_DESC& d) { d.MipLevels = 0; }, false},
    {"dynamic", [](D3D10_TEXTURE2D_DESC& d) { d.Usage = D3D10_USAGE_DYNAMIC; d.BindFlags = D3D10_BIND_SHADER_RESOURCE; d.CPUAccessFlags = D3D10_CPU_ACCESS_WRITE; }, false},
    {"staging", [](D3D10_TEXTURE2D_DESC& d) { d.Usage = D3D10_USAGE_STAGING; d.BindFlags = 0; d.CPUAccessFlags = D3D10_CPU_ACCESS_READ; }, false},
    {"immutable", [](D3D10_TEXTURE2D_DESC& d) { d.Usage = D3D10_USAGE_IMMUTABLE; d.BindFlags = D3D10_BIND_SHADER_RESOURCE; }, true},
    {"initial data", [](D3D10_TEXTURE2D_DESC&) {}, true},
    {"generated mips", [](D3D10_TEXTURE2D_DESC& d) { d.BindFlags |= D3D10_BIND_SHADER_RESOURCE; d.MiscFlags = D3D10_RESOURCE_MISC_GENERATE_MIPS; }, false},
    {"cube", [](D3D10_TEXTURE2D_DESC& d) { d.ArraySize = 6; d.MiscFlags = D3D10_RESOURCE_MISC_TEXTURECUBE; }, false},
    {"only sampled", [](D3D10_TEXTURE2D_DESC& d) { d.BindFlags = D3D10_BIND_SHADER_RESOURCE; }, false},
    {"64 samples", [](D3D10_TEXTURE2D_DESC& d) { d.SampleDesc.Count = 64; }, false},
};

class RefusedMultisampledTexture : public MultisampleTest, public ::testing::WithParamInterface<RefusedTextureCase> {};

TEST_P(RefusedMultisampledTexture, IsOnlyDrawnResolvedCopiedAndLoaded) {
  const D3D10_TEXTURE2D_DESC good = describe(samples, DXGI_FORMAT_R8G8B8A8_UNORM, D3D10_BIND_RENDER_TARGET);
  const std::uint8_t texels[size * size * 4] = {};
  const D3D10_SUBRESOURCE_DATA data{texels, size * 4, 0};
  const RefusedTextureCase& test = GetParam();
  D3D10_TEXTURE2D_DESC desc = good;
  test.change(desc);
  ID3D10Texture2D* made = reinterpret_cast<ID3D10Texture2D*>(&desc);
  EXPECT_EQ(device_->CreateTexture2D(&desc, test.withData ? &data : nullptr, &made), E_INVALIDARG);
  EXPECT_EQ(made, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Descriptions, RefusedMultisampledTexture, ::testing::ValuesIn(refusedTextureCases),
                         tavrin::test::caseName<RefusedTextureCase>);

TEST_F(MultisampleTest, MultisampledTexturesCannotBeMapped) {
  ID3D10Texture2D* colour = texture(describe(samples, DXGI_FORMAT_R8G8B8A8_UNORM, D3D10_BIND_RENDER_TARGET));
  ASSERT_NE(colour, nullptr);
  D3D10_MAPPED_TEXTURE2D mapped{static_cast<void*>(this), 1};
  EXPECT_EQ(colour->Map(0, D3D10_MAP_READ, 0, &mapped), E_INVALIDARG);
  EXPECT_EQ(mapped.pData, nullptr);
}

class MultisampledViewTextures : public MultisampleTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MultisampleTest::SetUp());
    const UINT both = D3D10_BIND_RENDER_TARGET | D3D10_BIND_SHADER_RESOURCE;
    multisampled_ = texture(describe(samples, DXGI_FORMAT_R8G8B8A8_UNORM, both));
    array_ = texture(describe(samples, DXGI_FORMAT_R8G8B8A8_UNORM, both, 3));
    single_ = texture(describe(1, DXGI_FORMAT_R8G8B8A8_UNORM, both));
    depth_ = texture(describe(samples, DXGI_FORMAT_D32_FLOAT, D3D10_BIND_DEPTH_STENCIL));
    singleDepth_ = texture(describe(1, DXGI_FORMAT_D32_FLOAT, D3D10_BIND_DEPTH_STENCIL));
    ASSERT_TRUE(multisampled_ && array_ && single_ && depth_ && singleDepth_);
  }

 public:
  ID3D10Texture2D* multisampled_ = nullptr;
  ID3D10Texture2D* array_ = nullptr;
  ID3D10Texture2D* single_ = nullptr;
  ID3D10Texture2D* depth_ = nullptr;
  ID3D10Texture2D* singleDepth_ = nullptr;
};

struct MultisampledTargetCase {
  const char* name;
  ID3D10Texture2D* MultisampledViewTextures::*texture;
  D3D10_RTV_DIMENSION dimension;
  UINT first, count;
  HRESULT expected;
};

const MultisampledTargetCase multisampledTargets[] = {
    {"multisampled", &MultisampledViewTextures::multisampled_, D3D10_RTV_DIMENSION_TEXTURE2DMS, 0, 0, S_OK},
    {"a slice of an array", &MultisampledViewTextures::array_, D3D10_RTV_DIMENSION_TEXTURE2DMSARRAY, 2, 1, S_OK},
    {"a slice past the end", &MultisampledViewTextures::array_, D3D10_RTV_DIMENSION_TEXTURE2DMSARRAY, 3, 1, E_INVALIDARG},
    {"several slices", &MultisampledViewTextures::array_, D3D10_RTV_DIMENSION_TEXTURE2DMSARRAY, 0, 2, E_NOTIMPL},
    {"a plain array of all", &MultisampledViewTextures::array_, D3D10_RTV_DIMENSION_TEXTURE2DMS, 0, 0, E_INVALIDARG},
    {"single-sampled view of samples", &MultisampledViewTextures::multisampled_, D3D10_RTV_DIMENSION_TEXTURE2D, 0, 0, E_INVALIDARG},
    {"multisampled view of one sample", &MultisampledViewTextures::single_, D3D10_RTV_DIMENSION_TEXTURE2DMS, 0, 0, E_INVALIDARG},
};

class MultisampledTargetViews : public MultisampledViewTextures, public ::testing::WithParamInterface<MultisampledTargetCase> {};

TEST_P(MultisampledTargetViews, FollowTheSampleCount) {
  const MultisampledTargetCase& test = GetParam();
  D3D10_RENDER_TARGET_VIEW_DESC desc{DXGI_FORMAT_UNKNOWN, test.dimension, {}};
  desc.Texture2DMSArray = {test.first, test.count};
  ID3D10RenderTargetView* view = reinterpret_cast<ID3D10RenderTargetView*>(&desc);
  EXPECT_EQ(device_->CreateRenderTargetView(this->*test.texture, &desc, &view), test.expected);
  if (FAILED(test.expected)) {
    EXPECT_EQ(view, nullptr);
  }
  keep(view);
}

INSTANTIATE_TEST_SUITE_P(Views, MultisampledTargetViews, ::testing::ValuesIn(multisampledTargets),
                         tavrin::test::caseName<MultisampledTargetCase>);

struct MultisampledResourceCase {
  const char* name;
  ID3D10Texture2D* MultisampledViewTextures::*texture;
  D3D10_SRV_DIMENSION dimension;
  UINT first, count;
  HRESULT expected;
};

const MultisampledResourceCase multisampledResources[] = {
    {"multisampled", &MultisampledViewTextures::multisampled_, D3D10_SRV_DIMENSION_TEXTURE2DMS, 0, 0, S_OK},
    {"the whole array", &MultisampledViewTextures::array_, D3D10_SRV_DIMENSION_TEXTURE2DMSARRAY, 0, 3, S_OK},
    {"slices past the end", &MultisampledViewTextures::array_, D3D10_SRV_DIMENSION_TEXTURE2DMSARRAY, 1, 3, E_INVALIDARG},
    {"part of the array", &MultisampledViewTextures::array_, D3D10_SRV_DIMENSION_TEXTURE2DMSARRAY, 1, 2, E_NOTIMPL},
    {"single-sampled view of samples", &MultisampledViewTextures::multisampled_, D3D10_SRV_DIMENSION_TEXTURE2D, 0, 1, E_INVALIDARG},
    {"multisampled view of one sample", &MultisampledViewTextures::single_, D3D10_SRV_DIMENSION_TEXTURE2DMS, 0, 0, E_INVALIDARG},
};

class MultisampledResourceViews : public MultisampledViewTextures, public ::testing::WithParamInterface<MultisampledResourceCase> {};

TEST_P(MultisampledResourceViews, FollowTheSampleCount) {
  const MultisampledResourceCase& test = GetParam();
  D3D10_SHADER_RESOURCE_VIEW_DESC desc{DXGI_FORMAT_UNKNOWN, test.dimension, {}};
  desc.Texture2DMSArray = {test.first, test.count};
  ID3D10ShaderResourceView* view = reinterpret_cast<ID3D10ShaderResourceView*>(&desc);
  EXPECT_EQ(device_->CreateShaderResourceView(this->*test.texture, &desc, &view), test.expected);
  if (FAILED(test.expected)) {
    EXPECT_EQ(view, nullptr);
  }
  keep(view);
}

INSTANTIATE_TEST_SUITE_P(Views, MultisampledResourceViews, ::testing::ValuesIn(multisampledResources),
                         tavrin::test::caseName<MultisampledResourceCase>);

struct MultisampledDepthCase {
  const char* name;
  ID3D10Texture2D* MultisampledViewTextures::*texture;
  D3D10_DSV_DIMENSION dimension;
  HRESULT expected;
};

const MultisampledDepthCase multisampledDepths[] = {
    {"multisampled", &MultisampledViewTextures::depth_, D3D10_DSV_DIMENSION_TEXTURE2DMS, S_OK},
    {"single-sampled view of samples", &MultisampledViewTextures::depth_, D3D10_DSV_DIMENSION_TEXTURE2D, E_INVALIDARG},
    {"multisampled view of one sample", &MultisampledViewTextures::singleDepth_, D3D10_DSV_DIMENSION_TEXTURE2DMS, E_INVALIDARG},
};

class MultisampledDepthViews : public MultisampledViewTextures, public ::testing::WithParamInterface<MultisampledDepthCase> {};

TEST_P(MultisampledDepthViews, FollowTheSampleCount) {
  const MultisampledDepthCase& test = GetParam();
  const D3D10_DEPTH_STENCIL_VIEW_DESC desc{DXGI_FORMAT_UNKNOWN, test.dimension, {}};
  ID3D10DepthStencilView* view = nullptr;
  EXPECT_EQ(device_->CreateDepthStencilView(this->*test.texture, &desc, &view), test.expected);
  keep(view);
}

INSTANTIATE_TEST_SUITE_P(Views, MultisampledDepthViews, ::testing::ValuesIn(multisampledDepths),
                         tavrin::test::caseName<MultisampledDepthCase>);

// What a refused resolve or copy is given: multisampled sources cleared green, another
// multisampled texture cleared blue, and a single-sampled destination of two levels, each in a
// pattern of its own.
class RefusedResolveTextures : public MultisampleTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MultisampleTest::SetUp());
    const UINT target = D3D10_BIND_RENDER_TARGET;
    source_ = texture(describe(samples, DXGI_FORMAT_R8G8B8A8_UNORM, target));
    srgbSource_ = texture(describe(samples, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, target));
    integers_ = texture(describe(samples, DXGI_FORMAT_R8G8B8A8_UINT, target));
    depth_ = texture(describe(samples, DXGI_FORMAT_D32_FLOAT, D3D10_BIND_DEPTH_STENCIL));
    otherMultisampled_ = texture(describe(samples, DXGI_FORMAT_R8G8B8A8_UNORM, target));
    single_ = texture(describe(1, DXGI_FORMAT_R8G8B8A8_UNORM, target));
    D3D10_TEXTURE2D_DESC smallDesc = describe(samples, DXGI_FORMAT_R8G8B8A8_UNORM, target);
    smallDesc.Width = size / 2;
    small_ = texture(smallDesc);
    ASSERT_TRUE(source_ && srgbSource_ && integers_ && depth_ && otherMultisampled_ && single_ && small_);
    const float green4[4] = {0, 1, 0, 1};
    for (ID3D10Texture2D* multisampled : {source_, srgbSource_, integers_, small_}) {
      device_->ClearRenderTargetView(targetView(multisampled), green4);
    }
    const float blue4[4] = {0, 0, 1, 1};
    device_->ClearRenderTargetView(targetView(otherMultisampled_), blue4);

    level0_.resize(size * size * 4);
    level1_.resize(size * size);
    for (std::size_t at = 0; at < level0_.size(); ++at) level0_[at] = static_cast<std::uint8_t>(at * 7 + 3);
    for (std::size_t at = 0; at < level1_.size(); ++at) level1_[at] = static_cast<std::uint8_t>(at * 5 + 1);
    const D3D10_SUBRESOURCE_DATA data[2] = {{level0_.data(), size * 4, 0}, {level1_.data(), size * 2, 0}};
    D3D10_TEXTURE2D_DESC destinationDesc = describe(1, DXGI_FORMAT_R8G8B8A8_UNORM, D3D10_BIND_SHADER_RESOURCE);
    destinationDesc.MipLevels = 2;
    ASSERT_EQ(device_->CreateTexture2D(&destinationDesc, data, &destination_), S_OK);
    keep(destination_);
  }

 public:
  ID3D10Texture2D* source_ = nullptr;
  ID3D10Texture2D* srgbSource_ = nullptr;
  ID3D10Texture2D* integers_ = nullptr;
  ID3D10Texture2D* depth_ = nullptr;
  ID3D10Texture2D* otherMultisampled_ = nullptr;
  ID3D10Texture2D* single_ = nullptr;
  ID3D10Texture2D* small_ = nullptr;
  ID3D10Texture2D* destination_ = nullptr;
  Bytes level0_, level1_;
};

using Given = const RefusedResolveTextures&;

struct RefusedResolveCase {
  const char* name;
  void (*call)(ID3D10Device* device, Given textures);
};

constexpr DXGI_FORMAT rgba = DXGI_FORMAT_R8G8B8A8_UNORM;

const RefusedResolveCase refusedResolves[] = {
    {"a single-sampled source",
     [](ID3D10Device* device, Given t) { device->ResolveSubresource(t.destination_, 0, t.single_, 0, rgba); }},
    {"a multisampled destination",
     [](ID3D10Device* device, Given t) { device->ResolveSubresource(t.otherMultisampled_, 0, t.source_, 0, rgba); }},
    {"a smaller source",
     [](ID3D10Device* device, Given t) { device->ResolveSubresource(t.destination_, 0, t.small_, 0, rgba); }},
    {"onto the smaller level",
     [](ID3D10Device* device, Given t) { device->ResolveSubresource(t.destination_, 1, t.source_, 0, rgba); }},
    {"another format's source",
     [](ID3D10Device* device, Given t) { device->ResolveSubresource(t.destination_, 0, t.srgbSource_, 0, rgba); }},
    {"a format neither has",
     [](ID3D10Device* device, Given t) {
       device->ResolveSubresource(t.destination_, 0, t.source_, 0, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB);
     }},
    {"integers",
     [](ID3D10Device* device, Given t) {
       device->ResolveSubresource(t.destination_, 0, t.integers_, 0, DXGI_FORMAT_R8G8B8A8_UINT);
     }},
    {"depth",
     [](ID3D10Device* device, Given t) {
       device->ResolveSubresource(t.destination_, 0, t.depth_, 0, DXGI_FORMAT_D32_FLOAT);
     }},
    {"a destination subresource past the end",
     [](ID3D10Device* device, Given t) { device->ResolveSubresource(t.destination_, 2, t.source_, 0, rgba); }},
    {"a source subresource past the end",
     [](ID3D10Device* device, Given t) { device->ResolveSubresource(t.destination_, 0, t.source_, 1, rgba); }},
    {"no source",
     [](ID3D10Device* device, Given t) { device->ResolveSubresource(t.destination_, 0, nullptr, 0, rgba); }},
    {"a copy of samples onto one",
     [](ID3D10Device* device, Given t) { device->CopyResource(t.destination_, t.source_); }},
    {"a region of samples onto one",
     [](ID3D10Device* device, Given t) {
       device->CopySubresourceRegion(t.destination_, 0, 0, 0, 0, t.source_, 0, nullptr);
     }},
};

class RefusedResolvesAndCopies : public RefusedResolveTextures,
                                 public ::testing::WithParamInterface<RefusedResolveCase> {};

TEST_P(RefusedResolvesAndCopies, LeaveTheirDestinationAsItWas) {
  GetParam().call(device_, *this);
  Frame frame;
  ASSERT_TRUE(platform::testing::readTexture(destination_, 0, frame));
  EXPECT_EQ(frame.rgba, level0_);
  ASSERT_TRUE(platform::testing::readTexture(destination_, 1, frame));
  EXPECT_EQ(frame.rgba, level1_);
  // The other multisampled texture, a destination refused, kept its own samples.
  const Frame kept = resolved(otherMultisampled_);
  ASSERT_EQ(kept.width, int(size));
  EXPECT_EQ(kept.pixel(3, 5), (Pixel{0, 0, 255, 255}));
}

INSTANTIATE_TEST_SUITE_P(Calls, RefusedResolvesAndCopies, ::testing::ValuesIn(refusedResolves),
                         tavrin::test::caseName<RefusedResolveCase>);

TEST_F(MultisampleTest, SamplesCopyWholeBetweenTexturesOfOneCount) {
  const UINT target = D3D10_BIND_RENDER_TARGET;
  ID3D10Texture2D* source = texture(describe(samples, DXGI_FORMAT_R8G8B8A8_UNORM, target, 2));
  ID3D10Texture2D* whole = texture(describe(samples, DXGI_FORMAT_R8G8B8A8_UNORM, target, 2));
  ID3D10Texture2D* region = texture(describe(samples, DXGI_FORMAT_R8G8B8A8_UNORM, target));
  ASSERT_TRUE(source && whole && region);
  D3D10_RENDER_TARGET_VIEW_DESC desc{DXGI_FORMAT_UNKNOWN, D3D10_RTV_DIMENSION_TEXTURE2DMSARRAY, {}};
  desc.Texture2DMSArray = {0, 1};
  ID3D10RenderTargetView* first = targetView(source, &desc);
  desc.Texture2DMSArray = {1, 1};
  ID3D10RenderTargetView* second = targetView(source, &desc);
  const float blue4[4] = {0, 0, 1, 1};
  const float green4[4] = {0, 1, 0, 1};
  device_->ClearRenderTargetView(first, green4);
  device_->ClearRenderTargetView(second, blue4);
  device_->OMSetRenderTargets(1, &first, nullptr);
  device_->RSSetState(rasterizer(TRUE));
  const float triangle[4] = {1, 0, 0, 1};
  draw(lowerLeft, "Draw", triangle);

  device_->CopyResource(whole, source);
  // Slice 1 of the array onto the single texture; a box or an offset is refused.
  device_->CopySubresourceRegion(region, 0, 0, 0, 0, source, 1, nullptr);
  const D3D10_BOX box{0, 0, 0, size / 2, size / 2, 1};
  device_->CopySubresourceRegion(region, 0, 0, 0, 0, source, 0, &box);
  device_->CopySubresourceRegion(region, 0, 4, 0, 0, source, 0, nullptr);

  const Frame original = resolved(source, 0);
  const Frame copied = resolved(whole, 0);
  EXPECT_EQ(copied.rgba, original.rgba);
  ASSERT_EQ(original.width, int(size));
  EXPECT_NE(original.pixel(5, 5), red) << "the edge the copy keeps";
  EXPECT_NE(original.pixel(5, 5), green);
  for (const Frame& slice : {resolved(whole, 1), resolved(region, 0)}) {
    ASSERT_EQ(slice.width, int(size));
    for (int y = 0; y < int(size); ++y) {
      for (int x = 0; x < int(size); ++x) EXPECT_EQ(slice.pixel(x, y), (Pixel{0, 0, 255, 255}));
    }
  }
}

}  // namespace
}  // namespace graphics_test
