// Shaders compiled one function at a time, outside any effect: each stage of one source made
// into the device's shader, draws with shaders and an input layout made that way, the
// caller's macros and include handler, the messages of a source that does not compile, and
// the arguments refused. With an fx profile, D3DX10's compilers compile a whole effect into
// the compiled effect the effect makers take.
#include <d3dx10.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "EffectSources.h"
#include "GraphicsFixture.h"
#include "common/ShaderBytecode.h"

namespace effects::test {
namespace {

using platform::ShaderBytecode;
using platform::ShaderStage;

constexpr UINT targetSize = 8;
const char* const sourceName = "shaders_alone.hlsl";
const char* const paletteName = "shaders_alone_palette.hlsli";
const char* const effectName = "shaders_alone.fx";
const std::array<std::uint8_t, 4> magenta = {255, 0, 255, 255};
// What the vertices of the palette's draws hold.
const D3D10_INPUT_ELEMENT_DESC vertexElements[] = {
    {"POSITION", 0, DXGI_FORMAT_R32G32_FLOAT, 0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0},
    {"COLOR", 0, DXGI_FORMAT_R32G32B32A32_FLOAT, 0, 8, D3D10_INPUT_PER_VERTEX_DATA, 0},
};

std::string text(ID3D10Blob* blob) {
  return blob == nullptr ? std::string() : std::string(static_cast<const char*>(blob->GetBufferPointer()));
}

ShaderBytecode parsed(ID3D10Blob* blob) {
  ShaderBytecode shader;
  EXPECT_TRUE(platform::parseShaderBytecode(blob->GetBufferPointer(), blob->GetBufferSize(), shader));
  return shader;
}

std::vector<std::string> semantics(const std::vector<platform::ShaderSignatureElement>& signature) {
  std::vector<std::string> names;
  for (const auto& element : signature) names.push_back(element.semanticName + std::to_string(element.semanticIndex));
  std::sort(names.begin(), names.end());
  return names;
}

class ShaderCompilationTest : public graphics_test::KeptObjectsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
    source_ = readFile(dataPath(sourceName));
    palette_.files[paletteName] = readFile(dataPath(paletteName));
  }

  // A target of targetSize squared bound with its viewport, and a triangle over all of it of
  // white vertices (vertexElements) bound as the vertex buffer.
  void prepareDrawing() {
    const float triangle[] = {-1, -1, 1, 1, 1, 1, -1, 3, 1, 1, 1, 1, 3, -1, 1, 1, 1, 1};
    const D3D10_BUFFER_DESC bufferDesc{sizeof triangle, D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0, 0};
    const D3D10_SUBRESOURCE_DATA initial{triangle, 0, 0};
    ID3D10Buffer* vertices = nullptr;
    ASSERT_EQ(device_->CreateBuffer(&bufferDesc, &initial, &vertices), S_OK);
    keep(vertices);
    const D3D10_TEXTURE2D_DESC targetDesc{targetSize, targetSize, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0},
                                          D3D10_USAGE_DEFAULT, D3D10_BIND_RENDER_TARGET, 0, 0};
    ASSERT_EQ(device_->CreateTexture2D(&targetDesc, nullptr, &colour_), S_OK);
    keep(colour_);
    ASSERT_EQ(device_->CreateRenderTargetView(colour_, nullptr, &target_), S_OK);
    keep(target_);
    device_->OMSetRenderTargets(1, &target_, nullptr);
    const D3D10_VIEWPORT viewport{0, 0, targetSize, targetSize, 0.0f, 1.0f};
    device_->RSSetViewports(1, &viewport);
    const UINT stride = 6 * sizeof(float), offset = 0;
    device_->IASetVertexBuffers(0, 1, &vertices, &stride, &offset);
    device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
  }

  // Draws the triangle over a black target with what is bound; every pixel must be `expected`.
  void expectDrawnAllOver(const std::array<std::uint8_t, 4>& expected) {
    const FLOAT black[4] = {0, 0, 0, 1};
    device_->ClearRenderTargetView(target_, black);
    device_->Draw(3, 0);
    platform::testing::Frame frame;
    ASSERT_TRUE(platform::testing::readTexture(colour_, 0, frame));
    for (int y = 0; y < static_cast<int>(targetSize); ++y) {
      for (int x = 0; x < static_cast<int>(targetSize); ++x) ASSERT_EQ(frame.pixel(x, y), expected) << x << "," << y;
    }
  }

  // The source's function compiled from memory with the palette served by the handler; the
  // messages in `messages`.
  HRESULT compile(const char* function, const char* profile, ID3D10Blob** shader, std::string& messages,
                  const D3D10_SHADER_MACRO* defines = nullptr, const std::string* source = nullptr) {
    const std::string& text = source != nullptr ? *source : source_;
    ID3D10Blob* errors = nullptr;
    const HRESULT result = D3D10CompileShader(text.data(), text.size(), sourceName, defines, &palette_, function,
                                              profile, 0, shader, &errors);
    keep(errors);
    if (shader != nullptr) keep(*shader);
    messages = effects::test::text(errors);
    return result;
  }

  std::string source_;
  MemoryInclude palette_;
  ID3D10Texture2D* colour_ = nullptr;
  ID3D10RenderTargetView* target_ = nullptr;
};

struct StageCase {
  const char* name;
  const char* function;
  const char* profile;
  ShaderStage stage;
  std::vector<std::string> inputs;
  std::vector<std::string> outputs;
};

class ShaderStages : public ShaderCompilationTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(ShaderStages, CompileIntoTheDevicesShaderOfTheirStageWithTheirSignatures) {
  const StageCase& stage = GetParam();
  ID3D10Blob* shader = nullptr;
  std::string messages;
  ASSERT_EQ(compile(stage.function, stage.profile, &shader, messages), S_OK) << messages;
  EXPECT_EQ(messages, "");
  ASSERT_NE(shader, nullptr);
  EXPECT_EQ(parsed(shader).stage, stage.stage);

  const void* bytes = shader->GetBufferPointer();
  const SIZE_T size = shader->GetBufferSize();
  switch (stage.stage) {
    case ShaderStage::Vertex: {
      ID3D10VertexShader* made = nullptr;
      EXPECT_EQ(device_->CreateVertexShader(bytes, size, &made), S_OK);
      keep(made);
      break;
    }
    case ShaderStage::Geometry: {
      ID3D10GeometryShader* made = nullptr;
      EXPECT_EQ(device_->CreateGeometryShader(bytes, size, &made), S_OK);
      keep(made);
      break;
    }
    case ShaderStage::Pixel: {
      ID3D10PixelShader* made = nullptr;
      EXPECT_EQ(device_->CreatePixelShader(bytes, size, &made), S_OK);
      keep(made);
      break;
    }
  }

  ID3D10Blob* inputs = nullptr;
  ID3D10Blob* outputs = nullptr;
  ID3D10Blob* both = nullptr;
  ASSERT_EQ(D3D10GetInputSignatureBlob(bytes, size, &inputs), S_OK);
  ASSERT_EQ(D3D10GetOutputSignatureBlob(bytes, size, &outputs), S_OK);
  ASSERT_EQ(D3D10GetInputAndOutputSignatureBlob(bytes, size, &both), S_OK);
  keep(inputs);
  keep(outputs);
  keep(both);
  EXPECT_EQ(semantics(parsed(inputs).inputSignature), stage.inputs);
  EXPECT_TRUE(parsed(inputs).outputSignature.empty());
  EXPECT_EQ(semantics(parsed(outputs).outputSignature), stage.outputs);
  EXPECT_TRUE(parsed(outputs).inputSignature.empty());
  EXPECT_EQ(semantics(parsed(both).inputSignature), stage.inputs);
  EXPECT_EQ(semantics(parsed(both).outputSignature), stage.outputs);
  EXPECT_EQ(parsed(inputs).glsl, "");
}

// In name order.
const std::vector<std::string> vertexIn = {"COLOR0", "POSITION0"};
const std::vector<std::string> fragment = {"COLOR0", "SV_Position0"};

INSTANTIATE_TEST_SUITE_P(
    OneSource, ShaderStages,
    ::testing::Values(StageCase{"vertex", "Place", "vs_4_0", ShaderStage::Vertex, vertexIn, fragment},
                      StageCase{"geometry", "Repeat", "gs_4_0", ShaderStage::Geometry, fragment, fragment},
                      StageCase{"pixel", "Paint", "ps_4_0", ShaderStage::Pixel, fragment, {"SV_Target0"}},
                      StageCase{"vertex 4.1", "Place", "vs_4_1", ShaderStage::Vertex, vertexIn, fragment},
                      StageCase{"geometry 4.1", "Repeat", "gs_4_1", ShaderStage::Geometry, fragment, fragment},
                      StageCase{"pixel 4.1", "Paint", "ps_4_1", ShaderStage::Pixel, fragment, {"SV_Target0"}}),
    tavrin::test::caseName<StageCase>);

// White vertices tinted by the palette, whose green the caller's macro turns off: magenta
// over the whole target, with no geometry shader and with one, as a pixel shader compiled on
// its own may follow either.
TEST_F(ShaderCompilationTest, ShadersAndAnInputLayoutMadeFromTheirBytecodeDraw) {
  const D3D10_SHADER_MACRO defines[] = {{"TINT_GREEN", "0"}, {nullptr, nullptr}};
  ID3D10Blob* vertexCode = nullptr;
  ID3D10Blob* geometryCode = nullptr;
  ID3D10Blob* pixelCode = nullptr;
  std::string messages;
  ASSERT_EQ(compile("Place", D3D10GetVertexShaderProfile(device_), &vertexCode, messages, defines), S_OK) << messages;
  ASSERT_EQ(compile("Repeat", D3D10GetGeometryShaderProfile(device_), &geometryCode, messages, defines), S_OK)
      << messages;
  ASSERT_EQ(compile("Paint", D3D10GetPixelShaderProfile(device_), &pixelCode, messages, defines), S_OK) << messages;
  ASSERT_FALSE(palette_.opened.empty());
  EXPECT_EQ(palette_.opened.front().first, paletteName);
  EXPECT_EQ(palette_.open, 0);

  ID3D10Blob* signature = nullptr;
  ASSERT_EQ(D3D10GetInputSignatureBlob(vertexCode->GetBufferPointer(), vertexCode->GetBufferSize(), &signature), S_OK);
  keep(signature);
  ID3D10InputLayout* layout = nullptr;
  ASSERT_EQ(device_->CreateInputLayout(vertexElements, 2, signature->GetBufferPointer(), signature->GetBufferSize(),
                                       &layout),
            S_OK);
  keep(layout);
  ID3D10VertexShader* vertexShader = nullptr;
  ID3D10GeometryShader* geometryShader = nullptr;
  ID3D10PixelShader* pixelShader = nullptr;
  ASSERT_EQ(device_->CreateVertexShader(vertexCode->GetBufferPointer(), vertexCode->GetBufferSize(), &vertexShader),
            S_OK);
  keep(vertexShader);
  ASSERT_EQ(device_->CreateGeometryShader(geometryCode->GetBufferPointer(), geometryCode->GetBufferSize(),
                                          &geometryShader),
            S_OK);
  keep(geometryShader);
  ASSERT_EQ(device_->CreatePixelShader(pixelCode->GetBufferPointer(), pixelCode->GetBufferSize(), &pixelShader), S_OK);
  keep(pixelShader);

  ASSERT_NO_FATAL_FAILURE(prepareDrawing());
  device_->IASetInputLayout(layout);
  device_->VSSetShader(vertexShader);
  device_->PSSetShader(pixelShader);
  for (ID3D10GeometryShader* geometry : {static_cast<ID3D10GeometryShader*>(nullptr), geometryShader}) {
    SCOPED_TRACE(geometry != nullptr ? "with a geometry shader" : "without a geometry shader");
    device_->GSSetShader(geometry);
    expectDrawnAllOver(magenta);
  }
}

std::size_t lineOf(const std::string& source, const std::string& part) {
  const std::size_t at = source.find(part);
  EXPECT_NE(at, std::string::npos) << part;
  return static_cast<std::size_t>(std::count(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
}

TEST_F(ShaderCompilationTest, ASyntaxErrorFailsWithTheFileAndLineOfTheFaultInTheMessages) {
  std::string broken = source_;
  const std::string good = "float4(input.position, 0.5f, 1.0f)";
  broken.replace(broken.find(good), good.size(), "float4(input.position 0.5f, 1.0f)");
  ID3D10Blob* shader = nullptr;
  std::string messages;
  EXPECT_EQ(compile("Place", "vs_4_0", &shader, messages, nullptr, &broken), E_FAIL);
  EXPECT_EQ(shader, nullptr);
  const std::string where = std::string(sourceName) + "(" + std::to_string(lineOf(broken, "input.position 0.5f")) + ",";
  EXPECT_NE(messages.find(where), std::string::npos) << messages;
  EXPECT_NE(messages.find("error"), std::string::npos) << messages;

  // A fault in the included file is told at its place there.
  palette_.files[paletteName] = "float4 Tint()\n{\n    return float4(1, 1 1, 1);\n}\n";
  EXPECT_EQ(compile("Paint", "ps_4_0", &shader, messages), E_FAIL);
  EXPECT_NE(messages.find(std::string(paletteName) + "(3,"), std::string::npos) << messages;
}

struct RefusedCase {
  const char* name;
  const char* function;
  const char* profile;
  const char* named;   // what the messages must name
  bool d3dx10Refuses;  // D3DX10CompileFromMemory refuses it too; it builds effects
};

class RefusedShaders : public ShaderCompilationTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedShaders, FailWithMessagesNamingTheSourceAndWhatIsWrong) {
  const RefusedCase& refused = GetParam();
  ID3D10Blob* shader = nullptr;
  std::string messages;
  EXPECT_EQ(compile(refused.function, refused.profile, &shader, messages), E_FAIL);
  EXPECT_EQ(shader, nullptr);
  EXPECT_NE(messages.find(sourceName), std::string::npos) << messages;
  EXPECT_NE(messages.find(refused.named), std::string::npos) << messages;
  if (!refused.d3dx10Refuses) return;

  ID3D10Blob* errors = nullptr;
  HRESULT asynchronous = S_OK;
  EXPECT_EQ(D3DX10CompileFromMemory(source_.data(), source_.size(), sourceName, nullptr, &palette_, refused.function,
                                    refused.profile, 0, 0, nullptr, &shader, &errors, &asynchronous),
            E_FAIL);
  keep(errors);
  EXPECT_EQ(asynchronous, E_FAIL);
  EXPECT_EQ(shader, nullptr);
  EXPECT_NE(text(errors).find(sourceName), std::string::npos) << text(errors);
  EXPECT_NE(text(errors).find(refused.named), std::string::npos) << text(errors);
}

INSTANTIATE_TEST_SUITE_P(
    EntryPointsAndProfiles, RefusedShaders,
    ::testing::Values(RefusedCase{"unknown entry point", "Missing", "vs_4_0", "'Missing'", true},
                      RefusedCase{"Direct3D 11 profile", "Place", "vs_5_0", "'vs_5_0'", true},
                      RefusedCase{"Direct3D 9 profile", "Paint", "ps_2_0", "'ps_2_0'", true},
                      RefusedCase{"effect profile to D3D10CompileShader", "Place", "fx_4_0", "'fx_4_0'", false},
                      RefusedCase{"effect profile in upper case", "Place", "FX_4_0", "'FX_4_0'", true},
                      RefusedCase{"profile of no shader or effect", "Place", "tx_1_0", "'tx_1_0'", true},
                      RefusedCase{"feature level 9 profile", "Place", "vs_4_0_level_9_1", "'vs_4_0_level_9_1'", true},
                      RefusedCase{"profile in upper case", "Place", "VS_4_0", "'VS_4_0'", true}),
    tavrin::test::caseName<RefusedCase>);

// A pointer no call may leave behind.
ID3D10Blob* const stale = reinterpret_cast<ID3D10Blob*>(std::uintptr_t{0x10});

TEST_F(ShaderCompilationTest, MissingArgumentsAreRefusedWithTheOutPointersNulled) {
  struct Call {
    const char* what;
    const char* source;
    const char* function;
    const char* profile;
    bool shaderOut;
  };
  const char* const source = source_.c_str();
  for (const Call& call : {Call{"no source", nullptr, "Place", "vs_4_0", true},
                           Call{"no function", source, nullptr, "vs_4_0", true},
                           Call{"an empty function name", source, "", "vs_4_0", true},
                           Call{"no profile", source, "Place", nullptr, true},
                           Call{"nowhere for the shader", source, "Place", "vs_4_0", false},
                           Call{"no source for an effect", nullptr, nullptr, "fx_4_0", true},
                           Call{"nowhere for the effect", source, nullptr, "fx_4_0", false}}) {
    ID3D10Blob* shader = stale;
    ID3D10Blob* errors = stale;
    EXPECT_EQ(D3D10CompileShader(call.source, source_.size(), sourceName, nullptr, &palette_, call.function,
                                 call.profile, 0, call.shaderOut ? &shader : nullptr, &errors),
              E_INVALIDARG)
        << call.what;
    EXPECT_EQ(errors, nullptr) << call.what;
    if (call.shaderOut) {
      EXPECT_EQ(shader, nullptr) << call.what;
    }
    HRESULT asynchronous = S_OK;
    shader = stale;
    EXPECT_EQ(D3DX10CompileFromMemory(call.source, source_.size(), sourceName, nullptr, &palette_, call.function,
                                      call.profile, 0, 0, nullptr, call.shaderOut ? &shader : nullptr, nullptr,
                                      &asynchronous),
              E_INVALIDARG)
        << call.what;
    EXPECT_EQ(asynchronous, E_INVALIDARG) << call.what;
    if (call.shaderOut) {
      EXPECT_EQ(shader, nullptr) << call.what;
    }
  }

  ID3D10Blob* shader = nullptr;
  std::string messages;
  ASSERT_EQ(compile("Place", "vs_4_0", &shader, messages), S_OK) << messages;
  const std::uint8_t garbage[] = {'T', 'V', 'S', 'H', 1, 2, 3};
  using Getter = HRESULT(WINAPI*)(const void*, SIZE_T, ID3D10Blob**);
  for (Getter get : {&D3D10GetInputSignatureBlob, &D3D10GetOutputSignatureBlob, &D3D10GetInputAndOutputSignatureBlob}) {
    ID3D10Blob* signature = stale;
    EXPECT_EQ(get(nullptr, 16, &signature), E_INVALIDARG);
    EXPECT_EQ(signature, nullptr);
    signature = stale;
    EXPECT_EQ(get(garbage, sizeof garbage, &signature), E_INVALIDARG);
    EXPECT_EQ(signature, nullptr);
    EXPECT_EQ(get(shader->GetBufferPointer(), shader->GetBufferSize(), nullptr), E_INVALIDARG);
  }

  EXPECT_EQ(D3D10GetVertexShaderProfile(nullptr), nullptr);
  EXPECT_EQ(D3D10GetPixelShaderProfile(nullptr), nullptr);
  EXPECT_EQ(D3D10GetGeometryShaderProfile(nullptr), nullptr);
  EXPECT_STREQ(D3D10GetGeometryShaderProfile(device_), "gs_4_0");
}

// From a file, includes resolve beside it without a handler; from memory, without a handler,
// they do not resolve at all.
TEST_F(ShaderCompilationTest, FilesResolveTheirIncludesBesideThemAndMemoryNeedsAHandler) {
  const std::string path = dataPath(sourceName);
  ID3D10Blob* shader = nullptr;
  ID3D10Blob* errors = nullptr;
  HRESULT asynchronous = E_FAIL;
  EXPECT_EQ(D3DX10CompileFromFileW(std::wstring(path.begin(), path.end()).c_str(), nullptr, nullptr, "Paint", "ps_4_0",
                                   0, 0, nullptr, &shader, &errors, &asynchronous),
            S_OK)
      << text(errors);
  keep(shader);
  keep(errors);
  EXPECT_EQ(asynchronous, S_OK);
  ASSERT_NE(shader, nullptr);
  EXPECT_EQ(parsed(shader).stage, ShaderStage::Pixel);

  shader = stale;
  EXPECT_EQ(D3DX10CompileFromFileA((path + ".missing").c_str(), nullptr, nullptr, "Paint", "ps_4_0", 0, 0, nullptr,
                                   &shader, nullptr, &asynchronous),
            HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(shader, nullptr);
  EXPECT_EQ(asynchronous, HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));

  errors = nullptr;
  EXPECT_EQ(D3DX10CompileFromMemory(source_.data(), source_.size(), sourceName, nullptr, nullptr, "Paint", "ps_4_0", 0,
                                    0, nullptr, &shader, &errors, nullptr),
            E_FAIL);
  keep(errors);
  EXPECT_EQ(shader, nullptr);
  EXPECT_NE(text(errors).find(paletteName), std::string::npos) << text(errors);
}

// Whole effects from an fx profile: the source of shaders_alone.fx, which includes the shader
// source, which includes the palette, all served by the handler.
class EffectProfileTest : public ShaderCompilationTest {
 protected:
  void SetUp() override {
    ShaderCompilationTest::SetUp();
    effect_ = readFile(dataPath(effectName));
    palette_.files[sourceName] = source_;
  }

  // The effect compiled from memory by D3DX10CompileFromMemory; the messages in `messages`.
  HRESULT compileEffect(const std::string& source, const char* function, const char* profile, UINT hlslFlags,
                        UINT fxFlags, ID3D10Blob** effect, std::string& messages,
                        const D3D10_SHADER_MACRO* defines = nullptr) {
    ID3D10Blob* errors = nullptr;
    HRESULT asynchronous = E_NOTIMPL;
    const HRESULT result = D3DX10CompileFromMemory(source.data(), source.size(), effectName, defines, &palette_,
                                                   function, profile, hlslFlags, fxFlags, nullptr, effect, &errors,
                                                   &asynchronous);
    EXPECT_EQ(asynchronous, result);
    keep(errors);
    keep(*effect);
    messages = text(errors);
    return result;
  }

  // Binds the first pass of the effect's technique Magenta with an input layout of its own.
  void bindMagentaPass(ID3D10Effect* effect) {
    ID3D10EffectTechnique* technique = effect->GetTechniqueByName("Magenta");
    ASSERT_TRUE(technique->IsValid());
    ID3D10EffectPass* pass = technique->GetPassByIndex(0);
    D3D10_PASS_DESC desc{};
    ASSERT_EQ(pass->GetDesc(&desc), S_OK);
    ID3D10InputLayout* layout = nullptr;
    ASSERT_EQ(device_->CreateInputLayout(vertexElements, 2, desc.pIAInputSignature, desc.IAInputSignatureSize, &layout),
              S_OK);
    keep(layout);
    device_->IASetInputLayout(layout);
    ASSERT_EQ(pass->Apply(0), S_OK);
  }

  std::string effect_;
};

struct EffectProfileCase {
  const char* name;
  const char* function;  // ignored by an fx profile
  const char* profile;
};

class EffectProfiles : public EffectProfileTest, public ::testing::WithParamInterface<EffectProfileCase> {};

// The palette's green turned off by the caller's macro gives magenta, drawn by effects made
// from the blob alone, once the handler serves nothing any more.
TEST_P(EffectProfiles, CompileTheWholeSourceIntoACompiledEffectTheEffectMakersTake) {
  const EffectProfileCase& profile = GetParam();
  const D3D10_SHADER_MACRO defines[] = {{"TINT_GREEN", "0"}, {nullptr, nullptr}};
  ID3D10Blob* compiled = nullptr;
  std::string messages;
  ASSERT_EQ(compileEffect(effect_, profile.function, profile.profile, 0, 0, &compiled, messages, defines), S_OK)
      << messages;
  EXPECT_EQ(messages, "");
  ASSERT_NE(compiled, nullptr);
  EXPECT_EQ(palette_.open, 0);
  palette_.files.clear();

  ID3D10Effect* direct = nullptr;
  ASSERT_EQ(D3D10CreateEffectFromMemory(compiled->GetBufferPointer(), compiled->GetBufferSize(), 0, device_, nullptr,
                                        &direct),
            S_OK);
  keep(direct);
  // The D3DX10 loader takes a compiled effect in place of source, and its macros with it.
  ID3D10Effect* loaded = nullptr;
  ID3D10Blob* errors = nullptr;
  HRESULT asynchronous = E_NOTIMPL;
  const HRESULT made = D3DX10CreateEffectFromMemory(compiled->GetBufferPointer(), compiled->GetBufferSize(),
                                                    "elsewhere.fx", nullptr, nullptr, "fx_4_0", 0, 0, device_, nullptr,
                                                    nullptr, &loaded, &errors, &asynchronous);
  keep(loaded);
  keep(errors);
  ASSERT_EQ(made, S_OK) << text(errors);
  EXPECT_EQ(asynchronous, S_OK);

  ASSERT_NO_FATAL_FAILURE(prepareDrawing());
  for (ID3D10Effect* effect : {direct, loaded}) {
    SCOPED_TRACE(effect == direct ? "D3D10CreateEffectFromMemory" : "D3DX10CreateEffectFromMemory");
    ASSERT_NO_FATAL_FAILURE(bindMagentaPass(effect));
    expectDrawnAllOver(magenta);
  }
}

INSTANTIATE_TEST_SUITE_P(
    FunctionsIgnored, EffectProfiles,
    ::testing::Values(EffectProfileCase{"fx_4_0 without a function", nullptr, "fx_4_0"},
                      EffectProfileCase{"fx_4_0 with an empty function", "", "fx_4_0"},
                      EffectProfileCase{"fx_4_1 with a function of the source", "Paint", "fx_4_1"},
                      EffectProfileCase{"fx_4_1 with a function the source lacks", "Missing", "fx_4_1"}),
    tavrin::test::caseName<EffectProfileCase>);

struct EffectSourceCase {
  const char* name;
  const char* prefix;  // put before the first line of shaders_alone.fx
  UINT hlslFlags;
  HRESULT result;
  const char* named;  // what the messages must name; empty when there are none
};

class EffectSourceMessages : public EffectProfileTest, public ::testing::WithParamInterface<EffectSourceCase> {};

// D3DX10CompileFromMemory gives what D3D10CompileEffectFromMemory gives for the same source:
// the result, the messages and the compiled effect, byte for byte.
TEST_P(EffectSourceMessages, CompileAsD3D10CompileEffectFromMemoryDoes) {
  const EffectSourceCase& source = GetParam();
  const std::string sourceText = std::string(source.prefix) + effect_;
  ID3D10Blob* compiled = stale;
  std::string messages;
  EXPECT_EQ(compileEffect(sourceText, nullptr, "fx_4_0", source.hlslFlags, 0, &compiled, messages), source.result);
  ID3D10Blob* expected = nullptr;
  ID3D10Blob* expectedErrors = nullptr;
  EXPECT_EQ(D3D10CompileEffectFromMemory(const_cast<char*>(sourceText.data()), sourceText.size(), effectName, nullptr,
                                         &palette_, source.hlslFlags, 0, &expected, &expectedErrors),
            source.result);
  keep(expected);
  keep(expectedErrors);
  EXPECT_EQ(messages, text(expectedErrors));
  if (*source.named == '\0') {
    EXPECT_EQ(messages, "");
  } else {
    EXPECT_NE(messages.find(source.named), std::string::npos) << messages;
  }
  if (FAILED(source.result)) {
    EXPECT_EQ(compiled, nullptr);
    return;
  }
  ASSERT_NE(compiled, nullptr);
  ASSERT_NE(expected, nullptr);
  const auto* bytes = static_cast<const std::uint8_t*>(compiled->GetBufferPointer());
  const auto* expectedBytes = static_cast<const std::uint8_t*>(expected->GetBufferPointer());
  EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + compiled->GetBufferSize()),
            std::vector<std::uint8_t>(expectedBytes, expectedBytes + expected->GetBufferSize()));
  ID3D10Effect* effect = nullptr;
  ASSERT_EQ(D3D10CreateEffectFromMemory(compiled->GetBufferPointer(), compiled->GetBufferSize(), 0, device_, nullptr,
                                        &effect),
            S_OK);
  keep(effect);
  EXPECT_TRUE(effect->GetTechniqueByName("Magenta")->IsValid());
}

INSTANTIATE_TEST_SUITE_P(
    Messages, EffectSourceMessages,
    ::testing::Values(
        EffectSourceCase{"clean", "", 0, S_OK, ""},
        EffectSourceCase{"warning", "technique Old { pass P { } }\n", 0, S_OK, "technique 'Old' is a Direct3D 9"},
        EffectSourceCase{"syntax error", "float4 colour = ;\n", 0, E_FAIL, "shaders_alone.fx(1,"},
        EffectSourceCase{"error in an include", "#define TINT_RED 1 1\n", 0, E_FAIL, "shaders_alone_palette.hlsli("},
        EffectSourceCase{"Direct3D 9 type without backwards compatibility", "texture2D legacy;\n", 0, E_FAIL,
                         "unknown type 'texture2D'"},
        EffectSourceCase{"Direct3D 9 type with backwards compatibility", "texture2D legacy;\n",
                         D3D10_SHADER_ENABLE_BACKWARDS_COMPATIBILITY, S_OK, ""}),
    tavrin::test::caseName<EffectSourceCase>);

// Flags2 holds the effect flags: a child needs its pool, which both makers of compiled
// effects see from the compiled child alone.
TEST_F(EffectProfileTest, TheEffectFlagsMakeAChildOfAPool) {
  const std::string poolSource = "shared cbuffer cbShared { float4 tint = float4(1, 0, 1, 1); };\n";
  const std::string childSource = poolSource + R"(
float4 Place(float2 position : POSITION) : SV_Position { return float4(position, 0.5, 1); }
float4 Paint() : SV_Target { return tint; }
technique10 Magenta { pass P { SetVertexShader(CompileShader(vs_4_0, Place())); SetGeometryShader(NULL);
                               SetPixelShader(CompileShader(ps_4_0, Paint())); } }
)";
  ID3D10Blob* poolBlob = nullptr;
  ID3D10Blob* childBlob = nullptr;
  std::string messages;
  ASSERT_EQ(compileEffect(poolSource, nullptr, "fx_4_0", 0, 0, &poolBlob, messages), S_OK) << messages;
  ASSERT_EQ(compileEffect(childSource, nullptr, "fx_4_0", 0, D3D10_EFFECT_COMPILE_CHILD_EFFECT, &childBlob, messages),
            S_OK)
      << messages;
  ID3D10EffectPool* pool = nullptr;
  ASSERT_EQ(D3D10CreateEffectPoolFromMemory(poolBlob->GetBufferPointer(), poolBlob->GetBufferSize(), 0, device_, &pool),
            S_OK);
  keep(pool);
  ID3D10EffectPool* childPool = reinterpret_cast<ID3D10EffectPool*>(0x1);
  EXPECT_EQ(D3D10CreateEffectPoolFromMemory(childBlob->GetBufferPointer(), childBlob->GetBufferSize(), 0, device_,
                                            &childPool),
            E_INVALIDARG);
  EXPECT_EQ(childPool, nullptr);

  ID3D10Effect* orphan = reinterpret_cast<ID3D10Effect*>(0x1);
  EXPECT_EQ(D3D10CreateEffectFromMemory(childBlob->GetBufferPointer(), childBlob->GetBufferSize(), 0, device_, nullptr,
                                        &orphan),
            E_INVALIDARG);
  EXPECT_EQ(orphan, nullptr);
  orphan = reinterpret_cast<ID3D10Effect*>(0x1);
  EXPECT_EQ(D3DX10CreateEffectFromMemory(childBlob->GetBufferPointer(), childBlob->GetBufferSize(), effectName, nullptr,
                                         nullptr, "fx_4_0", 0, 0, device_, nullptr, nullptr, &orphan, nullptr, nullptr),
            E_INVALIDARG);
  EXPECT_EQ(orphan, nullptr);

  ID3D10Effect* direct = nullptr;
  ASSERT_EQ(D3D10CreateEffectFromMemory(childBlob->GetBufferPointer(), childBlob->GetBufferSize(), 0, device_, pool,
                                        &direct),
            S_OK);
  keep(direct);
  ID3D10Effect* loaded = nullptr;
  ASSERT_EQ(D3DX10CreateEffectFromMemory(childBlob->GetBufferPointer(), childBlob->GetBufferSize(), effectName, nullptr,
                                         nullptr, "fx_4_0", 0, 0, device_, pool, nullptr, &loaded, nullptr, nullptr),
            S_OK);
  keep(loaded);
  ID3D10EffectPool* loadedPool = nullptr;
  ASSERT_EQ(D3DX10CreateEffectPoolFromMemory(poolBlob->GetBufferPointer(), poolBlob->GetBufferSize(), effectName,
                                             nullptr, nullptr, "fx_4_0", 0, 0, device_, nullptr, &loadedPool, nullptr,
                                             nullptr),
            S_OK);
  keep(loadedPool);

  ASSERT_NO_FATAL_FAILURE(prepareDrawing());
  for (ID3D10Effect* child : {direct, loaded}) {
    SCOPED_TRACE(child == direct ? "D3D10CreateEffectFromMemory" : "D3DX10CreateEffectFromMemory");
    D3D10_EFFECT_DESC desc{};
    ASSERT_EQ(child->GetDesc(&desc), S_OK);
    EXPECT_TRUE(desc.IsChildEffect);
    ASSERT_NO_FATAL_FAILURE(bindMagentaPass(child));
    expectDrawnAllOver(magenta);
  }
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  ASSERT_TRUE(file.good()) << path;
}

// Without a handler, a file's includes are read beside the file that includes them, each
// include beside its own parent, and the compiled effect keeps them: it is made once the
// files are gone.
TEST_F(EffectProfileTest, AnEffectFileKeepsTheIncludesReadBesideIt) {
  char folder[] = "/tmp/tavrin-fx-profile-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::filesystem::path root = folder;
  std::filesystem::create_directory(root / "shaders");
  std::string effect = effect_;
  const std::string include = std::string("#include \"") + sourceName + "\"";
  effect.replace(effect.find(include), include.size(), std::string("#include \"shaders/") + sourceName + "\"");
  ASSERT_NO_FATAL_FAILURE(writeFile(root / effectName, effect));
  ASSERT_NO_FATAL_FAILURE(writeFile(root / "shaders" / sourceName, source_));
  ASSERT_NO_FATAL_FAILURE(writeFile(root / "shaders" / paletteName, palette_.files[paletteName]));
  const std::string path = (root / effectName).string();
  const D3D10_SHADER_MACRO defines[] = {{"TINT_GREEN", "0"}, {nullptr, nullptr}};

  ID3D10Blob* wide = nullptr;
  ID3D10Blob* narrow = nullptr;
  ID3D10Blob* errors = nullptr;
  HRESULT asynchronous = E_NOTIMPL;
  EXPECT_EQ(D3DX10CompileFromFileW(std::wstring(path.begin(), path.end()).c_str(), defines, nullptr, nullptr, "fx_4_0",
                                   0, 0, nullptr, &wide, &errors, &asynchronous),
            S_OK)
      << text(errors);
  keep(wide);
  keep(errors);
  EXPECT_EQ(asynchronous, S_OK);
  errors = nullptr;
  EXPECT_EQ(D3DX10CompileFromFileA(path.c_str(), defines, nullptr, nullptr, "fx_4_1", 0, 0, nullptr, &narrow, &errors,
                                   nullptr),
            S_OK)
      << text(errors);
  keep(narrow);
  keep(errors);
  std::filesystem::remove_all(root);
  ASSERT_NE(wide, nullptr);
  ASSERT_NE(narrow, nullptr);

  ASSERT_NO_FATAL_FAILURE(prepareDrawing());
  for (ID3D10Blob* compiled : {wide, narrow}) {
    SCOPED_TRACE(compiled == wide ? "D3DX10CompileFromFileW" : "D3DX10CompileFromFileA");
    ID3D10Effect* made = nullptr;
    ASSERT_EQ(D3D10CreateEffectFromMemory(compiled->GetBufferPointer(), compiled->GetBufferSize(), 0, device_, nullptr,
                                          &made),
              S_OK);
    keep(made);
    ASSERT_NO_FATAL_FAILURE(bindMagentaPass(made));
    expectDrawnAllOver(magenta);
  }

  // A file that does not compile fails with its messages, as it does from memory.
  errors = nullptr;
  ID3D10Blob* broken = stale;
  char brokenFolder[] = "/tmp/tavrin-fx-profile-XXXXXX";
  ASSERT_NE(mkdtemp(brokenFolder), nullptr);
  const std::string brokenPath = std::string(brokenFolder) + "/" + effectName;
  ASSERT_NO_FATAL_FAILURE(writeFile(brokenPath, "#include \"absent.fxh\"\n" + effect_));
  EXPECT_EQ(D3DX10CompileFromFileA(brokenPath.c_str(), nullptr, nullptr, nullptr, "fx_4_0", 0, 0, nullptr, &broken,
                                   &errors, &asynchronous),
            E_FAIL);
  keep(errors);
  std::filesystem::remove_all(brokenFolder);
  EXPECT_EQ(asynchronous, E_FAIL);
  EXPECT_EQ(broken, nullptr);
  EXPECT_NE(text(errors).find("absent.fxh"), std::string::npos) << text(errors);
}

}  // namespace
}  // namespace effects::test
