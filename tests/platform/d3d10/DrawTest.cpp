// Drawing through the device onto a window's back buffer, checked pixel by pixel: D3D's
// top-left viewport origin, clockwise front faces, depth 0..1, constant buffers, textures
// and samplers as the shader contract binds them; and texels read back per format and mip.
#include "GraphicsFixture.h"

#include <cstring>
#include <string>
#include <tuple>

#include "CaseName.h"
#include "common/ShaderBytecode.h"

namespace graphics_test {
namespace {

using platform::testing::Frame;
using Pixel = std::array<std::uint8_t, 4>;

constexpr int size = 64;

std::vector<std::uint8_t> vertexShader() {
  platform::ShaderBytecode shader;
  shader.stage = platform::ShaderStage::Vertex;
  shader.glsl =
      "#version 330\n"
      "in vec3 in_POSITION0;\nin vec2 in_TEXCOORD0;\nout vec2 varying0;\n"
      "void main() { varying0 = in_TEXCOORD0; gl_Position = vec4(in_POSITION0, 1.0); }\n";
  shader.inputs = {{"POSITION", 0, platform::ShaderComponentType::Float32, 3, 0, "in_POSITION0"},
                   {"TEXCOORD", 0, platform::ShaderComponentType::Float32, 2, 1, "in_TEXCOORD0"}};
  return platform::serializeShaderBytecode(shader);
}

std::vector<std::uint8_t> colourShader() {
  platform::ShaderBytecode shader;
  shader.stage = platform::ShaderStage::Pixel;
  shader.glsl =
      "#version 330\nlayout(std140) uniform Colours { uvec4 colours[2]; };\nin vec2 varying0;\nout vec4 target;\n"
      "void main() { target = uintBitsToFloat(colours[1]); }\n";
  shader.constantBuffers = {{"Colours", 0, 2}};
  return platform::serializeShaderBytecode(shader);
}

std::vector<std::uint8_t> textureShader() {
  platform::ShaderBytecode shader;
  shader.stage = platform::ShaderStage::Pixel;
  shader.glsl =
      "#version 330\nuniform sampler2D image;\nin vec2 varying0;\nout vec4 target;\n"
      "void main() { target = texture(image, varying0); }\n";
  shader.samplers = {{"image", 0, 0}};
  return platform::serializeShaderBytecode(shader);
}

std::vector<std::uint8_t> passThroughGeometryShader() {
  platform::ShaderBytecode shader;
  shader.stage = platform::ShaderStage::Geometry;
  shader.glsl =
      "#version 330\nlayout(triangles) in;\nlayout(triangle_strip, max_vertices = 3) out;\n"
      "in vec2 varying0[];\n"
      "void main() {\n"
      "  for (int i = 0; i < 3; ++i) { gl_Position = gl_in[i].gl_Position; EmitVertex(); }\n"
      "  EndPrimitive();\n}\n";
  return platform::serializeShaderBytecode(shader);
}

std::vector<std::uint8_t> flatShader() {
  platform::ShaderBytecode shader;
  shader.stage = platform::ShaderStage::Pixel;
  shader.glsl =
      "#version 330\nlayout(std140) uniform Colours { uvec4 colours[2]; };\nout vec4 target;\nvoid main() { target = uintBitsToFloat(colours[1]); }\n";
  shader.constantBuffers = {{"Colours", 0, 2}};
  return platform::serializeShaderBytecode(shader);
}

struct Vertex {
  float x, y, z, u, v;
};

// A rectangle as two triangles, clockwise on screen (y up in clip space) unless `reversed`.
std::vector<Vertex> rectangle(float left, float top, float right, float bottom, float z, bool reversed = false) {
  std::vector<Vertex> vertices = {{left, top, z, 0, 0},  {right, bottom, z, 1, 1}, {left, bottom, z, 0, 1},
                                  {left, top, z, 0, 0},  {right, top, z, 1, 0},    {right, bottom, z, 1, 1}};
  if (reversed) {
    std::swap(vertices[1], vertices[2]);
    std::swap(vertices[4], vertices[5]);
  }
  return vertices;
}

enum class Target { Window, Texture };

// Every drawing case runs on the window's back buffer and on a texture of a device without
// a window: both must show D3D's conventions.
class DrawFixture : public GraphicsTest {
 protected:
  virtual Target target() const = 0;

  void SetUp() override {
    GraphicsTest::SetUp();
    if (target() == Target::Window) {
      if (SuiteWindow::get() == nullptr) window_ = std::make_unique<TestWindow>(size, size);
      const HWND window = window_ != nullptr ? window_->handle() : SuiteWindow::get()->handle();
      ASSERT_NO_FATAL_FAILURE(createPresentingDevice(window, size, size, swapChain_, device_, colour_));
    } else {
      ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
      const D3D10_TEXTURE2D_DESC desc{size, size, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                      D3D10_BIND_RENDER_TARGET | D3D10_BIND_SHADER_RESOURCE, 0, 0};
      ASSERT_EQ(device_->CreateTexture2D(&desc, nullptr, &colour_), S_OK);
    }
    ASSERT_EQ(device_->CreateRenderTargetView(colour_, nullptr, &target_), S_OK);
    D3D10_TEXTURE2D_DESC depthDesc{size, size, 1, 1, DXGI_FORMAT_D24_UNORM_S8_UINT, {1, 0}, D3D10_USAGE_DEFAULT,
                                   D3D10_BIND_DEPTH_STENCIL, 0, 0};
    ASSERT_EQ(device_->CreateTexture2D(&depthDesc, nullptr, &depth_), S_OK);
    ASSERT_EQ(device_->CreateDepthStencilView(depth_, nullptr, &depthView_), S_OK);
    device_->OMSetRenderTargets(1, &target_, depthView_);
    viewport(0, 0, size, size);

    const auto vs = vertexShader();
    ASSERT_EQ(device_->CreateVertexShader(vs.data(), vs.size(), &vertexShader_), S_OK);
    const auto ps = colourShader();
    ASSERT_EQ(device_->CreatePixelShader(ps.data(), ps.size(), &colourShader_), S_OK);
    const D3D10_INPUT_ELEMENT_DESC elements[] = {
        {"POSITION", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0},
        {"TEXCOORD", 0, DXGI_FORMAT_R32G32_FLOAT, 0, D3D10_APPEND_ALIGNED_ELEMENT, D3D10_INPUT_PER_VERTEX_DATA, 0}};
    ASSERT_EQ(device_->CreateInputLayout(elements, 2, vs.data(), vs.size(), &layout_), S_OK);
    const D3D10_BUFFER_DESC vertices{sizeof(Vertex) * 6, D3D10_USAGE_DYNAMIC, D3D10_BIND_VERTEX_BUFFER,
                                     D3D10_CPU_ACCESS_WRITE, 0};
    ASSERT_EQ(device_->CreateBuffer(&vertices, nullptr, &vertices_), S_OK);
    const D3D10_BUFFER_DESC constants{32, D3D10_USAGE_DEFAULT, D3D10_BIND_CONSTANT_BUFFER, 0, 0};
    ASSERT_EQ(device_->CreateBuffer(&constants, nullptr, &constants_), S_OK);

    device_->IASetInputLayout(layout_);
    const UINT stride = sizeof(Vertex), offset = 0;
    device_->IASetVertexBuffers(0, 1, &vertices_, &stride, &offset);
    device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    device_->VSSetShader(vertexShader_);
    device_->PSSetShader(colourShader_);
    device_->PSSetConstantBuffers(0, 1, &constants_);
    platform::testing::captureFrames(true);
  }

  void TearDown() override {
    for (IUnknown* object : std::initializer_list<IUnknown*>{constants_, vertices_, layout_, colourShader_,
                                                             vertexShader_, depthView_, depth_, target_, colour_,
                                                             swapChain_, device_}) {
      if (object != nullptr) object->Release();
    }
    window_.reset();
    GraphicsTest::TearDown();
  }

  void viewport(INT x, INT y, UINT width, UINT height) {
    const D3D10_VIEWPORT view{x, y, width, height, 0.0f, 1.0f};
    device_->RSSetViewports(1, &view);
  }

  void clear() {
    const FLOAT black[4] = {0, 0, 0, 1};
    device_->ClearRenderTargetView(target_, black);
    device_->ClearDepthStencilView(depthView_, D3D10_CLEAR_DEPTH, 1.0f, 0);
  }

  void colour(float red, float green, float blue) {
    const float values[8] = {0, 0, 0, 0, red, green, blue, 1};
    device_->UpdateSubresource(constants_, 0, nullptr, values, 0, 0);
  }

  void draw(const std::vector<Vertex>& vertices) {
    void* data = nullptr;
    ASSERT_EQ(vertices_->Map(D3D10_MAP_WRITE_DISCARD, 0, &data), S_OK);
    std::memcpy(data, vertices.data(), sizeof(Vertex) * vertices.size());
    vertices_->Unmap();
    device_->Draw(static_cast<UINT>(vertices.size()), 0);
  }

  // What the target shows, top row first.
  Frame present() { return shownFrame(swapChain_, colour_); }

  ID3D10RasterizerState* rasterizer(D3D10_CULL_MODE cull, BOOL counterClockwise) {
    const D3D10_RASTERIZER_DESC desc{D3D10_FILL_SOLID, cull, counterClockwise, 0, 0, 0, TRUE, FALSE, FALSE, FALSE};
    ID3D10RasterizerState* state = nullptr;
    EXPECT_EQ(device_->CreateRasterizerState(&desc, &state), S_OK);
    return state;
  }

  std::unique_ptr<TestWindow> window_;
  IDXGISwapChain* swapChain_ = nullptr;
  ID3D10Device* device_ = nullptr;
  ID3D10Texture2D* colour_ = nullptr;
  ID3D10RenderTargetView* target_ = nullptr;
  ID3D10Texture2D* depth_ = nullptr;
  ID3D10DepthStencilView* depthView_ = nullptr;
  ID3D10VertexShader* vertexShader_ = nullptr;
  ID3D10PixelShader* colourShader_ = nullptr;
  ID3D10InputLayout* layout_ = nullptr;
  ID3D10Buffer* vertices_ = nullptr;
  ID3D10Buffer* constants_ = nullptr;
};

class DrawTest : public DrawFixture, public ::testing::WithParamInterface<Target> {
 protected:
  Target target() const override { return GetParam(); }
};

// A table of drawing cases, each row on both targets; the rows on the window share one.
template <typename Row>
class DrawTable : public DrawFixture, public ::testing::WithParamInterface<std::tuple<Target, Row>> {
 public:
  static void SetUpTestSuite() { SuiteWindow::open(size, size); }
  static void TearDownTestSuite() { SuiteWindow::close(); }

 protected:
  Target target() const override { return std::get<0>(this->GetParam()); }
  const Row& row() const { return std::get<1>(this->GetParam()); }
};

const char* nameOf(Target target) { return target == Target::Window ? "Window" : "Texture"; }

// A row named after its target and its own name.
template <typename Row>
std::string drawCaseName(const ::testing::TestParamInfo<std::tuple<Target, Row>>& drawn) {
  return tavrin::test::testName(std::string(nameOf(std::get<0>(drawn.param))) + "_" + std::get<1>(drawn.param).name);
}

const Pixel black{0, 0, 0, 255};
const Pixel red{255, 0, 0, 255};
const Pixel green{0, 255, 0, 255};

TEST_P(DrawTest, UpperHalfOfClipSpaceLandsOnTheTopRows) {
  clear();
  colour(1, 0, 0);
  draw(rectangle(-1, 1, 1, 0, 0.5f));
  const Frame frame = present();
  EXPECT_EQ(frame.pixel(32, 8), red);
  EXPECT_EQ(frame.pixel(32, 56), black);
}

TEST_P(DrawTest, ViewportCountsRowsFromTheTop) {
  clear();
  colour(0, 1, 0);
  viewport(0, 0, size, size / 4);
  draw(rectangle(-1, 1, 1, -1, 0.5f));
  const Frame frame = present();
  EXPECT_EQ(frame.pixel(32, 4), green);
  EXPECT_EQ(frame.pixel(32, 40), black);
}

struct CullCase {
  const char* name;
  D3D10_CULL_MODE cull;
  BOOL counterClockwiseFront;
  bool reversed;
  bool drawn;
};

const CullCase cullCases[] = {
    {"back culled, clockwise", D3D10_CULL_BACK, FALSE, false, true},
    {"back culled, counter-clockwise", D3D10_CULL_BACK, FALSE, true, false},
    {"front culled, clockwise", D3D10_CULL_FRONT, FALSE, false, false},
    {"back culled, counter-clockwise in front", D3D10_CULL_BACK, TRUE, true, true},
    {"none culled, counter-clockwise", D3D10_CULL_NONE, FALSE, true, true},
};

using CulledDraw = DrawTable<CullCase>;

TEST_P(CulledDraw, CounterClockwiseTrianglesAreCulledAsBackFaces) {
  const CullCase& culling = row();
  ID3D10RasterizerState* state = rasterizer(culling.cull, culling.counterClockwiseFront);
  device_->RSSetState(state);
  clear();
  colour(1, 0, 0);
  draw(rectangle(-1, 1, 1, -1, 0.5f, culling.reversed));
  EXPECT_EQ(present().pixel(32, 32), culling.drawn ? red : black);
  device_->RSSetState(nullptr);
  state->Release();
}

INSTANTIATE_TEST_SUITE_P(Modes, CulledDraw,
                         ::testing::Combine(::testing::Values(Target::Window, Target::Texture),
                                            ::testing::ValuesIn(cullCases)),
                         drawCaseName<CullCase>);

// The vertex at the centre of pixel (x, y), counted from the top left.
Vertex atPixel(float x, float y) { return {(x + 0.5f) / (size / 2) - 1, 1 - (y + 0.5f) / (size / 2), 0.5f, 0, 0}; }

struct TopologyCase {
  const char* name;
  D3D10_PRIMITIVE_TOPOLOGY topology;
  std::vector<Vertex> vertices;
  std::vector<std::array<int, 2>> lit;
  std::vector<std::array<int, 2>> unlit;
};

const Vertex topLeft{-1, 1, 0.5f, 0, 0}, topRight{1, 1, 0.5f, 0, 0}, bottomLeft{-1, -1, 0.5f, 0, 0};
const Vertex leftMiddle{-1, 0, 0.5f, 0, 0}, rightMiddle{1, 0, 0.5f, 0, 0};
const Vertex farCorner = atPixel(60, 60), nearCorner = atPixel(50, 60);

const TopologyCase topologyCases[] = {
    {"point list", D3D10_PRIMITIVE_TOPOLOGY_POINTLIST, {atPixel(10, 10), atPixel(30, 20), atPixel(50, 40)},
     {{10, 10}, {30, 20}, {50, 40}}, {{11, 10}, {10, 11}, {20, 15}}},
    {"line list", D3D10_PRIMITIVE_TOPOLOGY_LINELIST,
     {atPixel(4, 16), atPixel(60, 16), atPixel(60, 30), atPixel(60, 60)}, {{32, 16}, {60, 45}}, {{32, 17}, {60, 22}}},
    {"line strip", D3D10_PRIMITIVE_TOPOLOGY_LINESTRIP, {atPixel(4, 16), atPixel(60, 16), atPixel(60, 60)},
     {{32, 16}, {60, 40}}, {{32, 15}, {32, 40}}},
    {"triangle list", D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST, rectangle(-1, 1, 0, -1, 0.5f), {{16, 32}, {16, 8}},
     {{48, 32}, {48, 8}}},
    {"triangle strip", D3D10_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP, {topLeft, topRight, leftMiddle, rightMiddle},
     {{8, 8}, {56, 24}}, {{8, 40}, {56, 56}}},
    {"line list with adjacency", D3D10_PRIMITIVE_TOPOLOGY_LINELIST_ADJ,
     {farCorner, atPixel(4, 16), atPixel(60, 16), nearCorner}, {{32, 16}}, {{55, 60}, {32, 40}}},
    {"line strip with adjacency", D3D10_PRIMITIVE_TOPOLOGY_LINESTRIP_ADJ,
     {farCorner, atPixel(4, 16), atPixel(60, 16), atPixel(60, 40), nearCorner}, {{32, 16}, {60, 30}},
     {{55, 60}, {55, 50}}},
    {"triangle list with adjacency", D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST_ADJ,
     {topLeft, farCorner, topRight, farCorner, bottomLeft, nearCorner}, {{8, 8}, {40, 8}}, {{56, 40}, {56, 56}}},
    {"triangle strip with adjacency", D3D10_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP_ADJ,
     {topLeft, farCorner, topRight, farCorner, bottomLeft, nearCorner}, {{8, 8}, {40, 8}}, {{56, 40}, {56, 56}}},
};

using TopologyDraw = DrawTable<TopologyCase>;

// Each topology draws its own primitives: the pixels on them take the colour, the pixels that
// another reading of the same vertices would reach (adjacent vertices drawn, a list read as a
// strip) stay black.
TEST_P(TopologyDraw, EachTopologyDrawsItsPrimitives) {
  const TopologyCase& testCase = row();
  device_->IASetPrimitiveTopology(testCase.topology);
  clear();
  colour(1, 0, 0);
  draw(testCase.vertices);
  const Frame frame = present();
  for (const auto& pixel : testCase.lit) EXPECT_EQ(frame.pixel(pixel[0], pixel[1]), red) << pixel[0] << "," << pixel[1];
  for (const auto& pixel : testCase.unlit) {
    EXPECT_EQ(frame.pixel(pixel[0], pixel[1]), black) << pixel[0] << "," << pixel[1];
  }
}

INSTANTIATE_TEST_SUITE_P(Topologies, TopologyDraw,
                         ::testing::Combine(::testing::Values(Target::Window, Target::Texture),
                                            ::testing::ValuesIn(topologyCases)),
                         drawCaseName<TopologyCase>);

TEST_P(DrawTest, NearerDepthWinsAndEachDrawUsesItsOwnConstants) {
  clear();
  colour(1, 0, 0);
  draw(rectangle(-1, 1, 1, -1, 0.25f));
  colour(0, 1, 0);
  draw(rectangle(-1, 1, 0, -1, 0.75f));  // behind: hidden
  draw(rectangle(0, 1, 1, -1, 0.1f));    // in front: shown
  const Frame frame = present();
  EXPECT_EQ(frame.pixel(16, 32), red);
  EXPECT_EQ(frame.pixel(48, 32), green);
}

TEST_P(DrawTest, TextureIsSampledUprightWithItsSampler) {
  const std::uint8_t texels[] = {255, 0, 0, 255, 0, 255, 0, 255,  // top row: red, green
                                 0, 0, 255, 255, 255, 255, 255, 255};  // bottom row: blue, white
  const D3D10_TEXTURE2D_DESC desc{2, 2, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_IMMUTABLE,
                                  D3D10_BIND_SHADER_RESOURCE, 0, 0};
  const D3D10_SUBRESOURCE_DATA data{texels, 8, 0};
  ID3D10Texture2D* texture = nullptr;
  ASSERT_EQ(device_->CreateTexture2D(&desc, &data, &texture), S_OK);
  ID3D10ShaderResourceView* view = nullptr;
  ASSERT_EQ(device_->CreateShaderResourceView(texture, nullptr, &view), S_OK);
  const D3D10_SAMPLER_DESC samplerDesc{D3D10_FILTER_MIN_MAG_MIP_POINT, D3D10_TEXTURE_ADDRESS_CLAMP,
                                       D3D10_TEXTURE_ADDRESS_CLAMP,    D3D10_TEXTURE_ADDRESS_CLAMP,
                                       0,                              1,
                                       D3D10_COMPARISON_NEVER,         {0, 0, 0, 0},
                                       0,                              D3D10_FLOAT32_MAX};
  ID3D10SamplerState* sampler = nullptr;
  ASSERT_EQ(device_->CreateSamplerState(&samplerDesc, &sampler), S_OK);
  const auto ps = textureShader();
  ID3D10PixelShader* shader = nullptr;
  ASSERT_EQ(device_->CreatePixelShader(ps.data(), ps.size(), &shader), S_OK);
  device_->PSSetShader(shader);
  device_->PSSetShaderResources(0, 1, &view);
  device_->PSSetSamplers(0, 1, &sampler);
  clear();
  draw(rectangle(-1, 1, 1, -1, 0.5f));
  const Frame frame = present();
  EXPECT_EQ(frame.pixel(8, 8), red);
  EXPECT_EQ(frame.pixel(56, 8), green);
  EXPECT_EQ(frame.pixel(8, 56), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(frame.pixel(56, 56), (Pixel{255, 255, 255, 255}));
  for (IUnknown* object : std::initializer_list<IUnknown*>{shader, sampler, view, texture}) object->Release();
}

// Null views, buffers and samplers in a binding call unbind their slots: nothing crashes, a draw
// without a render target writes nothing, and a texture slot left empty samples zero.
TEST_P(DrawTest, NullSlotsUnbindAndDrawAsEmptySlots) {
  ID3D10RenderTargetView* const noTarget = nullptr;
  ID3D10ShaderResourceView* const noViews[2] = {};
  ID3D10SamplerState* const noSamplers[2] = {};
  ID3D10Buffer* const noBuffer = nullptr;
  const UINT stride = sizeof(Vertex), offset = 0;
  clear();
  colour(1, 0, 0);
  draw(rectangle(-1, 1, 0, -1, 0.5f));
  // Null targets twice over with a draw between: the second finds the framebuffer of the first.
  for (int round = 0; round < 2; ++round) {
    device_->OMSetRenderTargets(1, &noTarget, nullptr);
    draw(rectangle(-1, 1, 1, -1, 0.5f));
    device_->OMSetRenderTargets(0, nullptr, nullptr);
    draw(rectangle(-1, 1, 1, -1, 0.5f));
    device_->OMSetRenderTargets(1, &target_, nullptr);
    draw(rectangle(-1, 1, 0, -1, 0.5f));
  }
  device_->IASetVertexBuffers(0, 1, &noBuffer, &stride, &offset);
  device_->Draw(6, 0);
  device_->IASetVertexBuffers(0, 1, &vertices_, &stride, &offset);
  const auto ps = textureShader();
  ID3D10PixelShader* shader = nullptr;
  ASSERT_EQ(device_->CreatePixelShader(ps.data(), ps.size(), &shader), S_OK);
  device_->PSSetShader(shader);
  device_->VSSetShaderResources(0, 2, noViews);
  device_->PSSetShaderResources(0, 2, noViews);
  device_->PSSetSamplers(0, 2, noSamplers);
  draw(rectangle(-1, 1, 0, 0, 0.5f));
  const Frame frame = present();
  EXPECT_EQ(frame.pixel(16, 48), red);
  EXPECT_EQ(frame.pixel(48, 32), black);
  // The window's back buffer keeps no alpha: it reads back opaque.
  const std::uint8_t alpha = GetParam() == Target::Window ? 255 : 0;
  EXPECT_EQ(frame.pixel(16, 16), (Pixel{0, 0, 0, alpha}));
  device_->PSSetShader(colourShader_);
  shader->Release();
}

// A draw recorded with a buffer the program then unbinds and releases still draws with it.
TEST_P(DrawTest, ADrawRunsWithWhatItUsedThoughItIsGoneBeforeThePresent) {
  const auto vertices = rectangle(-1, 1, 0, -1, 0.5f);
  const D3D10_BUFFER_DESC desc{static_cast<UINT>(sizeof(Vertex) * vertices.size()), D3D10_USAGE_IMMUTABLE,
                               D3D10_BIND_VERTEX_BUFFER, 0, 0};
  const D3D10_SUBRESOURCE_DATA data{vertices.data(), 0, 0};
  ID3D10Buffer* buffer = nullptr;
  ASSERT_EQ(device_->CreateBuffer(&desc, &data, &buffer), S_OK);
  const UINT stride = sizeof(Vertex), offset = 0;
  clear();
  colour(1, 0, 0);
  device_->IASetVertexBuffers(0, 1, &buffer, &stride, &offset);
  device_->Draw(static_cast<UINT>(vertices.size()), 0);
  device_->IASetVertexBuffers(0, 1, &vertices_, &stride, &offset);
  EXPECT_EQ(buffer->Release(), 0u);
  EXPECT_EQ(platform::testing::liveObjects("ID3D10Buffer"), 2);
  const Frame frame = present();
  EXPECT_EQ(frame.pixel(16, 32), red);
  EXPECT_EQ(frame.pixel(48, 32), black);
}

TEST_P(DrawTest, GeometryStageKeepsTheOrientation) {
  const auto gs = passThroughGeometryShader();
  const auto ps = flatShader();
  ID3D10GeometryShader* geometry = nullptr;
  ID3D10PixelShader* flat = nullptr;
  ASSERT_EQ(device_->CreateGeometryShader(gs.data(), gs.size(), &geometry), S_OK);
  ASSERT_EQ(device_->CreatePixelShader(ps.data(), ps.size(), &flat), S_OK);
  device_->GSSetShader(geometry);
  device_->PSSetShader(flat);
  clear();
  colour(0, 1, 0);
  draw(rectangle(-1, 1, 1, 0, 0.5f));
  const Frame frame = present();
  EXPECT_EQ(frame.pixel(32, 8), green);
  EXPECT_EQ(frame.pixel(32, 56), black);
  device_->GSSetShader(nullptr);
  geometry->Release();
  flat->Release();
}

TEST_P(DrawTest, SteadyDrawFrameMakesNoRedundantDriverCalls) {
  if (GetParam() == Target::Texture) GTEST_SKIP() << "frames are presented only on the window";
  platform::testing::captureFrames(false);  // reading frames back costs calls of its own
  draw(rectangle(-1, 1, 1, -1, 0.5f));
  for (int frame = 0; frame < 4; ++frame) {
    clear();
    colour(1, 0, 0);
    // One triangle or two: each frame differs from the last, so each one runs.
    device_->Draw(frame % 2 == 0 ? 6 : 3, 0);
    ASSERT_EQ(swapChain_->Present(0, 0), S_OK);
  }
  // Colour and depth cleared in one call, draw, swap: the state is all in place already.
  EXPECT_EQ(platform::testing::glCallsLastFrame(), 3u);
}

// How a case writes the stencil between its clear and the clear of depth alone.
enum class StencilWrite { None, ReplacedOnTheLeft, CountedOnTheLeftsDepthFails, CountedNowhere };

struct DepthOnlyClearCase {
  const char* name;
  UINT8 cleared;
  StencilWrite write;
  Pixel left;
  Pixel right;
};

// The depth-stencil states that write the stencil and test it.
class DepthOnlyClear : public DrawTable<DepthOnlyClearCase> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(DrawTable::SetUp());
    replace_ = depthStencil(FALSE, D3D10_COMPARISON_ALWAYS, D3D10_STENCIL_OP_REPLACE, D3D10_STENCIL_OP_KEEP);
    depthOnly_ = depthStencil(TRUE, D3D10_COMPARISON_ALWAYS, D3D10_STENCIL_OP_KEEP, D3D10_STENCIL_OP_KEEP);
    countDepthFails_ = depthStencil(TRUE, D3D10_COMPARISON_ALWAYS, D3D10_STENCIL_OP_KEEP, D3D10_STENCIL_OP_INCR);
    countNothing_ = depthStencil(FALSE, D3D10_COMPARISON_ALWAYS, D3D10_STENCIL_OP_KEEP, D3D10_STENCIL_OP_INCR);
    equal_ = depthStencil(FALSE, D3D10_COMPARISON_EQUAL, D3D10_STENCIL_OP_KEEP, D3D10_STENCIL_OP_KEEP);
  }

  void TearDown() override {
    if (device_ != nullptr) device_->OMSetDepthStencilState(nullptr, 0);
    for (IUnknown* state : std::initializer_list<IUnknown*>{replace_, depthOnly_, countDepthFails_, countNothing_, equal_}) {
      if (state != nullptr) state->Release();
    }
    DrawTable::TearDown();
  }

  ID3D10DepthStencilState* depthStencil(BOOL depthOn, D3D10_COMPARISON_FUNC func, D3D10_STENCIL_OP pass,
                                        D3D10_STENCIL_OP depthFail) {
    const D3D10_DEPTH_STENCILOP_DESC face{D3D10_STENCIL_OP_KEEP, depthFail, pass, func};
    const D3D10_DEPTH_STENCIL_DESC desc{depthOn, D3D10_DEPTH_WRITE_MASK_ALL, D3D10_COMPARISON_LESS, TRUE, 0xFF, 0xFF,
                                        face, face};
    ID3D10DepthStencilState* state = nullptr;
    EXPECT_EQ(device_->CreateDepthStencilState(&desc, &state), S_OK);
    return state;
  }

  void write(StencilWrite how) {
    const auto leftHalf = rectangle(-1, 1, 0, -1, 0.2f);
    const auto whole = rectangle(-1, 1, 1, -1, 0.8f);
    switch (how) {
      case StencilWrite::None:
        break;
      case StencilWrite::ReplacedOnTheLeft:
        device_->OMSetDepthStencilState(replace_, 7);
        draw(leftHalf);
        break;
      case StencilWrite::CountedOnTheLeftsDepthFails:
        device_->OMSetDepthStencilState(depthOnly_, 0);
        draw(leftHalf);
        device_->OMSetDepthStencilState(countDepthFails_, 0);
        draw(whole);
        break;
      case StencilWrite::CountedNowhere:
        device_->OMSetDepthStencilState(countNothing_, 0);
        draw(whole);
        break;
    }
  }

  ID3D10DepthStencilState* replace_ = nullptr;
  ID3D10DepthStencilState* depthOnly_ = nullptr;
  ID3D10DepthStencilState* countDepthFails_ = nullptr;
  ID3D10DepthStencilState* countNothing_ = nullptr;
  ID3D10DepthStencilState* equal_ = nullptr;
};

const DepthOnlyClearCase depthOnlyClears[] = {
    {"set by a clear", 7, StencilWrite::None, red, red},
    {"replaced by a draw", 0, StencilWrite::ReplacedOnTheLeft, red, black},
    {"counted on failed depth tests", 6, StencilWrite::CountedOnTheLeftsDepthFails, red, black},
    {"not changed by a draw that cannot fail its depth test", 7, StencilWrite::CountedNowhere, red, red},
};

// A clear of depth alone leaves the stencil as it was, whichever clear or draw put it there and
// across a present; then only the pixels whose stencil is 7 take the red test draw.
TEST_P(DepthOnlyClear, KeepsTheStencil) {
  const DepthOnlyClearCase& testCase = row();
  clear();
  device_->ClearDepthStencilView(depthView_, D3D10_CLEAR_DEPTH | D3D10_CLEAR_STENCIL, 1.0f, testCase.cleared);
  colour(0, 0, 1);
  write(testCase.write);
  device_->ClearDepthStencilView(depthView_, D3D10_CLEAR_DEPTH, 1.0f, 0);
  present();
  clear();
  colour(1, 0, 0);
  device_->OMSetDepthStencilState(equal_, 7);
  draw(rectangle(-1, 1, 1, -1, 0.8f));
  const Frame frame = present();
  EXPECT_EQ(frame.pixel(16, 32), testCase.left);
  EXPECT_EQ(frame.pixel(48, 32), testCase.right);
}

INSTANTIATE_TEST_SUITE_P(Stencils, DepthOnlyClear,
                         ::testing::Combine(::testing::Values(Target::Window, Target::Texture),
                                            ::testing::ValuesIn(depthOnlyClears)),
                         drawCaseName<DepthOnlyClearCase>);

INSTANTIATE_TEST_SUITE_P(Targets, DrawTest, ::testing::Values(Target::Window, Target::Texture),
                         [](const ::testing::TestParamInfo<Target>& target) { return nameOf(target.param); });

struct FormatCase {
  DXGI_FORMAT format;
  std::vector<std::uint8_t> texel;  // one texel of the format
  Pixel expected;
};

class TextureReadbackTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
  }
  void TearDown() override {
    if (device_ != nullptr) device_->Release();
    GraphicsTest::TearDown();
  }
  ID3D10Device* device_ = nullptr;
};

const std::uint8_t opaqueRed[4] = {0, 0, 255, 0};  // B, G, R, X
// colour 0 = 0xF800 (red), colour 1 = 0; every index 0
const std::vector<std::uint8_t> bc1 = {0x00, 0xF8, 0, 0, 0, 0, 0, 0};

const FormatCase uploadedFormats[] = {
    {DXGI_FORMAT_R8G8B8A8_UNORM, {10, 20, 30, 40}, {10, 20, 30, 40}},
    {DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, {10, 20, 30, 40}, {10, 20, 30, 40}},
    {DXGI_FORMAT_B8G8R8A8_UNORM, {10, 20, 30, 40}, {30, 20, 10, 40}},
    {DXGI_FORMAT_B8G8R8X8_UNORM, {opaqueRed, opaqueRed + 4}, {255, 0, 0, 255}},
    {DXGI_FORMAT_R8_UNORM, {200}, {200, 0, 0, 255}},
    {DXGI_FORMAT_R8G8_UNORM, {200, 100}, {200, 100, 0, 255}},
    {DXGI_FORMAT_R32_FLOAT, {0x00, 0x00, 0x80, 0x3F}, {255, 0, 0, 255}},
    {DXGI_FORMAT_BC1_UNORM, bc1, {255, 0, 0, 255}},
};

class UploadedFormat : public TextureReadbackTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(UploadedFormat, UploadsAsItsTexels) {
  const FormatCase& format = GetParam();
  const bool blocks = format.format == DXGI_FORMAT_BC1_UNORM;
  const UINT side = 4;
  const std::size_t texelBytes = format.texel.size();
  std::vector<std::uint8_t> level0, level1;
  const UINT pitch0 = blocks ? 8 : static_cast<UINT>(side * texelBytes);
  const UINT pitch1 = blocks ? 8 : static_cast<UINT>(2 * texelBytes);
  for (UINT i = 0; i < (blocks ? 1 : side * side); ++i) level0.insert(level0.end(), format.texel.begin(), format.texel.end());
  for (UINT i = 0; i < (blocks ? 1 : 4); ++i) level1.insert(level1.end(), format.texel.begin(), format.texel.end());
  const D3D10_SUBRESOURCE_DATA data[2] = {{level0.data(), pitch0, 0}, {level1.data(), pitch1, 0}};
  const D3D10_TEXTURE2D_DESC desc{side, side, 2, 1, format.format, {1, 0}, D3D10_USAGE_IMMUTABLE,
                                  D3D10_BIND_SHADER_RESOURCE, 0, 0};
  ID3D10Texture2D* texture = nullptr;
  ASSERT_EQ(device_->CreateTexture2D(&desc, data, &texture), S_OK);
  for (UINT level = 0; level < 2; ++level) {
    Frame texels;
    ASSERT_TRUE(platform::testing::readTexture(texture, level, texels));
    EXPECT_EQ(texels.width, int(side >> level));
    EXPECT_EQ(texels.pixel(0, 0), format.expected);
    EXPECT_EQ(texels.pixel(texels.width - 1, texels.height - 1), format.expected);
  }
  texture->Release();
}

INSTANTIATE_TEST_SUITE_P(
    Formats, UploadedFormat, ::testing::ValuesIn(uploadedFormats),
    [](const ::testing::TestParamInfo<FormatCase>& format) { return "Format" + std::to_string(format.param.format); });


TEST_F(TextureReadbackTest, MipLevelsKeepTheirOwnDataAndRowOrder) {
  std::vector<std::uint8_t> top(8 * 8 * 4, 0), second(4 * 4 * 4, 0);
  for (int x = 0; x < 8; ++x) top[x * 4] = 255;               // first row red
  for (int x = 0; x < 4; ++x) second[(12 + x) * 4 + 1] = 255;  // last row green
  const D3D10_SUBRESOURCE_DATA data[4] = {{top.data(), 32, 0}, {second.data(), 16, 0}, {second.data(), 8, 0},
                                          {second.data(), 4, 0}};
  const D3D10_TEXTURE2D_DESC desc{8, 8, 0, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                  D3D10_BIND_SHADER_RESOURCE, 0, 0};
  ID3D10Texture2D* texture = nullptr;
  ASSERT_EQ(device_->CreateTexture2D(&desc, data, &texture), S_OK);
  D3D10_TEXTURE2D_DESC created;
  texture->GetDesc(&created);
  EXPECT_EQ(created.MipLevels, 4u) << "0 asks for the full chain";
  Frame level;
  ASSERT_TRUE(platform::testing::readTexture(texture, 0, level));
  EXPECT_EQ(level.pixel(3, 0), (Pixel{255, 0, 0, 0}));
  EXPECT_EQ(level.pixel(3, 7), (Pixel{0, 0, 0, 0}));
  ASSERT_TRUE(platform::testing::readTexture(texture, 1, level));
  EXPECT_EQ(level.pixel(1, 3), (Pixel{0, 255, 0, 0}));
  EXPECT_EQ(level.pixel(1, 0), (Pixel{0, 0, 0, 0}));

  const std::uint8_t blue[4] = {0, 0, 255, 255};
  const D3D10_BOX box{1, 2, 0, 2, 3, 1};
  device_->UpdateSubresource(texture, 0, &box, blue, 4, 0);
  ASSERT_TRUE(platform::testing::readTexture(texture, 0, level));
  EXPECT_EQ(level.pixel(1, 2), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(level.pixel(2, 2), (Pixel{0, 0, 0, 0}));
  texture->Release();
}

struct ClearedTargetCase {
  DXGI_FORMAT format;
  std::uint8_t stored;
};

class ClearedTarget : public TextureReadbackTest, public ::testing::WithParamInterface<ClearedTargetCase> {};

TEST_P(ClearedTarget, StoresTheClearColourEncodedInAnSrgbFormat) {
  const ClearedTargetCase& target = GetParam();
  const D3D10_TEXTURE2D_DESC desc{4, 4, 1, 1, target.format, {1, 0}, D3D10_USAGE_DEFAULT, D3D10_BIND_RENDER_TARGET, 0, 0};
  ID3D10Texture2D* texture = nullptr;
  ASSERT_EQ(device_->CreateTexture2D(&desc, nullptr, &texture), S_OK);
  ID3D10RenderTargetView* view = nullptr;
  ASSERT_EQ(device_->CreateRenderTargetView(texture, nullptr, &view), S_OK);
  const FLOAT half[4] = {0.5f, 0.5f, 0.5f, 1.0f};
  device_->ClearRenderTargetView(view, half);
  Frame texels;
  ASSERT_TRUE(platform::testing::readTexture(texture, 0, texels));
  EXPECT_NEAR(texels.pixel(2, 2)[0], target.stored, 1);
  view->Release();
  texture->Release();
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ClearedTarget,
    ::testing::Values(ClearedTargetCase{DXGI_FORMAT_R8G8B8A8_UNORM, 128},
                      ClearedTargetCase{DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, 188}),
    [](const ::testing::TestParamInfo<ClearedTargetCase>& target) { return "Format" + std::to_string(target.param.format); });

}  // namespace
}  // namespace graphics_test
