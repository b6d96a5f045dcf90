// The program's TextureShader: its effect-file reports (message boxes and "shader-error.txt"),
// the failures that show nothing, what shutdown releases, and its draws, one per pass.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "CaseName.h"
#include "EffectDevice.h"
#include "EffectSources.h"
#include "platform/Win32Testing.h"
#include "render/TextureShader.h"

namespace effects::test {
namespace {

using platform::testing::capturedMessageBoxes;

std::string readAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

// Runs each test in a fresh "run" directory whose parent holds Tavrin/, as the program runs.
class TextureShaderTest : public EffectDeviceTest {
 protected:
  void SetUp() override {
    EffectDeviceTest::SetUp();
    char pattern[] = "/tmp/tavrin-shader-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    ASSERT_EQ(mkdir((root_ + "/Tavrin").c_str(), 0700), 0);
    ASSERT_EQ(mkdir((root_ + "/run").c_str(), 0700), 0);
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    previous_ = previous;
    ASSERT_EQ(chdir((root_ + "/run").c_str()), 0);
    platform::testing::captureMessageBoxes();
    blobsBefore_ = platform::testing::liveObjects("ID3D10Blob");
  }
  void TearDown() override {
    platform::testing::stopCapturingMessageBoxes();
    EXPECT_EQ(platform::testing::liveObjects("ID3D10Blob"), blobsBefore_) << "the errors blob was not released";
    EXPECT_EQ(chdir(previous_.c_str()), 0);
    for (const char* file : {"/run/shader-error.txt", "/Tavrin/texture.fx"}) std::remove((root_ + file).c_str());
    rmdir((root_ + "/run").c_str());
    rmdir((root_ + "/Tavrin").c_str());
    rmdir(root_.c_str());
    EffectDeviceTest::TearDown();
  }

  void writeEffect(const std::string& text) { std::ofstream(root_ + "/Tavrin/texture.fx", std::ios::binary) << text; }
  void writeErrorLog(const std::string& text) { std::ofstream("shader-error.txt", std::ios::binary) << text; }

  // The errors blob the loader gives for the effect file now in place, as the shader sees it.
  std::string compileErrors() {
    ID3D10Effect* effect = nullptr;
    ID3D10Blob* errors = nullptr;
    EXPECT_FAILED(D3DX10CreateEffectFromFileW(L"../Tavrin/texture.fx", nullptr, nullptr, "fx_4_0",
                                              D3D10_SHADER_ENABLE_STRICTNESS, 0, device_, nullptr, nullptr, &effect,
                                              &errors, nullptr));
    if (errors == nullptr) return std::string();
    std::string bytes(static_cast<const char*>(errors->GetBufferPointer()), errors->GetBufferSize());
    errors->Release();
    return bytes;
  }

  static void EXPECT_FAILED(HRESULT result) { EXPECT_TRUE(FAILED(result)); }

  std::string root_;
  std::string previous_;
  int blobsBefore_ = 0;
};

const char* const twoPassEffect = R"(
float4x4 worldMatrix;
float4x4 viewMatrix;
float4x4 projectionMatrix;
Texture2D shaderTexture;
BlendState Add { BlendEnable[0] = TRUE; SrcBlend = ONE; DestBlend = ONE; };
float4 Place(float3 position : POSITION, float2 uv : TEXCOORD0) : SV_Position
{
    return mul(mul(mul(float4(position, 1), worldMatrix), viewMatrix), projectionMatrix);
}
float4 Red() : SV_Target { return float4(1, 0, 0, 1); }
float4 Green() : SV_Target { return float4(0, 1, 0, 1); }
technique10 TextureTechnique
{
    pass First { SetVertexShader(CompileShader(vs_4_0, Place())); SetPixelShader(CompileShader(ps_4_0, Red()));
                 SetBlendState(Add, float4(0, 0, 0, 0), 0xFFFFFFFF); }
    pass Second { SetPixelShader(CompileShader(ps_4_0, Green())); }
}
)";

TEST_F(TextureShaderTest, LoadsTheEffectQuietlyAndLeavesAnEarlierLogAlone) {
  writeEffect(readFile(textureEffectPath()));
  writeErrorLog("from an earlier run");
  TextureShader shader;
  ASSERT_TRUE(shader.initialize(device_, nullptr));
  EXPECT_TRUE(capturedMessageBoxes().empty());
  EXPECT_EQ(readAll("shader-error.txt"), "from an earlier run");
  EXPECT_EQ(platform::testing::liveObjects("ID3D10Effect"), 1);
  EXPECT_EQ(platform::testing::liveObjects("ID3D10InputLayout"), 1);
  shader.shutdown();
  EXPECT_EQ(platform::testing::liveObjects("ID3D10Effect"), 0);
  EXPECT_EQ(platform::testing::liveObjects("ID3D10InputLayout"), 0);
  shader.shutdown();
}

TEST_F(TextureShaderTest, ACompileErrorWritesTheMessagesAndSaysSo) {
  writeEffect("float4x4 worldMatrix;\ntechnique10 TextureTechnique\n{\n    pass P { SetPixelShader(NULL) }\n}\n");
  const std::string expected = compileErrors();
  ASSERT_FALSE(expected.empty());
  ASSERT_EQ(expected.back(), '\0');
  writeErrorLog(std::string(4096, 'x'));
  TextureShader shader;
  EXPECT_FALSE(shader.initialize(device_, nullptr));
  EXPECT_EQ(readAll("shader-error.txt"), expected);
  ASSERT_EQ(capturedMessageBoxes().size(), 1u);
  EXPECT_EQ(capturedMessageBoxes()[0].text, L"Error compiling shader.  Check shader-error.txt for message.");
  EXPECT_EQ(capturedMessageBoxes()[0].caption, L"../Tavrin/texture.fx");
  EXPECT_EQ(capturedMessageBoxes()[0].type, static_cast<UINT>(MB_OK));
  EXPECT_EQ(platform::testing::liveObjects("ID3D10Effect"), 0);
  shader.shutdown();
  shader.shutdown();
}

TEST_F(TextureShaderTest, AMissingEffectFileSaysSoAndWritesNoLog) {
  for (bool earlierLog : {false, true}) {
    if (earlierLog) writeErrorLog("kept");
    TextureShader shader;
    EXPECT_FALSE(shader.initialize(device_, nullptr));
    ASSERT_EQ(capturedMessageBoxes().size(), 1u);
    EXPECT_EQ(capturedMessageBoxes()[0].text, L"../Tavrin/texture.fx");
    EXPECT_EQ(capturedMessageBoxes()[0].caption, L"Missing Shader File");
    EXPECT_EQ(capturedMessageBoxes()[0].type, static_cast<UINT>(MB_OK));
    if (earlierLog) {
      EXPECT_EQ(readAll("shader-error.txt"), "kept");
    } else {
      EXPECT_FALSE(exists("shader-error.txt"));
    }
    shader.shutdown();
    platform::testing::stopCapturingMessageBoxes();
    platform::testing::captureMessageBoxes();
  }
}

struct QuietFailure {
  const char* name;
  const char* effect;
  int effectsHeld;  // before shutdown
};

const QuietFailure quietFailures[] = {
    {"no TextureTechnique",
     "float4 Pixel() : SV_Target { return 1; }\n"
     "technique10 Other { pass P { SetPixelShader(CompileShader(ps_4_0, Pixel())); } }",
     1},
    {"input layout that does not match pass 0",
     "float4 Place(float3 p : POSITION, float3 n : NORMAL) : SV_Position { return float4(p + n, 1); }\n"
     "technique10 TextureTechnique { pass P { SetVertexShader(CompileShader(vs_4_0, Place())); } }",
     1},
    {"texture coordinate of another type",
     "float4 Place(float3 p : POSITION, int2 uv : TEXCOORD0) : SV_Position { return float4(p, uv.x); }\n"
     "technique10 TextureTechnique { pass P { SetVertexShader(CompileShader(vs_4_0, Place())); } }",
     1},
    {"technique without passes", "technique10 TextureTechnique { }", 1},
};

class QuietTextureShaderFailure : public TextureShaderTest, public ::testing::WithParamInterface<QuietFailure> {};

TEST_P(QuietTextureShaderFailure, ShowsNothingAndShutdownReleasesTheEffect) {
  const QuietFailure& failure = GetParam();
  writeEffect(failure.effect);
  TextureShader shader;
  EXPECT_FALSE(shader.initialize(device_, nullptr)) << failure.name;
  EXPECT_TRUE(capturedMessageBoxes().empty()) << failure.name;
  EXPECT_EQ(platform::testing::liveObjects("ID3D10Effect"), failure.effectsHeld) << failure.name;
  EXPECT_EQ(platform::testing::liveObjects("ID3D10InputLayout"), 0) << failure.name;
  EXPECT_FALSE(exists("shader-error.txt")) << failure.name;
  shader.shutdown();
  EXPECT_EQ(platform::testing::liveObjects("ID3D10Effect"), 0) << failure.name;
  shader.shutdown();
}

INSTANTIATE_TEST_SUITE_P(Failures, QuietTextureShaderFailure, ::testing::ValuesIn(quietFailures),
                         tavrin::test::caseName<QuietFailure>);

class TextureShaderDraw : public TextureShaderTest {
 protected:
  // Binds the unit square as the bitmap does: 20-byte vertices, six indices, triangle list.
  void bindSquare() {
    const QuadVertex vertices[] = {{-1, 1, 0, 0, 0}, {1, 1, 0, 1, 0}, {-1, -1, 0, 0, 1}, {1, -1, 0, 1, 1}};
    const std::uint32_t indices[] = {0, 1, 2, 2, 1, 3};
    const D3D10_BUFFER_DESC vertexDesc{sizeof vertices, D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0, 0};
    const D3D10_SUBRESOURCE_DATA vertexData{vertices, 0, 0};
    ASSERT_EQ(device_->CreateBuffer(&vertexDesc, &vertexData, &vertexBuffer_), S_OK);
    const D3D10_BUFFER_DESC indexDesc{sizeof indices, D3D10_USAGE_DEFAULT, D3D10_BIND_INDEX_BUFFER, 0, 0};
    const D3D10_SUBRESOURCE_DATA indexData{indices, 0, 0};
    ASSERT_EQ(device_->CreateBuffer(&indexDesc, &indexData, &indexBuffer_), S_OK);
    const UINT stride = sizeof(QuadVertex);
    const UINT offset = 0;
    device_->IASetVertexBuffers(0, 1, &vertexBuffer_, &stride, &offset);
    device_->IASetIndexBuffer(indexBuffer_, DXGI_FORMAT_R32_UINT, 0);
    device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
  }
  // Depth testing off, as the renderer has it while it draws the bitmap.
  void disableDepth() {
    D3D10_DEPTH_STENCIL_DESC desc{};
    desc.DepthWriteMask = D3D10_DEPTH_WRITE_MASK_ALL;
    desc.DepthFunc = D3D10_COMPARISON_LESS;
    desc.StencilReadMask = 0xFF;
    desc.StencilWriteMask = 0xFF;
    for (D3D10_DEPTH_STENCILOP_DESC* face : {&desc.FrontFace, &desc.BackFace}) {
      *face = {D3D10_STENCIL_OP_KEEP, D3D10_STENCIL_OP_KEEP, D3D10_STENCIL_OP_KEEP, D3D10_COMPARISON_ALWAYS};
    }
    ASSERT_EQ(device_->CreateDepthStencilState(&desc, &depthOff_), S_OK);
    device_->OMSetDepthStencilState(depthOff_, 1);
  }
  void TearDown() override {
    device_->ClearState();
    if (depthOff_ != nullptr) depthOff_->Release();
    if (vertexBuffer_ != nullptr) vertexBuffer_->Release();
    if (indexBuffer_ != nullptr) indexBuffer_->Release();
    TextureShaderTest::TearDown();
  }
  ID3D10Buffer* vertexBuffer_ = nullptr;
  ID3D10Buffer* indexBuffer_ = nullptr;
  ID3D10DepthStencilState* depthOff_ = nullptr;
};

TEST_F(TextureShaderDraw, EveryPassIsAppliedJustBeforeItsOwnDraw) {
  writeEffect(twoPassEffect);
  TextureShader shader;
  ASSERT_TRUE(shader.initialize(device_, nullptr));
  clearTarget();
  bindSquare();
  disableDepth();
  D3DXMATRIX identity;
  D3DXMatrixIdentity(&identity);
  shader.draw(device_, 6, identity, identity, identity, nullptr);
  // Red from the first pass's draw plus green from the second's: both drew, each with its own.
  EXPECT_EQ(pixel(32, 32), (std::array<std::uint8_t, 4>{255, 255, 0, 255}));
  shader.shutdown();
}

TEST_F(TextureShaderDraw, DrawsTheTextureWithTheMatricesUnchanged) {
  writeEffect(readFile(textureEffectPath()));
  TextureShader shader;
  ASSERT_TRUE(shader.initialize(device_, nullptr));
  // Left half white, right half blue, two texels wide each so that filtering inside a half
  // gives its colour exactly: a mirrored or transposed draw shows at once.
  std::vector<std::uint8_t> texels;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const std::uint8_t value = x < 2 ? 255 : 0;
      const std::uint8_t texel[4] = {value, value, 255, 255};
      texels.insert(texels.end(), texel, texel + 4);
    }
  }
  ID3D10ShaderResourceView* view = texture(4, 4, texels);
  ASSERT_NE(view, nullptr);
  D3DXMATRIX world;
  D3DXMatrixIdentity(&world);
  world._11 = 8.0f;
  world._22 = 8.0f;
  world._41 = 16.0f;
  // The camera ten units in front, as the program's view matrix has it.
  D3DXMATRIX viewMatrix;
  D3DXMatrixIdentity(&viewMatrix);
  viewMatrix._43 = 10.0f;
  D3DXMATRIX ortho;
  D3DXMatrixOrthoLH(&ortho, static_cast<float>(targetSize), static_cast<float>(targetSize), 0.1f, 100.0f);
  clearTarget();
  bindSquare();
  disableDepth();
  shader.draw(device_, 6, world, viewMatrix, ortho, view);
  view->Release();
  // The square spans x 8..24 units right of the centre: pixels 40 to 56, rows 24 to 40.
  EXPECT_EQ(pixel(44, 32), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
  EXPECT_EQ(pixel(52, 32), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
  EXPECT_EQ(pixel(20, 32), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
  shader.shutdown();
}

}  // namespace
}  // namespace effects::test
