// On a driver with GLSL 3.30 only (ctest runs this with Mesa told to offer no more): a shader
// that needs GLSL 4.00 is refused when the effect makes it, with a message that says so; a
// shader that 3.30 expresses is made as before.
#include <gtest/gtest.h>

#include <d3dx10.h>

#include <string>

#include "EffectDevice.h"

namespace effects::test {
namespace {

class OlderDriver : public EffectDeviceTest {};

std::string arrayEffect(const std::string& bound) {
  return R"(
Texture2D layers[6];
int limit;
SamplerState nearest;
float4 Place(float3 position : POSITION) : SV_Position { return float4(position, 1); }
float4 Paint() : SV_Target
{
    float4 c = 0;
    for (int i = 0; i < )" + bound + R"(; ++i) c += layers[i].Sample(nearest, float2(0.5, 0.5));
    return c;
}
technique10 T { pass P { SetVertexShader(CompileShader(vs_4_0, Place())); SetPixelShader(CompileShader(ps_4_0, Paint())); } }
)";
}

TEST_F(OlderDriver, RefusesWithAMessageTheShadersThatNeedANewerGlsl) {
  const std::string dynamic = arrayEffect("limit");
  ID3D10Effect* effect = nullptr;
  ID3D10Blob* errors = nullptr;
  EXPECT_EQ(D3DX10CreateEffectFromMemory(dynamic.data(), dynamic.size(), "older.fx", nullptr, nullptr, "fx_4_0", 0, 0,
                                         device_, nullptr, nullptr, &effect, &errors, nullptr),
            E_FAIL);
  EXPECT_EQ(effect, nullptr);
  ASSERT_NE(errors, nullptr);
  const std::string text(static_cast<const char*>(errors->GetBufferPointer()), errors->GetBufferSize());
  errors->Release();
  EXPECT_NE(text.find("older.fx("), std::string::npos) << text;
  EXPECT_NE(text.find("'Paint' (ps_4_0)"), std::string::npos) << text;
  EXPECT_NE(text.find("the shader needs GLSL 4.00, the driver compiles GLSL 3.30"), std::string::npos) << text;

  ID3D10Effect* counted = fromText(arrayEffect("6"));
  EXPECT_NE(counted, nullptr) << "an unrolled loop indexes with constants, which 3.30 takes";
  if (counted != nullptr) counted->Release();
}

}  // namespace
}  // namespace effects::test
