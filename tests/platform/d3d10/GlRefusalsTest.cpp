// Arguments the device takes as Direct3D does but GL refuses: the device keeps them from GL, so
// no call raises a GL error. Each row was once found by the device call fuzzer.
#include <functional>
#include <ostream>
#include <vector>

#include "CaseName.h"
#include "GraphicsFixture.h"
#include "HandWrittenShaders.h"

namespace graphics_test {
namespace {

struct RefusalCase {
  const char* name;
  std::function<void(ID3D10Device*)> call;
};

std::ostream& operator<<(std::ostream& out, const RefusalCase& c) { return out << c.name; }

constexpr UINT pastGlInt = 0x80000000u;

// A device that draws the cover triangle into 4x4 targets.
class CoverDrawTest : public KeptObjectsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
    const D3D10_VIEWPORT viewport{0, 0, 4, 4, 0.0f, 1.0f};
    device_->RSSetViewports(1, &viewport);
    device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
  }

  void makeTarget(ID3D10Texture2D*& texture, ID3D10RenderTargetView*& view) {
    const D3D10_TEXTURE2D_DESC desc{4, 4, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                    D3D10_BIND_RENDER_TARGET, 0, 0};
    ASSERT_EQ(device_->CreateTexture2D(&desc, nullptr, &texture), S_OK);
    keep(texture);
    ASSERT_EQ(device_->CreateRenderTargetView(texture, nullptr, &view), S_OK);
    keep(view);
  }

  // The cover vertex shader and a pixel shader of `pixelGlsl`, bound.
  void bindShaders(const char* pixelGlsl) {
    const std::vector<std::uint8_t> vertexCode = coverShader();
    const std::vector<std::uint8_t> pixelCode = handWrittenShader(platform::ShaderStage::Pixel, pixelGlsl);
    ID3D10VertexShader* vertexShader = nullptr;
    ASSERT_EQ(device_->CreateVertexShader(vertexCode.data(), vertexCode.size(), &vertexShader), S_OK);
    keep(vertexShader);
    ID3D10PixelShader* pixelShader = nullptr;
    ASSERT_EQ(device_->CreatePixelShader(pixelCode.data(), pixelCode.size(), &pixelShader), S_OK);
    keep(pixelShader);
    device_->VSSetShader(vertexShader);
    device_->PSSetShader(pixelShader);
  }
};

class GlRefusalsTest : public CoverDrawTest, public ::testing::WithParamInterface<RefusalCase> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(CoverDrawTest::SetUp());
    ID3D10Texture2D* target = nullptr;
    ID3D10RenderTargetView* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(makeTarget(target, view));
    device_->OMSetRenderTargets(1, &view, nullptr);
    ASSERT_NO_FATAL_FAILURE(bindShaders("#version 330\nout vec4 target;\nvoid main() { target = vec4(1.0); }\n"));
    const std::uint16_t indices[3] = {0, 1, 2};
    const D3D10_BUFFER_DESC indexDesc{sizeof indices, D3D10_USAGE_IMMUTABLE, D3D10_BIND_INDEX_BUFFER, 0, 0};
    const D3D10_SUBRESOURCE_DATA data{indices, 0, 0};
    ID3D10Buffer* indexBuffer = nullptr;
    ASSERT_EQ(device_->CreateBuffer(&indexDesc, &data, &indexBuffer), S_OK);
    keep(indexBuffer);
    device_->IASetIndexBuffer(indexBuffer, DXGI_FORMAT_R16_UINT, 0);
    ASSERT_EQ(platform::testing::takeGlError(device_), 0u);
  }
};

TEST_P(GlRefusalsTest, RaisesNoGlError) {
  GetParam().call(device_);
  device_->Flush();
  EXPECT_EQ(platform::testing::takeGlError(device_), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, GlRefusalsTest,
    ::testing::Values(
        RefusalCase{"AnisotropicSamplerAllowingNoAnisotropy",
                    [](ID3D10Device* device) {
                      D3D10_SAMPLER_DESC desc{D3D10_FILTER_ANISOTROPIC, D3D10_TEXTURE_ADDRESS_WRAP,
                                              D3D10_TEXTURE_ADDRESS_WRAP, D3D10_TEXTURE_ADDRESS_WRAP, 0.0f, 0,
                                              D3D10_COMPARISON_NEVER, {0, 0, 0, 0}, 0.0f, 1.0f};
                      ID3D10SamplerState* sampler = nullptr;
                      ASSERT_EQ(device->CreateSamplerState(&desc, &sampler), S_OK);
                      sampler->Release();
                    }},
        RefusalCase{"DrawOfMoreVerticesThanGlCounts",
                    [](ID3D10Device* device) { device->Draw(pastGlInt, 0); }},
        RefusalCase{"InstancedDrawOfMoreInstancesThanGlCounts",
                    [](ID3D10Device* device) { device->DrawInstanced(3, pastGlInt, 0, 0); }},
        RefusalCase{"IndexedDrawOfMoreIndicesThanGlCounts",
                    [](ID3D10Device* device) { device->DrawIndexed(pastGlInt, 0, 0); }},
        RefusalCase{"DrawInAViewportPastGlIntegers",
                    [](ID3D10Device* device) {
                      const D3D10_VIEWPORT viewport{-99993, 2, 8, 0xEEA2B2DAu, 0.0f, 1.0f};
                      device->RSSetViewports(1, &viewport);
                      device->Draw(3, 0);
                    }},
        RefusalCase{"TrianglesIntoAGeometryShaderOfPoints",
                    [](ID3D10Device* device) {
                      const std::vector<std::uint8_t> code = handWrittenShader(
                          platform::ShaderStage::Geometry,
                          "#version 330\nlayout(points) in;\nlayout(points, max_vertices = 1) out;\n"
                          "void main() { gl_Position = gl_in[0].gl_Position; EmitVertex(); }\n");
                      ID3D10GeometryShader* shader = nullptr;
                      ASSERT_EQ(device->CreateGeometryShader(code.data(), code.size(), &shader), S_OK);
                      device->GSSetShader(shader);
                      device->DrawInstanced(3, 2, 0, 0);
                      device->GSSetShader(nullptr);
                      shader->Release();
                    }}),
    tavrin::test::caseName<RefusalCase>);

// Dual-source blending reads the pixel shader's second output, which only target 0 takes: GL
// refuses a draw into more draw buffers while another holds a dual-source function, blending or
// not. Found by the device call fuzzer.
class DualSourceBlendTest : public CoverDrawTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(CoverDrawTest::SetUp());
    for (int index = 0; index < 2; ++index) ASSERT_NO_FATAL_FAILURE(makeTarget(targets_[index], views_[index]));
    const D3D10_RASTERIZER_DESC bothFaces{D3D10_FILL_SOLID, D3D10_CULL_NONE, FALSE, 0, 0.0f, 0.0f, TRUE, FALSE, FALSE, FALSE};
    ID3D10RasterizerState* rasterizer = nullptr;
    ASSERT_EQ(device_->CreateRasterizerState(&bothFaces, &rasterizer), S_OK);
    keep(rasterizer);
    device_->RSSetState(rasterizer);
    ASSERT_NO_FATAL_FAILURE(bindShaders(
        "#version 330\nlayout(location = 0) out vec4 first;\nlayout(location = 1) out vec4 second;\n"
        "void main() { first = vec4(1.0); second = vec4(1.0); }\n"));
    D3D10_BLEND_DESC blend{};
    blend.BlendEnable[0] = TRUE;
    blend.SrcBlend = D3D10_BLEND_SRC1_COLOR;
    blend.DestBlend = D3D10_BLEND_INV_SRC1_COLOR;
    blend.BlendOp = blend.BlendOpAlpha = D3D10_BLEND_OP_ADD;
    blend.SrcBlendAlpha = D3D10_BLEND_SRC1_ALPHA;
    blend.DestBlendAlpha = D3D10_BLEND_ZERO;
    for (UINT8& mask : blend.RenderTargetWriteMask) mask = D3D10_COLOR_WRITE_ENABLE_ALL;
    ASSERT_EQ(device_->CreateBlendState(&blend, &dualSource_), S_OK);
    keep(dualSource_);
  }

  // Both targets cleared to black and bound, then one draw.
  void drawIntoBothTargets() {
    const FLOAT black[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (ID3D10RenderTargetView* view : views_) device_->ClearRenderTargetView(view, black);
    device_->OMSetRenderTargets(2, views_, nullptr);
    device_->Draw(3, 0);
    device_->Flush();
  }

  std::uint8_t secondTargetRed() {
    const std::vector<std::uint8_t> texels = readTexels(targets_[1], 0);
    return texels.empty() ? 0x55 : texels[0];
  }

  ID3D10Texture2D* targets_[2] = {};
  ID3D10RenderTargetView* views_[2] = {};
  ID3D10BlendState* dualSource_ = nullptr;
};

TEST_F(DualSourceBlendTest, IntoTwoTargetsDrawsNothing) {
  device_->OMSetBlendState(dualSource_, nullptr, 0xFFFFFFFF);
  drawIntoBothTargets();
  EXPECT_EQ(platform::testing::takeGlError(device_), 0u);
  EXPECT_EQ(secondTargetRed(), 0u);
}

TEST_F(DualSourceBlendTest, TargetsThatDoNotBlendDrawAfterIt) {
  device_->OMSetBlendState(dualSource_, nullptr, 0xFFFFFFFF);
  device_->OMSetRenderTargets(1, views_, nullptr);
  device_->Draw(3, 0);
  device_->Flush();
  device_->OMSetBlendState(nullptr, nullptr, 0xFFFFFFFF);
  drawIntoBothTargets();
  EXPECT_EQ(platform::testing::takeGlError(device_), 0u);
  EXPECT_EQ(secondTargetRed(), 0xFFu);
}

}  // namespace
}  // namespace graphics_test
