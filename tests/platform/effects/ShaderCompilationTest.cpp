// Shaders compiled one function at a time, outside any effect: each stage of one source made
// into the device's shader, draws with shaders and an input layout made that way, the
// caller's macros and include handler, the messages of a source that does not compile, and
// the arguments refused.
#include <d3dx10.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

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
};

struct StageCase {
  const char* what;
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
    CaseName{});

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
  const D3D10_INPUT_ELEMENT_DESC elements[] = {
      {"POSITION", 0, DXGI_FORMAT_R32G32_FLOAT, 0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0},
      {"COLOR", 0, DXGI_FORMAT_R32G32B32A32_FLOAT, 0, 8, D3D10_INPUT_PER_VERTEX_DATA, 0},
  };
  ID3D10InputLayout* layout = nullptr;
  ASSERT_EQ(device_->CreateInputLayout(elements, 2, signature->GetBufferPointer(), signature->GetBufferSize(), &layout),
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

  const float triangle[] = {-1, -1, 1, 1, 1, 1, -1, 3, 1, 1, 1, 1, 3, -1, 1, 1, 1, 1};
  const D3D10_BUFFER_DESC bufferDesc{sizeof triangle, D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0, 0};
  const D3D10_SUBRESOURCE_DATA initial{triangle, 0, 0};
  ID3D10Buffer* vertices = nullptr;
  ASSERT_EQ(device_->CreateBuffer(&bufferDesc, &initial, &vertices), S_OK);
  keep(vertices);
  const D3D10_TEXTURE2D_DESC targetDesc{targetSize, targetSize, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0},
                                        D3D10_USAGE_DEFAULT, D3D10_BIND_RENDER_TARGET, 0, 0};
  ID3D10Texture2D* colour = nullptr;
  ASSERT_EQ(device_->CreateTexture2D(&targetDesc, nullptr, &colour), S_OK);
  keep(colour);
  ID3D10RenderTargetView* target = nullptr;
  ASSERT_EQ(device_->CreateRenderTargetView(colour, nullptr, &target), S_OK);
  keep(target);

  device_->OMSetRenderTargets(1, &target, nullptr);
  const D3D10_VIEWPORT viewport{0, 0, targetSize, targetSize, 0.0f, 1.0f};
  device_->RSSetViewports(1, &viewport);
  const UINT stride = 6 * sizeof(float), offset = 0;
  device_->IASetVertexBuffers(0, 1, &vertices, &stride, &offset);
  device_->IASetInputLayout(layout);
  device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
  device_->VSSetShader(vertexShader);
  device_->PSSetShader(pixelShader);
  const std::array<std::uint8_t, 4> magenta = {255, 0, 255, 255};
  for (ID3D10GeometryShader* geometry : {static_cast<ID3D10GeometryShader*>(nullptr), geometryShader}) {
    SCOPED_TRACE(geometry != nullptr ? "with a geometry shader" : "without a geometry shader");
    const FLOAT black[4] = {0, 0, 0, 1};
    device_->ClearRenderTargetView(target, black);
    device_->GSSetShader(geometry);
    device_->Draw(3, 0);
    platform::testing::Frame frame;
    ASSERT_TRUE(platform::testing::readTexture(colour, 0, frame));
    for (int y = 0; y < static_cast<int>(targetSize); ++y) {
      for (int x = 0; x < static_cast<int>(targetSize); ++x) ASSERT_EQ(frame.pixel(x, y), magenta) << x << "," << y;
    }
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
  const char* what;
  const char* function;
  const char* profile;
  const char* named;  // what the messages must name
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
}

INSTANTIATE_TEST_SUITE_P(
    EntryPointsAndProfiles, RefusedShaders,
    ::testing::Values(RefusedCase{"unknown entry point", "Missing", "vs_4_0", "'Missing'"},
                      RefusedCase{"Direct3D 11 profile", "Place", "vs_5_0", "'vs_5_0'"},
                      RefusedCase{"Direct3D 9 profile", "Paint", "ps_2_0", "'ps_2_0'"},
                      RefusedCase{"effect profile", "Place", "fx_4_0", "'fx_4_0'"},
                      RefusedCase{"feature level 9 profile", "Place", "vs_4_0_level_9_1", "'vs_4_0_level_9_1'"},
                      RefusedCase{"profile in upper case", "Place", "VS_4_0", "'VS_4_0'"}),
    CaseName{});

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
                           Call{"nowhere for the shader", source, "Place", "vs_4_0", false}}) {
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

}  // namespace
}  // namespace effects::test
