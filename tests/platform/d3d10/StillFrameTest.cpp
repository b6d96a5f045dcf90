// Recorded work and still frames: a frame equal to the one on screen neither runs nor swaps,
// and the screen keeps its picture; any change to what the frame draws or reads, and anything
// that may spoil the window's pixels, makes the next frame run; reading results back runs the
// work recorded before it.
#include "AllocationCounter.h"
#include "GraphicsFixture.h"

#include <chrono>
#include <cstring>
#include <functional>

#include "common/ShaderBytecode.h"

namespace graphics_test {
namespace {

using platform::testing::Frame;
using Pixel = std::array<std::uint8_t, 4>;

constexpr int size = 64;

std::vector<std::uint8_t> positionShader() {
  platform::ShaderBytecode shader;
  shader.stage = platform::ShaderStage::Vertex;
  shader.glsl =
      "#version 330\nin vec2 in_POSITION0;\nout vec2 varying0;\n"
      "void main() { varying0 = in_POSITION0 * vec2(0.5, -0.5) + 0.5; gl_Position = vec4(in_POSITION0, 0.5, 1.0); }\n";
  shader.inputs = {{"POSITION", 0, platform::ShaderComponentType::Float32, 2, 0, "in_POSITION0"}};
  return platform::serializeShaderBytecode(shader);
}

// The constant colour times the texture's texel: both feed every pixel.
std::vector<std::uint8_t> tintedTextureShader() {
  platform::ShaderBytecode shader;
  shader.stage = platform::ShaderStage::Pixel;
  shader.glsl =
      "#version 330\nlayout(std140) uniform Tint { uvec4 tint[1]; };\nuniform sampler2D image;\nin vec2 varying0;\nout vec4 target;\n"
      "void main() { target = uintBitsToFloat(tint[0]) * texture(image, varying0); }\n";
  shader.constantBuffers = {{"Tint", 0, 1}};
  shader.samplers = {{"image", 0, 0}};
  return platform::serializeShaderBytecode(shader);
}

struct Point {
  float x, y;
};

// Two triangles covering clip space whole.
const Point wholeTarget[6] = {{-1, 1}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

const Pixel red{255, 0, 0, 255};
const Pixel black{0, 0, 0, 255};

// The program's kind of frame, issued whole every time: clear colour and depth, constants,
// one textured draw.
class StillFrameTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    window_ = std::make_unique<TestWindow>(size, size);
    ASSERT_NO_FATAL_FAILURE(createPresentingDevice(window_->handle(), size, size, swapChain_, device_, backBuffer_));
    ASSERT_EQ(device_->CreateRenderTargetView(backBuffer_, nullptr, &target_), S_OK);
    const D3D10_TEXTURE2D_DESC depthDesc{size, size, 1, 1, DXGI_FORMAT_D24_UNORM_S8_UINT, {1, 0},
                                         D3D10_USAGE_DEFAULT, D3D10_BIND_DEPTH_STENCIL, 0, 0};
    ASSERT_EQ(device_->CreateTexture2D(&depthDesc, nullptr, &depth_), S_OK);
    ASSERT_EQ(device_->CreateDepthStencilView(depth_, nullptr, &depthView_), S_OK);
    // Bound before any clear, as the program does: the depth buffer beside the back buffer is
    // the window's own.
    device_->OMSetRenderTargets(1, &target_, depthView_);

    const auto vs = positionShader();
    const auto ps = tintedTextureShader();
    ASSERT_EQ(device_->CreateVertexShader(vs.data(), vs.size(), &vertexShader_), S_OK);
    ASSERT_EQ(device_->CreatePixelShader(ps.data(), ps.size(), &pixelShader_), S_OK);
    const D3D10_INPUT_ELEMENT_DESC element{"POSITION", 0, DXGI_FORMAT_R32G32_FLOAT, 0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0};
    ASSERT_EQ(device_->CreateInputLayout(&element, 1, vs.data(), vs.size(), &layout_), S_OK);
    const D3D10_BUFFER_DESC vertices{sizeof wholeTarget, D3D10_USAGE_DYNAMIC, D3D10_BIND_VERTEX_BUFFER,
                                     D3D10_CPU_ACCESS_WRITE, 0};
    const D3D10_SUBRESOURCE_DATA vertexData{wholeTarget, 0, 0};
    ASSERT_EQ(device_->CreateBuffer(&vertices, &vertexData, &vertices_), S_OK);
    const D3D10_BUFFER_DESC constants{16, D3D10_USAGE_DEFAULT, D3D10_BIND_CONSTANT_BUFFER, 0, 0};
    ASSERT_EQ(device_->CreateBuffer(&constants, nullptr, &constants_), S_OK);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    const D3D10_TEXTURE2D_DESC imageDesc{1, 1, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                         D3D10_BIND_SHADER_RESOURCE, 0, 0};
    const D3D10_SUBRESOURCE_DATA imageData{white, 4, 0};
    ASSERT_EQ(device_->CreateTexture2D(&imageDesc, &imageData, &image_), S_OK);
    ASSERT_EQ(device_->CreateShaderResourceView(image_, nullptr, &imageView_), S_OK);
    viewport_ = D3D10_VIEWPORT{0, 0, size, size, 0.0f, 1.0f};
  }

  void TearDown() override {
    for (IUnknown* object : std::initializer_list<IUnknown*>{
             imageView_, image_, constants_, vertices_, layout_, pixelShader_, vertexShader_, depthView_, depth_,
             target_, backBuffer_, swapChain_, device_}) {
      if (object != nullptr) object->Release();
    }
    window_.reset();
    GraphicsTest::TearDown();
  }

  void recordFrame() {
    const FLOAT clearColour[4] = {0, 0, 0, 1};
    device_->ClearRenderTargetView(target_, clearColour);
    device_->ClearDepthStencilView(depthView_, D3D10_CLEAR_DEPTH, 1.0f, 0);
    device_->RSSetViewports(1, &viewport_);
    device_->RSSetState(rasterizer_);
    device_->IASetInputLayout(layout_);
    const UINT stride = sizeof(Point), offset = 0;
    device_->IASetVertexBuffers(0, 1, &vertices_, &stride, &offset);
    device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    device_->VSSetShader(vertexShader_);
    device_->PSSetShader(pixelShader_);
    device_->PSSetConstantBuffers(0, 1, &constants_);
    device_->PSSetShaderResources(0, 1, &imageView_);
    device_->UpdateSubresource(constants_, 0, nullptr, tint_, 0, 0);
    device_->Draw(vertexCount_, 0);
    for (UINT draw = 0; draw < extraDraws_; ++draw) device_->Draw(vertexCount_, 0);
  }

  // Presents the frame; true when it ran and reached the screen.
  bool presentFrame(UINT interval = 0) {
    recordFrame();
    const unsigned long still = platform::testing::stillPresentCount();
    EXPECT_EQ(swapChain_->Present(interval, 0), S_OK);
    return platform::testing::stillPresentCount() == still;
  }

  // Presents the same frame until one stands still; false if none did.
  bool settle() {
    for (int attempt = 0; attempt < 5; ++attempt) {
      if (!presentFrame()) return true;
    }
    return false;
  }

  std::unique_ptr<TestWindow> window_;
  IDXGISwapChain* swapChain_ = nullptr;
  ID3D10Device* device_ = nullptr;
  ID3D10Texture2D* backBuffer_ = nullptr;
  ID3D10RenderTargetView* target_ = nullptr;
  ID3D10Texture2D* depth_ = nullptr;
  ID3D10DepthStencilView* depthView_ = nullptr;
  ID3D10VertexShader* vertexShader_ = nullptr;
  ID3D10PixelShader* pixelShader_ = nullptr;
  ID3D10InputLayout* layout_ = nullptr;
  ID3D10Buffer* vertices_ = nullptr;
  ID3D10Buffer* constants_ = nullptr;
  ID3D10Texture2D* image_ = nullptr;
  ID3D10ShaderResourceView* imageView_ = nullptr;
  float tint_[4] = {1, 0, 0, 1};
  D3D10_VIEWPORT viewport_{};
  UINT vertexCount_ = 6;
  UINT extraDraws_ = 0;
  ID3D10RasterizerState* rasterizer_ = nullptr;
};

TEST_F(StillFrameTest, StillFramesNeitherRunNorSwapAndTheScreenKeepsThePicture) {
  platform::testing::captureFrames(true);
  ASSERT_TRUE(presentFrame()) << "the first frame runs";
  Frame first;
  ASSERT_TRUE(platform::testing::lastPresentedFrame(first));
  EXPECT_EQ(first.pixel(10, 10), red);
  ASSERT_TRUE(settle());

  const unsigned long presents = platform::testing::presentCount();
  const unsigned long still = platform::testing::stillPresentCount();
  const unsigned long calls = platform::testing::glCalls();
  for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(presentFrame());
  EXPECT_EQ(platform::testing::glCalls(), calls) << "still frames make no driver call at all";
  EXPECT_EQ(platform::testing::glCallsLastFrame(), 0u);
  EXPECT_EQ(platform::testing::presentCount(), presents + 5) << "still presents are presents";
  EXPECT_EQ(platform::testing::stillPresentCount(), still + 5);

  Frame last;
  ASSERT_TRUE(platform::testing::lastPresentedFrame(last));
  EXPECT_EQ(last.rgba, first.rgba);
  pumpEvents();
  Screen screen;
  ASSERT_TRUE(screen.read());
  EXPECT_EQ(screen.count(255, 0, 0), long(size) * size) << "the window still shows the red frame";
}

TEST_F(StillFrameTest, FramesThatRunAndFramesThatStandStillAllocateNothing) {
  ASSERT_TRUE(settle());
  tint_[1] = 1;
  ASSERT_TRUE(presentFrame()) << "the lists have grown to what a frame needs";
  effects::test::AllocationCounter counter;
  for (int frame = 0; frame < 4; ++frame) {
    tint_[1] = frame % 2 == 0 ? 0.0f : 1.0f;
    EXPECT_TRUE(presentFrame());
  }
  for (int frame = 0; frame < 3; ++frame) presentFrame();
  EXPECT_GE(platform::testing::stillPresentCount(), 1u);
  EXPECT_EQ(counter.count(), 0u);
}

TEST_F(StillFrameTest, StillFramesKeepToTheRefreshAtSyncIntervalOne) {
  ASSERT_TRUE(settle());
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  for (int frame = 0; frame < 10; ++frame) EXPECT_FALSE(presentFrame(1));
  // Ten presents cross at least nine boundaries of the output's (at most 60 Hz) refresh.
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(9 * 1000 / 61));
  EXPECT_EQ(platform::testing::lastSyncInterval(), 1u);
}

struct ChangeCase {
  const char* name;
  std::function<void()> change;
  bool runs;
  Pixel shown;  // the frame's top-right pixel once the change is in
};

TEST_F(StillFrameTest, EachChangeOfWhatTheFrameDrawsOrReadsMakesItRun) {
  ID3D10RasterizerState* cullFront = nullptr;
  const D3D10_RASTERIZER_DESC cullDesc{D3D10_FILL_SOLID, D3D10_CULL_FRONT, FALSE, 0, 0, 0, TRUE, FALSE, FALSE, FALSE};
  ASSERT_EQ(device_->CreateRasterizerState(&cullDesc, &cullFront), S_OK);
  const std::uint8_t white[4] = {255, 255, 255, 255};
  const std::uint8_t grey[4] = {128, 128, 128, 255};
  const std::vector<ChangeCase> cases = {
      {"nothing", [] {}, false, red},
      {"the same constants set again", [&] { tint_[0] = 1; }, false, red},
      {"constants of another value", [&] { tint_[1] = 1; }, true, Pixel{255, 255, 0, 255}},
      {"the texture updated", [&] { device_->UpdateSubresource(image_, 0, nullptr, grey, 4, 0); }, true,
       Pixel{128, 0, 0, 255}},
      {"the texture updated with the bytes it holds",
       [&] { device_->UpdateSubresource(image_, 0, nullptr, white, 4, 0); }, true, red},
      {"the vertex buffer rewritten",
       [&] {
         void* data = nullptr;
         ASSERT_EQ(vertices_->Map(D3D10_MAP_WRITE_DISCARD, 0, &data), S_OK);
         std::memcpy(data, wholeTarget, sizeof wholeTarget);
         vertices_->Unmap();
       },
       true, red},
      {"the rasterizer state swapped", [&] { rasterizer_ = cullFront; }, true, black},
      {"the viewport moved", [&] { viewport_.TopLeftX = -size / 2; }, true, black},
      {"one triangle fewer", [&] { vertexCount_ = 3; }, true, black},
      {"a draw added", [&] { extraDraws_ = 1; }, true, red},
  };
  platform::testing::captureFrames(true);
  ASSERT_TRUE(presentFrame());
  for (const ChangeCase& item : cases) {
    SCOPED_TRACE(item.name);
    ASSERT_TRUE(settle());
    item.change();
    EXPECT_EQ(presentFrame(), item.runs);
    Frame frame;
    ASSERT_TRUE(platform::testing::lastPresentedFrame(frame));
    EXPECT_EQ(frame.pixel(size - 14, 10), item.shown);
    // Back to the red frame for the next case.
    tint_[1] = 0;
    device_->UpdateSubresource(image_, 0, nullptr, white, 4, 0);
    rasterizer_ = nullptr;
    viewport_.TopLeftX = 0;
    vertexCount_ = 6;
    extraDraws_ = 0;
  }
  cullFront->Release();
}

TEST_F(StillFrameTest, AWindowOverItAndGoneMakesTheNextFrameRunAndRestoreThePicture) {
  ASSERT_TRUE(presentFrame());
  pumpEvents();
  ASSERT_TRUE(settle());
  {
    TestWindow cover(size, size);
    pumpEvents();
  }
  pumpEvents();
  EXPECT_TRUE(presentFrame()) << "the window was exposed";
  pumpEvents();
  Screen screen;
  ASSERT_TRUE(screen.read());
  EXPECT_EQ(screen.count(255, 0, 0), long(size) * size);
  EXPECT_TRUE(settle());
}

TEST_F(StillFrameTest, ADisplayModeChangeMakesTheNextFrameRun) {
  DEVMODEW mode;
  std::memset(&mode, 0, sizeof mode);
  mode.dmSize = sizeof mode;
  mode.dmPelsWidth = 1920;
  mode.dmPelsHeight = 1080;
  mode.dmBitsPerPel = 32;
  mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
  ASSERT_TRUE(settle());
  ASSERT_EQ(ChangeDisplaySettingsW(&mode, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
  EXPECT_TRUE(presentFrame());
  ASSERT_TRUE(settle());
  ASSERT_EQ(ChangeDisplaySettingsW(nullptr, 0), DISP_CHANGE_SUCCESSFUL);
  EXPECT_TRUE(presentFrame());
}

// Results read back see the work recorded before them, with no present in between.
TEST_F(StillFrameTest, CopyingTheBackBufferToAStagingTextureSeesTheDrawnTexels) {
  const D3D10_TEXTURE2D_DESC stagingDesc{size, size, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_STAGING,
                                         0, D3D10_CPU_ACCESS_READ, 0};
  ID3D10Texture2D* staging = nullptr;
  ASSERT_EQ(device_->CreateTexture2D(&stagingDesc, nullptr, &staging), S_OK);
  // The top half only, so the copy shows which way up it is.
  viewport_ = D3D10_VIEWPORT{0, 0, size, size / 2, 0.0f, 1.0f};
  recordFrame();
  device_->CopyResource(staging, backBuffer_);
  D3D10_MAPPED_TEXTURE2D mapped{};
  ASSERT_EQ(staging->Map(0, D3D10_MAP_READ, 0, &mapped), S_OK);
  ASSERT_NE(mapped.pData, nullptr);
  const auto* texels = static_cast<const std::uint8_t*>(mapped.pData);
  auto texel = [&](int x, int y) {
    const std::uint8_t* at = texels + static_cast<std::size_t>(y) * mapped.RowPitch + static_cast<std::size_t>(x) * 4;
    return Pixel{at[0], at[1], at[2], at[3]};
  };
  EXPECT_EQ(texel(5, 5), red);
  EXPECT_EQ(texel(5, size - 5), black);
  staging->Unmap(0);
  staging->Release();
  EXPECT_TRUE(presentFrame()) << "a frame read part-way has run already; its present swaps";
}

TEST_F(StillFrameTest, ATextureTargetReadsBackWhatWasDrawnIntoItAtOnce) {
  const D3D10_TEXTURE2D_DESC targetDesc{size, size, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                        D3D10_BIND_RENDER_TARGET, 0, 0};
  ID3D10Texture2D* texture = nullptr;
  ID3D10RenderTargetView* view = nullptr;
  ASSERT_EQ(device_->CreateTexture2D(&targetDesc, nullptr, &texture), S_OK);
  ASSERT_EQ(device_->CreateRenderTargetView(texture, nullptr, &view), S_OK);
  recordFrame();
  const FLOAT blue[4] = {0, 0, 1, 1};
  device_->ClearRenderTargetView(view, blue);
  Frame texels;
  ASSERT_TRUE(platform::testing::readTexture(texture, 0, texels));
  EXPECT_EQ(texels.pixel(5, 5), (Pixel{0, 0, 255, 255}));
  // Released with work still recorded that names it: the work runs first.
  device_->ClearRenderTargetView(view, blue);
  view->Release();
  texture->Release();
  EXPECT_TRUE(presentFrame());
}

}  // namespace
}  // namespace graphics_test
