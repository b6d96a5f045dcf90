// Older effects drawn through the device and read back: Direct3D 9 sampler declarations and
// filter states sample the texture their state block names, tex2D samples it under
// backwards compatibility, and the warnings of a compile that succeeds reach the caller.
#include <gtest/gtest.h>

#include <d3dx10.h>

#include <string>

#include "CaseName.h"
#include "EffectDevice.h"
#include "EffectSources.h"

namespace effects::test {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

constexpr int texels = 4;

Pixel texelColour(int x, int y) {
  return {static_cast<std::uint8_t>(x * 85), static_cast<std::uint8_t>(y * 85),
          static_cast<std::uint8_t>(255 - x * 60), 255};
}

std::vector<std::uint8_t> texelData() {
  std::vector<std::uint8_t> data;
  for (int y = 0; y < texels; ++y) {
    for (int x = 0; x < texels; ++x) {
      const Pixel colour = texelColour(x, y);
      data.insert(data.end(), colour.begin(), colour.end());
    }
  }
  return data;
}

// The texel a point-sampled, wrapped draw of the texture at twice its size shows at a pixel.
Pixel wrappedTwice(int x, int y) {
  const auto texel = [](int pixel) { return (pixel * 2 * texels / targetSize) % texels; };
  return texelColour(texel(x), texel(y));
}

const char* const vertexAndPixel = R"(
struct Vertex { float4 position : SV_Position; float2 uv : TEXCOORD0; };
Vertex Place(float3 position : POSITION, float2 uv : TEXCOORD0)
{
    Vertex result;
    result.position = float4(position, 1);
    result.uv = uv;
    return result;
}
)";

class LegacyDraw : public EffectDeviceTest {
 protected:
  // An effect from text compiled with `flags`; `messages` gets the blob's text, if any.
  ID3D10Effect* create(const std::string& text, UINT flags, std::string& messages) {
    ID3D10Effect* effect = nullptr;
    ID3D10Blob* errors = nullptr;
    const HRESULT result = D3DX10CreateEffectFromMemory(text.data(), text.size(), "legacy.fx", nullptr, nullptr,
                                                        "fx_4_0", flags, 0, device_, nullptr, nullptr, &effect,
                                                        &errors, nullptr);
    if (errors != nullptr) {
      messages.assign(static_cast<const char*>(errors->GetBufferPointer()), errors->GetBufferSize() - 1);
      errors->Release();
    }
    EXPECT_EQ(result, S_OK) << messages;
    return effect;
  }
};

struct SamplerCase {
  const char* name;
  UINT flags;
  std::string declarations;
  const char* sample;  // of `uv`
};

const SamplerCase samplerCases[] = {
    {"sampler2D and tex2D under backwards compatibility",
     D3D10_SHADER_ENABLE_STRICTNESS | D3D10_SHADER_ENABLE_BACKWARDS_COMPATIBILITY,
     "texture picture;\nsampler2D nearest = sampler_state { Texture = <picture>; MinFilter = POINT; "
     "MagFilter = POINT; MipFilter = NONE; AddressU = WRAP; AddressV = WRAP; };",
     "tex2D(nearest, uv * 2)"},
    {"sampler and the texture's own Sample", D3D10_SHADER_ENABLE_STRICTNESS,
     "Texture2D picture;\nsampler nearest = sampler_state { Texture = picture; minfilter = point; magfilter = point; "
     "MipFilter = NONE; AddressU = Wrap; AddressV = wrap; };",
     "picture.Sample(nearest, uv * 2)"},
};

class LegacySampler : public LegacyDraw, public ::testing::WithParamInterface<SamplerCase> {};

TEST_P(LegacySampler, SamplesTheTextureItsStatesName) {
  ID3D10ShaderResourceView* view = texture(texels, texels, texelData());
  ASSERT_NE(view, nullptr);
  const SamplerCase& c = GetParam();
  const std::string source = c.declarations + vertexAndPixel + "float4 Paint(Vertex input) : SV_Target { float2 uv = input.uv; return " +
                             c.sample + R"(; }
technique10 Draw { pass P { SetVertexShader(CompileShader(vs_4_0, Place())); SetPixelShader(CompileShader(ps_4_0, Paint())); } }
technique Old { pass P { VertexShader = compile vs_2_0 Place(); PixelShader = compile ps_2_0 Paint(); } }
)";
  std::string messages;
  ID3D10Effect* effect = create(source, c.flags, messages);
  ASSERT_NE(effect, nullptr) << c.name;
  D3D10_EFFECT_DESC desc{};
  ASSERT_EQ(effect->GetDesc(&desc), S_OK);
  EXPECT_EQ(desc.Techniques, 1u) << c.name << ": the Direct3D 9 technique is left out";
  EXPECT_EQ(effect->GetTechniqueByName("Old"), nullptr) << c.name;
  EXPECT_NE(messages.find("legacy.fx(13,1): warning X3000: technique 'Old'"), std::string::npos) << messages;

  D3D10_SAMPLER_DESC sampler{};
  ASSERT_EQ(effect->GetVariableByName("nearest")->AsSampler()->GetBackingStore(0, &sampler), S_OK);
  EXPECT_EQ(sampler.Filter, D3D10_FILTER_MIN_MAG_MIP_POINT) << c.name;
  EXPECT_EQ(sampler.AddressU, D3D10_TEXTURE_ADDRESS_WRAP) << c.name;
  EXPECT_EQ(sampler.MaxLOD, 0.0f) << c.name;

  ASSERT_EQ(effect->GetVariableByName("picture")->AsShaderResource()->SetResource(view), S_OK);
  clearTarget();
  draw(effect->GetTechniqueByName("Draw")->GetPassByIndex(0), rectangle(-1, 1, 1, -1, 0.5f));
  int wrong = 0;
  for (int y = 0; y < targetSize; ++y) {
    for (int x = 0; x < targetSize; ++x) {
      const Pixel expected = wrappedTwice(x, y);
      const Pixel actual = pixel(x, y);
      for (int channel = 0; channel < 4; ++channel) wrong += std::abs(actual[channel] - expected[channel]) > 1;
    }
  }
  EXPECT_EQ(wrong, 0) << c.name << ": pixel (7, 0) is " << int(pixel(7, 0)[0]) << " red, pixel (39, 0) "
                      << int(pixel(39, 0)[0]);
  effect->Release();
  view->Release();
}

INSTANTIATE_TEST_SUITE_P(Samplers, LegacySampler, ::testing::ValuesIn(samplerCases),
                         tavrin::test::caseName<SamplerCase>);

TEST_F(LegacyDraw, LinearDirect3D9FiltersBlendNeighbouringTexels) {
  std::string messages;
  ID3D10Effect* effect = create(std::string("Texture2D picture;\nsampler smooth = sampler_state { Texture = <picture>; "
                                            "MinFilter = LINEAR; MagFilter = LINEAR; AddressU = CLAMP; };") +
                                    vertexAndPixel + R"(
float4 Paint(Vertex input) : SV_Target { return picture.Sample(smooth, input.uv); }
technique10 Draw { pass P { SetVertexShader(CompileShader(vs_4_0, Place())); SetPixelShader(CompileShader(ps_4_0, Paint())); } }
)",
                                D3D10_SHADER_ENABLE_STRICTNESS, messages);
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(messages.empty()) << messages;
  ID3D10ShaderResourceView* view = texture(texels, texels, texelData());
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(effect->GetVariableByName("picture")->AsShaderResource()->SetResource(view), S_OK);
  view->Release();
  clearTarget();
  draw(effect->GetTechniqueByIndex(0)->GetPassByIndex(0), rectangle(-1, 1, 1, -1, 0.5f));
  // Pixel 16's centre is texel 1.03: texels 0 and 1 in the ratio 15 : 17. Row 0 is clamped.
  const Pixel blended = pixel(16, 0);
  EXPECT_NEAR(blended[0], 85.0 * 17 / 32, 2);
  EXPECT_NEAR(blended[2], 255 - 60.0 * 17 / 32, 2);
  effect->Release();
}

TEST_F(LegacyDraw, AnEffectThatCompilesWithWarningsGivesThemAsABlob) {
  std::string messages;
  ID3D10Effect* effect = create(std::string("float4 weights;\n") + vertexAndPixel + R"(
float4 Paint(Vertex input) : SV_Target
{
    float total = 0;
    for (int i = 0; i < 4; ++i) total += weights[i];
    return float4(total, i / 4.0, 0, 1);
}
technique10 Draw { pass P { SetVertexShader(CompileShader(vs_4_0, Place())); SetPixelShader(CompileShader(ps_4_0, Paint())); } }
)",
                                D3D10_SHADER_ENABLE_STRICTNESS, messages);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(messages, "legacy.fx(16,26): warning X3000: 'i' is declared in a for statement (line 15) and used after "
                      "the loop; it is declared before the loop, as earlier HLSL did\n");
  const float weights[4] = {0.125f, 0.125f, 0.25f, 0.25f};
  ASSERT_EQ(effect->GetVariableByName("weights")->AsVector()->SetFloatVector(const_cast<float*>(weights)), S_OK);
  clearTarget();
  draw(effect->GetTechniqueByIndex(0)->GetPassByIndex(0), rectangle(-1, 1, 1, -1, 0.5f));
  // The loop ran four times and i kept its last value, 4.
  EXPECT_EQ(pixel(32, 32), (Pixel{191, 255, 0, 255}));
  effect->Release();
}

}  // namespace
}  // namespace effects::test
