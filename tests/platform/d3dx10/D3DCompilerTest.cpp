// D3DCompile and its kin: shaders and effects compiled from memory and from files, the
// caller's macros and include handlers (the standard one too), the messages of source that does
// not compile, and the arguments refused.
#include <d3d10.h>
#include <d3dcompiler.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "CaseName.h"
#include "EffectSources.h"
#include "common/ShaderBytecode.h"

namespace d3dcompiler::test {
namespace {

const char* const vertexSource =
    "cbuffer Camera : register(b1) { float4x4 projection; };\n"
    "struct VsIn { float2 pos : POSITION; float4 col : COLOR0; float2 uv : TEXCOORD0; };\n"
    "struct VsOut { float4 pos : SV_POSITION; float4 col : COLOR0; float2 uv : TEXCOORD0; };\n"
    "VsOut main(VsIn input) {\n"
    "  VsOut output;\n"
    "  output.pos = mul(projection, float4(input.pos, 0.0f, 1.0f));\n"
    "  output.col = input.col * SCALE;\n"
    "  output.uv = input.uv;\n"
    "  return output;\n"
    "}\n";

std::string text(ID3DBlob* blob) {
  return blob == nullptr ? std::string() : std::string(static_cast<const char*>(blob->GetBufferPointer()));
}

struct Compiled {
  HRESULT result = E_FAIL;
  ID3DBlob* code = nullptr;
  ID3DBlob* errors = nullptr;
  ~Compiled() {
    if (code != nullptr) code->Release();
    if (errors != nullptr) errors->Release();
  }
};

const D3D_SHADER_MACRO scaleOne[] = {{"SCALE", "1.0f"}, {nullptr, nullptr}};

void compile(const std::string& source, const char* name, const D3D_SHADER_MACRO* defines, ID3DInclude* include,
             const char* entry, const char* profile, Compiled& out) {
  out.result = D3DCompile(source.data(), source.size(), name, defines, include, entry, profile, 0, 0, &out.code,
                          &out.errors);
}

const std::string pixelSource = "float4 main(float4 pos : SV_POSITION) : SV_Target { return pos; }";
const std::string geometrySource =
    "struct V { float4 pos : SV_POSITION; };\n"
    "[maxvertexcount(3)] void main(triangle V input[3], inout TriangleStream<V> output) {\n"
    "  for (int i = 0; i < 3; ++i) output.Append(input[i]);\n"
    "}\n";

struct StageCase {
  const std::string* source;  // null: the vertex shader
  const char* profile;
  platform::ShaderStage stage;
};

class CompiledStage : public ::testing::TestWithParam<StageCase> {};

TEST_P(CompiledStage, IsBytecodeOfThatStage) {
  const StageCase& c = GetParam();
  const std::string vertex = vertexSource;
  Compiled compiled;
  compile(c.source != nullptr ? *c.source : vertex, nullptr, scaleOne, nullptr, "main", c.profile, compiled);
  ASSERT_EQ(compiled.result, S_OK) << c.profile << ": " << text(compiled.errors);
  platform::ShaderBytecode shader;
  ASSERT_TRUE(platform::parseShaderBytecode(compiled.code->GetBufferPointer(), compiled.code->GetBufferSize(), shader));
  EXPECT_EQ(shader.stage, c.stage) << c.profile;
  EXPECT_EQ(shader.reflection.profile, c.profile);
}

INSTANTIATE_TEST_SUITE_P(Profiles, CompiledStage,
                         ::testing::Values(StageCase{nullptr, "vs_4_0", platform::ShaderStage::Vertex},
                                           StageCase{nullptr, "vs_4_1", platform::ShaderStage::Vertex},
                                           StageCase{&pixelSource, "ps_4_0", platform::ShaderStage::Pixel},
                                           StageCase{&geometrySource, "gs_4_1", platform::ShaderStage::Geometry}),
                         [](const ::testing::TestParamInfo<StageCase>& stage) { return std::string(stage.param.profile); });

TEST(D3DCompileTest, SourceThatDoesNotCompileNamesFileLineAndColumn) {
  const std::string source = "float4 main() : SV_Target\n{\n  return undefinedName;\n}\n";
  Compiled compiled;
  compile(source, "broken.hlsl", nullptr, nullptr, "main", "ps_4_0", compiled);
  EXPECT_TRUE(FAILED(compiled.result));
  EXPECT_EQ(compiled.code, nullptr);
  ASSERT_NE(compiled.errors, nullptr);
  const std::string messages = text(compiled.errors);
  EXPECT_NE(messages.find("broken.hlsl(3,"), std::string::npos) << messages;
  EXPECT_NE(messages.find("undefinedName"), std::string::npos) << messages;
}

TEST(D3DCompileTest, MacrosReachTheSource) {
  Compiled without;
  compile(vertexSource, "camera.hlsl", nullptr, nullptr, "main", "vs_4_0", without);
  EXPECT_TRUE(FAILED(without.result)) << "SCALE is defined only by the caller";
  EXPECT_NE(text(without.errors).find("SCALE"), std::string::npos) << text(without.errors);
  Compiled with;
  compile(vertexSource, "camera.hlsl", scaleOne, nullptr, "main", "vs_4_0", with);
  EXPECT_EQ(with.result, S_OK) << text(with.errors);
}

TEST(D3DCompileTest, IncludesComeFromTheHandlerTheStandardOneOrNowhere) {
  const std::string source = "#include \"colour.hlsli\"\nfloat4 main() : SV_Target { return COLOUR; }\n";
  const std::string header = "#define COLOUR float4(1, 0, 1, 1)\n";

  effects::test::MemoryInclude memory;
  memory.files["colour.hlsli"] = header;
  Compiled handled;
  compile(source, "handled.hlsl", nullptr, &memory, "main", "ps_4_0", handled);
  EXPECT_EQ(handled.result, S_OK) << text(handled.errors);
  EXPECT_EQ(memory.open, 0) << "every file opened was closed";

  Compiled none;
  compile(source, "none.hlsl", nullptr, nullptr, "main", "ps_4_0", none);
  EXPECT_TRUE(FAILED(none.result));
  EXPECT_NE(text(none.errors).find("colour.hlsli"), std::string::npos) << text(none.errors);

  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "d3dcompile_standard_include";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "colour.hlsli") << header;
  const std::string name = (folder / "shader.hlsl").string();
  Compiled standard;
  compile(source, name.c_str(), nullptr, D3D_COMPILE_STANDARD_FILE_INCLUDE, "main", "ps_4_0", standard);
  EXPECT_EQ(standard.result, S_OK) << "the standard handler reads beside the named source: " << text(standard.errors);

  std::ofstream(folder / "shader.hlsl") << source;
  ID3DBlob* code = nullptr;
  const std::wstring wide = (folder / "shader.hlsl").wstring();
  EXPECT_EQ(D3DCompileFromFile(wide.c_str(), nullptr, D3D_COMPILE_STANDARD_FILE_INCLUDE, "main", "ps_4_0", 0, 0,
                               &code, nullptr),
            S_OK);
  if (code != nullptr) code->Release();
  std::filesystem::remove_all(folder);
}

TEST(D3DCompileTest, EffectProfilesCompileTheWholeSourceAsAnEffect) {
  std::string source = vertexSource;
  source += "technique10 Draw { pass P { SetVertexShader(CompileShader(vs_4_0, main())); } }\n";
  Compiled compiled;
  compile(source, "effect.fx", scaleOne, nullptr, nullptr, "fx_4_0", compiled);
  ASSERT_EQ(compiled.result, S_OK) << text(compiled.errors);
  platform::ShaderBytecode shader;
  EXPECT_FALSE(platform::parseShaderBytecode(compiled.code->GetBufferPointer(), compiled.code->GetBufferSize(), shader))
      << "a compiled effect is no shader";
}

const std::string refusedSource = "float4 main() : SV_Target { return 1; }";

struct RefusedCompileCase {
  const char* name;
  const void* source;
  const char* entry;
  const char* profile;
  bool codeOut;
  HRESULT expected;
};

class RefusedCompile : public ::testing::TestWithParam<RefusedCompileCase> {};

TEST_P(RefusedCompile, FailsWithoutCode) {
  const RefusedCompileCase& c = GetParam();
  Compiled compiled;
  compiled.result = D3DCompile(c.source, refusedSource.size(), nullptr, nullptr, nullptr, c.entry, c.profile, 0, 0,
                               c.codeOut ? &compiled.code : nullptr, &compiled.errors);
  EXPECT_EQ(compiled.result, c.expected) << c.name;
  EXPECT_EQ(compiled.code, nullptr) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, RefusedCompile,
    ::testing::Values(RefusedCompileCase{"no source", nullptr, "main", "ps_4_0", true, E_INVALIDARG},
                      RefusedCompileCase{"no profile", refusedSource.data(), "main", nullptr, true, E_INVALIDARG},
                      RefusedCompileCase{"no entry point", refusedSource.data(), nullptr, "ps_4_0", true, E_INVALIDARG},
                      RefusedCompileCase{"no code pointer", refusedSource.data(), "main", "ps_4_0", false, E_INVALIDARG},
                      RefusedCompileCase{"a profile the compiler does not build", refusedSource.data(), "main",
                                         "ps_5_0", true, E_FAIL},
                      RefusedCompileCase{"an entry point that does not exist", refusedSource.data(), "absent",
                                         "ps_4_0", true, E_FAIL}),
    tavrin::test::caseName<RefusedCompileCase>);

TEST(D3DCompileTest, Compile2RefusesSecondaryData) {
  ID3DBlob* code = nullptr;
  const char secondary = 0;
  EXPECT_EQ(D3DCompile2(refusedSource.data(), refusedSource.size(), nullptr, nullptr, nullptr, "main", "ps_4_0", 0, 0,
                        0, &secondary, 1, &code, nullptr),
            E_INVALIDARG);
  EXPECT_EQ(code, nullptr);
}

TEST(D3DCreateBlobTest, MakesAZeroedBlobOfTheSizeAsked) {
  ID3DBlob* blob = nullptr;
  ASSERT_EQ(D3DCreateBlob(24, &blob), S_OK);
  ASSERT_EQ(blob->GetBufferSize(), 24u);
  const char zeros[24] = {};
  EXPECT_EQ(std::memcmp(blob->GetBufferPointer(), zeros, sizeof zeros), 0);
  blob->Release();
  EXPECT_EQ(D3DCreateBlob(1, nullptr), E_INVALIDARG);
}

}  // namespace
}  // namespace d3dcompiler::test
