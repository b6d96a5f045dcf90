// Constructs the HLSL compiler takes because it unrolls loops and indexes arrays of textures
// however the index is known, drawn and read back: texel offsets made constant by unrolling,
// constants read as the bits they hold, arrays of textures indexed by a counted loop and by a
// value from a constant buffer.
#include <gtest/gtest.h>

#include <d3dx10.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "CaseName.h"
#include "EffectDevice.h"

namespace effects::test {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

class ConstructDraw : public EffectDeviceTest {};

void expectNear(const Pixel& actual, const std::array<double, 3>& expected, const std::string& what) {
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], 1.5) << what << " channel " << c;
}

constexpr const char* placeVertices = R"(
struct Vertex { float4 position : SV_Position; float2 uv : TEXCOORD0; };
Vertex Place(float3 position : POSITION, float2 uv : TEXCOORD0) { Vertex v; v.position = float4(position, 1); v.uv = uv; return v; }
SamplerState Point { Filter = MIN_MAG_MIP_POINT; AddressU = CLAMP; AddressV = CLAMP; };
)";

std::string effectWith(const std::string& paint) {
  return std::string(placeVertices) + paint +
         "technique10 T { pass P { SetVertexShader(CompileShader(vs_4_0, Place()));"
         " SetPixelShader(CompileShader(ps_4_0, Paint())); } }\n";
}

TEST_F(ConstructDraw, TexelOffsetsOfAnUnrolledLoopSampleTheirNeighbours) {
  ID3D10Effect* effect = fromText(effectWith(R"(
Texture2D row;
float4 Paint(Vertex input) : SV_Target
{
    float4 c = 0;
    for (int i = -1; i <= 1; ++i) c += row.Sample(Point, float2(0.5, 0.5), int2(i, 0)) * (i + 2);
    return c / 6;
}
)"));
  ASSERT_NE(effect, nullptr);
  // Red, green and blue texels: the middle one and its neighbours weighted 1, 2 and 3.
  ID3D10ShaderResourceView* view = texture(3, 1, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255});
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(effect->GetVariableByName("row")->AsShaderResource()->SetResource(view), S_OK);
  view->Release();
  clearTarget();
  draw(effect->GetTechniqueByIndex(0)->GetPassByIndex(0), rectangle(-1, 1, 1, -1, 0.5f));
  expectNear(pixel(32, 32), {255.0 / 6, 510.0 / 6, 765.0 / 6}, "weighted neighbours");
  effect->Release();
}

// Integer and bool constants reach the shader as the bits the program wrote, whatever those bits
// would mean as a float: denormals (small integers, true) and NaNs (-1, an exponent of all ones).
TEST_F(ConstructDraw, IntegerConstantsReachTheShaderBitExact) {
  ID3D10Effect* effect = fromText(effectWith(R"(
int one; int minusOne; uint nanBits; uint largestDenormal; bool yes;
float4 Paint(Vertex input) : SV_Target
{
    return float4(one == 1 && minusOne == -1, nanBits == 0x7F800001u, largestDenormal == 0x007FFFFFu, yes ? 1 : 0);
}
)"));
  ASSERT_NE(effect, nullptr);
  ASSERT_EQ(effect->GetVariableByName("one")->AsScalar()->SetInt(1), S_OK);
  ASSERT_EQ(effect->GetVariableByName("minusOne")->AsScalar()->SetInt(-1), S_OK);
  ASSERT_EQ(effect->GetVariableByName("nanBits")->AsScalar()->SetInt(0x7F800001), S_OK);
  ASSERT_EQ(effect->GetVariableByName("largestDenormal")->AsScalar()->SetInt(0x007FFFFF), S_OK);
  ASSERT_EQ(effect->GetVariableByName("yes")->AsScalar()->SetBool(TRUE), S_OK);
  clearTarget();
  draw(effect->GetTechniqueByIndex(0)->GetPassByIndex(0), rectangle(-1, 1, 1, -1, 0.5f));
  EXPECT_EQ(pixel(32, 32), (Pixel{255, 255, 255, 255}));
  effect->Release();
}

// What the program writes into int, uint, float and bool constants reaches an integer target as
// the same bits, read by both stages from one buffer: -1, all ones, a NaN with a payload passed
// on by the vertex shader, and a true whose bits are a float's negative zero.
TEST_F(ConstructDraw, ConstantsOfEveryTypeReachAnIntegerTargetAsTheirBits) {
  ID3D10Effect* effect = fromText(R"(
cbuffer Bits { int minusOne; uint allOnes; float nan; bool yes; float offset; };
struct Moved { float4 position : SV_Position; nointerpolation uint nanBits : TEXCOORD0; };
Moved Move(float3 position : POSITION)
{
    Moved moved;
    moved.position = float4(position.x + offset, position.yz, 1);
    moved.nanBits = asuint(nan);
    return moved;
}
uint4 Write(Moved input) : SV_Target { return uint4(asuint(minusOne), allOnes, input.nanBits, yes ? 7u : 3u); }
technique10 T { pass P { SetVertexShader(CompileShader(vs_4_0, Move())); SetPixelShader(CompileShader(ps_4_0, Write())); } }
)");
  ASSERT_NE(effect, nullptr);
  const std::uint32_t nan = 0x7FC0BEEFu;
  const std::uint32_t negativeZero = 0x80000000u;
  ASSERT_EQ(effect->GetVariableByName("minusOne")->AsScalar()->SetInt(-1), S_OK);
  ASSERT_EQ(effect->GetVariableByName("allOnes")->AsScalar()->SetInt(-1), S_OK);
  ASSERT_EQ(effect->GetVariableByName("nan")->SetRawValue(const_cast<std::uint32_t*>(&nan), 0, 4), S_OK);
  ASSERT_EQ(effect->GetVariableByName("yes")->SetRawValue(const_cast<std::uint32_t*>(&negativeZero), 0, 4), S_OK);
  ASSERT_EQ(effect->GetVariableByName("offset")->AsScalar()->SetFloat(1.0f), S_OK);

  const std::vector<std::uint32_t> zeros(targetSize * targetSize * 4, 0);
  D3D10_TEXTURE2D_DESC desc{targetSize, targetSize, 1, 1, DXGI_FORMAT_R32G32B32A32_UINT, {1, 0},
                            D3D10_USAGE_DEFAULT, D3D10_BIND_RENDER_TARGET, 0, 0};
  const D3D10_SUBRESOURCE_DATA data{zeros.data(), targetSize * 16, 0};
  ID3D10Texture2D* target = nullptr;
  ASSERT_EQ(device_->CreateTexture2D(&desc, &data, &target), S_OK);
  ID3D10RenderTargetView* view = nullptr;
  ASSERT_EQ(device_->CreateRenderTargetView(target, nullptr, &view), S_OK);
  desc.Usage = D3D10_USAGE_STAGING;
  desc.BindFlags = 0;
  desc.CPUAccessFlags = D3D10_CPU_ACCESS_READ;
  ID3D10Texture2D* staging = nullptr;
  ASSERT_EQ(device_->CreateTexture2D(&desc, nullptr, &staging), S_OK);
  device_->OMSetRenderTargets(1, &view, nullptr);
  const D3D10_VIEWPORT viewport{0, 0, targetSize, targetSize, 0.0f, 1.0f};
  device_->RSSetViewports(1, &viewport);
  // The left half of clip space, moved right by `offset`.
  draw(effect->GetTechniqueByIndex(0)->GetPassByIndex(0), rectangle(-1, 1, 0, -1, 0.5f));
  device_->CopyResource(staging, target);
  D3D10_MAPPED_TEXTURE2D mapped{};
  ASSERT_EQ(staging->Map(0, D3D10_MAP_READ, 0, &mapped), S_OK);
  const auto texel = [&](int x, int y) {
    std::array<std::uint32_t, 4> value{};
    const auto* row = static_cast<const std::uint8_t*>(mapped.pData) + static_cast<std::size_t>(y) * mapped.RowPitch;
    std::memcpy(value.data(), row + static_cast<std::size_t>(x) * sizeof value, sizeof value);
    return value;
  };
  EXPECT_EQ(texel(48, 32), (std::array<std::uint32_t, 4>{0xFFFFFFFFu, 0xFFFFFFFFu, nan, 7u}));
  EXPECT_EQ(texel(16, 32), (std::array<std::uint32_t, 4>{})) << "the vertex shader moved the rectangle";
  staging->Unmap(0);
  for (IUnknown* object : std::initializer_list<IUnknown*>{staging, view, target, effect}) object->Release();
}

// Six 1x1 textures of distinct colours, for the arrays of textures.
struct Layers {
  static constexpr int count = 6;
  static Pixel colour(int k) {
    return {static_cast<std::uint8_t>(40 * k), static_cast<std::uint8_t>(250 - 30 * k),
            static_cast<std::uint8_t>(k % 2 == 0 ? 200 : 20), 255};
  }
};

struct ArrayCase {
  const char* name;
  const char* paint;
  int limit;  // the constant buffer's `limit`, which the shader may read
};

const ArrayCase arrayCases[] = {
    {"a counted loop (unrolled)", R"(
Texture2D layers[6];
int limit;
float4 Paint(Vertex input) : SV_Target
{
  float4 c = 0;
  for (int i = 0; i < 6; ++i) c += layers[i].Sample(Point, input.uv) * (i + 1);
  return c / 21;
}
)", 6},
    {"a loop bounded by a constant buffer (dynamically uniform)", R"(
Texture2D layers[6];
int limit;
float4 Paint(Vertex input) : SV_Target
{
  float4 c = 0;
  for (int i = 0; i < limit; ++i) c += layers[i].Sample(Point, input.uv) * (i + 1);
  return c / 21;
}
)", 4},
};

class LoopIndexedTextures : public ConstructDraw, public ::testing::WithParamInterface<ArrayCase> {};

TEST_P(LoopIndexedTextures, IndexedByALoopCounterSamplesEachElement) {
  std::vector<ID3D10ShaderResourceView*> views;
  for (int k = 0; k < Layers::count; ++k) {
    const Pixel colour = Layers::colour(k);
    views.push_back(texture(1, 1, {colour.begin(), colour.end()}));
    ASSERT_NE(views.back(), nullptr);
  }
  const ArrayCase& c = GetParam();
  ID3D10Effect* effect = fromText(effectWith(c.paint));
  EXPECT_NE(effect, nullptr) << c.name;
  if (effect == nullptr) {
    for (ID3D10ShaderResourceView* view : views) view->Release();
    return;
  }
  ASSERT_EQ(effect->GetVariableByName("layers")->AsShaderResource()->SetResourceArray(views.data(), 0,
                                                                                       Layers::count),
            S_OK);
  ASSERT_EQ(effect->GetVariableByName("limit")->AsScalar()->SetInt(c.limit), S_OK);
  clearTarget();
  draw(effect->GetTechniqueByIndex(0)->GetPassByIndex(0), rectangle(-1, 1, 1, -1, 0.5f));
  std::array<double, 3> expected{};
  for (int k = 0; k < c.limit; ++k) {
    for (int channel = 0; channel < 3; ++channel) expected[channel] += Layers::colour(k)[channel] * (k + 1) / 21.0;
  }
  expectNear(pixel(32, 32), expected, c.name);
  effect->Release();
  for (ID3D10ShaderResourceView* view : views) view->Release();
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopIndexedTextures, ::testing::ValuesIn(arrayCases), tavrin::test::caseName<ArrayCase>);

}  // namespace
}  // namespace effects::test
