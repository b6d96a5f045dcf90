// A shadow map as effects make one: a depth-only pass draws into a typeless depth texture through
// its depth member's view, and HLSL's Sample and SampleCmpLevelZero read it back through the
// member that reads depth, for each typeless group with a depth member.
#include <d3dx10.h>

#include "DepthFamilies.h"
#include "EffectSources.h"
#include "GraphicsFixture.h"

namespace effects::test {
namespace {

constexpr UINT size = 8;

class ShadowMapTest : public graphics_test::KeptObjectsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
    const D3D10_TEXTURE2D_DESC desc{size, size, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                    D3D10_BIND_RENDER_TARGET, 0, 0};
    ASSERT_EQ(device_->CreateTexture2D(&desc, nullptr, &colour_), S_OK);
    keep(colour_);
    ASSERT_EQ(device_->CreateRenderTargetView(colour_, nullptr, &target_), S_OK);
    keep(target_);
    const D3D10_VIEWPORT viewport{0, 0, size, size, 0.0f, 1.0f};
    device_->RSSetViewports(1, &viewport);
    effect_ = keep(loadEffectFile(device_, dataPath("shadow_map.fx")));
    ASSERT_NE(effect_, nullptr);
    const float quad[] = {-1, 1, 0, 1, -1, 0, -1, -1, 0, -1, 1, 0, 1, 1, 0, 1, -1, 0};
    const D3D10_BUFFER_DESC bufferDesc{sizeof(quad), D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0, 0};
    const D3D10_SUBRESOURCE_DATA initial{quad, 0, 0};
    ASSERT_EQ(device_->CreateBuffer(&bufferDesc, &initial, &quad_), S_OK);
    keep(quad_);
    D3D10_PASS_DESC passDesc{};
    ASSERT_EQ(effect_->GetTechniqueByName("CastShadow")->GetPassByIndex(0)->GetDesc(&passDesc), S_OK);
    const D3D10_INPUT_ELEMENT_DESC element{"POSITION", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, 0,
                                           D3D10_INPUT_PER_VERTEX_DATA, 0};
    ID3D10InputLayout* layout = nullptr;
    ASSERT_EQ(device_->CreateInputLayout(&element, 1, passDesc.pIAInputSignature, passDesc.IAInputSignatureSize,
                                         &layout),
              S_OK);
    device_->IASetInputLayout(keep(layout));
    const UINT stride = 12, offset = 0;
    device_->IASetVertexBuffers(0, 1, &quad_, &stride, &offset);
    device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
  }

  void draw(const char* technique) {
    EXPECT_EQ(effect_->GetTechniqueByName(technique)->GetPassByIndex(0)->Apply(0), S_OK);
    device_->Draw(6, 0);
  }

  // The red of the target's middle after `technique` drew over it, with the map bound.
  int shownRed(const char* technique, ID3D10ShaderResourceView* map, float reference) {
    device_->OMSetRenderTargets(1, &target_, nullptr);
    effect_->GetVariableByName("ShadowMap")->AsShaderResource()->SetResource(map);
    effect_->GetVariableByName("Reference")->AsScalar()->SetFloat(reference);
    draw(technique);
    platform::testing::Frame frame;
    EXPECT_TRUE(platform::testing::readTexture(colour_, 0, frame));
    return frame.rgba.empty() ? -1 : frame.pixel(size / 2, size / 2)[0];
  }

  ID3D10Texture2D* colour_ = nullptr;
  ID3D10RenderTargetView* target_ = nullptr;
  ID3D10Effect* effect_ = nullptr;
  ID3D10Buffer* quad_ = nullptr;
};

// One test for all: in the sanitizer build, a second compile of the same effect file in one
// process does not finish.
TEST_F(ShadowMapTest, DepthCastIntoATypelessMapIsSampledPlainlyAndByComparison) {
  for (const graphics_test::DepthFamily& family : graphics_test::depthFamilies) {
    SCOPED_TRACE(::testing::Message() << "format " << family.typeless);
    const D3D10_TEXTURE2D_DESC desc{size, size, 1, 1, family.typeless, {1, 0}, D3D10_USAGE_DEFAULT,
                                    D3D10_BIND_DEPTH_STENCIL | D3D10_BIND_SHADER_RESOURCE, 0, 0};
    ID3D10Texture2D* shadow = nullptr;
    ASSERT_EQ(device_->CreateTexture2D(&desc, nullptr, &shadow), S_OK);
    keep(shadow);
    const D3D10_DEPTH_STENCIL_VIEW_DESC depthDesc{family.depth, D3D10_DSV_DIMENSION_TEXTURE2D, {}};
    ID3D10DepthStencilView* depth = nullptr;
    ASSERT_EQ(device_->CreateDepthStencilView(shadow, &depthDesc, &depth), S_OK);
    keep(depth);
    D3D10_SHADER_RESOURCE_VIEW_DESC mapDesc{family.sampled, D3D10_SRV_DIMENSION_TEXTURE2D, {}};
    mapDesc.Texture2D = {0, 1};
    ID3D10ShaderResourceView* map = nullptr;
    ASSERT_EQ(device_->CreateShaderResourceView(shadow, &mapDesc, &map), S_OK);
    keep(map);

    device_->ClearDepthStencilView(depth, D3D10_CLEAR_DEPTH, 1.0f, 0);
    device_->OMSetRenderTargets(0, nullptr, depth);
    effect_->GetVariableByName("CastDepth")->AsScalar()->SetFloat(0.25f);
    draw("CastShadow");
    EXPECT_NEAR(shownRed("ShowDepth", map, 0.0f), 64, 1);
    EXPECT_EQ(shownRed("ShowLight", map, 0.2f), 255);
    EXPECT_EQ(shownRed("ShowLight", map, 0.3f), 0);
    effect_->GetVariableByName("ShadowMap")->AsShaderResource()->SetResource(nullptr);
  }
}

}  // namespace
}  // namespace effects::test
