// Drawing through effects, checked texel by texel: the program's effect puts the texture
// where its matrices say, upright; a transposed upload of a non-symmetric matrix would put
// it elsewhere. And the device's depth and cull states, now that shaders can draw.
#include <gtest/gtest.h>

#include <d3dx10.h>


#include "AllocationCounter.h"
#include "EffectDevice.h"
#include "EffectSources.h"
#include "platform/EffectsTesting.h"

namespace effects::test {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

class EffectDraw : public EffectDeviceTest {};

// A 4x4 picture of distinct colours, each texel doubled in both directions (8x8 texels) so
// that linear filtering inside a cell gives the cell's colour exactly.
Pixel cellColour(int column, int row) {
  return {static_cast<std::uint8_t>(column * 80), static_cast<std::uint8_t>(row * 80),
          static_cast<std::uint8_t>(255 - column * 60 - row * 3), 255};
}

std::vector<std::uint8_t> cellTexels() {
  std::vector<std::uint8_t> texels;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const Pixel colour = cellColour(x / 2, y / 2);
      texels.insert(texels.end(), colour.begin(), colour.end());
    }
  }
  return texels;
}

void expectNear(const Pixel& actual, const Pixel& expected, const std::string& where) {
  for (int c = 0; c < 4; ++c) {
    EXPECT_NEAR(actual[c], expected[c], 2) << where << " channel " << c;
  }
}

TEST_F(EffectDraw, TheTextureEffectPutsTheTextureWhereItsMatricesSayUpright) {
  ID3D10Effect* effect = load(textureEffectPath());
  ASSERT_NE(effect, nullptr);
  ID3D10ShaderResourceView* view = texture(8, 8, cellTexels());
  ASSERT_NE(view, nullptr);

  // World: scale the unit square to 32 units and move it left and up; neither it nor the
  // product of the three is symmetric, so a transposed upload lands somewhere else.
  D3DXMATRIX world;
  D3DXMatrixIdentity(&world);
  world._11 = 16.0f;
  world._22 = 16.0f;
  world._41 = -8.0f;
  world._42 = 8.0f;
  D3DXMATRIX view_;
  D3DXMatrixIdentity(&view_);
  view_._43 = 10.0f;
  D3DXMATRIX projection;
  D3DXMatrixOrthoLH(&projection, static_cast<float>(targetSize), static_cast<float>(targetSize), 0.1f, 100.0f);
  ASSERT_EQ(effect->GetVariableByName("worldMatrix")->AsMatrix()->SetMatrix(reinterpret_cast<float*>(&world)), S_OK);
  ASSERT_EQ(effect->GetVariableByName("viewMatrix")->AsMatrix()->SetMatrix(reinterpret_cast<float*>(&view_)), S_OK);
  ASSERT_EQ(effect->GetVariableByName("projectionMatrix")->AsMatrix()->SetMatrix(reinterpret_cast<float*>(&projection)),
            S_OK);
  ASSERT_EQ(effect->GetVariableByName("shaderTexture")->AsShaderResource()->SetResource(view), S_OK);
  view->Release();

  clearTarget();
  // The unit square, texture coordinate (0, 0) at its top-left corner.
  draw(effect->GetTechniqueByName("TextureTechnique")->GetPassByIndex(0), rectangle(-1, 1, 1, -1, 0));
  // The square spans x from -24 to 8 and y from 24 to -8: pixels 8 to 40 both ways.
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      const int x = 8 + column * 8 + 4;
      const int y = 8 + row * 8 + 4;
      expectNear(pixel(x, y), cellColour(column, row), "cell " + std::to_string(column) + "," + std::to_string(row));
    }
  }
  for (const auto& outside : {std::pair<int, int>{7, 20}, {40, 20}, {20, 7}, {20, 40}, {50, 50}}) {
    expectNear(pixel(outside.first, outside.second), {0, 0, 0, 0}, "outside");
  }
  effect->Release();
}

const char* const solidEffect = R"(
float4 colour;
float4 Place(float3 position : POSITION) : SV_Position { return float4(position, 1); }
float4 Paint() : SV_Target { return colour; }
technique10 Solid { pass P { SetVertexShader(CompileShader(vs_4_0, Place())); SetGeometryShader(NULL);
                             SetPixelShader(CompileShader(ps_4_0, Paint())); } }
)";

struct DepthCase {
  bool depthTest;
  bool nearFirst;
  Pixel expected;
};

TEST_F(EffectDraw, DepthAndCullStatesOfTheDeviceApplyToEffectDraws) {
  ID3D10Effect* effect = fromText(solidEffect);
  ASSERT_NE(effect, nullptr);
  ID3D10EffectPass* pass = effect->GetTechniqueByIndex(0)->GetPassByIndex(0);
  ID3D10EffectVectorVariable* colour = effect->GetVariableByName("colour")->AsVector();

  D3D10_DEPTH_STENCIL_DESC depthDesc{};
  depthDesc.StencilReadMask = 0xFF;
  depthDesc.StencilWriteMask = 0xFF;
  for (D3D10_DEPTH_STENCILOP_DESC* face : {&depthDesc.FrontFace, &depthDesc.BackFace}) {
    *face = {D3D10_STENCIL_OP_KEEP, D3D10_STENCIL_OP_KEEP, D3D10_STENCIL_OP_KEEP, D3D10_COMPARISON_ALWAYS};
  }
  depthDesc.DepthEnable = TRUE;
  depthDesc.DepthWriteMask = D3D10_DEPTH_WRITE_MASK_ALL;
  depthDesc.DepthFunc = D3D10_COMPARISON_LESS;
  ID3D10DepthStencilState* depthOn = nullptr;
  ASSERT_EQ(device_->CreateDepthStencilState(&depthDesc, &depthOn), S_OK);
  depthDesc.DepthEnable = FALSE;
  ID3D10DepthStencilState* depthOff = nullptr;
  ASSERT_EQ(device_->CreateDepthStencilState(&depthDesc, &depthOff), S_OK);
  D3D10_RASTERIZER_DESC rasterizerDesc{};
  rasterizerDesc.FillMode = D3D10_FILL_SOLID;
  rasterizerDesc.CullMode = D3D10_CULL_BACK;
  rasterizerDesc.DepthClipEnable = TRUE;
  ID3D10RasterizerState* cullBack = nullptr;
  ASSERT_EQ(device_->CreateRasterizerState(&rasterizerDesc, &cullBack), S_OK);

  float red[4] = {1, 0, 0, 1};
  float green[4] = {0, 1, 0, 1};
  const Pixel redPixel{255, 0, 0, 255};
  const Pixel greenPixel{0, 255, 0, 255};
  // Red is nearer (z 0.25) than green (z 0.75).
  for (const DepthCase& c : {DepthCase{true, true, redPixel}, DepthCase{true, false, redPixel},
                             DepthCase{false, true, greenPixel}, DepthCase{false, false, redPixel}}) {
    clearTarget();
    device_->OMSetDepthStencilState(c.depthTest ? depthOn : depthOff, 0);
    device_->RSSetState(cullBack);
    for (int i = 0; i < 2; ++i) {
      const bool nearNow = (i == 0) == c.nearFirst;
      colour->SetFloatVector(nearNow ? red : green);
      draw(pass, rectangle(-0.5f, 0.5f, 0.5f, -0.5f, nearNow ? 0.25f : 0.75f));
    }
    EXPECT_EQ(pixel(32, 32), c.expected) << "depth " << c.depthTest << " near first " << c.nearFirst;
  }

  clearTarget();
  device_->OMSetDepthStencilState(depthOff, 0);
  device_->RSSetState(cullBack);
  colour->SetFloatVector(red);
  draw(pass, rectangle(-1.0f, 1.0f, 0.0f, 0.0f, 0.5f));
  draw(pass, rectangle(0.0f, 0.0f, 1.0f, -1.0f, 0.5f, true));
  EXPECT_EQ(pixel(16, 16), redPixel) << "clockwise triangles are drawn";
  EXPECT_EQ(pixel(48, 48), (Pixel{0, 0, 0, 0})) << "counter-clockwise triangles are culled";

  for (IUnknown* state : {static_cast<IUnknown*>(depthOn), static_cast<IUnknown*>(depthOff),
                          static_cast<IUnknown*>(cullBack)}) {
    state->Release();
  }
  effect->Release();
}

TEST_F(EffectDraw, PassStatesFromTheEffectAreApplied) {
  ID3D10Effect* effect = fromText(R"(
float4 colour;
BlendState Add { BlendEnable[0] = TRUE; SrcBlend = ONE; DestBlend = ONE; };
RasterizerState Both { CullMode = NONE; };
DepthStencilState Never { DepthEnable = TRUE; DepthFunc = NEVER; };
float4 Place(float3 position : POSITION) : SV_Position { return float4(position, 1); }
float4 Paint() : SV_Target { return colour; }
technique10 T
{
    pass Blended { SetVertexShader(CompileShader(vs_4_0, Place())); SetPixelShader(CompileShader(ps_4_0, Paint()));
                   SetBlendState(Add, float4(0, 0, 0, 0), 0xFFFFFFFF); SetRasterizerState(Both);
                   SetDepthStencilState(NULL, 0); }
    pass Hidden { SetDepthStencilState(Never, 0); }
}
)");
  ASSERT_NE(effect, nullptr);
  ID3D10EffectTechnique* technique = effect->GetTechniqueByIndex(0);
  float colour[4] = {0.5f, 0.25f, 0, 1};
  effect->GetVariableByName("colour")->AsVector()->SetFloatVector(colour);
  clearTarget({0, 0.5f, 0, 0});
  draw(technique->GetPassByIndex(0), rectangle(-1, 1, 1, -1, 0.5f, true));  // not culled: CullMode NONE
  const Pixel blended = pixel(32, 32);
  EXPECT_NEAR(blended[0], 128, 1);
  EXPECT_NEAR(blended[1], 191, 1);
  // The second pass only changes the depth test; the first pass's shaders stay bound.
  colour[0] = 0;
  effect->GetVariableByName("colour")->AsVector()->SetFloatVector(colour);
  draw(technique->GetPassByIndex(1), rectangle(-1, 1, 1, -1, 0.5f), technique->GetPassByIndex(0));
  EXPECT_EQ(pixel(32, 32), blended);
  effect->Release();
}

TEST_F(EffectDraw, TheFramePathAllocatesNothingAndUploadsOnlyWhatChanged) {
  ID3D10Effect* effect = load(textureEffectPath());
  ASSERT_NE(effect, nullptr);
  ID3D10EffectMatrixVariable* world = effect->GetVariableByName("worldMatrix")->AsMatrix();
  ID3D10EffectMatrixVariable* view = effect->GetVariableByName("viewMatrix")->AsMatrix();
  ID3D10EffectMatrixVariable* projection = effect->GetVariableByName("projectionMatrix")->AsMatrix();
  ID3D10EffectShaderResourceVariable* texture = effect->GetVariableByName("shaderTexture")->AsShaderResource();
  ID3D10EffectPass* pass = effect->GetTechniqueByIndex(0)->GetPassByIndex(0);
  D3DXMATRIX identity;
  D3DXMatrixIdentity(&identity);
  D3DXMATRIX moved = identity;
  moved._41 = 3.0f;
  clearTarget();

  const auto frame = [&](D3DXMATRIX& worldMatrix) {
    world->SetMatrix(reinterpret_cast<float*>(&worldMatrix));
    view->SetMatrix(reinterpret_cast<float*>(&identity));
    projection->SetMatrix(reinterpret_cast<float*>(&identity));
    texture->SetResource(nullptr);
    pass->Apply(0);
  };
  frame(identity);
  unsigned long uploads = platform::testing::effectConstantUploads();
  AllocationCounter counter;
  frame(identity);
  frame(identity);
  EXPECT_EQ(counter.count(), 0u);
  EXPECT_EQ(platform::testing::effectConstantUploads(), uploads) << "nothing changed, nothing uploaded";
  frame(moved);
  EXPECT_EQ(platform::testing::effectConstantUploads(), uploads + 1);
  frame(moved);
  EXPECT_EQ(platform::testing::effectConstantUploads(), uploads + 1);
  effect->Release();
}

}  // namespace
}  // namespace effects::test

namespace effects::test {
namespace {

// Direct3D matches stages by semantic and lets the reading stage decide how many components
// it reads and how they are interpolated; GLSL wants both sides to agree.
TEST_F(EffectDraw, StagesLinkHoweverTheReadingStageDeclaresItsInputs) {
  struct Case {
    const char* what;
    const char* pixelInput;
    const char* vertexOutput;
  };
  for (const Case& c : {Case{"fewer components", "float3 colour : COLOR0;", "float4 colour : COLOR0;"},
                        Case{"nointerpolation only where read", "nointerpolation float3 colour : COLOR0;",
                             "float3 colour : COLOR0;"},
                        Case{"nointerpolation only where written", "float3 colour : COLOR0;",
                             "nointerpolation float3 colour : COLOR0;"}}) {
    const std::string source = std::string("struct VertexOut { float4 position : SV_Position; ") + c.vertexOutput +
                               " };\nstruct PixelIn { float4 position : SV_Position; " + c.pixelInput + R"( };
VertexOut Place(float3 position : POSITION, float2 uv : TEXCOORD0)
{
    VertexOut result;
    result.position = float4(position, 1);
    result.colour.rgb = float3(0, 1, 0);
    return result;
}
float4 Paint(PixelIn input) : SV_Target { return float4(input.colour.rgb, 1); }
technique10 T { pass P { SetVertexShader(CompileShader(vs_4_0, Place())); SetPixelShader(CompileShader(ps_4_0, Paint())); } }
)";
    ID3D10Effect* effect = fromText(source);
    ASSERT_NE(effect, nullptr) << c.what;
    clearTarget();
    draw(effect->GetTechniqueByIndex(0)->GetPassByIndex(0), rectangle(-1, 1, 1, -1, 0.5f));
    EXPECT_EQ(pixel(32, 32), (Pixel{0, 255, 0, 255})) << c.what;
    effect->Release();
  }
}

TEST_F(EffectDraw, GeometryShadersSitBetweenTheVertexAndPixelShaders) {
  ID3D10Effect* effect = fromText(R"(
float4 tint;
struct Vertex { float4 position : SV_Position; float2 uv : TEXCOORD0; };
struct Shaded { float4 position : SV_Position; float4 colour : COLOR0; };
Vertex Place(float3 position : POSITION, float2 uv : TEXCOORD0)
{
    Vertex result;
    result.position = float4(position, 1);
    result.uv = uv;
    return result;
}
[maxvertexcount(3)]
void Shade(triangle Vertex input[3], inout TriangleStream<Shaded> stream)
{
    for (int i = 0; i < 3; ++i)
    {
        Vertex copy = input[i];
        Shaded output;
        output.position = copy.position;
        output.colour = tint + float4(0, 0, copy.uv.x, 0);
        stream.Append(output);
    }
}
float4 Paint(Shaded input) : SV_Target { return input.colour; }
technique10 T { pass P { SetVertexShader(CompileShader(vs_4_0, Place())); SetGeometryShader(CompileShader(gs_4_0, Shade()));
                         SetPixelShader(CompileShader(ps_4_0, Paint())); } }
)");
  ASSERT_NE(effect, nullptr);
  float tint[4] = {1, 0, 0, 1};
  effect->GetVariableByName("tint")->AsVector()->SetFloatVector(tint);
  clearTarget();
  // The left half of the target, u running 0 to 1 across it.
  draw(effect->GetTechniqueByIndex(0)->GetPassByIndex(0), rectangle(-1, 1, 0, -1, 0.5f));
  // Red from the variable, blue from u as the geometry shader passed it on.
  for (int x : {0, 15, 31}) {
    const Pixel shaded = pixel(x, 32);
    EXPECT_EQ(shaded[0], 255) << x;
    EXPECT_NEAR(shaded[2], (x + 0.5) / 32.0 * 255.0, 2.0) << x;
  }
  EXPECT_EQ(pixel(48, 32), (Pixel{0, 0, 0, 0}));
  effect->Release();
}

}  // namespace
}  // namespace effects::test
