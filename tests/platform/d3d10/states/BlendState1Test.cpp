// ID3D10BlendState1: descriptions validated as the runtime validates them (each target in use,
// independent blending only at 10.1), both descriptions of every blend state, and a draw into
// two targets that blend each in its own way.
#include <d3d10_1.h>
#include <d3dcompiler.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "CaseName.h"
#include "GraphicsFixture.h"

namespace d3d10_test {
namespace {

const D3D10_RENDER_TARGET_BLEND_DESC1 opaque{FALSE,           D3D10_BLEND_ONE,  D3D10_BLEND_ZERO,
                                             D3D10_BLEND_OP_ADD, D3D10_BLEND_ONE, D3D10_BLEND_ZERO,
                                             D3D10_BLEND_OP_ADD, D3D10_COLOR_WRITE_ENABLE_ALL};

D3D10_BLEND_DESC1 allOpaque() {
  D3D10_BLEND_DESC1 desc{FALSE, FALSE, {}};
  for (D3D10_RENDER_TARGET_BLEND_DESC1& target : desc.RenderTarget) target = opaque;
  return desc;
}

struct ValidationCase {
  const char* name;
  D3D10_FEATURE_LEVEL1 level;
  std::function<void(D3D10_BLEND_DESC1&)> change;
  HRESULT expected;
};

class BlendState1ValidationTest : public graphics_test::GraphicsTest,
                                  public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(BlendState1ValidationTest, DescriptionIsTakenOrRefused) {
  const ValidationCase& c = GetParam();
  ID3D10Device1* device = nullptr;
  ASSERT_EQ(D3D10CreateDevice1(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, c.level, D3D10_1_SDK_VERSION, &device),
            S_OK);
  D3D10_BLEND_DESC1 desc = allOpaque();
  c.change(desc);
  ID3D10BlendState1* state = reinterpret_cast<ID3D10BlendState1*>(&desc);
  EXPECT_EQ(device->CreateBlendState1(&desc, &state), c.expected);
  EXPECT_EQ(state == nullptr, FAILED(c.expected));
  if (state != nullptr) state->Release();
  EXPECT_EQ(device->CreateBlendState1(&desc, nullptr), SUCCEEDED(c.expected) ? S_FALSE : c.expected);
  EXPECT_EQ(device->Release(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, BlendState1ValidationTest,
    ::testing::Values(
        ValidationCase{"shared_at_10_0", D3D10_FEATURE_LEVEL_10_0, [](D3D10_BLEND_DESC1&) {}, S_OK},
        ValidationCase{"independent_at_10_1", D3D10_FEATURE_LEVEL_10_1,
                       [](D3D10_BLEND_DESC1& d) {
                         d.IndependentBlendEnable = TRUE;
                         d.RenderTarget[2].BlendEnable = TRUE;
                         d.RenderTarget[2].DestBlend = D3D10_BLEND_INV_SRC_ALPHA;
                       },
                       S_OK},
        ValidationCase{"independent_at_10_0", D3D10_FEATURE_LEVEL_10_0,
                       [](D3D10_BLEND_DESC1& d) { d.IndependentBlendEnable = TRUE; }, E_INVALIDARG},
        ValidationCase{"colour_factor_for_alpha_in_a_target_used", D3D10_FEATURE_LEVEL_10_1,
                       [](D3D10_BLEND_DESC1& d) {
                         d.IndependentBlendEnable = TRUE;
                         d.RenderTarget[5].SrcBlendAlpha = D3D10_BLEND_SRC_COLOR;
                       },
                       E_INVALIDARG},
        ValidationCase{"bad_target_ignored_when_not_independent", D3D10_FEATURE_LEVEL_10_1,
                       [](D3D10_BLEND_DESC1& d) { d.RenderTarget[5].SrcBlendAlpha = D3D10_BLEND_SRC_COLOR; }, S_OK},
        ValidationCase{"unknown_blend_operation", D3D10_FEATURE_LEVEL_10_1,
                       [](D3D10_BLEND_DESC1& d) { d.RenderTarget[0].BlendOp = static_cast<D3D10_BLEND_OP>(9); },
                       E_INVALIDARG},
        ValidationCase{"write_mask_beyond_rgba", D3D10_FEATURE_LEVEL_10_1,
                       [](D3D10_BLEND_DESC1& d) { d.RenderTarget[0].RenderTargetWriteMask = 0x1F; }, E_INVALIDARG}),
    tavrin::test::caseName<ValidationCase>);

class BlendState1Test : public graphics_test::KeptObjectsTest {
 protected:
  void SetUp() override {
    KeptObjectsTest::SetUp();
    ASSERT_EQ(D3D10CreateDevice1(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_FEATURE_LEVEL_10_1,
                                 D3D10_1_SDK_VERSION, &device1_),
              S_OK);
    device_ = device1_;
  }

  ID3D10Device1* device1_ = nullptr;
};

TEST_F(BlendState1Test, EveryBlendStateHasBothDescriptions) {
  D3D10_BLEND_DESC shared{};
  shared.SrcBlend = D3D10_BLEND_SRC_ALPHA;
  shared.DestBlend = D3D10_BLEND_INV_SRC_ALPHA;
  shared.BlendOp = D3D10_BLEND_OP_ADD;
  shared.SrcBlendAlpha = D3D10_BLEND_ONE;
  shared.DestBlendAlpha = D3D10_BLEND_ZERO;
  shared.BlendOpAlpha = D3D10_BLEND_OP_ADD;
  shared.BlendEnable[1] = TRUE;
  for (UINT8& mask : shared.RenderTargetWriteMask) mask = D3D10_COLOR_WRITE_ENABLE_ALL;
  shared.RenderTargetWriteMask[3] = D3D10_COLOR_WRITE_ENABLE_RED;
  ID3D10BlendState* state = nullptr;
  ASSERT_EQ(device1_->CreateBlendState(&shared, &state), S_OK);
  keep(state);
  ID3D10BlendState1* state1 = nullptr;
  ASSERT_EQ(state->QueryInterface(IID_ID3D10BlendState1, reinterpret_cast<void**>(&state1)), S_OK);
  keep(state1);
  D3D10_BLEND_DESC1 desc1{};
  state1->GetDesc1(&desc1);
  EXPECT_EQ(desc1.IndependentBlendEnable, TRUE) << "the targets' enables and masks differ";
  EXPECT_EQ(desc1.RenderTarget[0].BlendEnable, FALSE);
  EXPECT_EQ(desc1.RenderTarget[1].BlendEnable, TRUE);
  EXPECT_EQ(desc1.RenderTarget[1].DestBlend, D3D10_BLEND_INV_SRC_ALPHA);
  EXPECT_EQ(desc1.RenderTarget[3].RenderTargetWriteMask, D3D10_COLOR_WRITE_ENABLE_RED);
  D3D10_BLEND_DESC back{};
  state->GetDesc(&back);
  EXPECT_EQ(std::memcmp(&back, &shared, sizeof back), 0) << "the 10.0 description comes back as given";

  D3D10_BLEND_DESC1 independent = allOpaque();
  independent.IndependentBlendEnable = TRUE;
  independent.RenderTarget[0].BlendEnable = TRUE;
  independent.RenderTarget[0].SrcBlend = D3D10_BLEND_DEST_COLOR;
  independent.RenderTarget[1].BlendEnable = TRUE;
  independent.RenderTarget[1].SrcBlend = D3D10_BLEND_INV_DEST_COLOR;
  ID3D10BlendState1* made = nullptr;
  ASSERT_EQ(device1_->CreateBlendState1(&independent, &made), S_OK);
  keep(made);
  made->GetDesc(&back);
  EXPECT_EQ(back.SrcBlend, D3D10_BLEND_DEST_COLOR) << "the 10.0 description's functions are target 0's";
  EXPECT_EQ(back.BlendEnable[1], TRUE);
  EXPECT_EQ(back.BlendEnable[2], FALSE);
  made->GetDesc1(&desc1);
  EXPECT_EQ(desc1.RenderTarget[1].SrcBlend, D3D10_BLEND_INV_DEST_COLOR);
}

TEST_F(BlendState1Test, EachTargetBlendsWithItsOwnFunction) {
  const char* vertex = "float4 main(uint id : SV_VertexID) : SV_Position {"
                       "  return float4(id == 2 ? 3.0 : -1.0, id == 1 ? 3.0 : -1.0, 0.5, 1.0); }";
  const char* pixel = "struct Out { float4 first : SV_Target0; float4 second : SV_Target1; };"
                      "Out main() { Out o; o.first = float4(0.25, 0.5, 0.75, 1); o.second = o.first; return o; }";
  ID3DBlob* code = nullptr;
  ASSERT_EQ(D3DCompile(vertex, strlen(vertex), nullptr, nullptr, nullptr, "main", "vs_4_0", 0, 0, &code, nullptr), S_OK);
  ID3D10VertexShader* vs = nullptr;
  ASSERT_EQ(device1_->CreateVertexShader(code->GetBufferPointer(), code->GetBufferSize(), &vs), S_OK);
  keep(vs);
  code->Release();
  ASSERT_EQ(D3DCompile(pixel, strlen(pixel), nullptr, nullptr, nullptr, "main", "ps_4_1", 0, 0, &code, nullptr), S_OK);
  ID3D10PixelShader* ps = nullptr;
  ASSERT_EQ(device1_->CreatePixelShader(code->GetBufferPointer(), code->GetBufferSize(), &ps), S_OK);
  keep(ps);
  code->Release();

  const D3D10_TEXTURE2D_DESC targetDesc{4, 4, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                        D3D10_BIND_RENDER_TARGET, 0, 0};
  std::array<ID3D10Texture2D*, 2> textures{};
  std::array<ID3D10RenderTargetView*, 2> targets{};
  const FLOAT grey[4] = {0.5f, 0.5f, 0.5f, 1.0f};
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(device1_->CreateTexture2D(&targetDesc, nullptr, &textures[i]), S_OK);
    keep(textures[i]);
    ASSERT_EQ(device1_->CreateRenderTargetView(textures[i], nullptr, &targets[i]), S_OK);
    keep(targets[i]);
    device1_->ClearRenderTargetView(targets[i], grey);
  }
  // Target 0 adds the colour to what is there, target 1 takes it away.
  D3D10_BLEND_DESC1 desc = allOpaque();
  desc.IndependentBlendEnable = TRUE;
  desc.RenderTarget[0] = {TRUE, D3D10_BLEND_ONE, D3D10_BLEND_ONE, D3D10_BLEND_OP_ADD,
                          D3D10_BLEND_ONE, D3D10_BLEND_ZERO, D3D10_BLEND_OP_ADD, D3D10_COLOR_WRITE_ENABLE_ALL};
  desc.RenderTarget[1] = desc.RenderTarget[0];
  desc.RenderTarget[1].BlendOp = D3D10_BLEND_OP_REV_SUBTRACT;
  ID3D10BlendState1* blend = nullptr;
  ASSERT_EQ(device1_->CreateBlendState1(&desc, &blend), S_OK);
  keep(blend);

  const D3D10_VIEWPORT viewport{0, 0, 4, 4, 0.0f, 1.0f};
  device1_->RSSetViewports(1, &viewport);
  device1_->OMSetRenderTargets(2, targets.data(), nullptr);
  device1_->OMSetBlendState(blend, nullptr, 0xFFFFFFFF);
  device1_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
  device1_->VSSetShader(vs);
  device1_->PSSetShader(ps);
  device1_->Draw(3, 0);

  const std::vector<std::uint8_t> added = readTexels(textures[0], 0);
  const std::vector<std::uint8_t> takenAway = readTexels(textures[1], 0);
  ASSERT_EQ(added.size(), 64u);
  ASSERT_EQ(takenAway.size(), 64u);
  // 0.5 + (0.25, 0.5, 0.75) and 0.5 - (0.25, 0.5, 0.75), clamped; alpha replaced by 1.
  EXPECT_NEAR(added[0], 192, 1);
  EXPECT_EQ(added[1], 255);
  EXPECT_EQ(added[2], 255);
  EXPECT_EQ(added[3], 255);
  EXPECT_NEAR(takenAway[0], 64, 1);
  EXPECT_EQ(takenAway[1], 0);
  EXPECT_EQ(takenAway[2], 0);
  EXPECT_EQ(takenAway[3], 255);
}

}  // namespace
}  // namespace d3d10_test
