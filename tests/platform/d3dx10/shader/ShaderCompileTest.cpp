// The shaders of an effect through glslang and SPIRV-Cross: the GLSL and reflection the
// device gets, stage interfaces, geometry shaders and stream output, and the errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <csignal>
#include <stdexcept>
#include <string>

#include "CaseName.h"
#include "EffectSources.h"
#include "common/ShaderBytecode.h"
#include "d3dx10/shader/IsolatedProcess.h"

namespace effects::test {
namespace {

using platform::ShaderBytecode;
using platform::ShaderStage;

ShaderBytecode bytecode(const Compiled& compiled, std::size_t program, int form) {
  ShaderBytecode shader;
  const std::vector<std::uint8_t>& bytes = compiled.effect.programs.at(program).shader.forms.at(static_cast<std::size_t>(form));
  EXPECT_TRUE(platform::parseShaderBytecode(bytes.data(), bytes.size(), shader));
  return shader;
}

// The program a pass uses for a stage.
std::size_t passProgram(const Compiled& compiled, std::size_t technique, std::size_t pass, ShaderStage stage) {
  const std::int32_t object = compiled.effect.passes.at(technique).at(pass).shaders[static_cast<int>(stage)];
  EXPECT_GE(object, 0);
  return compiled.effect.shaderObjects.at(static_cast<std::size_t>(object)).program;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const char* const vertexAndPixel = R"(
float4x4 transform;
struct VertexOut { float4 position : SV_Position; float4 color : COLOR0; float2 uv : TEXCOORD0; };
struct PixelIn { float4 position : SV_Position; float2 uv : TEXCOORD0; float4 color : COLOR0; };
VertexOut Vertex(float3 position : POSITION, float2 uv : TEXCOORD0, float4 color : COLOR0)
{
    VertexOut result;
    result.position = mul(float4(position, 1), transform);
    result.color = color;
    result.uv = uv;
    return result;
}
float4 Pixel(PixelIn input) : SV_Target { return input.color * input.uv.x; }
technique10 T { pass P { SetVertexShader(CompileShader(vs_4_0, Vertex())); SetPixelShader(CompileShader(ps_4_0, Pixel())); } }
)";

TEST(ShaderCompile, TextureEffectGivesTheDeviceGlslAndReflection) {
  const Compiled compiled = compileFile(textureEffectPath());
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  const ShaderBytecode vertex = bytecode(compiled, passProgram(compiled, 0, 0, ShaderStage::Vertex), 0);
  EXPECT_EQ(vertex.stage, platform::ShaderStage::Vertex);
  ASSERT_EQ(vertex.inputs.size(), 2u);
  EXPECT_EQ(vertex.inputs[0].semanticName, "POSITION");
  EXPECT_EQ(vertex.inputs[0].semanticIndex, 0u);
  EXPECT_EQ(vertex.inputs[0].componentCount, 3u);
  EXPECT_EQ(vertex.inputs[0].componentType, platform::ShaderComponentType::Float32);
  EXPECT_EQ(vertex.inputs[1].semanticName, "TEXCOORD");
  EXPECT_EQ(vertex.inputs[1].componentCount, 2u);
  EXPECT_NE(vertex.inputs[0].location, vertex.inputs[1].location);
  ASSERT_EQ(vertex.constantBuffers.size(), 1u);
  EXPECT_EQ(vertex.constantBuffers[0].registerCount, 12u);
  EXPECT_TRUE(contains(vertex.glsl, "#version 330"));
  EXPECT_TRUE(contains(vertex.glsl, "layout(std140) uniform " + vertex.constantBuffers[0].glslName +
                                        "\n{\n    uvec4 registers[12];\n}"))
      << vertex.glsl;
  EXPECT_FALSE(contains(vertex.glsl, "binding"));
  // Either form leaves depth in Direct3D's range: the device moves it in whichever stage feeds
  // the rasterizer.
  EXPECT_FALSE(contains(vertex.glsl, "gl_Position.z"));
  EXPECT_FALSE(contains(bytecode(compiled, passProgram(compiled, 0, 0, ShaderStage::Vertex), 1).glsl, "gl_Position.z"));

  const ShaderBytecode pixel = bytecode(compiled, passProgram(compiled, 0, 0, ShaderStage::Pixel), 0);
  ASSERT_EQ(pixel.samplers.size(), 1u);
  EXPECT_EQ(pixel.samplers[0].textureSlot, 0u);
  EXPECT_EQ(pixel.samplers[0].samplerSlot, 0u);
  EXPECT_TRUE(contains(pixel.glsl, "uniform sampler2D " + pixel.samplers[0].glslName + ";"));
  EXPECT_TRUE(pixel.constantBuffers.empty());
}

// Each texture dimension reaches GL as the sampler of that dimension, sampled through a sampler
// state or read without one, in the slot the shader declares it, and tells the device which.
TEST(ShaderCompile, TexturesOfEveryDimensionBecomeSamplersOfTheirDimension) {
  const Compiled compiled = compile(R"(
Texture1D row : register(t0);
Texture1DArray rows : register(t1);
Texture3D volume : register(t2);
SamplerState nearest : register(s0);
float4 Vertex(float3 position : POSITION) : SV_Position { return float4(position, 1); }
float4 Pixel(float4 position : SV_Position) : SV_Target
{
    return row.Sample(nearest, 0.5) + rows.Sample(nearest, float2(0.5, 1)) + volume.Sample(nearest, float3(0.5, 0.5, 0.5)) +
           row.Load(int2(1, 0)) + rows.Load(int3(1, 1, 0)) + volume.Load(int4(1, 1, 1, 0));
}
technique10 T { pass P { SetVertexShader(CompileShader(vs_4_0, Vertex())); SetPixelShader(CompileShader(ps_4_0, Pixel())); } }
)");
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  const ShaderBytecode pixel = bytecode(compiled, passProgram(compiled, 0, 0, ShaderStage::Pixel), 0);
  struct Kind {
    const char* glsl;
    platform::TextureDimension dimension;
  };
  const Kind kinds[] = {{"sampler1D", platform::TextureDimension::Texture1D},
                        {"sampler1DArray", platform::TextureDimension::Texture1DArray},
                        {"sampler3D", platform::TextureDimension::Texture3D}};
  for (std::uint32_t slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(kinds[slot].glsl);
    int sampled = 0, fetched = 0;
    for (const platform::ShaderSampler& sampler : pixel.samplers) {
      if (sampler.textureSlot != slot) continue;
      EXPECT_TRUE(contains(pixel.glsl, std::string("uniform ") + kinds[slot].glsl + " " + sampler.glslName + ";"))
          << pixel.glsl;
      EXPECT_EQ(sampler.dimension, kinds[slot].dimension);
      ++(sampler.samplerSlot == platform::ShaderSampler::noSampler ? fetched : sampled);
    }
    EXPECT_EQ(sampled, 1);
    EXPECT_EQ(fetched, 1);
  }
}

TEST(ShaderCompile, StageInterfacesAreNamedBySemanticWhateverTheOrder) {
  const Compiled compiled = compile(vertexAndPixel);
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  const ShaderBytecode vertex = bytecode(compiled, passProgram(compiled, 0, 0, ShaderStage::Vertex), 0);
  const ShaderBytecode pixel = bytecode(compiled, passProgram(compiled, 0, 0, ShaderStage::Pixel), 0);
  // Both sides declare four components whatever each uses, as GLSL links only equal types.
  for (const char* name : {"tv_v_COLOR0", "tv_v_TEXCOORD0"}) {
    EXPECT_TRUE(contains(vertex.glsl, std::string("out vec4 ") + name + ";")) << name;
    EXPECT_TRUE(contains(pixel.glsl, std::string("in vec4 ") + name + ";")) << name;
  }
  EXPECT_TRUE(contains(pixel.glsl, "tv_v_TEXCOORD0.x")) << pixel.glsl;
  ASSERT_EQ(vertex.inputs.size(), 3u);
  EXPECT_EQ(vertex.inputs[2].semanticName, "COLOR");
  EXPECT_EQ(vertex.inputs[2].componentCount, 4u);
}

TEST(ShaderCompile, UnusedVertexInputsStayInTheSignature) {
  const Compiled compiled = compile(R"(
float4 Vertex(float3 position : POSITION, float3 normal : NORMAL, float2 uv : TEXCOORD3) : SV_Position { return float4(position, 1); }
float4 Pixel() : SV_Target { return 1; }
technique10 T { pass P { SetVertexShader(CompileShader(vs_4_0, Vertex())); SetPixelShader(CompileShader(ps_4_0, Pixel())); } }
)");
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  const ShaderBytecode vertex = bytecode(compiled, passProgram(compiled, 0, 0, ShaderStage::Vertex), 0);
  ASSERT_EQ(vertex.inputs.size(), 3u);
  EXPECT_EQ(vertex.inputs[1].semanticName, "NORMAL");
  EXPECT_EQ(vertex.inputs[2].semanticName, "TEXCOORD");
  EXPECT_EQ(vertex.inputs[2].semanticIndex, 3u);
}

TEST(ShaderCompile, GeometryShadersLeaveDepthToTheDeviceAndLinkByName) {
  const Compiled compiled = compileFile(dataPath("particles.fx"));
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  const ShaderBytecode geometry = bytecode(compiled, passProgram(compiled, 1, 0, ShaderStage::Geometry), 0);
  EXPECT_EQ(geometry.stage, platform::ShaderStage::Geometry);
  EXPECT_FALSE(contains(geometry.glsl, "gl_Position.z"));
  EXPECT_TRUE(contains(geometry.glsl, "tv_v_TEXCOORD0"));
  EXPECT_TRUE(contains(geometry.glsl, "tv_g_TEXCOORD1"));
  const ShaderBytecode pixel = bytecode(compiled, passProgram(compiled, 1, 0, ShaderStage::Pixel), 1);
  EXPECT_TRUE(contains(pixel.glsl, "tv_g_TEXCOORD1"));
}

TEST(ShaderCompile, StreamOutputDeclarationsAreReadAgainstTheShaderOutputs) {
  const Compiled compiled = compileFile(dataPath("particles.fx"));
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  const std::int32_t object = compiled.effect.passes[0][0].shaders[static_cast<int>(ShaderStage::Geometry)];
  ASSERT_GE(object, 0);
  const platform::CompiledShaderObject& streamOut = compiled.effect.shaderObjects[static_cast<std::size_t>(object)];
  EXPECT_TRUE(streamOut.streamOutput);
  ASSERT_EQ(streamOut.streamOutputEntries.size(), 2u);
  EXPECT_EQ(streamOut.streamOutputEntries[0].semanticName, "POSITION");
  EXPECT_EQ(streamOut.streamOutputEntries[0].componentCount, 3u);
  EXPECT_EQ(streamOut.streamOutputEntries[1].semanticName, "TEXCOORD");
  EXPECT_EQ(streamOut.streamOutputEntries[1].componentCount, 1u);
  EXPECT_EQ(streamOut.streamOutputStride, 16u);
}

std::string withStreamOutput(const std::string& declaration) {
  return R"(
struct P { float3 position : POSITION; float life : TEXCOORD0; };
P Vertex(P p) { return p; }
GeometryShader g = ConstructGSWithSO(CompileShader(vs_4_0, Vertex()), ")" + declaration + R"(");
technique10 T { pass A { SetVertexShader(CompileShader(vs_4_0, Vertex())); SetGeometryShader(g); SetPixelShader(NULL); } }
)";
}

TEST(ShaderCompile, BadStreamOutputDeclarationsAreErrors) {
  struct Case {
    const char* declaration;
    const char* message;
  };
  for (const Case& c : {Case{"NORMAL.xyz", "the shader has no output 'NORMAL'"},
                        Case{"POSITION.xz", "invalid component mask '.xz'"},
                        Case{"TEXCOORD0.xy", "invalid component mask '.xy'"}, Case{"", "no entries"}}) {
    const Compiled compiled = compile(withStreamOutput(c.declaration));
    EXPECT_FALSE(compiled.ok) << c.declaration;
    EXPECT_TRUE(contains(compiled.messages, "test.fx(4,20): error X3000: stream output declaration: ")) << compiled.messages;
    EXPECT_TRUE(contains(compiled.messages, c.message)) << compiled.messages;
  }
  EXPECT_TRUE(compile(withStreamOutput("POSITION.xyz; $SKIP.x; TEXCOORD0.x")).ok);
}

// glslang 12 crashes on a geometry shader whose input struct carries clip distances; they
// travel as plain values and the stage before the rasterizer writes gl_ClipDistance[].
TEST(ShaderCompile, ClipDistancesTravelAsValuesAndTheLastStageClips) {
  const Compiled compiled = compileFile(dataPath("geometry_copies.fx"));
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  const ShaderBytecode vertexAlone = bytecode(compiled, passProgram(compiled, 1, 0, ShaderStage::Vertex), 0);
  const ShaderBytecode vertexBeforeGeometry = bytecode(compiled, passProgram(compiled, 0, 0, ShaderStage::Vertex), 1);
  const ShaderBytecode geometry = bytecode(compiled, passProgram(compiled, 0, 0, ShaderStage::Geometry), 0);
  EXPECT_TRUE(contains(vertexAlone.glsl, "gl_ClipDistance[0] = tv_v_TV_CLIPDISTANCE0.x;")) << vertexAlone.glsl;
  EXPECT_EQ(vertexAlone.clipDistanceMask, 1u);
  EXPECT_FALSE(contains(vertexBeforeGeometry.glsl, "gl_ClipDistance")) << vertexBeforeGeometry.glsl;
  EXPECT_EQ(vertexBeforeGeometry.clipDistanceMask, 0u);
  EXPECT_TRUE(contains(geometry.glsl, "in vec4 tv_v_TV_CLIPDISTANCE0[3];")) << geometry.glsl;
  EXPECT_TRUE(contains(geometry.glsl, "gl_ClipDistance[0] = tv_g_TV_CLIPDISTANCE0.x; EmitVertex();")) << geometry.glsl;
  EXPECT_EQ(geometry.clipDistanceMask, 1u);
  // The signatures still say what the effect wrote.
  const auto& outputs = compiled.effect.programs.at(passProgram(compiled, 0, 0, ShaderStage::Geometry)).shader.outputSignature;
  const auto clip = std::find_if(outputs.begin(), outputs.end(), [](const platform::SignatureElement& element) {
    return element.semanticName == "SV_ClipDistance";
  });
  ASSERT_NE(clip, outputs.end());
  EXPECT_EQ(clip->systemValue, D3D10_NAME_CLIP_DISTANCE);
}

// Geometry shaders glslang 12 once crashed on, each our own small effect: all of them compile.
TEST(ShaderCompile, GeometryShadersOfEveryKindCompile) {
  for (const char* file : {"geometry_copies.fx", "particle_advance.fx", "cube_faces.fx"}) {
    const Compiled compiled = compileFile(dataPath(file));
    EXPECT_TRUE(compiled.ok) << file << ": " << compiled.messages;
  }
}

// A form glslang still crashes on (two output streams, which geometry shaders of this profile
// cannot have): the compile fails with a message at the CompileShader that names the entry point
// and profile, and the program goes on.
TEST(ShaderCompile, AGeometryShaderTheHlslCompilerCrashesOnFailsWithItsPlaceEntryAndProfile) {
  const Compiled compiled = compile(R"(
struct P { float4 position : POSITION; };
struct C { float4 position : SV_Position; };
struct D { float4 position : SV_Position; float4 extra : EXTRA; };
[maxvertexcount(2)]
void Split(point P p[1], inout PointStream<C> one, inout PointStream<D> two)
{
    C c; c.position = p[0].position; one.Append(c);
    D d; d.position = p[0].position; d.extra = 1; two.Append(d);
}
technique10 T { pass P {
  SetGeometryShader(CompileShader(gs_4_0, Split()));
} }
)");
  EXPECT_FALSE(compiled.ok);
  EXPECT_EQ(lines(compiled.messages).at(0),
            "test.fx(12,21): error X3000: internal error: the HLSL compiler crashed while compiling 'Split' (gs_4_0)");
}

TEST(ShaderCompile, MatrixAndArrayVertexInputsTakeOneSemanticIndexPerRow) {
  const Compiled compiled = compile(R"(
struct In { float3 position : POSITION; row_major float4x4 m : MTRANSFORM; float4 a[2] : TEXCOORD3; };
float4 Vertex(In i) : SV_Position { return mul(float4(i.position, 1), i.m) + i.a[0] * i.a[1]; }
technique10 T { pass P { SetVertexShader(CompileShader(vs_4_0, Vertex())); } }
)");
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  const ShaderBytecode vertex = bytecode(compiled, passProgram(compiled, 0, 0, ShaderStage::Vertex), 0);
  struct Row {
    const char* name;
    std::uint32_t index;
  };
  const Row rows[] = {{"POSITION", 0},   {"MTRANSFORM", 0}, {"MTRANSFORM", 1}, {"MTRANSFORM", 2},
                      {"MTRANSFORM", 3}, {"TEXCOORD", 3},   {"TEXCOORD", 4}};
  ASSERT_EQ(vertex.inputs.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(vertex.inputs[i].semanticName, rows[i].name) << i;
    EXPECT_EQ(vertex.inputs[i].semanticIndex, rows[i].index) << i;
    EXPECT_EQ(vertex.inputs[i].location, static_cast<std::uint32_t>(i)) << i;
    EXPECT_TRUE(contains(vertex.glsl, "in " + std::string(i == 0 ? "vec3 " : "vec4 ") + vertex.inputs[i].glslName + ";"))
        << vertex.glsl;
  }
  // The rows build the matrix, row k as HLSL's m[k].
  EXPECT_TRUE(contains(vertex.glsl, "= mat4(tv_in1, tv_in2, tv_in3, tv_in4);")) << vertex.glsl;
}

TEST(ShaderCompile, AColumnMajorMatrixVertexInputTakesOneSemanticIndexPerColumn) {
  // float4x3: four rows of three; column_major, as by default, its registers are its three
  // columns of four.
  const Compiled compiled = compile(R"(
struct In { float3 position : POSITION; float4x3 m : MTRANSFORM; };
float4 Vertex(In i) : SV_Position { return float4(mul(float4(i.position, 1), i.m), 1); }
technique10 T { pass P { SetVertexShader(CompileShader(vs_4_0, Vertex())); } }
)");
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  const ShaderBytecode vertex = bytecode(compiled, passProgram(compiled, 0, 0, ShaderStage::Vertex), 0);
  ASSERT_EQ(vertex.inputs.size(), 4u);
  for (std::uint32_t column = 0; column < 3; ++column) {
    const platform::ShaderInput& input = vertex.inputs[1 + column];
    EXPECT_EQ(input.semanticName, "MTRANSFORM");
    EXPECT_EQ(input.semanticIndex, column);
    EXPECT_EQ(input.componentCount, 4u);
    EXPECT_TRUE(contains(vertex.glsl, "in vec4 " + input.glslName + ";")) << vertex.glsl;
  }
  EXPECT_TRUE(contains(vertex.glsl, "= transpose(mat3x4(tv_in1, tv_in2, tv_in3));")) << vertex.glsl;
}

TEST(ShaderCompile, WholeStructsCopiedFromTheGeometryInputCompile) {
  const Compiled compiled = compile(R"(
struct V { float4 position : SV_Position; float2 uv : TEXCOORD0; };
[maxvertexcount(3)]
void Geometry(triangle V input[3], inout TriangleStream<V> stream)
{
    V output;
    for (int i = 0; i < 3; ++i) { output = input[i]; stream.Append(output); }
    stream.RestartStrip();
}
technique10 T { pass P { SetGeometryShader(CompileShader(gs_4_0, Geometry())); } }
)");
  EXPECT_TRUE(compiled.ok) << compiled.messages;
}

struct ShaderErrorCase {
  const char* name;
  const char* source;
  const char* message;
};

class ShaderErrors : public ::testing::TestWithParam<ShaderErrorCase> {};

TEST_P(ShaderErrors, NameTheirPlace) {
  const Compiled compiled = compile(GetParam().source);
  EXPECT_FALSE(compiled.ok);
  EXPECT_TRUE(contains(compiled.messages, GetParam().message)) << compiled.messages;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShaderErrors,
    ::testing::Values(
        ShaderErrorCase{"undeclared identifier in HLSL",
                        "float4 Pixel() : SV_Target\n{\n    return missing * 2;\n}\n"
                        "technique10 T { pass P { SetPixelShader(CompileShader(ps_4_0, Pixel())); } }",
                        "test.fx(3,12): error X3000: 'missing' : unknown variable"},
        ShaderErrorCase{"HLSL errors without shaders",
                        "float4 Broken()\n{\n    return 1 +;\n}\n", "test.fx(3,"},
        ShaderErrorCase{"entry point not found",
                        "technique10 T { pass P { SetPixelShader(CompileShader(ps_4_0, Nowhere())); } }",
                        "test.fx(1,41): error X3501: 'Nowhere': entrypoint not found"},
        ShaderErrorCase{"uniform arguments",
                        "float4 Pixel(uniform float k) : SV_Target { return k; }\n"
                        "technique10 T { pass P { SetPixelShader(CompileShader(ps_4_0, Pixel())); } }",
                        "test.fx(2,41): error X3000: 'Pixel' has 1 uniform parameter(s) but 0 argument(s) are given"},
        ShaderErrorCase{"profile of another stage",
                        "float4 Pixel() : SV_Target { return 1; }\n"
                        "technique10 T { pass P { SetPixelShader(CompileShader(vs_4_0, Pixel())); } }",
                        "test.fx(2,41): error X3000: a vertex shader profile where a pixel shader is expected"},
        ShaderErrorCase{"Direct3D 11 profile",
                        "float4 Pixel() : SV_Target { return 1; }\n"
                        "technique10 T { pass P { SetPixelShader(CompileShader(ps_5_0, Pixel())); } }",
                        "'ps_5_0' is not a shader profile of fx_4_0 effects (it belongs to Direct3D 11)"},
        ShaderErrorCase{"array of matrices as a vertex input",
                        "float4 Vertex(float4x4 m[2] : TEXCOORD0) : SV_Position { return m[1][0]; }\n"
                        "technique10 T { pass P { SetVertexShader(CompileShader(vs_4_0, Vertex())); } }",
                        "test.fx(2,42): error X3000: vertex input 'TEXCOORD0': arrays of matrices as vertex inputs "
                        "are not supported"},
        ShaderErrorCase{"geometry shader copying into a member its output lacks",
                        "struct V { float4 p : SV_Position; float c : SV_ClipDistance0; };\n[maxvertexcount(3)]\n"
                        "void G(triangle V input[3], inout TriangleStream<V> s) { V o = input[0]; o.missing = 1; s.Append(o); }\n"
                        "technique10 T { pass P { SetGeometryShader(CompileShader(gs_4_0, G())); } }",
                        "test.fx(3,"},
        ShaderErrorCase{"pixel shader writing its SV_Position input",
                        "float4 Pixel(float4 p : SV_Position) : SV_Target { return p.xy; }\n"
                        "technique10 T { pass P { SetPixelShader(CompileShader(ps_4_0, Pixel())); } }",
                        "test.fx(1,"},
        ShaderErrorCase{"shader variable of another stage",
                        "float4 Pixel() : SV_Target { return 1; }\nPixelShader ps = CompileShader(ps_4_0, Pixel());\n"
                        "technique10 T { pass P { SetVertexShader(ps); } }",
                        "test.fx(3,42): error X3000: 'ps' is not a vertex shader"}),
    tavrin::test::caseName<ShaderErrorCase>);

TEST(ShaderCompile, ErrorsInIncludedFilesNameTheIncludeAndItsLine) {
  MemoryInclude include;
  include.files["helpers.fxh"] = "float3 Helper(float3 v)\n{\n    return v * undefinedScale;\n}\n";
  CompileOptions options;
  options.include = &include;
  const Compiled compiled = compile("#include \"helpers.fxh\"\nfloat4 Pixel() : SV_Target { return float4(Helper(1), 1); }\n"
                                    "technique10 T { pass P { SetPixelShader(CompileShader(ps_4_0, Pixel())); } }",
                                    options);
  EXPECT_FALSE(compiled.ok);
  EXPECT_TRUE(contains(compiled.messages, "helpers.fxh(3,16): error X3000: 'undefinedScale' : unknown variable"))
      << compiled.messages;
}

TEST(ShaderCompile, EffectProfilesAndFlagsAreChecked) {
  CompileOptions options;
  options.profile = "fx_5_0";
  const Compiled wrongProfile = compile("float a;", options);
  EXPECT_FALSE(wrongProfile.ok);
  EXPECT_TRUE(contains(wrongProfile.messages, "invalid effect profile 'fx_5_0'")) << wrongProfile.messages;
  options.profile = "fx_4_1";
  EXPECT_TRUE(compile("float a;", options).ok);
}

TEST(IsolatedProcess, BringsBackTheResultOrReportsACrash) {
  std::string output;
  EXPECT_EQ(platform::IsolatedProcess::run([] { return std::string("compiled\0bytes", 14); }, output),
            platform::IsolatedResult::Finished);
  EXPECT_EQ(output, std::string("compiled\0bytes", 14));
  EXPECT_EQ(platform::IsolatedProcess::run(
                [] {
                  std::raise(SIGSEGV);
                  return std::string("unreachable");
                },
                output),
            platform::IsolatedResult::Crashed);
  EXPECT_EQ(platform::IsolatedProcess::run(
                []() -> std::string { throw std::runtime_error("inside"); }, output),
            platform::IsolatedResult::Crashed);
}

}  // namespace
}  // namespace effects::test
