// A shader that fails after the effect parser, at whatever stage (the HLSL front end, the
// GL driver's compile when the effect makes its shaders, the driver's link of a pass), fails
// the effect with E_FAIL and one message that names the file, the entry point, the profile
// and the cause.
#include <gtest/gtest.h>

#include <d3dx10.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "EffectDevice.h"

namespace effects::test {
namespace {

class StageFailure : public EffectDeviceTest {};

struct FailureCase {
  const char* stage;
  const char* source;
  std::vector<const char*> expected;  // in the errors, beside the file: the shader and the cause
};

constexpr const char* place = R"(
struct Placed { float4 position : SV_Position; float4 colour : COLOR0; };
Placed Place(float3 position : POSITION) { Placed p; p.position = float4(position, 1); p.colour = 1; return p; }
)";

std::string effectWith(const std::string& paint) {
  return std::string(place) + paint +
         "technique10 T { pass P { SetVertexShader(CompileShader(vs_4_0, Place()));"
         " SetPixelShader(CompileShader(ps_4_0, Paint())); } }\n";
}

const FailureCase failureCases[] = {
    // The whole effect is compiled for each shader; the first that meets the fault names it.
    {"the HLSL front end", "float4 Paint() : SV_Target { return undeclared; }\n",
     {"'Place' (vs_4_0)", "undeclared"}},
    // A texel offset from a loop whose count is known only when it runs stays a variable.
    {"the driver's compile", R"(
Texture2D picture;
SamplerState nearest;
int count;
float4 Paint() : SV_Target
{
  float4 c = 0;
  for (int i = 0; i < count; ++i) c += picture.Sample(nearest, float2(0.5, 0.5), int2(i, 0));
  return c;
}
)",
     {"'Paint' (ps_4_0)", "the GL driver refused the shader's GLSL", "constant expression"}},
    // The pixel shader reads as integers what the vertex shader writes as floats: each stage
    // compiles, GLSL does not link the two.
    {"the driver's link", R"(
float4 Paint(nointerpolation uint4 colour : COLOR0) : SV_Target { return colour; }
)",
     {"the GL driver could not link the pass's shaders", "'Place' (vs_4_0) with 'Paint' (ps_4_0)"}},
};

class FailingStage : public StageFailure, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailingStage, NamesTheShaderAndTheCause) {
  const FailureCase& c = GetParam();
  // Twice: the second time the compiled programs come from the shader cache, and the driver
  // still refuses them.
  for (int round = 0; round < 2; ++round) {
    const std::string what = std::string(c.stage) + (round == 0 ? "" : ", from the cache");
    const std::string source = effectWith(c.source);
    ID3D10Effect* effect = nullptr;
    ID3D10Blob* errors = nullptr;
    const HRESULT result = D3DX10CreateEffectFromMemory(source.data(), source.size(), "stage.fx", nullptr, nullptr,
                                                        "fx_4_0", 0, 0, device_, nullptr, nullptr, &effect, &errors,
                                                        nullptr);
    EXPECT_EQ(result, E_FAIL) << what;
    EXPECT_EQ(effect, nullptr) << what;
    if (effect != nullptr) effect->Release();
    EXPECT_NE(errors, nullptr) << what;
    if (errors == nullptr) continue;
    const std::string text(static_cast<const char*>(errors->GetBufferPointer()), errors->GetBufferSize());
    errors->Release();
    EXPECT_NE(text.find("stage.fx("), std::string::npos) << what << ": " << text;
    for (const char* expected : c.expected) {
      EXPECT_NE(text.find(expected), std::string::npos) << what << ": " << expected << " in " << text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, FailingStage, ::testing::ValuesIn(failureCases),
                         [](const ::testing::TestParamInfo<FailureCase>& failing) {
                           return tavrin::test::testName(failing.param.stage);
                         });

}  // namespace
}  // namespace effects::test
