// What the compiler reads from whole effects: techniques, passes, variables and their
// buffers, annotations, states, macros and includes, in effects of the usual Direct3D 10
// kind (our own test effects in data/).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CaseName.h"
#include "EffectSources.h"
#include "d3dx10/fx/EffectStates.h"

namespace effects::test {
namespace {

std::vector<std::string> techniqueNames(const Compiled& compiled) {
  std::vector<std::string> names;
  for (const platform::TechniqueSyntax& technique : compiled.effect.syntax.techniques) {
    std::string entry = technique.name + ":";
    for (const platform::PassSyntax& pass : technique.passes) entry += " " + pass.name;
    names.push_back(entry);
  }
  return names;
}

std::vector<std::string> variableNames(const Compiled& compiled) {
  std::vector<std::string> names;
  for (const platform::GlobalVariable& variable : compiled.effect.syntax.variables) {
    const std::string buffer =
        variable.buffer >= 0 ? compiled.effect.syntax.buffers[static_cast<std::size_t>(variable.buffer)].name : "-";
    names.push_back(variable.name + " " + variable.type.name + " " + buffer);
  }
  return names;
}

struct EffectCase {
  const char* file;
  std::vector<std::string> techniques;
  std::vector<std::string> variables;
  std::size_t programs;
};

class RealWorldEffects : public ::testing::TestWithParam<EffectCase> {};

TEST_P(RealWorldEffects, ReportTheirTechniquesPassesAndVariables) {
  const Compiled compiled = compileFile(dataPath(GetParam().file));
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  EXPECT_TRUE(compiled.messages.empty()) << compiled.messages;
  EXPECT_EQ(techniqueNames(compiled), GetParam().techniques);
  EXPECT_EQ(variableNames(compiled), GetParam().variables);
  EXPECT_EQ(compiled.effect.programs.size(), GetParam().programs);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RealWorldEffects,
    ::testing::Values(
        EffectCase{"lighting.fx",
                   {"Lit: Opaque Glow", "Unlit: Flat"},
                   {"World float4x4 $Globals", "ViewProjection float4x4 $Globals", "AmbientColor float3 $Globals",
                    "Shininess float $Globals", "UseTexture bool $Globals", "BlendChoice int $Globals",
                    "LightDirection float3 PerLight", "LightIntensity float PerLight", "LightColor float4 PerLight",
                    "PaletteColors float4 Palette", "DiffuseMap Texture2D -", "LinearWrap SamplerState -",
                    "AlphaBlend BlendState -", "Additive BlendState -", "DepthLessEqual DepthStencilState -",
                    "NoCulling RasterizerState -", "LitVertexShader VertexShader -"},
                   5},
        EffectCase{"particles.fx",
                   {"Update: Move", "Render: Sprites"},
                   {"ViewProjection float4x4 $Globals", "ParticleSize float $Globals", "TimeStep float $Globals",
                    "Sprites Texture2DArray -", "Velocities Buffer -", "PointClamp SamplerState -",
                    "StreamOut GeometryShader -"},
                   4},
        EffectCase{"resources.fx",
                   {"Full: All", "Low: Simple"},
                   {"Tint float4 $Globals", "LodBias float $Globals", "Ramp Texture1D -", "Albedo Texture2D -",
                    "Volume Texture3D -", "Environment TextureCube -", "Layers Texture2DArray -",
                    "Multisampled Texture2DMS -", "Indices Buffer -", "ShadowMap Texture2D -", "Linear SamplerState -",
                    "ShadowCompare SamplerComparisonState -"},
                   4},
        EffectCase{"assorted.fx",
                   {"A: ", "B: ", ": "},
                   {"WorldViewProjection float4x4 $Globals", "Time float Frame", "Noise Texture2D -",
                    "Wind float2 Frame", "Blends BlendState -", "Wrap SamplerState -", "Shaders VertexShader -"},
                   4},
        EffectCase{"skinning.fx",
                   {"SkinFourLit: P0", "SkinTwoLit: P0", "SkinOneUnlit: P0", "Rigid: P0", "SkinWireframe: P0",
                    "SkinTranslucent: P0", "Shadow: Depth", "StreamOut: Skin"},
                   {"Bones float4x4 Skeleton", "World float4x4 Frame", "ViewProjection float4x4 Frame",
                    "LightViewProjection float4x4 Frame", "LightDirection float3 Frame", "Ambient float Frame",
                    "Tint float4 Frame", "MorphOffsets float4 Morphs", "MorphWeights float Morphs",
                    "Diffuse Texture2D -", "ShadowMap Texture2D -", "LinearWrap SamplerState -",
                    "ShadowCompare SamplerComparisonState -", "Solid RasterizerState -", "Wire RasterizerState -",
                    "DepthOn DepthStencilState -", "Opaque BlendState -", "Alpha BlendState -",
                    "StreamSkin GeometryShader -"},
                   10},
        EffectCase{"../../../../../Tavrin/texture.fx",
                   {"TextureTechnique: Picture"},
                   {"worldMatrix float4x4 $Globals", "viewMatrix float4x4 $Globals",
                    "projectionMatrix float4x4 $Globals", "shaderTexture Texture2D -", "pictureSampler SamplerState -"},
                   2}),
    [](const ::testing::TestParamInfo<EffectCase>& param) { return tavrin::test::testName(param.param.file); });

TEST(EffectSyntax, MacrosFromTheCallerChangeTheEffect) {
  const Compiled two = compileFile(dataPath("lighting.fx"));
  CompileOptions options;
  options.defines = {{"LIGHT_COUNT", "3"}};
  const Compiled three = compileFile(dataPath("lighting.fx"), options);
  ASSERT_TRUE(two.ok) << two.messages;
  ASSERT_TRUE(three.ok) << three.messages;
  EXPECT_EQ(two.variable("LightDirection")->elements, 2u);
  EXPECT_EQ(three.variable("LightDirection")->elements, 3u);
  EXPECT_EQ(two.variable("LightColor")->offset, 32u);
  EXPECT_EQ(three.variable("LightColor")->offset, 48u);
}

TEST(EffectSyntax, ByteOrderMarkAndCrLfLineEndsReadTheSame) {
  std::string source = readFile(dataPath("lighting.fx"));
  std::string windows = "\xEF\xBB\xBF";
  for (char c : source) {
    if (c == '\n') windows += '\r';
    windows += c;
  }
  CompileOptions options;
  options.path = dataPath("lighting.fx");
  const Compiled plain = compile(source, options);
  const Compiled converted = compile(windows, options);
  ASSERT_TRUE(converted.ok) << converted.messages;
  EXPECT_EQ(variableNames(converted), variableNames(plain));
  EXPECT_EQ(techniqueNames(converted), techniqueNames(plain));

  // Line numbers stay those of the file.
  const Compiled broken = compile("\xEF\xBB\xBF// one\r\n// two\r\nfloat4 x = oops;\r\n");
  EXPECT_FALSE(broken.ok);
  EXPECT_EQ(lines(broken.messages).at(0), "test.fx(3,12): error X3000: unknown name 'oops'");
}

TEST(EffectSyntax, AnnotationsAndStringsKeepTheirValues) {
  const Compiled compiled = compileFile(dataPath("lighting.fx"));
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  const platform::GlobalVariable* world = compiled.variable("World");
  ASSERT_EQ(world->annotations.size(), 1u);
  EXPECT_EQ(world->annotations[0].name, "UIName");
  EXPECT_EQ(world->annotations[0].strings.at(0), "World");
  EXPECT_EQ(world->semantic, "WORLD");
  const platform::GlobalVariable* ambient = compiled.variable("AmbientColor");
  ASSERT_EQ(ambient->annotations.size(), 2u);
  float fallback[3];
  std::memcpy(fallback, ambient->annotations[1].data.data(), sizeof fallback);
  EXPECT_FLOAT_EQ(fallback[2], 0.1f);
  const platform::TechniqueSyntax& lit = compiled.effect.syntax.techniques[0];
  ASSERT_EQ(lit.annotations.size(), 2u);
  EXPECT_EQ(lit.annotations[0].strings.at(0), "lit and textured");
  ASSERT_EQ(lit.passes[1].annotations.size(), 1u);
  EXPECT_EQ(lit.passes[1].annotations[0].name, "Strength");
}

TEST(EffectSyntax, StaticGlobalsAreNotEffectVariables) {
  const Compiled compiled = compileFile(dataPath("lighting.fx"));
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  EXPECT_EQ(compiled.variable("Epsilon"), nullptr);
  EXPECT_EQ(compiled.variable("scratch"), nullptr);
}

TEST(EffectSyntax, StateValuesMayBeExpressionsAndVariables) {
  const Compiled compiled = compileFile(dataPath("lighting.fx"));
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  const auto assignment = [&](const char* variable, const char* state) -> const platform::StateAssignment& {
    for (const platform::StateAssignment& candidate : compiled.variable(variable)->states.at(0)) {
      if (candidate.name == state) return candidate;
    }
    ADD_FAILURE() << variable << "." << state;
    static platform::StateAssignment none;
    return none;
  };
  const auto constant = [](const platform::StateAssignment& a) {
    return platform::EffectExpression::evaluate(a.value, platform::VariableReader{}).first();
  };
  EXPECT_EQ(constant(assignment("LinearWrap", "MaxAnisotropy")), 8.0);
  EXPECT_EQ(constant(assignment("LinearWrap", "AddressV")), D3D10_TEXTURE_ADDRESS_WRAP);
  EXPECT_EQ(constant(assignment("NoCulling", "SlopeScaledDepthBias")), 1.0);
  EXPECT_EQ(constant(assignment("NoCulling", "DepthBias")), -2.0);
  EXPECT_EQ(constant(assignment("DepthLessEqual", "DepthFunc")), D3D10_COMPARISON_LESS_EQUAL);
  EXPECT_TRUE(platform::EffectExpression::readsVariables(assignment("Additive", "BlendEnable").value));
  EXPECT_FALSE(platform::EffectExpression::readsVariables(assignment("AlphaBlend", "BlendEnable").value));
}

struct StateSpellingCase {
  const char* name;
  const char* source;  // declares `s`, whose first state is checked
  double value;
};

class StateValueSpellings : public ::testing::TestWithParam<StateSpellingCase> {};

// fx_4_0 reads state values and enumeration names without regard to case, as it reads keywords.
TEST_P(StateValueSpellings, AreReadWithoutRegardToCase) {
  const Compiled compiled = compile(GetParam().source);
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  const platform::StateAssignment& first = compiled.variable("s")->states.at(0).at(0);
  EXPECT_EQ(platform::EffectExpression::evaluate(first.value, platform::VariableReader{}).first(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StateValueSpellings,
    ::testing::Values(
        StateSpellingCase{"True", "BlendState s { BlendEnable[0] = True; };", 1},
        StateSpellingCase{"FALSE", "DepthStencilState s { DepthEnable = FALSE; };", 0},
        StateSpellingCase{"mixed case true", "RasterizerState s { ScissorEnable = tRuE; };", 1},
        StateSpellingCase{"enumeration in mixed case", "RasterizerState s { CullMode = Front; };", D3D10_CULL_FRONT},
        StateSpellingCase{"sampler_state value", "Texture2D t;\nsampler s = sampler_state { AddressU = Mirror; };",
                          D3D10_TEXTURE_ADDRESS_MIRROR},
        StateSpellingCase{"sampler_state truth", "sampler s = sampler_state { MaxAnisotropy = True; };", 1}),
    tavrin::test::caseName<StateSpellingCase>);

TEST(EffectSyntax, OneProgramPerDistinctCompileShader) {
  const Compiled compiled = compileFile(dataPath("lighting.fx"));
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  // TransformVertex(true) serves both passes of Lit through LitVertexShader.
  const platform::CompiledPass& opaque = compiled.effect.passes[0][0];
  const platform::CompiledPass& glow = compiled.effect.passes[0][1];
  EXPECT_EQ(opaque.shaders[0], glow.shaders[0]);
  EXPECT_NE(opaque.shaders[2], glow.shaders[2]);
  EXPECT_EQ(opaque.shaders[1], -1);
}

TEST(EffectSyntax, SharedMarksBuffersWithTheirVariablesAndObjects) {
  const Compiled compiled = compile(R"(
shared cbuffer cbShared { float4 tint; };
cbuffer cbOwn { float4 own; };
shared Texture2D picture;
Texture2D other;
SamplerState Nearest;
float4 Paint() : SV_Target { return picture.Sample(Nearest, tint.xy) * own + other.Sample(Nearest, own.xy); }
technique10 T { pass P { SetPixelShader(CompileShader(ps_4_0, Paint())); } }
)");
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  std::vector<std::string> shared;
  for (const platform::ConstantBufferSyntax& buffer : compiled.effect.syntax.buffers) {
    if (buffer.shared) shared.push_back(buffer.name);
  }
  for (const platform::GlobalVariable& variable : compiled.effect.syntax.variables) {
    if (variable.shared) shared.push_back(variable.name);
  }
  EXPECT_EQ(shared, (std::vector<std::string>{"cbShared", "tint", "picture"}));
}

struct SyntaxErrorCase {
  const char* name;
  const char* source;
  const char* message;
};

class EffectSyntaxErrors : public ::testing::TestWithParam<SyntaxErrorCase> {};

TEST_P(EffectSyntaxErrors, AreReportedWhereTheyAre) {
  const Compiled compiled = compile(GetParam().source);
  EXPECT_FALSE(compiled.ok);
  const std::vector<std::string> messages = lines(compiled.messages);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EffectSyntaxErrors,
    ::testing::Values(
        SyntaxErrorCase{"unknown state", "BlendState b { Blending = TRUE; };",
                        "test.fx(1,16): error X3000: 'Blending' is not a state of BlendState"},
        SyntaxErrorCase{"unknown state value", "DepthStencilState d {\n  DepthFunc = SOMETIMES;\n};",
                        "test.fx(2,15): error X3000: unknown name 'SOMETIMES'"},
        SyntaxErrorCase{"index out of range", "BlendState b { BlendEnable[8] = TRUE; };",
                        "test.fx(1,16): error X3000: index 8 of 'BlendEnable' is out of range"},
        SyntaxErrorCase{"index not a number", "BlendState b { BlendEnable[x] = TRUE; };",
                        "test.fx(1,28): error X3000: syntax error: expected a constant index"},
        SyntaxErrorCase{"fractional index", "BlendState b { BlendEnable[1.5] = TRUE; };",
                        "test.fx(1,28): error X3000: syntax error: expected a constant index"},
        SyntaxErrorCase{"unclosed technique", "technique10 T { pass P { SetPixelShader(NULL);",
                        "test.fx(1,46): error X3000: syntax error: pass is never closed"},
        SyntaxErrorCase{"Direct3D 9 pass syntax", "technique10 T { pass P { VertexShader = compile vs_2_0 VS(); } }",
                        "test.fx(1,26): error X3000: 'VertexShader = ...' is Direct3D 9 effect syntax; use the "
                        "Set...() calls of fx_4_0"},
        SyntaxErrorCase{"Direct3D 9 sampler of an unknown texture", "sampler2D s = sampler_state { Texture = <t>; };",
                        "test.fx(1,42): error X3000: 't' is not a texture declared before the sampler"},
        SyntaxErrorCase{"Direct3D 11 group", "fxgroup g { }",
                        "test.fx(1,1): error X3000: 'fxgroup' needs Direct3D 11 effects (fx_5_0)"},
        SyntaxErrorCase{"wrong state kind", "RasterizerState r { CullMode = NONE; };\n"
                                            "technique10 T { pass P { SetBlendState(r, float4(0, 0, 0, 0), 0xFFFFFFFF); } }",
                        "test.fx(2,40): error X3000: 'r' is not a BlendState"},
        SyntaxErrorCase{"non-constant initializer", "float a;\nfloat b = a * 2;",
                        "test.fx(2,11): error X3000: an initial value must be a constant expression"},
        SyntaxErrorCase{"initializer count", "float3 v = {1, 2};",
                        "test.fx(1,12): error X3000: the initializer has 2 value(s) where 3 are needed"},
        SyntaxErrorCase{"redefinition", "float a;\nint a;", "test.fx(2,5): error X3000: redefinition of 'a'"},
        SyntaxErrorCase{"unknown type", "Mystery m;", "test.fx(1,1): error X3000: unknown type 'Mystery'"},
        SyntaxErrorCase{"shared number outside a shared buffer", "cbuffer b { shared float4 tint; };",
                        "test.fx(1,27): error X3000: 'tint': a shared numeric variable belongs in a shared cbuffer"},
        SyntaxErrorCase{"bad character", "float a;\n  float @b;",
                        "test.fx(2,9): error X3000: syntax error: unexpected character '@'"}),
    tavrin::test::caseName<SyntaxErrorCase>);

}  // namespace
}  // namespace effects::test
