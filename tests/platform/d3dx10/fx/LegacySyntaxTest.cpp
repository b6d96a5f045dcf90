// Effects written the older way that fx_4_0 still compiles: Direct3D 9 sampler declarations
// and sampler states, Direct3D 9 techniques beside the technique10 ones, effect keywords in
// any case, unsized arrays, loop variables used after their loop, and under
// D3D10_SHADER_ENABLE_BACKWARDS_COMPATIBILITY the Direct3D 9 type names and texture
// intrinsics. One small effect of our own per construct.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CaseName.h"
#include "EffectSources.h"
#include "common/ShaderBytecode.h"
#include "d3dx10/fx/EffectStates.h"

namespace effects::test {
namespace {

constexpr unsigned compatible = D3D10_SHADER_ENABLE_STRICTNESS | D3D10_SHADER_ENABLE_BACKWARDS_COMPATIBILITY;

// A vertex shader and a technique10 around the pixel shader `Paint` of each case.
std::string effect(const std::string& declarations, const std::string& paint) {
  return declarations + R"(
float4 Place(float3 position : POSITION, inout float2 uv : TEXCOORD0) : SV_Position { return float4(position, 1); }
float4 Paint(float4 position : SV_Position, float2 uv : TEXCOORD0) : SV_Target { )" +
         paint + R"( }
technique10 Draw { pass P { SetVertexShader(CompileShader(vs_4_0, Place())); SetPixelShader(CompileShader(ps_4_0, Paint())); } }
)";
}

std::vector<std::string> techniqueNames(const Compiled& compiled) {
  std::vector<std::string> names;
  for (const platform::TechniqueSyntax& technique : compiled.effect.syntax.techniques) {
    std::string entry = technique.name + ":";
    for (const platform::PassSyntax& pass : technique.passes) entry += " " + pass.name;
    names.push_back(entry);
  }
  return names;
}

// "name type[elements] texture": the sampler's texture where a state block names one.
std::vector<std::string> variableNames(const Compiled& compiled) {
  std::vector<std::string> names;
  for (const platform::GlobalVariable& variable : compiled.effect.syntax.variables) {
    std::string entry = variable.name + " " + variable.type.name;
    if (variable.elements != 0) entry += "[" + std::to_string(variable.elements) + "]";
    for (const std::string& texture : variable.samplerTextures) entry += " <" + texture + ">";
    names.push_back(entry);
  }
  return names;
}

struct LegacyCase {
  const char* name;
  std::string source;
  unsigned flags;
  std::vector<std::string> techniques;
  std::vector<std::string> variables;
  std::vector<std::string> warnings;
};

class LegacyEffects : public ::testing::TestWithParam<LegacyCase> {};

TEST_P(LegacyEffects, CompileAndReportTheirTechniquesPassesAndVariables) {
  CompileOptions options;
  options.hlslFlags = GetParam().flags;
  const Compiled compiled = compile(GetParam().source, options);
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  EXPECT_EQ(techniqueNames(compiled), GetParam().techniques);
  EXPECT_EQ(variableNames(compiled), GetParam().variables);
  EXPECT_EQ(lines(compiled.messages), GetParam().warnings);
  EXPECT_EQ(compiled.effect.programs.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LegacyEffects,
    ::testing::Values(
        LegacyCase{"Direct3D 9 sampler states",
                   effect("Texture2D picture;\n"
                          "sampler wrapped = sampler_state { Texture = <picture>; MinFilter = LINEAR; MagFilter = LINEAR;"
                          " MipFilter = POINT; AddressU = WRAP; };",
                          "return picture.Sample(wrapped, uv);"),
                   D3D10_SHADER_ENABLE_STRICTNESS,
                   {"Draw: P"},
                   {"picture Texture2D", "wrapped sampler <picture>"},
                   {}},
        LegacyCase{"SamplerState naming its texture",
                   effect("Texture2D picture;\n"
                          "SamplerState smooth = sampler_state { Filter = MIN_MAG_MIP_LINEAR; Texture = picture; };",
                          "return picture.Sample(smooth, uv);"),
                   D3D10_SHADER_ENABLE_STRICTNESS,
                   {"Draw: P"},
                   {"picture Texture2D", "smooth SamplerState <picture>"},
                   {}},
        LegacyCase{"sampler2D over an untyped texture",
                   effect("texture picture;\nsampler2D point2D = sampler_state { Texture = (picture); };\n"
                          "sampler2D both[2] = { sampler_state { Texture = <picture>; }, sampler_state { } };",
                          "return picture.Sample(point2D, uv);"),
                   D3D10_SHADER_ENABLE_STRICTNESS,
                   {"Draw: P"},
                   {"picture texture", "point2D sampler2D <picture>", "both sampler2D[2] <picture> <>"},
                   {}},
        LegacyCase{"Direct3D 9 technique beside technique10",
                   effect("float4 tint;\n"
                          "technique Old < string note = \"nine\"; >\n{\n  pass P0 { VertexShader = compile vs_2_0 Place();"
                          " PixelShader = compile ps_2_0 Paint(); CullMode = None; }\n}",
                          "return tint;"),
                   D3D10_SHADER_ENABLE_STRICTNESS,
                   {"Draw: P"},
                   {"tint float4"},
                   {"test.fx(2,1): warning X3000: technique 'Old' is a Direct3D 9 technique; fx_4_0 leaves it out"}},
        LegacyCase{"effect keywords in any case",
                   "float4 tint < String label = \"tint\"; >;\nRasterizerState both { cullmode = none; FILLMODE = Solid; };\n"
                   "float4 Place(float3 position : POSITION) : SV_Position { return float4(position, 1); }\n"
                   "float4 Paint() : SV_Target { return tint; }\n"
                   "Technique10 Upper < STRING about = \"case\"; > { Pass One { setVertexShader(COMPILE vs_4_0 Place());\n"
                   "  SETPIXELSHADER(compileshader(ps_4_0, Paint())); SetRasterizerState(both); setGeometryShader(null); } }",
                   D3D10_SHADER_ENABLE_STRICTNESS,
                   {"Upper: One"},
                   {"tint float4", "both RasterizerState"},
                   {}},
        LegacyCase{"loop variable used after its loop",
                   effect("float4 weights;",
                          "float total = 0;\n"
                          "  for (int i = 0, j = 3; i < 2; ++i) { total += weights[i] * j; }\n"
                          "  for (int k = 0; k < 2; ++k) total += weights[k];\n"
                          "  for (int m = 0; m < 1; ++m) { }\n"
                          "  int m = 2;\n"
                          "  return float4(total, i, j + m, k);"),
                   D3D10_SHADER_ENABLE_STRICTNESS,
                   {"Draw: P"},
                   {"weights float4"},
                   {"test.fx(8,24): warning X3000: 'i' is declared in a for statement (line 4) and used after the loop; "
                    "it is declared before the loop, as earlier HLSL did",
                    "test.fx(8,34): warning X3000: 'k' is declared in a for statement (line 5) and used after the loop; "
                    "it is declared before the loop, as earlier HLSL did"}},
        LegacyCase{"unsized arrays",
                   effect("float w[] = { 0.1, 0.2, 0.4 };\nfloat2 pairs[] = { 1, 2, float2(3, 4) };\n"
                          "static const float steps[] = { 1, 2, 3, 4 };",
                          "return float4(w[2], pairs[1], steps[3]);"),
                   D3D10_SHADER_ENABLE_STRICTNESS,
                   {"Draw: P"},
                   {"w float[3]", "pairs float2[2]"},
                   {}},
        LegacyCase{"Direct3D 9 names and intrinsics under backwards compatibility",
                   effect("TEXTURE picture;\ntexture2D detail;\nTexture sky;\n"
                          "Sampler2D pictureSampler = sampler_state { Texture = <picture>; };\n"
                          "sampler detailSampler = sampler_state { texture = <detail>; };\n"
                          "samplerCUBE skySampler = sampler_state { Texture = <sky>; };",
                          "return tex2D(pictureSampler, uv) + tex2Dlod(detailSampler, float4(uv, 0, 1))\n"
                          "    + texCUBE(skySampler, float3(uv, 1)) + tex2Dbias(pictureSampler, float4(uv, 0, 0))\n"
                          "    + tex2Dproj(detailSampler, float4(uv, 0, 2)) + tex2Dgrad(pictureSampler, uv, uv, uv);"),
                   compatible,
                   {"Draw: P"},
                   {"picture TEXTURE", "detail texture2D", "sky Texture", "pictureSampler Sampler2D <picture>",
                    "detailSampler sampler <detail>", "skySampler samplerCUBE <sky>"},
                   {}}),
    tavrin::test::caseName<LegacyCase>);

// Direct3D 9 set each part of the filter on its own; they make one Direct3D 10 filter.
TEST(LegacySamplerStates, TheDirect3D9FilterPartsMakeOneFilter) {
  struct Case {
    const char* states;
    D3D10_FILTER filter;
    float maxLod;
  };
  const float all = 3.402823466e+38f;
  for (const Case& c : {Case{"MinFilter = LINEAR; MagFilter = LINEAR; MipFilter = POINT;",
                             D3D10_FILTER_MIN_MAG_LINEAR_MIP_POINT, all},
                        Case{"MinFilter = POINT; MagFilter = POINT; MipFilter = POINT;", D3D10_FILTER_MIN_MAG_MIP_POINT,
                             all},
                        Case{"minfilter = point; magfilter = linear;", D3D10_FILTER_MIN_POINT_MAG_MIP_LINEAR, all},
                        Case{"MagFilter = POINT; MipFilter = POINT;", D3D10_FILTER_MIN_LINEAR_MAG_MIP_POINT, all},
                        Case{"MinFilter = ANISOTROPIC; MagFilter = POINT;", D3D10_FILTER_ANISOTROPIC, all},
                        Case{"MagFilter = POINT; MinFilter = ANISOTROPIC; MipFilter = POINT;", D3D10_FILTER_ANISOTROPIC,
                             all},
                        Case{"Filter = COMPARISON_MIN_MAG_MIP_POINT; MagFilter = LINEAR;",
                             D3D10_FILTER_COMPARISON_MIN_POINT_MAG_LINEAR_MIP_POINT, all},
                        Case{"MinFilter = LINEAR; MagFilter = LINEAR; MipFilter = NONE;",
                             D3D10_FILTER_MIN_MAG_LINEAR_MIP_POINT, 0.0f}}) {
    const Compiled compiled = compile(std::string("sampler s = sampler_state { ") + c.states + " };");
    ASSERT_TRUE(compiled.ok) << c.states << "\n" << compiled.messages;
    D3D10_SAMPLER_DESC desc;
    platform::EffectStates::defaults(desc);
    for (const platform::StateAssignment& assignment : compiled.variable("s")->states.at(0)) {
      platform::EffectStates::apply(assignment,
                                    platform::EffectExpression::evaluate(assignment.value, platform::VariableReader{}),
                                    desc);
    }
    EXPECT_EQ(desc.Filter, c.filter) << c.states;
    EXPECT_EQ(desc.MaxLOD, c.maxLod) << c.states;
  }
}

TEST(LegacySyntax, AnUnsizedArrayTakesItsInitialValues) {
  const Compiled compiled = compile("float w[] = { 0.1, 0.2, 0.4 };\nfloat after;");
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  const platform::GlobalVariable* w = compiled.variable("w");
  ASSERT_EQ(w->elements, 3u);
  // Array elements start a register each.
  float third = 0;
  ASSERT_GE(w->initialData.size(), 36u);
  std::memcpy(&third, w->initialData.data() + 32, sizeof third);
  EXPECT_FLOAT_EQ(third, 0.4f);
  EXPECT_EQ(compiled.variable("after")->offset, 36u);
}

// The GLSL of the pixel shader of the first pass.
std::string pixelGlsl(const Compiled& compiled) {
  const std::int32_t object = compiled.effect.passes.at(0).at(0).shaders[static_cast<int>(platform::ShaderStage::Pixel)];
  const std::uint32_t program = compiled.effect.shaderObjects.at(static_cast<std::size_t>(object)).program;
  const std::vector<std::uint8_t>& bytes = compiled.effect.programs.at(program).shader.forms.at(0);
  platform::ShaderBytecode shader;
  EXPECT_TRUE(platform::parseShaderBytecode(bytes.data(), bytes.size(), shader));
  return shader.glsl;
}

TEST(LegacySyntax, AnUntypedTextureIsDeclaredAsItsSamplerSamples) {
  struct Case {
    const char* sampler;
    const char* coordinates;
    const char* glsl;
  };
  for (const Case& c : {Case{"samplerCUBE", "float3(uv, 1)", "uniform samplerCube "},
                        Case{"sampler3D", "float3(uv, 1)", "uniform sampler3D "},
                        Case{"sampler1D", "uv.x", "uniform sampler1D "},
                        Case{"sampler", "uv", "uniform sampler2D "}}) {
    const Compiled compiled =
        compile(effect(std::string("texture sky;\n") + c.sampler + " skySampler = sampler_state { Texture = <sky>; };",
                       std::string("return sky.Sample(skySampler, ") + c.coordinates + ");"));
    ASSERT_TRUE(compiled.ok) << c.sampler << "\n" << compiled.messages;
    EXPECT_EQ(compiled.variable("sky")->type.variableType(), D3D10_SVT_TEXTURE) << c.sampler;
    EXPECT_NE(pixelGlsl(compiled).find(c.glsl), std::string::npos) << c.sampler << "\n" << pixelGlsl(compiled);
  }
}

struct LegacyErrorCase {
  const char* name;
  std::string source;
  unsigned flags;
  const char* message;
};

class LegacyErrors : public ::testing::TestWithParam<LegacyErrorCase> {};

TEST_P(LegacyErrors, AreReportedWhereTheyAre) {
  CompileOptions options;
  options.hlslFlags = GetParam().flags;
  const Compiled compiled = compile(GetParam().source, options);
  EXPECT_FALSE(compiled.ok);
  const std::vector<std::string> messages = lines(compiled.messages);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], GetParam().message) << compiled.messages;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LegacyErrors,
    ::testing::Values(
        LegacyErrorCase{"sampler naming no texture", "float4 c;\nsampler s = sampler_state { Texture = <c>; };",
                        D3D10_SHADER_ENABLE_STRICTNESS,
                        "test.fx(2,40): error X3000: 'c' is not a texture declared before the sampler"},
        LegacyErrorCase{"sampler_state for a blend state", "BlendState b = sampler_state { };",
                        D3D10_SHADER_ENABLE_STRICTNESS,
                        "test.fx(1,16): error X3000: sampler_state initializes samplers, not 'BlendState'"},
        LegacyErrorCase{"unknown Direct3D 9 filter", "sampler s = sampler_state { MinFilter = CUBIC; };",
                        D3D10_SHADER_ENABLE_STRICTNESS, "test.fx(1,41): error X3000: unknown name 'CUBIC'"},
        LegacyErrorCase{"Direct3D 9 technique never closed", "technique Old { pass P { CullMode = None; }",
                        D3D10_SHADER_ENABLE_STRICTNESS, "test.fx(1,15): error X3000: syntax error: '{' is never closed"},
        LegacyErrorCase{"loop variable used outside its block",
                        effect("", "float total = 0;\n  { for (int i = 0; i < 2; ++i) total += i; }\n  return total + i;"),
                        D3D10_SHADER_ENABLE_STRICTNESS, "test.fx(5,18): error X3000: 'i' : unknown variable ('Place' (vs_4_0))"},
        LegacyErrorCase{"loop variable of a loop that is an if's body",
                        effect("", "float total = 1;\n  if (total > 0) for (int i = 0; i < 2; ++i) total += i;\n"
                                   "  return total + i;"),
                        D3D10_SHADER_ENABLE_STRICTNESS, "test.fx(5,18): error X3000: 'i' : unknown variable ('Place' (vs_4_0))"},
        LegacyErrorCase{"unsized array without initializer", "float w[];", D3D10_SHADER_ENABLE_STRICTNESS,
                        "test.fx(1,8): error X3000: 'w': an array without a size needs a numeric initializer to size "
                        "it"},
        LegacyErrorCase{"unsized array of part elements", "float2 w[] = { 1, 2, 3 };", D3D10_SHADER_ENABLE_STRICTNESS,
                        "test.fx(1,14): error X3000: the initializer of 'w' does not fill a whole number of float2 "
                        "elements"},
        LegacyErrorCase{"Direct3D 9 intrinsic without backwards compatibility",
                        effect("Texture2D t;\nsampler s = sampler_state { Texture = <t>; };", "return tex2D(s, uv);"),
                        D3D10_SHADER_ENABLE_STRICTNESS,
                        "test.fx(4,89): error X3000: 'tex2D' is Direct3D 9 HLSL; it needs "
                        "D3D10_SHADER_ENABLE_BACKWARDS_COMPATIBILITY"},
        LegacyErrorCase{"Direct3D 9 intrinsic on a sampler without a texture",
                        effect("sampler2D s;", "return tex2D(s, uv);"), compatible,
                        "test.fx(3,95): error X3000: 'tex2D' needs a sampler variable whose state block names its "
                        "texture (Texture = ...)"},
        LegacyErrorCase{"Direct3D 9 type name without backwards compatibility", "texture2D t;",
                        D3D10_SHADER_ENABLE_STRICTNESS, "test.fx(1,1): error X3000: unknown type 'texture2D'"}),
    tavrin::test::caseName<LegacyErrorCase>);

}  // namespace
}  // namespace effects::test
