// Depth textures of a typeless format, as shadow maps use them: drawn into through a
// depth-stencil view of the group's depth member, then sampled through a view of the member
// that reads the depth, plainly and by comparison; copied through staging textures bit for bit;
// and the views Direct3D refuses of them refused.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "DepthFamilies.h"
#include "GraphicsFixture.h"
#include "HandWrittenShaders.h"

namespace graphics_test {
namespace {

constexpr UINT size = 4;

// The depth at the middle of `image` as red.
std::vector<std::uint8_t> plainShader() {
  return handWrittenShader(platform::ShaderStage::Pixel,
                           "#version 330\nlayout(std140) uniform Reference { uvec4 reference[1]; };\n"
                           "uniform sampler2D image;\nout vec4 target;\n"
                           "void main() { target = vec4(texture(image, vec2(0.5, 0.5)).rgb, 1.0); }\n",
                           {{"Reference", 0, 1}}, {{"image", 0, 0}});
}

// One where the reference passes the comparison with the depth at the middle of `image`.
std::vector<std::uint8_t> comparingShader() {
  return handWrittenShader(platform::ShaderStage::Pixel,
                           "#version 330\nlayout(std140) uniform Reference { uvec4 reference[1]; };\n"
                           "uniform sampler2DShadow image;\nout vec4 target;\n"
                           "void main() {\n"
                           "  float passed = texture(image, vec3(0.5, 0.5, uintBitsToFloat(reference[0].x)));\n"
                           "  target = vec4(passed, 0.0, 0.0, 1.0);\n"
                           "}\n",
                           {{"Reference", 0, 1}}, {{"image", 0, 0}});
}

class DepthTextureTest : public KeptObjectsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
    const D3D10_BUFFER_DESC constants{16, D3D10_USAGE_DEFAULT, D3D10_BIND_CONSTANT_BUFFER, 0, 0};
    ASSERT_EQ(device_->CreateBuffer(&constants, nullptr, &reference_), S_OK);
    keep(reference_);
    const auto vs = coverShader();
    ID3D10VertexShader* cover = nullptr;
    ASSERT_EQ(device_->CreateVertexShader(vs.data(), vs.size(), &cover), S_OK);
    device_->VSSetShader(keep(cover));
    const auto plain = plainShader(), comparing = comparingShader();
    ASSERT_EQ(device_->CreatePixelShader(plain.data(), plain.size(), &plain_), S_OK);
    ASSERT_EQ(device_->CreatePixelShader(comparing.data(), comparing.size(), &comparing_), S_OK);
    keep(plain_);
    keep(comparing_);
    const D3D10_VIEWPORT viewport{0, 0, size, size, 0.0f, 1.0f};
    device_->RSSetViewports(1, &viewport);
    device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    // The hand-written shaders leave out the layer's flip for texture targets: no culling.
    D3D10_RASTERIZER_DESC rasterizer{};
    rasterizer.FillMode = D3D10_FILL_SOLID;
    rasterizer.CullMode = D3D10_CULL_NONE;
    rasterizer.DepthClipEnable = TRUE;
    ID3D10RasterizerState* state = nullptr;
    ASSERT_EQ(device_->CreateRasterizerState(&rasterizer, &state), S_OK);
    device_->RSSetState(keep(state));
    const D3D10_TEXTURE2D_DESC colourDesc{size, size, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                          D3D10_BIND_RENDER_TARGET, 0, 0};
    ASSERT_EQ(device_->CreateTexture2D(&colourDesc, nullptr, &colour_), S_OK);
    keep(colour_);
    ASSERT_EQ(device_->CreateRenderTargetView(colour_, nullptr, &colourView_), S_OK);
    keep(colourView_);
  }

  ID3D10Texture2D* texture(DXGI_FORMAT format, UINT bind, D3D10_USAGE usage = D3D10_USAGE_DEFAULT, UINT cpu = 0) {
    const D3D10_TEXTURE2D_DESC desc{size, size, 1, 1, format, {1, 0}, usage, bind, cpu, 0};
    ID3D10Texture2D* made = nullptr;
    EXPECT_EQ(device_->CreateTexture2D(&desc, nullptr, &made), S_OK);
    return keep(made);
  }

  ID3D10SamplerState* sampler(D3D10_FILTER filter, D3D10_COMPARISON_FUNC comparison) {
    D3D10_SAMPLER_DESC desc{filter, D3D10_TEXTURE_ADDRESS_CLAMP, D3D10_TEXTURE_ADDRESS_CLAMP,
                            D3D10_TEXTURE_ADDRESS_CLAMP, 0.0f, 1, comparison, {0, 0, 0, 0}, 0.0f, D3D10_FLOAT32_MAX};
    ID3D10SamplerState* made = nullptr;
    EXPECT_EQ(device_->CreateSamplerState(&desc, &made), S_OK);
    return keep(made);
  }

  // The red of the middle pixel a draw of `pixel` sampling `view` with `state` gives.
  int drawnRed(ID3D10PixelShader* pixel, ID3D10ShaderResourceView* view, ID3D10SamplerState* state,
               float reference) {
    const float constants[4] = {reference, 0.0f, 0.0f, 0.0f};
    device_->UpdateSubresource(reference_, 0, nullptr, constants, 0, 0);
    // Bound as an input only once no longer an output, as the runtime allows.
    device_->OMSetRenderTargets(1, &colourView_, nullptr);
    device_->PSSetConstantBuffers(0, 1, &reference_);
    device_->PSSetShaderResources(0, 1, &view);
    device_->PSSetSamplers(0, 1, &state);
    device_->PSSetShader(pixel);
    device_->OMSetDepthStencilState(nullptr, 0);
    device_->Draw(3, 0);
    ID3D10ShaderResourceView* none = nullptr;
    device_->PSSetShaderResources(0, 1, &none);
    platform::testing::Frame frame;
    EXPECT_TRUE(platform::testing::readTexture(colour_, 0, frame));
    return frame.rgba.empty() ? -1 : frame.pixel(size / 2, size / 2)[0];
  }

  ID3D10Buffer* reference_ = nullptr;
  ID3D10PixelShader* plain_ = nullptr;
  ID3D10PixelShader* comparing_ = nullptr;
  ID3D10Texture2D* colour_ = nullptr;
  ID3D10RenderTargetView* colourView_ = nullptr;
};

class DepthTextureFamilyTest : public DepthTextureTest, public ::testing::WithParamInterface<DepthFamily> {};

TEST_P(DepthTextureFamilyTest, DepthDrawnThroughTheDepthMemberIsSampledThroughTheReadingMember) {
  ID3D10SamplerState* point = sampler(D3D10_FILTER_MIN_MAG_MIP_POINT, D3D10_COMPARISON_NEVER);
  ID3D10SamplerState* lessEqual =
      sampler(D3D10_FILTER_COMPARISON_MIN_MAG_MIP_POINT, D3D10_COMPARISON_LESS_EQUAL);
  const DepthFamily& family = GetParam();
  ID3D10Texture2D* shadow = texture(family.typeless, D3D10_BIND_DEPTH_STENCIL | D3D10_BIND_SHADER_RESOURCE);
  ASSERT_NE(shadow, nullptr);
  D3D10_DEPTH_STENCIL_VIEW_DESC depthDesc{family.depth, D3D10_DSV_DIMENSION_TEXTURE2D, {}};
  ID3D10DepthStencilView* depth = nullptr;
  ASSERT_EQ(device_->CreateDepthStencilView(shadow, &depthDesc, &depth), S_OK);
  keep(depth);
  D3D10_SHADER_RESOURCE_VIEW_DESC sampledDesc{family.sampled, D3D10_SRV_DIMENSION_TEXTURE2D, {}};
  sampledDesc.Texture2D = {0, 1};
  ID3D10ShaderResourceView* sampled = nullptr;
  ASSERT_EQ(device_->CreateShaderResourceView(shadow, &sampledDesc, &sampled), S_OK);
  keep(sampled);

  // A cleared depth, then one drawn over it: the cover triangle lies at 0.5.
  device_->ClearDepthStencilView(depth, D3D10_CLEAR_DEPTH, 0.25f, 0);
  EXPECT_NEAR(drawnRed(plain_, sampled, point, 0.0f), 64, 1);
  EXPECT_EQ(drawnRed(comparing_, sampled, lessEqual, 0.2f), 255);
  EXPECT_EQ(drawnRed(comparing_, sampled, lessEqual, 0.3f), 0);
  device_->ClearDepthStencilView(depth, D3D10_CLEAR_DEPTH, 1.0f, 0);
  device_->PSSetShader(nullptr);
  device_->OMSetRenderTargets(0, nullptr, depth);
  device_->Draw(3, 0);
  EXPECT_NEAR(drawnRed(plain_, sampled, point, 0.0f), 128, 1);
}

TEST_P(DepthTextureFamilyTest, ViewsDirect3DRefusesOfDepthTexturesAreRefused) {
  const DepthFamily& family = GetParam();
  ID3D10Texture2D* shadow = texture(family.typeless, D3D10_BIND_DEPTH_STENCIL | D3D10_BIND_SHADER_RESOURCE);
  ASSERT_NE(shadow, nullptr);
  // A typeless texture's bits mean nothing untyped; depth is sampled as a colour member.
  const DXGI_FORMAT refusedSampled[] = {DXGI_FORMAT_UNKNOWN, family.typeless, family.depth};
  for (DXGI_FORMAT format : refusedSampled) {
    D3D10_SHADER_RESOURCE_VIEW_DESC desc{format, D3D10_SRV_DIMENSION_TEXTURE2D, {}};
    desc.Texture2D = {0, 1};
    ID3D10ShaderResourceView* view = reinterpret_cast<ID3D10ShaderResourceView*>(1);
    EXPECT_EQ(device_->CreateShaderResourceView(shadow, &desc, &view), E_INVALIDARG) << "view format " << format;
    EXPECT_EQ(view, nullptr);
  }
  const DXGI_FORMAT refusedDepth[] = {DXGI_FORMAT_UNKNOWN, family.typeless, family.sampled};
  for (DXGI_FORMAT format : refusedDepth) {
    D3D10_DEPTH_STENCIL_VIEW_DESC desc{format, D3D10_DSV_DIMENSION_TEXTURE2D, {}};
    ID3D10DepthStencilView* view = reinterpret_cast<ID3D10DepthStencilView*>(1);
    EXPECT_EQ(device_->CreateDepthStencilView(shadow, &desc, &view), E_INVALIDARG) << "view format " << format;
    EXPECT_EQ(view, nullptr);
  }
  // No texture is of a format that only reads depth, and a typed depth texture is not sampled.
  const D3D10_TEXTURE2D_DESC reading{size, size, 1, 1, DXGI_FORMAT_R24_UNORM_X8_TYPELESS, {1, 0},
                                     D3D10_USAGE_DEFAULT, D3D10_BIND_SHADER_RESOURCE, 0, 0};
  const D3D10_TEXTURE2D_DESC typed{size, size, 1, 1, DXGI_FORMAT_D24_UNORM_S8_UINT, {1, 0}, D3D10_USAGE_DEFAULT,
                                   D3D10_BIND_DEPTH_STENCIL | D3D10_BIND_SHADER_RESOURCE, 0, 0};
  const D3D10_TEXTURE2D_DESC drawn{size, size, 1, 1, DXGI_FORMAT_R24G8_TYPELESS, {1, 0}, D3D10_USAGE_DEFAULT,
                                   D3D10_BIND_DEPTH_STENCIL | D3D10_BIND_RENDER_TARGET, 0, 0};
  for (const D3D10_TEXTURE2D_DESC& desc : {reading, typed, drawn}) {
    ID3D10Texture2D* refused = reinterpret_cast<ID3D10Texture2D*>(1);
    EXPECT_EQ(device_->CreateTexture2D(&desc, nullptr, &refused), E_INVALIDARG) << "format " << desc.Format;
    EXPECT_EQ(refused, nullptr);
  }
}

// A cleared depth copied into a staging texture of the group and read back holds the clear's
// bits, as a typed depth texture's copy does.
TEST_P(DepthTextureFamilyTest, CopiesOfTypelessDepthKeepTheDepthBits) {
  const DepthFamily& family = GetParam();
  ID3D10Texture2D* shadow = texture(family.typeless, D3D10_BIND_DEPTH_STENCIL);
  ID3D10Texture2D* typed = texture(family.depth, D3D10_BIND_DEPTH_STENCIL);
  ASSERT_NE(shadow, nullptr);
  ASSERT_NE(typed, nullptr);
  for (ID3D10Texture2D* cleared : {shadow, typed}) {
    D3D10_DEPTH_STENCIL_VIEW_DESC desc{family.depth, D3D10_DSV_DIMENSION_TEXTURE2D, {}};
    ID3D10DepthStencilView* view = nullptr;
    ASSERT_EQ(device_->CreateDepthStencilView(cleared, &desc, &view), S_OK);
    device_->ClearDepthStencilView(keep(view), D3D10_CLEAR_DEPTH, 0.5f, 0);
  }
  ID3D10Texture2D* staging = texture(family.typeless, 0, D3D10_USAGE_STAGING, D3D10_CPU_ACCESS_READ);
  ID3D10Texture2D* typedStaging = texture(family.depth, 0, D3D10_USAGE_STAGING, D3D10_CPU_ACCESS_READ);
  ASSERT_NE(staging, nullptr);
  ASSERT_NE(typedStaging, nullptr);
  device_->CopyResource(staging, shadow);
  device_->CopyResource(typedStaging, typed);
  D3D10_MAPPED_TEXTURE2D fromTypeless{}, fromTyped{};
  ASSERT_EQ(staging->Map(0, D3D10_MAP_READ, 0, &fromTypeless), S_OK);
  ASSERT_EQ(typedStaging->Map(0, D3D10_MAP_READ, 0, &fromTyped), S_OK);
  const auto* typelessBytes = static_cast<const std::uint8_t*>(fromTypeless.pData);
  const auto* typedBytes = static_cast<const std::uint8_t*>(fromTyped.pData);
  const std::vector<std::uint8_t> first(typelessBytes, typelessBytes + family.texelBytes);
  const std::vector<std::uint8_t> expected(typedBytes, typedBytes + family.texelBytes);
  staging->Unmap(0);
  typedStaging->Unmap(0);
  EXPECT_EQ(first, expected);
  EXPECT_NE(first, std::vector<std::uint8_t>(family.texelBytes, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Families, DepthTextureFamilyTest, ::testing::ValuesIn(depthFamilies),
    [](const ::testing::TestParamInfo<DepthFamily>& family) { return "Format" + std::to_string(family.param.typeless); });

// Direct3D lays a D24S8 texel out with the depth in its low 24 bits and the stencil in its top
// 8, in initial data as in what a map reads.
TEST_F(DepthTextureTest, DepthStencilTexelsKeepDepthLowAndStencilHigh) {
  constexpr std::uint32_t quarter = 0x400000;  // of 0xFFFFFF
  const std::vector<std::uint32_t> texels(size * size, 0xFFu << 24 | quarter);
  const D3D10_SUBRESOURCE_DATA data{texels.data(), size * 4, 0};
  const D3D10_TEXTURE2D_DESC desc{size, size, 1, 1, DXGI_FORMAT_R24G8_TYPELESS, {1, 0}, D3D10_USAGE_DEFAULT,
                                  D3D10_BIND_DEPTH_STENCIL | D3D10_BIND_SHADER_RESOURCE, 0, 0};
  ID3D10Texture2D* shadow = nullptr;
  ASSERT_EQ(device_->CreateTexture2D(&desc, &data, &shadow), S_OK);
  keep(shadow);
  D3D10_SHADER_RESOURCE_VIEW_DESC sampledDesc{DXGI_FORMAT_R24_UNORM_X8_TYPELESS, D3D10_SRV_DIMENSION_TEXTURE2D, {}};
  sampledDesc.Texture2D = {0, 1};
  ID3D10ShaderResourceView* sampled = nullptr;
  ASSERT_EQ(device_->CreateShaderResourceView(shadow, &sampledDesc, &sampled), S_OK);
  keep(sampled);
  EXPECT_NEAR(drawnRed(plain_, sampled, sampler(D3D10_FILTER_MIN_MAG_MIP_POINT, D3D10_COMPARISON_NEVER), 0.0f), 64, 1);

  D3D10_DEPTH_STENCIL_VIEW_DESC depthDesc{DXGI_FORMAT_D24_UNORM_S8_UINT, D3D10_DSV_DIMENSION_TEXTURE2D, {}};
  ID3D10DepthStencilView* depth = nullptr;
  ASSERT_EQ(device_->CreateDepthStencilView(shadow, &depthDesc, &depth), S_OK);
  device_->ClearDepthStencilView(keep(depth), D3D10_CLEAR_DEPTH | D3D10_CLEAR_STENCIL, 0.25f, 0x5A);
  ID3D10Texture2D* staging = texture(DXGI_FORMAT_R24G8_TYPELESS, 0, D3D10_USAGE_STAGING, D3D10_CPU_ACCESS_READ);
  ASSERT_NE(staging, nullptr);
  device_->CopyResource(staging, shadow);
  D3D10_MAPPED_TEXTURE2D mapped{};
  ASSERT_EQ(staging->Map(0, D3D10_MAP_READ, 0, &mapped), S_OK);
  std::uint32_t texel = 0;
  std::memcpy(&texel, mapped.pData, 4);
  staging->Unmap(0);
  EXPECT_EQ(texel >> 24, 0x5Au);
  EXPECT_NEAR(double(texel & 0xFFFFFF), double(quarter), 1.0);
}

}  // namespace
}  // namespace graphics_test
