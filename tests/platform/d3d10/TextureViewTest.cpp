// Views of part of a texture or in another format of its family: shader-resource views of a run
// of slices, of one slice or cube face, of a typeless texture as unorm or sRGB; render-target and
// depth-stencil views of several slices, cleared and drawn layered by a geometry shader. What
// Direct3D refuses leaves no view; what a driver without texture views cannot show is E_NOTIMPL
// there (the same tests run on such a driver too, through an extension override).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "CaseName.h"
#include "GraphicsFixture.h"
#include "HandWrittenShaders.h"
#include "common/ShaderBytecode.h"

namespace graphics_test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Texel = std::array<std::uint8_t, 4>;

constexpr UINT size = 4;

bool driverHasTextureViews() {
  const char* overrides = std::getenv("MESA_EXTENSION_OVERRIDE");
  return overrides == nullptr || std::strstr(overrides, "-GL_ARB_texture_view") == nullptr;
}

// A distinct solid colour for each subresource.
Texel colourOf(UINT subresource) {
  return {static_cast<std::uint8_t>(30 * (subresource + 1)), static_cast<std::uint8_t>(250 - 20 * subresource),
          static_cast<std::uint8_t>(subresource % 2 == 0 ? 210 : 15), 255};
}

Bytes solid(const Texel& texel, UINT width) {
  Bytes bytes;
  for (UINT at = 0; at < width * width; ++at) bytes.insert(bytes.end(), texel.begin(), texel.end());
  return bytes;
}

// Samples the middle of `image`; an array at the slice constant 0 holds.
std::vector<std::uint8_t> sampleShader(bool array) {
  platform::ShaderBytecode bytecode;
  bytecode.stage = platform::ShaderStage::Pixel;
  bytecode.glsl = array ? "#version 330\nlayout(std140) uniform Slice { uvec4 slice[1]; };\nuniform sampler2DArray image;\nout vec4 target;\n"
                          "void main() { target = texture(image, vec3(0.5, 0.5, float(slice[0].x))); }\n"
                        : "#version 330\nuniform sampler2D image;\nout vec4 target;\n"
                          "void main() { target = texture(image, vec2(0.5, 0.5)); }\n";
  if (array) bytecode.constantBuffers = {{"Slice", 0, 1}};
  bytecode.samplers = {{"image", 0, platform::ShaderSampler::noSampler}};
  return platform::serializeShaderBytecode(bytecode);
}

// Sends the triangle to the first `layers[0].x` layers, each in colourOf its index.
std::vector<std::uint8_t> layerShader() {
  platform::ShaderBytecode bytecode;
  bytecode.stage = platform::ShaderStage::Geometry;
  bytecode.glsl =
      "#version 330\nlayout(triangles) in;\nlayout(triangle_strip, max_vertices = 18) out;\n"
      "layout(std140) uniform Layers { uvec4 layers[1]; };\nflat out vec4 colour;\n"
      "void main() {\n"
      "  for (int layer = 0; layer < int(layers[0].x); ++layer) {\n"
      "    for (int i = 0; i < 3; ++i) {\n"
      "      gl_Layer = layer;\n"
      "      colour = vec4((30.0 * float(layer + 1)) / 255.0, (250.0 - 20.0 * float(layer)) / 255.0,\n"
      "                    (layer % 2 == 0 ? 210.0 : 15.0) / 255.0, 1.0);\n"
      "      gl_Position = gl_in[i].gl_Position;\n"
      "      EmitVertex();\n"
      "    }\n"
      "    EndPrimitive();\n"
      "  }\n"
      "}\n";
  bytecode.constantBuffers = {{"Layers", 0, 1}};
  return platform::serializeShaderBytecode(bytecode);
}

class TextureViewTest : public KeptObjectsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
    const D3D10_BUFFER_DESC constants{16, D3D10_USAGE_DEFAULT, D3D10_BIND_CONSTANT_BUFFER, 0, 0};
    ASSERT_EQ(device_->CreateBuffer(&constants, nullptr, &constants_), S_OK);
    keep(constants_);
    const auto vs = coverShader();
    ASSERT_EQ(device_->CreateVertexShader(vs.data(), vs.size(), &cover_), S_OK);
    keep(cover_);
    const D3D10_VIEWPORT viewport{0, 0, size, size, 0.0f, 1.0f};
    device_->RSSetViewports(1, &viewport);
    device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    device_->VSSetShader(cover_);
    // The hand-written shaders leave out the layer's flip for texture targets: no culling.
    D3D10_RASTERIZER_DESC rasterizer{D3D10_FILL_SOLID, D3D10_CULL_NONE, FALSE, 0, 0.0f, 0.0f, TRUE, FALSE, FALSE, FALSE};
    ID3D10RasterizerState* state = nullptr;
    ASSERT_EQ(device_->CreateRasterizerState(&rasterizer, &state), S_OK);
    keep(state);
    device_->RSSetState(state);
  }

  // Every subresource solid in colourOf its index, or in `texel` when one is given.
  ID3D10Texture2D* make(UINT slices, UINT levels, UINT misc, UINT bind, DXGI_FORMAT format = DXGI_FORMAT_R8G8B8A8_UNORM,
                        const Texel* texel = nullptr) {
    std::vector<Bytes> contents;
    std::vector<D3D10_SUBRESOURCE_DATA> data;
    for (UINT subresource = 0; subresource < slices * levels; ++subresource) {
      const UINT width = size >> (subresource % levels);
      contents.push_back(solid(texel != nullptr ? *texel : colourOf(subresource), width));
    }
    for (UINT subresource = 0; subresource < contents.size(); ++subresource) {
      data.push_back({contents[subresource].data(), (size >> (subresource % levels)) * 4, 0});
    }
    const D3D10_TEXTURE2D_DESC desc{size, size, levels, slices, format, {1, 0}, D3D10_USAGE_DEFAULT, bind, 0, misc};
    ID3D10Texture2D* texture = nullptr;
    EXPECT_EQ(device_->CreateTexture2D(&desc, data.data(), &texture), S_OK);
    return keep(texture);
  }

  ID3D10RenderTargetView* targetOf(ID3D10Texture2D* texture, const D3D10_RENDER_TARGET_VIEW_DESC* desc) {
    ID3D10RenderTargetView* view = nullptr;
    EXPECT_EQ(device_->CreateRenderTargetView(texture, desc, &view), S_OK);
    return keep(view);
  }

  // What a draw sampling `view` at `slice` puts in a plain target.
  Texel sampled(ID3D10ShaderResourceView* view, bool array, UINT slice) {
    ID3D10Texture2D* colour = make(1, 1, 0, D3D10_BIND_RENDER_TARGET);
    ID3D10RenderTargetView* target = targetOf(colour, nullptr);
    const auto ps = sampleShader(array);
    ID3D10PixelShader* pixel = nullptr;
    EXPECT_EQ(device_->CreatePixelShader(ps.data(), ps.size(), &pixel), S_OK);
    keep(pixel);
    const UINT constants[4] = {slice, 0, 0, 0};
    device_->UpdateSubresource(constants_, 0, nullptr, constants, 0, 0);
    device_->PSSetConstantBuffers(0, 1, &constants_);
    device_->PSSetShaderResources(0, 1, &view);
    device_->PSSetShader(pixel);
    device_->OMSetRenderTargets(1, &target, nullptr);
    device_->Draw(3, 0);
    platform::testing::Frame frame;
    EXPECT_TRUE(platform::testing::readTexture(colour, 0, frame));
    return frame.rgba.empty() ? Texel{} : frame.pixel(size / 2, size / 2);
  }

  ID3D10Buffer* constants_ = nullptr;
  ID3D10VertexShader* cover_ = nullptr;
};

// The levels of the sampled array.
constexpr UINT sampledLevels = 2;

class TextureViewSampledTextures : public TextureViewTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(TextureViewTest::SetUp());
    if (!driverHasTextureViews()) GTEST_SKIP() << "the driver has no texture views";
    array_ = make(4, sampledLevels, 0, D3D10_BIND_SHADER_RESOURCE);
    cube_ = make(6, 1, D3D10_RESOURCE_MISC_TEXTURECUBE, D3D10_BIND_SHADER_RESOURCE);
    single_ = make(1, 1, 0, D3D10_BIND_SHADER_RESOURCE);
    ASSERT_NE(array_, nullptr);
    ASSERT_NE(cube_, nullptr);
    ASSERT_NE(single_, nullptr);
  }

 public:
  ID3D10Texture2D* array_ = nullptr;
  ID3D10Texture2D* cube_ = nullptr;
  ID3D10Texture2D* single_ = nullptr;
};

struct SampledViewCase {
  const char* name;
  ID3D10Texture2D* TextureViewSampledTextures::*texture;
  D3D10_SRV_DIMENSION dimension;
  UINT mostDetailed, levels, firstSlice, slices;
  UINT sampledSlice;  // of the view
  UINT expected;      // subresource of the texture
};

const SampledViewCase sampledViews[] = {
    {"slices 1..2, first", &TextureViewSampledTextures::array_, D3D10_SRV_DIMENSION_TEXTURE2DARRAY, 0, 2, 1, 2, 0, 1 * sampledLevels},
    {"slices 1..2, second", &TextureViewSampledTextures::array_, D3D10_SRV_DIMENSION_TEXTURE2DARRAY, 0, 2, 1, 2, 1, 2 * sampledLevels},
    {"slices 1..2 of level 1", &TextureViewSampledTextures::array_, D3D10_SRV_DIMENSION_TEXTURE2DARRAY, 1, 1, 1, 2, 1, 2 * sampledLevels + 1},
    {"last slice alone", &TextureViewSampledTextures::array_, D3D10_SRV_DIMENSION_TEXTURE2DARRAY, 0, 1, 3, 1, 0, 3 * sampledLevels},
    {"array as a plain texture, level 1", &TextureViewSampledTextures::array_, D3D10_SRV_DIMENSION_TEXTURE2D, 1, 1, 0, 0, 0, 1},
    {"one cube face", &TextureViewSampledTextures::cube_, D3D10_SRV_DIMENSION_TEXTURE2DARRAY, 0, 1, 4, 1, 0, 4},
    {"cube as six slices", &TextureViewSampledTextures::cube_, D3D10_SRV_DIMENSION_TEXTURE2DARRAY, 0, 1, 0, 6, 5, 5},
    {"cube as a plain texture", &TextureViewSampledTextures::cube_, D3D10_SRV_DIMENSION_TEXTURE2D, 0, 1, 0, 0, 0, 0},
    {"plain texture as an array of one", &TextureViewSampledTextures::single_, D3D10_SRV_DIMENSION_TEXTURE2DARRAY, 0, 1, 0, 1, 0, 0},
};

class TextureViewSampling : public TextureViewSampledTextures, public ::testing::WithParamInterface<SampledViewCase> {};

TEST_P(TextureViewSampling, ShowsTheSlicesAndLevelsOfTheView) {
  const SampledViewCase& test = GetParam();
  D3D10_SHADER_RESOURCE_VIEW_DESC desc{DXGI_FORMAT_UNKNOWN, test.dimension, {}};
  desc.Texture2DArray = {test.mostDetailed, test.levels, test.firstSlice, test.slices};
  ID3D10ShaderResourceView* view = nullptr;
  ASSERT_EQ(device_->CreateShaderResourceView(this->*test.texture, &desc, &view), S_OK);
  keep(view);
  EXPECT_EQ(sampled(view, test.dimension == D3D10_SRV_DIMENSION_TEXTURE2DARRAY, test.sampledSlice),
            colourOf(test.expected));
}

INSTANTIATE_TEST_SUITE_P(Views, TextureViewSampling, ::testing::ValuesIn(sampledViews),
                         tavrin::test::caseName<SampledViewCase>);

TEST_F(TextureViewTest, AViewOfPartOfATextureOutlivesTheProgramsLastReferenceToIt) {
  if (!driverHasTextureViews()) GTEST_SKIP() << "the driver has no texture views";
  ID3D10Texture2D* array = nullptr;
  {
    const Texel texel = colourOf(7);
    const Bytes bytes = solid(texel, size);
    const std::vector<D3D10_SUBRESOURCE_DATA> data(3, D3D10_SUBRESOURCE_DATA{bytes.data(), size * 4, 0});
    const D3D10_TEXTURE2D_DESC desc{size, size, 1, 3, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                    D3D10_BIND_SHADER_RESOURCE, 0, 0};
    ASSERT_EQ(device_->CreateTexture2D(&desc, data.data(), &array), S_OK);
  }
  D3D10_SHADER_RESOURCE_VIEW_DESC desc{DXGI_FORMAT_UNKNOWN, D3D10_SRV_DIMENSION_TEXTURE2DARRAY, {}};
  desc.Texture2DArray = {0, 1, 1, 2};
  ID3D10ShaderResourceView* view = nullptr;
  ASSERT_EQ(device_->CreateShaderResourceView(array, &desc, &view), S_OK);
  EXPECT_EQ(array->Release(), 0u);
  EXPECT_EQ(sampled(view, true, 1), colourOf(7));
  device_->PSSetShaderResources(0, 1, std::array<ID3D10ShaderResourceView*, 1>{}.data());
  // The view held the texture; with the view it goes.
  const int textures = platform::testing::liveObjects("ID3D10Texture2D");
  EXPECT_EQ(view->Release(), 0u);
  EXPECT_EQ(platform::testing::liveObjects("ID3D10Texture2D"), textures - 1);
}

// An sRGB-encoded channel decoded to linear.
int decoded(std::uint8_t encoded) {
  const double value = encoded / 255.0;
  const double linear = value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  return static_cast<int>(linear * 255.0 + 0.5);
}

struct TypelessViewCase {
  const char* name;
  DXGI_FORMAT format;
  bool needsTextureViews;
  std::array<int, 4> expected;
};

const TypelessViewCase typelessViewCases[] = {
    {"unorm", DXGI_FORMAT_R8G8B8A8_UNORM, false, {128, 64, 188, 255}},
    {"sRGB", DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, true, {decoded(128), decoded(64), decoded(188), 255}},
};

class TextureViewTypelessTexels : public TextureViewTest, public ::testing::WithParamInterface<TypelessViewCase> {};

TEST_P(TextureViewTypelessTexels, SampleAsTheViewsFormatReadsThem) {
  const Texel bytes{128, 64, 188, 255};
  ID3D10Texture2D* texture =
      make(1, 1, 0, D3D10_BIND_SHADER_RESOURCE | D3D10_BIND_RENDER_TARGET, DXGI_FORMAT_R8G8B8A8_TYPELESS, &bytes);
  ASSERT_NE(texture, nullptr);
  const TypelessViewCase& test = GetParam();
  D3D10_SHADER_RESOURCE_VIEW_DESC desc{test.format, D3D10_SRV_DIMENSION_TEXTURE2D, {}};
  desc.Texture2D = {0, 1};
  ID3D10ShaderResourceView* view = nullptr;
  const bool supported = driverHasTextureViews() || !test.needsTextureViews;
  ASSERT_EQ(device_->CreateShaderResourceView(texture, &desc, &view), supported ? S_OK : E_NOTIMPL);
  if (!supported) return;
  keep(view);
  D3D10_SHADER_RESOURCE_VIEW_DESC described{};
  view->GetDesc(&described);
  EXPECT_EQ(described.Format, test.format);
  const Texel shown = sampled(view, false, 0);
  for (int channel = 0; channel < 4; ++channel) {
    EXPECT_NEAR(shown[channel], test.expected[channel], 1) << "channel " << channel;
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, TextureViewTypelessTexels, ::testing::ValuesIn(typelessViewCases),
                         tavrin::test::caseName<TypelessViewCase>);

// Half green is 128 in unorm and 188 encoded as sRGB.
const Texel unorm{255, 128, 0, 255}, srgb{255, 188, 0, 255};

struct SliceClearCase {
  const char* name;
  UINT slices;
  UINT misc;
  DXGI_FORMAT format;
  DXGI_FORMAT viewFormat;
  UINT firstSlice, count;
  bool needsTextureViews;
  Texel cleared;
};

const SliceClearCase sliceClearCases[] = {
    {"slices 1..2 of 4", 4, 0, DXGI_FORMAT_R8G8B8A8_UNORM, DXGI_FORMAT_UNKNOWN, 1, 2, true, unorm},
    {"every slice, layered", 3, 0, DXGI_FORMAT_R8G8B8A8_UNORM, DXGI_FORMAT_UNKNOWN, 0, 3, false, unorm},
    {"cube as six slices", 6, D3D10_RESOURCE_MISC_TEXTURECUBE, DXGI_FORMAT_R8G8B8A8_UNORM, DXGI_FORMAT_UNKNOWN, 0,
     6, false, unorm},
    {"cube faces 2..4", 6, D3D10_RESOURCE_MISC_TEXTURECUBE, DXGI_FORMAT_R8G8B8A8_UNORM, DXGI_FORMAT_UNKNOWN, 2, 3,
     true, unorm},
    {"typeless slices 0..1 as unorm", 3, 0, DXGI_FORMAT_R8G8B8A8_TYPELESS, DXGI_FORMAT_R8G8B8A8_UNORM, 0, 2, true,
     unorm},
    {"typeless slice 1 as unorm", 3, 0, DXGI_FORMAT_R8G8B8A8_TYPELESS, DXGI_FORMAT_R8G8B8A8_UNORM, 1, 1, false,
     unorm},
    {"typeless slice 2 as sRGB", 3, 0, DXGI_FORMAT_R8G8B8A8_TYPELESS, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, 2, 1, true,
     srgb},
};

class TextureViewSliceClear : public TextureViewTest, public ::testing::WithParamInterface<SliceClearCase> {};

TEST_P(TextureViewSliceClear, ReachesThoseSlicesAlone) {
  const bool views = driverHasTextureViews();
  const FLOAT clear[4] = {1.0f, 0.5f, 0.0f, 1.0f};
  const SliceClearCase& test = GetParam();
  ID3D10Texture2D* texture = make(test.slices, 2, test.misc, D3D10_BIND_RENDER_TARGET, test.format);
  ASSERT_NE(texture, nullptr);
  D3D10_RENDER_TARGET_VIEW_DESC desc{test.viewFormat, D3D10_RTV_DIMENSION_TEXTURE2DARRAY, {}};
  desc.Texture2DArray = {0, test.firstSlice, test.count};
  ID3D10RenderTargetView* view = nullptr;
  const bool supported = views || !test.needsTextureViews;
  ASSERT_EQ(device_->CreateRenderTargetView(texture, &desc, &view), supported ? S_OK : E_NOTIMPL);
  if (!supported) return;
  keep(view);
  device_->ClearRenderTargetView(view, clear);
  for (UINT slice = 0; slice < test.slices; ++slice) {
    const bool inView = slice >= test.firstSlice && slice < test.firstSlice + test.count;
    EXPECT_EQ(readTexels(texture, slice * 2), solid(inView ? test.cleared : colourOf(slice * 2), size))
        << "slice " << slice;
    EXPECT_EQ(readTexels(texture, slice * 2 + 1), solid(colourOf(slice * 2 + 1), size / 2)) << "level 1 of " << slice;
  }
}

INSTANTIATE_TEST_SUITE_P(Views, TextureViewSliceClear, ::testing::ValuesIn(sliceClearCases),
                         tavrin::test::caseName<SliceClearCase>);

TEST_F(TextureViewTest, ClearsOfDepthViewsOfSeveralSlicesReachThoseSlicesAlone) {
  const bool views = driverHasTextureViews();
  std::vector<float> depths(4 * size * size, 0.75f);
  std::vector<D3D10_SUBRESOURCE_DATA> data(4, D3D10_SUBRESOURCE_DATA{depths.data(), size * 4, 0});
  const D3D10_TEXTURE2D_DESC depthDesc{size, size, 1, 4, DXGI_FORMAT_D32_FLOAT, {1, 0}, D3D10_USAGE_DEFAULT,
                                       D3D10_BIND_DEPTH_STENCIL, 0, 0};
  ID3D10Texture2D* depth = nullptr;
  ASSERT_EQ(device_->CreateTexture2D(&depthDesc, data.data(), &depth), S_OK);
  keep(depth);
  D3D10_DEPTH_STENCIL_VIEW_DESC desc{DXGI_FORMAT_UNKNOWN, D3D10_DSV_DIMENSION_TEXTURE2DARRAY, {}};
  desc.Texture2DArray = {0, 1, 2};
  ID3D10DepthStencilView* view = nullptr;
  ASSERT_EQ(device_->CreateDepthStencilView(depth, &desc, &view), views ? S_OK : E_NOTIMPL);
  if (!views) return;
  keep(view);
  device_->ClearDepthStencilView(view, D3D10_CLEAR_DEPTH, 0.25f, 0);
  for (UINT slice = 0; slice < 4; ++slice) {
    const float expected = slice == 1 || slice == 2 ? 0.25f : 0.75f;
    Bytes bytes(size * size * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 4) std::memcpy(bytes.data() + at, &expected, 4);
    EXPECT_EQ(readTexels(depth, slice), bytes) << "depth slice " << slice;
  }
}

struct LayeredTargetCase {
  const char* name;
  UINT firstSlice, count;
  bool needsTextureViews;
};

const LayeredTargetCase layeredTargets[] = {{"slices 1..3", 1, 3, true}, {"every slice", 0, 4, false}};

class TextureViewLayeredTargets : public TextureViewTest, public ::testing::WithParamInterface<LayeredTargetCase> {};

TEST_P(TextureViewLayeredTargets, AGeometryShaderDrawsIntoEachSliceOfALayeredTarget) {
  const LayeredTargetCase& test = GetParam();
  // Grey is no layer's colour, so that a slice drawn shows apart from one left alone.
  const Texel grey{90, 90, 90, 255};
  ID3D10Texture2D* texture = make(4, 1, 0, D3D10_BIND_RENDER_TARGET, DXGI_FORMAT_R8G8B8A8_UNORM, &grey);
  ASSERT_NE(texture, nullptr);
  const auto gs = layerShader();
  ID3D10GeometryShader* layers = nullptr;
  ASSERT_EQ(device_->CreateGeometryShader(gs.data(), gs.size(), &layers), S_OK);
  keep(layers);
  const auto ps = handWrittenShader(platform::ShaderStage::Pixel,
                                    "#version 330\nflat in vec4 colour;\nout vec4 target;\n"
                                    "void main() { target = colour; }\n");
  ID3D10PixelShader* paint = nullptr;
  ASSERT_EQ(device_->CreatePixelShader(ps.data(), ps.size(), &paint), S_OK);
  keep(paint);
  device_->GSSetShader(layers);
  device_->GSSetConstantBuffers(0, 1, &constants_);
  device_->PSSetShader(paint);
  D3D10_RENDER_TARGET_VIEW_DESC desc{DXGI_FORMAT_UNKNOWN, D3D10_RTV_DIMENSION_TEXTURE2DARRAY, {}};
  desc.Texture2DArray = {0, test.firstSlice, test.count};
  ID3D10RenderTargetView* view = nullptr;
  const bool supported = driverHasTextureViews() || !test.needsTextureViews;
  ASSERT_EQ(device_->CreateRenderTargetView(texture, &desc, &view), supported ? S_OK : E_NOTIMPL);
  if (!supported) return;
  keep(view);
  const UINT constants[4] = {test.count, 0, 0, 0};
  device_->UpdateSubresource(constants_, 0, nullptr, constants, 0, 0);
  device_->OMSetRenderTargets(1, &view, nullptr);
  device_->Draw(3, 0);
  // Layer n of the view is slice firstSlice + n, and takes the colour of n.
  for (UINT slice = 0; slice < 4; ++slice) {
    const bool inView = slice >= test.firstSlice && slice < test.firstSlice + test.count;
    EXPECT_EQ(readTexels(texture, slice), solid(inView ? colourOf(slice - test.firstSlice) : grey, size))
        << "slice " << slice;
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, TextureViewLayeredTargets, ::testing::ValuesIn(layeredTargets),
                         tavrin::test::caseName<LayeredTargetCase>);

class TextureViewRefusals : public TextureViewTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(TextureViewTest::SetUp());
    array_ = make(4, 2, 0, D3D10_BIND_SHADER_RESOURCE | D3D10_BIND_RENDER_TARGET);
    typeless_ =
        make(4, 1, 0, D3D10_BIND_SHADER_RESOURCE | D3D10_BIND_RENDER_TARGET, DXGI_FORMAT_R8G8B8A8_TYPELESS);
    ASSERT_NE(array_, nullptr);
    ASSERT_NE(typeless_, nullptr);
  }

 public:
  ID3D10Texture2D* array_ = nullptr;
  ID3D10Texture2D* typeless_ = nullptr;
};

struct RefusedResourceViewCase {
  const char* name;
  ID3D10Texture2D* TextureViewRefusals::*texture;
  DXGI_FORMAT format;
  D3D10_SRV_DIMENSION dimension;
  UINT firstSlice, slices;
};

const RefusedResourceViewCase refusedResourceViews[] = {
    {"slices past the end", &TextureViewRefusals::array_, DXGI_FORMAT_UNKNOWN, D3D10_SRV_DIMENSION_TEXTURE2DARRAY, 3, 2},
    {"first slice past the end", &TextureViewRefusals::array_, DXGI_FORMAT_UNKNOWN, D3D10_SRV_DIMENSION_TEXTURE2DARRAY, 4, 1},
    {"a typed texture in another member of its family", &TextureViewRefusals::array_, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB,
     D3D10_SRV_DIMENSION_TEXTURE2DARRAY, 0, 4},
    {"another family", &TextureViewRefusals::typeless_, DXGI_FORMAT_R16G16_UNORM, D3D10_SRV_DIMENSION_TEXTURE2DARRAY, 0, 4},
    {"a typeless view", &TextureViewRefusals::typeless_, DXGI_FORMAT_R8G8B8A8_TYPELESS, D3D10_SRV_DIMENSION_TEXTURE2DARRAY, 0, 4},
    {"a typeless texture untyped", &TextureViewRefusals::typeless_, DXGI_FORMAT_UNKNOWN, D3D10_SRV_DIMENSION_TEXTURE2DARRAY, 0, 4},
    {"a cube of an array", &TextureViewRefusals::array_, DXGI_FORMAT_UNKNOWN, D3D10_SRV_DIMENSION_TEXTURECUBE, 0, 0},
};

class TextureViewRefusedResourceViews : public TextureViewRefusals, public ::testing::WithParamInterface<RefusedResourceViewCase> {};

TEST_P(TextureViewRefusedResourceViews, LeaveNoObject) {
  const RefusedResourceViewCase& test = GetParam();
  D3D10_SHADER_RESOURCE_VIEW_DESC desc{test.format, test.dimension, {}};
  desc.Texture2DArray = {0, 1, test.firstSlice, test.slices};
  auto* view = reinterpret_cast<ID3D10ShaderResourceView*>(&desc);
  EXPECT_EQ(device_->CreateShaderResourceView(this->*test.texture, &desc, &view), E_INVALIDARG);
  EXPECT_EQ(view, nullptr);
  EXPECT_EQ(platform::testing::liveObjects("ID3D10ShaderResourceView"), 0);
}

INSTANTIATE_TEST_SUITE_P(Views, TextureViewRefusedResourceViews, ::testing::ValuesIn(refusedResourceViews),
                         tavrin::test::caseName<RefusedResourceViewCase>);

struct RefusedTargetViewCase {
  const char* name;
  ID3D10Texture2D* TextureViewRefusals::*texture;
  DXGI_FORMAT format;
  UINT mip, firstSlice, slices;
};

const RefusedTargetViewCase refusedTargetViews[] = {
    {"slices past the end", &TextureViewRefusals::array_, DXGI_FORMAT_UNKNOWN, 0, 3, 2},
    {"no slices", &TextureViewRefusals::array_, DXGI_FORMAT_UNKNOWN, 0, 1, 0},
    {"level past the end", &TextureViewRefusals::array_, DXGI_FORMAT_UNKNOWN, 2, 0, 2},
    {"a format that cannot be drawn", &TextureViewRefusals::typeless_, DXGI_FORMAT_R8G8B8A8_SNORM, 0, 0, 2},
    {"another family", &TextureViewRefusals::typeless_, DXGI_FORMAT_B8G8R8A8_UNORM, 0, 0, 2},
    {"a typeless texture untyped", &TextureViewRefusals::typeless_, DXGI_FORMAT_UNKNOWN, 0, 0, 2},
};

class TextureViewRefusedTargetViews : public TextureViewRefusals, public ::testing::WithParamInterface<RefusedTargetViewCase> {};

TEST_P(TextureViewRefusedTargetViews, LeaveNoObject) {
  const RefusedTargetViewCase& test = GetParam();
  D3D10_RENDER_TARGET_VIEW_DESC desc{test.format, D3D10_RTV_DIMENSION_TEXTURE2DARRAY, {}};
  desc.Texture2DArray = {test.mip, test.firstSlice, test.slices};
  auto* view = reinterpret_cast<ID3D10RenderTargetView*>(&desc);
  EXPECT_EQ(device_->CreateRenderTargetView(this->*test.texture, &desc, &view), E_INVALIDARG);
  EXPECT_EQ(view, nullptr);
  EXPECT_EQ(platform::testing::liveObjects("ID3D10RenderTargetView"), 0);
}

INSTANTIATE_TEST_SUITE_P(Views, TextureViewRefusedTargetViews, ::testing::ValuesIn(refusedTargetViews),
                         tavrin::test::caseName<RefusedTargetViewCase>);

TEST_F(TextureViewRefusals, ADefaultViewOfATypelessTextureIsRefused) {
  ID3D10ShaderResourceView* untyped = reinterpret_cast<ID3D10ShaderResourceView*>(typeless_);
  EXPECT_EQ(device_->CreateShaderResourceView(typeless_, nullptr, &untyped), E_INVALIDARG);
  EXPECT_EQ(untyped, nullptr);
  EXPECT_EQ(platform::testing::liveObjects("ID3D10ShaderResourceView"), 0);
}

// The views a driver without ARB_texture_view cannot show, and those it can: a level range,
// every slice layered, a typeless texture in the GL format it is kept in.
class TextureViewDriverTextures : public TextureViewTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(TextureViewTest::SetUp());
    array_ = make(4, 2, 0, D3D10_BIND_SHADER_RESOURCE | D3D10_BIND_RENDER_TARGET);
    typeless_ =
        make(1, 1, 0, D3D10_BIND_SHADER_RESOURCE | D3D10_BIND_RENDER_TARGET, DXGI_FORMAT_R8G8B8A8_TYPELESS);
    ASSERT_NE(array_, nullptr);
    ASSERT_NE(typeless_, nullptr);
  }

 public:
  ID3D10Texture2D* array_ = nullptr;
  ID3D10Texture2D* typeless_ = nullptr;
};

struct DriverResourceViewCase {
  const char* name;
  ID3D10Texture2D* TextureViewDriverTextures::*texture;
  DXGI_FORMAT format;
  D3D10_SRV_DIMENSION dimension;
  UINT mostDetailed, firstSlice, slices;
  bool needsTextureViews;
};

const DriverResourceViewCase driverResourceViews[] = {
    {"part of an array", &TextureViewDriverTextures::array_, DXGI_FORMAT_UNKNOWN, D3D10_SRV_DIMENSION_TEXTURE2DARRAY, 0, 1, 2, true},
    {"array seen as one texture", &TextureViewDriverTextures::array_, DXGI_FORMAT_UNKNOWN, D3D10_SRV_DIMENSION_TEXTURE2D, 0, 0, 0, true},
    {"typeless as sRGB", &TextureViewDriverTextures::typeless_, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, D3D10_SRV_DIMENSION_TEXTURE2D, 0, 0, 0,
     true},
    {"lower level of every slice", &TextureViewDriverTextures::array_, DXGI_FORMAT_UNKNOWN, D3D10_SRV_DIMENSION_TEXTURE2DARRAY, 1, 0, 4, false},
    {"typeless as unorm", &TextureViewDriverTextures::typeless_, DXGI_FORMAT_R8G8B8A8_UNORM, D3D10_SRV_DIMENSION_TEXTURE2D, 0, 0, 0, false},
};

class TextureViewDriverResourceViews : public TextureViewDriverTextures, public ::testing::WithParamInterface<DriverResourceViewCase> {};

TEST_P(TextureViewDriverResourceViews, DependOnTheDriverOnlyWhereTheyNeedTextureViews) {
  const DriverResourceViewCase& test = GetParam();
  const HRESULT expected = test.needsTextureViews && !driverHasTextureViews() ? E_NOTIMPL : S_OK;
  D3D10_SHADER_RESOURCE_VIEW_DESC desc{test.format, test.dimension, {}};
  desc.Texture2DArray = {test.mostDetailed, 1, test.firstSlice, test.slices};
  auto* view = reinterpret_cast<ID3D10ShaderResourceView*>(&desc);
  EXPECT_EQ(device_->CreateShaderResourceView(this->*test.texture, &desc, &view), expected);
  if (FAILED(expected)) {
    EXPECT_EQ(view, nullptr);
  }
  keep(view);
}

INSTANTIATE_TEST_SUITE_P(Views, TextureViewDriverResourceViews, ::testing::ValuesIn(driverResourceViews),
                         tavrin::test::caseName<DriverResourceViewCase>);

struct DriverTargetViewCase {
  const char* name;
  ID3D10Texture2D* TextureViewDriverTextures::*texture;
  DXGI_FORMAT format;
  UINT firstSlice, slices;
  bool needsTextureViews;
};

const DriverTargetViewCase driverTargetViews[] = {
    {"several slices", &TextureViewDriverTextures::array_, DXGI_FORMAT_UNKNOWN, 0, 2, true},
    {"typeless as sRGB", &TextureViewDriverTextures::typeless_, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, 0, 1, true},
    {"every slice", &TextureViewDriverTextures::array_, DXGI_FORMAT_UNKNOWN, 0, 4, false},
    {"one slice", &TextureViewDriverTextures::array_, DXGI_FORMAT_UNKNOWN, 2, 1, false},
};

class TextureViewDriverTargetViews : public TextureViewDriverTextures, public ::testing::WithParamInterface<DriverTargetViewCase> {};

TEST_P(TextureViewDriverTargetViews, DependOnTheDriverOnlyWhereTheyNeedTextureViews) {
  const DriverTargetViewCase& test = GetParam();
  const HRESULT expected = test.needsTextureViews && !driverHasTextureViews() ? E_NOTIMPL : S_OK;
  D3D10_RENDER_TARGET_VIEW_DESC desc{test.format, D3D10_RTV_DIMENSION_TEXTURE2DARRAY, {}};
  desc.Texture2DArray = {0, test.firstSlice, test.slices};
  auto* view = reinterpret_cast<ID3D10RenderTargetView*>(&desc);
  EXPECT_EQ(device_->CreateRenderTargetView(this->*test.texture, &desc, &view), expected);
  if (FAILED(expected)) {
    EXPECT_EQ(view, nullptr);
  }
  keep(view);
}

INSTANTIATE_TEST_SUITE_P(Views, TextureViewDriverTargetViews, ::testing::ValuesIn(driverTargetViews),
                         tavrin::test::caseName<DriverTargetViewCase>);

TEST_F(TextureViewDriverTextures, NoDescriptionViewsAnArrayWholeAndLayered) {
  // No description views an array_ whole, layered.
  ID3D10RenderTargetView* whole = nullptr;
  ASSERT_EQ(device_->CreateRenderTargetView(array_, nullptr, &whole), S_OK);
  keep(whole);
  D3D10_RENDER_TARGET_VIEW_DESC described{};
  whole->GetDesc(&described);
  EXPECT_EQ(described.ViewDimension, D3D10_RTV_DIMENSION_TEXTURE2DARRAY);
  EXPECT_EQ(described.Texture2DArray.FirstArraySlice, 0u);
  EXPECT_EQ(described.Texture2DArray.ArraySize, 4u);
}

TEST_F(TextureViewTest, TypelessTexturesReportNoSamplingOrDrawingOfTheirOwn) {
  UINT typeless = 0, typed = 0;
  ASSERT_EQ(device_->CheckFormatSupport(DXGI_FORMAT_R8G8B8A8_TYPELESS, &typeless), S_OK);
  ASSERT_EQ(device_->CheckFormatSupport(DXGI_FORMAT_R8G8B8A8_UNORM, &typed), S_OK);
  EXPECT_NE(typeless & D3D10_FORMAT_SUPPORT_TEXTURE2D, 0u);
  EXPECT_EQ(typeless & (D3D10_FORMAT_SUPPORT_SHADER_SAMPLE | D3D10_FORMAT_SUPPORT_RENDER_TARGET), 0u);
  EXPECT_NE(typed & D3D10_FORMAT_SUPPORT_SHADER_SAMPLE, 0u);
}

}  // namespace
}  // namespace graphics_test
