// Our own effects for constructs real effects use, drawn on the window's back buffer and on a
// texture and read back: geometry shaders copying whole structures and clipping by distance,
// a cube-map geometry shader on a plain target and on a cube's faces, matrix vertex inputs per instance, and
// SV_Position read in a pixel shader, which has Direct3D's top-left origin on both targets.
#include <d3dx10.h>

#include <cstring>
#include <memory>
#include <string>
#include <tuple>

#include "CaseName.h"
#include "EffectSources.h"
#include "GraphicsFixture.h"

namespace effects::test {
namespace {

using graphics_test::SuiteWindow;
using graphics_test::TestWindow;
using platform::testing::Frame;
using Pixel = std::array<std::uint8_t, 4>;

constexpr int size = 64;

enum class Target { Window, Texture };

// Every case draws on the window's back buffer and on a texture of a device without a window.
class EffectTargetFixture : public graphics_test::GraphicsTest {
 protected:
  virtual Target target() const = 0;

  void SetUp() override {
    GraphicsTest::SetUp();
    if (target() == Target::Window) {
      if (SuiteWindow::get() == nullptr) window_ = std::make_unique<TestWindow>(size, size);
      const HWND window = window_ != nullptr ? window_->handle() : SuiteWindow::get()->handle();
      ASSERT_NO_FATAL_FAILURE(graphics_test::createPresentingDevice(window, size, size, swapChain_, device_, colour_));
    } else {
      ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
      const D3D10_TEXTURE2D_DESC desc{size, size, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                      D3D10_BIND_RENDER_TARGET, 0, 0};
      ASSERT_EQ(device_->CreateTexture2D(&desc, nullptr, &colour_), S_OK);
    }
    ASSERT_EQ(device_->CreateRenderTargetView(colour_, nullptr, &target_), S_OK);
    device_->OMSetRenderTargets(1, &target_, nullptr);
    const D3D10_VIEWPORT viewport{0, 0, size, size, 0.0f, 1.0f};
    device_->RSSetViewports(1, &viewport);
    const FLOAT black[4] = {0, 0, 0, 1};
    device_->ClearRenderTargetView(target_, black);
    platform::testing::captureFrames(true);
  }

  void TearDown() override {
    platform::testing::captureFrames(false);
    if (device_ != nullptr) device_->ClearState();
    for (IUnknown* object : std::initializer_list<IUnknown*>{effect_, target_, colour_, swapChain_, device_}) {
      if (object != nullptr) object->Release();
    }
    window_.reset();
    GraphicsTest::TearDown();
  }

  ID3D10Effect* load(const char* name) {
    effect_ = loadEffectFile(device_, dataPath(name));
    return effect_;
  }

  // Draws `vertexCount` vertices of `instances` instances: slot 0 from `vertices`, slot 1 (if
  // any) from `perInstance`, laid out as `elements` say for the pass's vertex shader.
  void draw(ID3D10EffectPass* pass, const std::vector<D3D10_INPUT_ELEMENT_DESC>& elements,
            const std::vector<float>& vertices, UINT stride, UINT vertexCount,
            const std::vector<float>& perInstance = {}, UINT instanceStride = 0, UINT instances = 1) {
    D3D10_PASS_DESC passDesc{};
    ASSERT_EQ(pass->GetDesc(&passDesc), S_OK);
    ID3D10InputLayout* layout = nullptr;
    ASSERT_EQ(device_->CreateInputLayout(elements.data(), static_cast<UINT>(elements.size()),
                                         passDesc.pIAInputSignature, passDesc.IAInputSignatureSize, &layout),
              S_OK);
    ID3D10Buffer* buffers[2] = {buffer(vertices), perInstance.empty() ? nullptr : buffer(perInstance)};
    const UINT strides[2] = {stride, instanceStride};
    const UINT offsets[2] = {0, 0};
    device_->IASetVertexBuffers(0, 2, buffers, strides, offsets);
    device_->IASetInputLayout(layout);
    device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    EXPECT_EQ(pass->Apply(0), S_OK);
    device_->DrawInstanced(vertexCount, instances, 0, 0);
    for (ID3D10Buffer* made : buffers) {
      if (made != nullptr) made->Release();
    }
    layout->Release();
  }

  // A quad over the whole target, as POSITION and TEXCOORD0.
  void drawQuad(ID3D10EffectPass* pass) {
    const std::vector<float> quad = {-1, 1, 0, 0, 0, 1, -1, 0, 1, 1, -1, -1, 0, 0, 1,
                                     -1, 1, 0, 0, 0, 1, 1,  0, 1, 0, 1,  -1, 0, 1, 1};
    draw(pass,
         {{"POSITION", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0},
          {"TEXCOORD", 0, DXGI_FORMAT_R32G32_FLOAT, 0, 12, D3D10_INPUT_PER_VERTEX_DATA, 0}},
         quad, 20, 6);
  }

  Frame frame() { return graphics_test::shownFrame(swapChain_, colour_); }

  ID3D10Buffer* buffer(const std::vector<float>& data) {
    const D3D10_BUFFER_DESC desc{static_cast<UINT>(data.size() * sizeof(float)), D3D10_USAGE_DEFAULT,
                                 D3D10_BIND_VERTEX_BUFFER, 0, 0};
    const D3D10_SUBRESOURCE_DATA initial{data.data(), 0, 0};
    ID3D10Buffer* made = nullptr;
    EXPECT_EQ(device_->CreateBuffer(&desc, &initial, &made), S_OK);
    return made;
  }

  std::unique_ptr<TestWindow> window_;
  IDXGISwapChain* swapChain_ = nullptr;
  ID3D10Device* device_ = nullptr;
  ID3D10Texture2D* colour_ = nullptr;
  ID3D10RenderTargetView* target_ = nullptr;
  ID3D10Effect* effect_ = nullptr;
};

class EffectTargetDraw : public EffectTargetFixture, public ::testing::WithParamInterface<Target> {
 protected:
  Target target() const override { return GetParam(); }
};

const char* nameOf(Target target) { return target == Target::Window ? "Window" : "Texture"; }

// A table of cases, each row on both targets; the rows on the window share one.
template <typename Row>
class EffectTargetTable
    : public graphics_test::SuiteWindowTable<EffectTargetFixture, std::tuple<Target, Row>, size, size> {
 protected:
  Target target() const override { return std::get<0>(this->GetParam()); }
  const Row& row() const { return std::get<1>(this->GetParam()); }
};

// A row named after its target and its own name.
template <typename Row>
std::string targetCaseName(const ::testing::TestParamInfo<std::tuple<Target, Row>>& drawn) {
  return tavrin::test::testName(std::string(nameOf(std::get<0>(drawn.param))) + "_" + std::get<1>(drawn.param).name);
}

void expectNear(const Pixel& actual, const Pixel& expected, const std::string& where) {
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual[c], expected[c], 2) << where << " channel " << c;
}

TEST_P(EffectTargetDraw, GeometryShaderStructureCopiesDrawAndClipDistancesCutAwayTheLeftHalf) {
  ID3D10Effect* effect = load("geometry_copies.fx");
  ASSERT_NE(effect, nullptr);
  D3D10_EFFECT_DESC desc{};
  ASSERT_EQ(effect->GetDesc(&desc), S_OK);
  EXPECT_EQ(desc.Techniques, 2u);
  EXPECT_EQ(desc.GlobalVariables, 1u);
  EXPECT_TRUE(effect->GetVariableByName("tint")->IsValid());
  for (const char* name : {"Copied", "Direct"}) {
    D3D10_TECHNIQUE_DESC technique{};
    ASSERT_EQ(effect->GetTechniqueByName(name)->GetDesc(&technique), S_OK) << name;
    EXPECT_EQ(technique.Passes, 1u) << name;
  }

  drawQuad(effect->GetTechniqueByName("Copied")->GetPassByIndex(0));
  const Frame copied = frame();
  // The geometry shader's copies carry the tint; x < 0 has a negative clip distance.
  for (int y : {2, 32, 61}) {
    expectNear(copied.pixel(48, y), {255, 128, 0, 255}, "copied, right, row " + std::to_string(y));
    expectNear(copied.pixel(16, y), {0, 0, 0, 255}, "copied, left, row " + std::to_string(y));
  }

  const FLOAT black[4] = {0, 0, 0, 1};
  device_->ClearRenderTargetView(target_, black);
  drawQuad(effect->GetTechniqueByName("Direct")->GetPassByIndex(0));
  const Frame direct = frame();
  // Without the geometry shader the vertex shader clips, and the colour is the texture coordinate.
  expectNear(direct.pixel(48, 16), {static_cast<std::uint8_t>(48.5 / 64 * 255 + 0.5),
                                    static_cast<std::uint8_t>(16.5 / 64 * 255 + 0.5), 0, 255}, "direct, right");
  expectNear(direct.pixel(16, 16), {0, 0, 0, 255}, "direct, left");
}

TEST_P(EffectTargetDraw, ACubeMapGeometryShaderDrawsIntoAPlainTarget) {
  ID3D10Effect* effect = load("cube_faces.fx");
  ASSERT_NE(effect, nullptr);
  const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  float faces[6 * 16];
  for (int face = 0; face < 6; ++face) std::memcpy(faces + face * 16, identity, sizeof identity);
  ASSERT_EQ(effect->GetVariableByName("FaceTransforms")->AsMatrix()->SetMatrixArray(faces, 0, 6), S_OK);
  drawQuad(effect->GetTechniqueByIndex(0)->GetPassByIndex(0));
  // A target that is no array takes every face in its only layer.
  const Frame shown = frame();
  for (int x : {1, 32, 62}) expectNear(shown.pixel(x, 20), {0, 255, 0, 255}, "x " + std::to_string(x));

  // A cube's six faces as one layered target: each face takes the triangles sent to it, and the
  // odd faces' matrix moves theirs off the target.
  const D3D10_TEXTURE2D_DESC cubeDesc{size, size, 1, 6, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                      D3D10_BIND_RENDER_TARGET, 0, D3D10_RESOURCE_MISC_TEXTURECUBE};
  ID3D10Texture2D* cube = nullptr;
  ASSERT_EQ(device_->CreateTexture2D(&cubeDesc, nullptr, &cube), S_OK);
  D3D10_RENDER_TARGET_VIEW_DESC facesDesc{DXGI_FORMAT_UNKNOWN, D3D10_RTV_DIMENSION_TEXTURE2DARRAY, {}};
  facesDesc.Texture2DArray = {0, 0, 6};
  ID3D10RenderTargetView* faceTargets = nullptr;
  ASSERT_EQ(device_->CreateRenderTargetView(cube, &facesDesc, &faceTargets), S_OK);
  for (int face = 1; face < 6; face += 2) faces[face * 16 + 12] = 4.0f;
  ASSERT_EQ(effect->GetVariableByName("FaceTransforms")->AsMatrix()->SetMatrixArray(faces, 0, 6), S_OK);
  const FLOAT black[4] = {0, 0, 0, 1};
  device_->ClearRenderTargetView(faceTargets, black);
  device_->OMSetRenderTargets(1, &faceTargets, nullptr);
  drawQuad(effect->GetTechniqueByIndex(0)->GetPassByIndex(0));
  D3D10_TEXTURE2D_DESC stagingDesc = cubeDesc;
  stagingDesc.Usage = D3D10_USAGE_STAGING;
  stagingDesc.BindFlags = 0;
  stagingDesc.CPUAccessFlags = D3D10_CPU_ACCESS_READ;
  ID3D10Texture2D* staging = nullptr;
  ASSERT_EQ(device_->CreateTexture2D(&stagingDesc, nullptr, &staging), S_OK);
  device_->CopyResource(staging, cube);
  for (UINT face = 0; face < 6; ++face) {
    D3D10_MAPPED_TEXTURE2D mapped{};
    ASSERT_EQ(staging->Map(face, D3D10_MAP_READ, 0, &mapped), S_OK);
    const auto* texel = static_cast<const std::uint8_t*>(mapped.pData) + 20 * mapped.RowPitch + 32 * 4;
    const Pixel expected = face % 2 == 0 ? Pixel{0, 255, 0, 255} : Pixel{0, 0, 0, 255};
    expectNear({texel[0], texel[1], texel[2], texel[3]}, expected, "face " + std::to_string(face));
    staging->Unmap(face);
  }
  device_->OMSetRenderTargets(1, &target_, nullptr);
  for (IUnknown* object : std::initializer_list<IUnknown*>{staging, faceTargets, cube}) object->Release();
}

// How a technique reads the instance's matrix: the row_major one a row a register, the
// column_major one a column a register.
struct MatrixLayoutCase {
  const char* name;  // the technique
  std::vector<float> instances;
};

const MatrixLayoutCase matrixLayouts[] = {
    {"Rows",
     {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -0.5f, 0.5f, 0, 1, 1, 0, 0, 1,     // top left, red
      1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0.5f, -0.5f, 0, 1, 0, 0, 1, 1}},   // bottom right, blue
    {"Columns",
     {1, 0, 0, -0.5f, 0, 1, 0, 0.5f, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1,
      1, 0, 0, 0.5f, 0, 1, 0, -0.5f, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 1}},
};

using MatrixInstanceDraw = EffectTargetTable<MatrixLayoutCase>;

TEST_P(MatrixInstanceDraw, AMatrixVertexInputTakesFourRegistersPerInstance) {
  const MatrixLayoutCase& layout = row();
  ID3D10Effect* effect = load("instancing.fx");
  ASSERT_NE(effect, nullptr);
  // A square of side 0.5 about the origin, moved by each instance's matrix: its last row is
  // the translation, as mul(position, transform) applies it.
  const std::vector<float> square = {-0.25f, 0.25f, 0, 0.25f, -0.25f, 0, -0.25f, -0.25f, 0,
                                     -0.25f, 0.25f, 0, 0.25f, 0.25f,  0, 0.25f,  -0.25f, 0};
  std::vector<D3D10_INPUT_ELEMENT_DESC> elements = {
      {"POSITION", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0}};
  for (UINT row = 0; row < 4; ++row) {
    elements.push_back({"MTRANSFORM", row, DXGI_FORMAT_R32G32B32A32_FLOAT, 1, row * 16, D3D10_INPUT_PER_INSTANCE_DATA, 1});
  }
  elements.push_back({"COLOR", 0, DXGI_FORMAT_R32G32B32A32_FLOAT, 1, 64, D3D10_INPUT_PER_INSTANCE_DATA, 1});
  const float black[4] = {0, 0, 0, 1};
  device_->ClearRenderTargetView(target_, black);
  draw(effect->GetTechniqueByName(layout.name)->GetPassByIndex(0), elements, square, 12, 6, layout.instances, 80, 2);
  const Frame shown = frame();
  // Each square spans 16 pixels about its centre: (16, 16) and (48, 48).
  expectNear(shown.pixel(16, 16), {255, 0, 0, 255}, "top left");
  expectNear(shown.pixel(48, 48), {0, 0, 255, 255}, "bottom right");
  for (const auto& empty : {std::pair<int, int>{48, 16}, {16, 48}, {32, 32}, {26, 16}}) {
    expectNear(shown.pixel(empty.first, empty.second), {0, 0, 0, 255},
               "empty at " + std::to_string(empty.first) + "," + std::to_string(empty.second));
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, MatrixInstanceDraw,
                         ::testing::Combine(::testing::Values(Target::Window, Target::Texture),
                                            ::testing::ValuesIn(matrixLayouts)),
                         targetCaseName<MatrixLayoutCase>);

TEST_P(EffectTargetDraw, PixelShadersReadSvPositionFromTheTopLeftAtPixelCentres) {
  ID3D10Effect* effect = load("pixel_position.fx");
  ASSERT_NE(effect, nullptr);
  drawQuad(effect->GetTechniqueByIndex(0)->GetPassByIndex(0));
  const Frame shown = frame();
  for (const auto& at : {std::pair<int, int>{0, 0}, {10, 50}, {63, 5}, {40, 63}}) {
    const auto channel = [](int coordinate) {
      return static_cast<std::uint8_t>((coordinate + 0.5) / 64.0 * 255.0 + 0.5);
    };
    expectNear(shown.pixel(at.first, at.second), {channel(at.first), channel(at.second), 0, 255},
               "pixel " + std::to_string(at.first) + "," + std::to_string(at.second));
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, EffectTargetDraw, ::testing::Values(Target::Window, Target::Texture),
                         [](const ::testing::TestParamInfo<Target>& target) { return nameOf(target.param); });

}  // namespace
}  // namespace effects::test
