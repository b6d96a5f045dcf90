// ID3D10Effect and its handles on a device: lookups, typed views, invalid handles, setters
// and getters with their conversions, descriptions, annotations, states, shader variables,
// input signatures, and the failures of D3DX10CreateEffectFromFile.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "EffectDevice.h"
#include "EffectSources.h"

namespace effects::test {
namespace {

class EffectRuntime : public EffectDeviceTest {};

const D3D10_INPUT_ELEMENT_DESC programLayout[] = {
    {"POSITION", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0},
    {"TEXCOORD", 0, DXGI_FORMAT_R32G32_FLOAT, 0, D3D10_APPEND_ALIGNED_ELEMENT, D3D10_INPUT_PER_VERTEX_DATA, 0}};

TEST_F(EffectRuntime, TextureEffectOffersItsTechniqueVariablesAndInputSignature) {
  ID3D10Effect* effect = load(textureEffectPath());
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->IsValid());
  D3D10_EFFECT_DESC desc{};
  ASSERT_EQ(effect->GetDesc(&desc), S_OK);
  EXPECT_EQ(desc.Techniques, 1u);
  EXPECT_EQ(desc.ConstantBuffers, 1u);
  EXPECT_EQ(desc.GlobalVariables, 5u);

  ID3D10EffectTechnique* technique = effect->GetTechniqueByName("TextureTechnique");
  ASSERT_NE(technique, nullptr);
  EXPECT_TRUE(technique->IsValid());
  EXPECT_EQ(effect->GetTechniqueByIndex(0), technique);
  EXPECT_EQ(effect->GetTechniqueByName("NoSuchTechnique"), nullptr);
  EXPECT_FALSE(effect->GetTechniqueByIndex(1)->IsValid());
  D3D10_TECHNIQUE_DESC techniqueDesc{};
  ASSERT_EQ(technique->GetDesc(&techniqueDesc), S_OK);
  EXPECT_STREQ(techniqueDesc.Name, "TextureTechnique");
  EXPECT_EQ(techniqueDesc.Passes, 1u);

  ID3D10EffectPass* pass = technique->GetPassByIndex(0);
  EXPECT_TRUE(pass->IsValid());
  EXPECT_EQ(technique->GetPassByName("Picture"), pass);
  EXPECT_FALSE(technique->GetPassByIndex(1)->IsValid());
  EXPECT_FALSE(technique->GetPassByName("Other")->IsValid());
  D3D10_PASS_DESC passDesc{};
  ASSERT_EQ(pass->GetDesc(&passDesc), S_OK);
  EXPECT_STREQ(passDesc.Name, "Picture");
  ASSERT_NE(passDesc.pIAInputSignature, nullptr);
  EXPECT_GT(passDesc.IAInputSignatureSize, 0u);
  EXPECT_EQ(passDesc.SampleMask, 0xFFFFFFFFu);

  ID3D10InputLayout* layout = nullptr;
  EXPECT_EQ(device_->CreateInputLayout(programLayout, 2, passDesc.pIAInputSignature, passDesc.IAInputSignatureSize, &layout),
            S_OK);
  if (layout != nullptr) layout->Release();
  // A layout without the texture coordinate does not match the signature.
  EXPECT_EQ(device_->CreateInputLayout(programLayout, 1, passDesc.pIAInputSignature, passDesc.IAInputSignatureSize, &layout),
            E_INVALIDARG);

  for (const char* name : {"worldMatrix", "viewMatrix", "projectionMatrix"}) {
    ID3D10EffectVariable* variable = effect->GetVariableByName(name);
    EXPECT_TRUE(variable->IsValid()) << name;
    EXPECT_TRUE(variable->AsMatrix()->IsValid()) << name;
    EXPECT_FALSE(variable->AsShaderResource()->IsValid()) << name;
    EXPECT_FALSE(variable->AsScalar()->IsValid()) << name;
  }
  ID3D10EffectVariable* texture = effect->GetVariableByName("shaderTexture");
  EXPECT_TRUE(texture->AsShaderResource()->IsValid());
  EXPECT_FALSE(texture->AsMatrix()->IsValid());
  D3D10_EFFECT_VARIABLE_DESC variableDesc{};
  ASSERT_EQ(effect->GetVariableByName("viewMatrix")->GetDesc(&variableDesc), S_OK);
  EXPECT_STREQ(variableDesc.Name, "viewMatrix");
  EXPECT_EQ(variableDesc.BufferOffset, 64u);
  D3D10_EFFECT_TYPE_DESC typeDesc{};
  ASSERT_EQ(effect->GetVariableByName("viewMatrix")->GetType()->GetDesc(&typeDesc), S_OK);
  EXPECT_EQ(typeDesc.Class, D3D10_SVC_MATRIX_COLUMNS);
  EXPECT_EQ(typeDesc.Rows, 4u);
  EXPECT_EQ(typeDesc.Columns, 4u);
  EXPECT_STREQ(typeDesc.TypeName, "float4x4");
  EXPECT_EQ(std::string(effect->GetVariableByIndex(3)->GetType()->GetDesc(&typeDesc) == S_OK ? typeDesc.TypeName : ""),
            "Texture2D");
  effect->Release();
}

TEST_F(EffectRuntime, UnknownNamesGiveInvalidHandlesWhoseCallsFailHarmlessly) {
  ID3D10Effect* effect = load(textureEffectPath());
  ASSERT_NE(effect, nullptr);
  ID3D10EffectVariable* unknown = effect->GetVariableByName("noSuchVariable");
  ASSERT_NE(unknown, nullptr);
  EXPECT_FALSE(unknown->IsValid());
  float matrix[16] = {};
  EXPECT_EQ(unknown->AsMatrix()->SetMatrix(matrix), E_FAIL);
  EXPECT_EQ(unknown->AsShaderResource()->SetResource(nullptr), E_FAIL);
  EXPECT_EQ(unknown->AsScalar()->SetFloat(1.0f), E_FAIL);
  EXPECT_EQ(unknown->AsVector()->SetFloatVector(matrix), E_FAIL);
  EXPECT_FALSE(unknown->GetElement(0)->IsValid());
  EXPECT_FALSE(unknown->GetMemberByName("x")->GetAnnotationByIndex(0)->IsValid());
  EXPECT_FALSE(unknown->GetParentConstantBuffer()->IsValid());
  EXPECT_FALSE(unknown->GetType()->IsValid());
  D3D10_EFFECT_VARIABLE_DESC desc;
  EXPECT_EQ(unknown->GetDesc(&desc), E_FAIL);
  EXPECT_EQ(desc.Name, nullptr);
  EXPECT_FALSE(effect->GetVariableByName(nullptr)->IsValid());
  EXPECT_FALSE(effect->GetVariableByIndex(99)->IsValid());
  EXPECT_FALSE(effect->GetConstantBufferByName("none")->IsValid());
  D3D10_PASS_DESC passDesc;
  ID3D10EffectPass* invalidPass = effect->GetTechniqueByIndex(7)->GetPassByIndex(0);
  EXPECT_EQ(invalidPass->GetDesc(&passDesc), E_FAIL);
  EXPECT_EQ(passDesc.pIAInputSignature, nullptr);
  EXPECT_EQ(invalidPass->Apply(0), E_FAIL);
  effect->Release();
}

TEST_F(EffectRuntime, MatricesAreTakenRowMajorAndStoredTransposedForColumnMajorVariables) {
  ID3D10Effect* effect = fromText(R"(
float4x4 columns;
row_major float4x4 rows;
float3x2 small;
float4 Vertex(float3 p : POSITION) : SV_Position { return mul(float4(p, 1), columns) + mul(float4(p, 1), rows) + small[0].x; }
technique10 T { pass P { SetVertexShader(CompileShader(vs_4_0, Vertex())); } }
)");
  ASSERT_NE(effect, nullptr);
  float m[16];
  for (int i = 0; i < 16; ++i) m[i] = static_cast<float>(i + 1);
  ID3D10EffectMatrixVariable* columns = effect->GetVariableByName("columns")->AsMatrix();
  ID3D10EffectMatrixVariable* rows = effect->GetVariableByName("rows")->AsMatrix();
  ASSERT_EQ(columns->SetMatrix(m), S_OK);
  ASSERT_EQ(rows->SetMatrix(m), S_OK);
  float raw[16];
  ASSERT_EQ(columns->GetRawValue(raw, 0, sizeof raw), S_OK);
  EXPECT_EQ(raw[1], m[4]);  // the first register holds the first column: m11, m21, m31, m41
  EXPECT_EQ(raw[4], m[1]);
  ASSERT_EQ(rows->GetRawValue(raw, 0, sizeof raw), S_OK);
  EXPECT_EQ(std::memcmp(raw, m, sizeof raw), 0);
  float back[16];
  ASSERT_EQ(columns->GetMatrix(back), S_OK);
  EXPECT_EQ(std::memcmp(back, m, sizeof back), 0);
  ASSERT_EQ(columns->GetMatrixTranspose(back), S_OK);
  EXPECT_EQ(back[1], m[4]);
  ASSERT_EQ(columns->SetMatrixTranspose(m), S_OK);
  ASSERT_EQ(columns->GetMatrix(back), S_OK);
  EXPECT_EQ(back[1], m[4]);
  // A 3x2 variable takes the top-left 3x2 of the 4x4 it is given.
  ID3D10EffectMatrixVariable* small = effect->GetVariableByName("small")->AsMatrix();
  ASSERT_EQ(small->SetMatrix(m), S_OK);
  ASSERT_EQ(small->GetMatrix(back), S_OK);
  EXPECT_EQ(back[0], 1.0f);
  EXPECT_EQ(back[9], 10.0f);
  EXPECT_EQ(back[2], 0.0f);
  EXPECT_EQ(columns->SetMatrix(nullptr), E_INVALIDARG);
  effect->Release();
}

TEST_F(EffectRuntime, NumericSettersConvertAndRespectBounds) {
  ID3D10Effect* effect = load(dataPath("lighting.fx"));
  ASSERT_NE(effect, nullptr);
  float shininess = 0;
  ASSERT_EQ(effect->GetVariableByName("Shininess")->AsScalar()->GetFloat(&shininess), S_OK);
  EXPECT_EQ(shininess, 16.0f);
  float ambient[4] = {};
  ASSERT_EQ(effect->GetVariableByName("AmbientColor")->AsVector()->GetFloatVector(ambient), S_OK);
  EXPECT_FLOAT_EQ(ambient[2], 0.3f);

  ID3D10EffectScalarVariable* choice = effect->GetVariableByName("BlendChoice")->AsScalar();
  ASSERT_EQ(choice->SetFloat(2.7f), S_OK);
  int asInt = 0;
  ASSERT_EQ(choice->GetInt(&asInt), S_OK);
  EXPECT_EQ(asInt, 2);
  ID3D10EffectScalarVariable* useTexture = effect->GetVariableByName("UseTexture")->AsScalar();
  ASSERT_EQ(useTexture->SetInt(5), S_OK);
  BOOL flag = FALSE;
  ASSERT_EQ(useTexture->GetBool(&flag), S_OK);
  EXPECT_EQ(flag, TRUE);

  // Arrays: each vector of the caller's data takes four floats.
  ID3D10EffectVectorVariable* colors = effect->GetVariableByName("LightColor")->AsVector();
  float two[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  ASSERT_EQ(colors->SetFloatVectorArray(two, 0, 2), S_OK);
  float second[4];
  ASSERT_EQ(effect->GetVariableByName("LightColor")->GetElement(1)->AsVector()->GetFloatVector(second), S_OK);
  EXPECT_EQ(second[3], 8.0f);
  EXPECT_EQ(colors->SetFloatVectorArray(two, 1, 2), E_INVALIDARG);
  EXPECT_EQ(colors->SetFloatVectorArray(two, 3, 0), E_INVALIDARG);
  ID3D10EffectVectorVariable* directions = effect->GetVariableByName("LightDirection")->AsVector();
  float direction[8] = {9, 9, 9, 9, 1, 2, 3, 99};
  ASSERT_EQ(directions->SetFloatVectorArray(direction, 0, 2), S_OK);
  // A float3 array: element 1 at byte 16, and the float after it untouched by the fourth value.
  float raw[8];
  ASSERT_EQ(directions->GetRawValue(raw, 0, 28), S_OK);
  EXPECT_EQ(raw[4], 1.0f);
  EXPECT_EQ(raw[6], 3.0f);
  EXPECT_EQ(directions->GetRawValue(raw, 0, 29), E_INVALIDARG);
  float intensity = -1;
  ASSERT_EQ(effect->GetVariableByName("LightIntensity")->AsScalar()->GetFloat(&intensity), S_OK);
  EXPECT_EQ(intensity, 0.0f);
  effect->Release();
}

TEST_F(EffectRuntime, DescriptionsAnnotationsSemanticsAndBuffersAreReported) {
  ID3D10Effect* effect = load(dataPath("lighting.fx"));
  ASSERT_NE(effect, nullptr);
  ID3D10EffectVariable* world = effect->GetVariableBySemantic("world");
  ASSERT_TRUE(world->IsValid());
  D3D10_EFFECT_VARIABLE_DESC desc{};
  ASSERT_EQ(world->GetDesc(&desc), S_OK);
  EXPECT_STREQ(desc.Name, "World");
  EXPECT_STREQ(desc.Semantic, "WORLD");
  EXPECT_EQ(desc.Annotations, 1u);
  LPCSTR uiName = nullptr;
  ASSERT_EQ(world->GetAnnotationByName("UIName")->AsString()->GetString(&uiName), S_OK);
  EXPECT_STREQ(uiName, "World");

  ID3D10EffectConstantBuffer* perLight = effect->GetConstantBufferByName("PerLight");
  ASSERT_TRUE(perLight->IsValid());
  EXPECT_EQ(effect->GetVariableByName("LightIntensity")->GetParentConstantBuffer(), perLight);
  ASSERT_EQ(perLight->GetMemberByIndex(1)->GetDesc(&desc), S_OK);
  EXPECT_STREQ(desc.Name, "LightIntensity");
  EXPECT_EQ(desc.BufferOffset, 28u);
  ID3D10Buffer* buffer = nullptr;
  ASSERT_EQ(perLight->GetConstantBuffer(&buffer), S_OK);
  ASSERT_NE(buffer, nullptr);
  D3D10_BUFFER_DESC bufferDesc{};
  buffer->GetDesc(&bufferDesc);
  EXPECT_EQ(bufferDesc.ByteWidth, 64u);
  EXPECT_EQ(bufferDesc.BindFlags, static_cast<UINT>(D3D10_BIND_CONSTANT_BUFFER));
  buffer->Release();

  ID3D10EffectTechnique* lit = effect->GetTechniqueByName("Lit");
  LPCSTR description = nullptr;
  ASSERT_EQ(lit->GetAnnotationByName("Description")->AsString()->GetString(&description), S_OK);
  EXPECT_STREQ(description, "lit and textured");
  int passes = 0;
  ASSERT_EQ(lit->GetAnnotationByIndex(1)->AsScalar()->GetInt(&passes), S_OK);
  EXPECT_EQ(passes, 2);
  D3D10_PASS_DESC passDesc{};
  ASSERT_EQ(lit->GetPassByName("Glow")->GetDesc(&passDesc), S_OK);
  EXPECT_EQ(passDesc.Annotations, 1u);
  EXPECT_EQ(passDesc.BlendFactor[0], 1.0f);
  float strength = 0;
  ASSERT_EQ(lit->GetPassByName("Glow")->GetAnnotationByName("Strength")->AsScalar()->GetFloat(&strength), S_OK);
  EXPECT_EQ(strength, 0.5f);
  effect->Release();
}

TEST_F(EffectRuntime, StateVariablesFollowTheVariablesTheyRead) {
  ID3D10Effect* effect = load(dataPath("lighting.fx"));
  ASSERT_NE(effect, nullptr);
  D3D10_BLEND_DESC blend{};
  ASSERT_EQ(effect->GetVariableByName("AlphaBlend")->AsBlend()->GetBackingStore(0, &blend), S_OK);
  EXPECT_EQ(blend.SrcBlend, D3D10_BLEND_SRC_ALPHA);
  EXPECT_EQ(blend.DestBlend, D3D10_BLEND_INV_SRC_ALPHA);
  EXPECT_EQ(blend.BlendEnable[0], TRUE);
  EXPECT_EQ(blend.BlendEnable[1], FALSE);
  D3D10_SAMPLER_DESC sampler{};
  ASSERT_EQ(effect->GetVariableByName("LinearWrap")->AsSampler()->GetBackingStore(0, &sampler), S_OK);
  EXPECT_EQ(sampler.MaxAnisotropy, 8u);
  EXPECT_EQ(sampler.AddressU, D3D10_TEXTURE_ADDRESS_WRAP);
  EXPECT_EQ(sampler.AddressW, D3D10_TEXTURE_ADDRESS_CLAMP);
  D3D10_RASTERIZER_DESC rasterizer{};
  ASSERT_EQ(effect->GetVariableByName("NoCulling")->AsRasterizer()->GetBackingStore(0, &rasterizer), S_OK);
  EXPECT_EQ(rasterizer.CullMode, D3D10_CULL_NONE);
  EXPECT_EQ(rasterizer.DepthBias, -2);
  EXPECT_EQ(rasterizer.DepthClipEnable, TRUE);

  ID3D10EffectBlendVariable* additive = effect->GetVariableByName("Additive")->AsBlend();
  ASSERT_EQ(additive->GetBackingStore(0, &blend), S_OK);
  EXPECT_EQ(blend.BlendEnable[0], TRUE);
  ID3D10BlendState* before = nullptr;
  ASSERT_EQ(additive->GetBlendState(0, &before), S_OK);
  ASSERT_EQ(effect->GetVariableByName("BlendChoice")->AsScalar()->SetInt(0), S_OK);
  clearTarget();
  EXPECT_EQ(effect->GetTechniqueByName("Unlit")->GetPassByIndex(0)->Apply(0), S_OK);
  ASSERT_EQ(additive->GetBackingStore(0, &blend), S_OK);
  EXPECT_EQ(blend.BlendEnable[0], FALSE);
  ID3D10BlendState* after = nullptr;
  ASSERT_EQ(additive->GetBlendState(0, &after), S_OK);
  EXPECT_NE(before, after);
  ID3D10BlendState* bound = nullptr;
  FLOAT factor[4];
  UINT mask = 0;
  device_->OMGetBlendState(&bound, factor, &mask);
  EXPECT_EQ(bound, after);
  for (ID3D10BlendState* state : {before, after, bound}) {
    if (state != nullptr) state->Release();
  }
  EXPECT_EQ(additive->GetBackingStore(1, &blend), E_INVALIDARG);
  effect->Release();
}

TEST_F(EffectRuntime, ShaderVariablesDescribeTheirShaders) {
  ID3D10Effect* effect = load(dataPath("lighting.fx"));
  ASSERT_NE(effect, nullptr);
  ID3D10EffectShaderVariable* shader = effect->GetVariableByName("LitVertexShader")->AsShader();
  ASSERT_TRUE(shader->IsValid());
  D3D10_EFFECT_SHADER_DESC desc{};
  ASSERT_EQ(shader->GetShaderDesc(0, &desc), S_OK);
  EXPECT_EQ(desc.NumInputSignatureEntries, 3u);
  EXPECT_NE(desc.pBytecode, nullptr);
  D3D10_SIGNATURE_PARAMETER_DESC parameter{};
  ASSERT_EQ(shader->GetInputSignatureElementDesc(0, 1, &parameter), S_OK);
  EXPECT_STREQ(parameter.SemanticName, "NORMAL");
  EXPECT_EQ(parameter.Mask, 0x7);
  EXPECT_EQ(shader->GetInputSignatureElementDesc(0, 3, &parameter), E_INVALIDARG);
  ID3D10VertexShader* vertexShader = nullptr;
  ASSERT_EQ(shader->GetVertexShader(0, &vertexShader), S_OK);
  ASSERT_NE(vertexShader, nullptr);
  vertexShader->Release();
  ID3D10PixelShader* pixelShader = nullptr;
  EXPECT_EQ(shader->GetPixelShader(0, &pixelShader), E_FAIL);
  D3D10_PASS_SHADER_DESC passShader{};
  ASSERT_EQ(effect->GetTechniqueByName("Lit")->GetPassByIndex(0)->GetPixelShaderDesc(&passShader), S_OK);
  ASSERT_TRUE(passShader.pShaderVariable->IsValid());
  ASSERT_EQ(passShader.pShaderVariable->GetPixelShader(passShader.ShaderIndex, &pixelShader), S_OK);
  pixelShader->Release();
  effect->Release();
}

TEST_F(EffectRuntime, EffectsOfEveryResourceKindAndStreamOutputAreMade) {
  ID3D10Effect* resources = load(dataPath("resources.fx"));
  ASSERT_NE(resources, nullptr);
  D3D10_EFFECT_VARIABLE_DESC desc{};
  ASSERT_EQ(resources->GetVariableByName("Albedo")->GetDesc(&desc), S_OK);
  EXPECT_EQ(desc.Flags & D3D10_EFFECT_VARIABLE_EXPLICIT_BIND_POINT, static_cast<UINT>(D3D10_EFFECT_VARIABLE_EXPLICIT_BIND_POINT));
  EXPECT_EQ(desc.ExplicitBindPoint, 3u);
  D3D10_STATE_BLOCK_MASK mask{};
  ASSERT_EQ(resources->GetTechniqueByName("Full")->ComputeStateBlockMask(&mask), S_OK);
  EXPECT_EQ(mask.PS, 1);
  EXPECT_EQ(mask.PSShaderResources[0] & (1 << 3), 1 << 3);
  EXPECT_EQ(mask.PSSamplers[0] & (1 << 2), 1 << 2);
  EXPECT_EQ(mask.GS, 0);
  resources->Release();

  ID3D10Effect* assorted = load(dataPath("assorted.fx"));
  ASSERT_NE(assorted, nullptr);
  D3D10_BLEND_DESC blend{};
  ID3D10EffectBlendVariable* blends = assorted->GetVariableByName("Blends")->AsBlend();
  ASSERT_EQ(blends->GetBackingStore(0, &blend), S_OK);
  EXPECT_EQ(blend.BlendEnable[0], FALSE);
  ASSERT_EQ(blends->GetBackingStore(1, &blend), S_OK);
  EXPECT_EQ(blend.BlendEnable[0], TRUE);
  EXPECT_EQ(blend.SrcBlend, D3D10_BLEND_SRC_ALPHA);
  ID3D10EffectShaderVariable* shaders = assorted->GetVariableByName("Shaders")->AsShader();
  D3D10_EFFECT_SHADER_DESC shaderDesc{};
  ASSERT_EQ(shaders->GetShaderDesc(1, &shaderDesc), S_OK);
  EXPECT_EQ(shaderDesc.NumInputSignatureEntries, 1u);
  EXPECT_EQ(shaders->GetShaderDesc(2, &shaderDesc), E_INVALIDARG);
  clearTarget();
  EXPECT_EQ(assorted->GetTechniqueByName("B")->GetPassByIndex(0)->Apply(0), S_OK);
  ID3D10BlendState* bound = nullptr;
  ID3D10BlendState* second = nullptr;
  FLOAT factor[4];
  UINT sampleMask = 0;
  device_->OMGetBlendState(&bound, factor, &sampleMask);
  ASSERT_EQ(blends->GetBlendState(1, &second), S_OK);
  EXPECT_EQ(bound, second);
  bound->Release();
  second->Release();
  assorted->Release();

  ID3D10Effect* particles = load(dataPath("particles.fx"));
  ASSERT_NE(particles, nullptr);
  clearTarget();
  EXPECT_EQ(particles->GetTechniqueByName("Update")->GetPassByIndex(0)->Apply(0), S_OK);
  EXPECT_EQ(particles->GetTechniqueByName("Render")->GetPassByIndex(0)->Apply(0), S_OK);
  particles->Release();
}

// The Update pass's vertex shader streams each particle out through ConstructGSWithSO's
// declaration ("POSITION.xyz; TEXCOORD0.x"): with no velocities bound, a particle keeps its
// place and loses one time step of life.
TEST_F(EffectRuntime, TheParticlesUpdatePassStreamsItsParticlesOut) {
  ID3D10Effect* particles = load(dataPath("particles.fx"));
  ASSERT_NE(particles, nullptr);
  ID3D10EffectPass* update = particles->GetTechniqueByName("Update")->GetPassByIndex(0);
  D3D10_PASS_DESC desc{};
  ASSERT_EQ(update->GetDesc(&desc), S_OK);
  const D3D10_INPUT_ELEMENT_DESC elements[] = {
      {"POSITION", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0},
      {"TEXCOORD", 0, DXGI_FORMAT_R32_FLOAT, 0, 12, D3D10_INPUT_PER_VERTEX_DATA, 0}};
  ID3D10InputLayout* layout = nullptr;
  ASSERT_EQ(device_->CreateInputLayout(elements, 2, desc.pIAInputSignature, desc.IAInputSignatureSize, &layout), S_OK);
  const float particlesIn[] = {1, 2, 3, 0.5f, -4, 5, -6, 1.0f};
  const D3D10_BUFFER_DESC inDesc{sizeof particlesIn, D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0, 0};
  const D3D10_SUBRESOURCE_DATA inData{particlesIn, 0, 0};
  ID3D10Buffer* input = nullptr;
  ASSERT_EQ(device_->CreateBuffer(&inDesc, &inData, &input), S_OK);
  const D3D10_BUFFER_DESC outDesc{sizeof particlesIn, D3D10_USAGE_DEFAULT,
                                  D3D10_BIND_STREAM_OUTPUT | D3D10_BIND_VERTEX_BUFFER, 0, 0};
  ID3D10Buffer* output = nullptr;
  ASSERT_EQ(device_->CreateBuffer(&outDesc, nullptr, &output), S_OK);
  const D3D10_BUFFER_DESC stagingDesc{sizeof particlesIn, D3D10_USAGE_STAGING, 0, D3D10_CPU_ACCESS_READ, 0};
  ID3D10Buffer* staging = nullptr;
  ASSERT_EQ(device_->CreateBuffer(&stagingDesc, nullptr, &staging), S_OK);

  const UINT stride = 4 * sizeof(float), offset = 0;
  device_->IASetInputLayout(layout);
  device_->IASetVertexBuffers(0, 1, &input, &stride, &offset);
  device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_POINTLIST);
  device_->SOSetTargets(1, &output, &offset);
  ASSERT_EQ(update->Apply(0), S_OK);
  device_->Draw(2, 0);
  device_->SOSetTargets(0, nullptr, nullptr);
  device_->CopyResource(staging, output);
  void* mapped = nullptr;
  ASSERT_EQ(staging->Map(D3D10_MAP_READ, 0, &mapped), S_OK);
  float particlesOut[8] = {};
  std::memcpy(particlesOut, mapped, sizeof particlesOut);
  staging->Unmap();
  const float expected[] = {1, 2, 3, 0.5f - 0.016f, -4, 5, -6, 1.0f - 0.016f};
  for (std::size_t index = 0; index < 8; ++index) EXPECT_FLOAT_EQ(particlesOut[index], expected[index]) << index;

  for (IUnknown* object : std::initializer_list<IUnknown*>{staging, output, input, layout, particles}) {
    object->Release();
  }
}

TEST_F(EffectRuntime, ShaderResourcesAreHeldUntilReplacedOrTheEffectGoes) {
  ID3D10Effect* effect = load(textureEffectPath());
  ASSERT_NE(effect, nullptr);
  ID3D10ShaderResourceView* view = texture(2, 2, std::vector<std::uint8_t>(16, 255));
  ASSERT_NE(view, nullptr);
  ID3D10EffectShaderResourceVariable* variable = effect->GetVariableByName("shaderTexture")->AsShaderResource();
  ASSERT_EQ(variable->SetResource(view), S_OK);
  view->Release();
  EXPECT_EQ(platform::testing::liveObjects("ID3D10ShaderResourceView"), 1);
  ID3D10ShaderResourceView* got = nullptr;
  ASSERT_EQ(variable->GetResource(&got), S_OK);
  EXPECT_EQ(got, view);
  got->Release();
  effect->Release();
  EXPECT_EQ(platform::testing::liveObjects("ID3D10ShaderResourceView"), 0);
}

class EffectCreation : public EffectDeviceTest {
 protected:
  HRESULT create(const std::string& path, ID3D10Effect** effect, ID3D10Blob** errors, HRESULT* status = nullptr) {
    return D3DX10CreateEffectFromFileA(path.c_str(), nullptr, nullptr, "fx_4_0", D3D10_SHADER_ENABLE_STRICTNESS, 0,
                                       device_, nullptr, nullptr, effect, errors, status);
  }
  std::string temporaryFile(const std::string& name, const std::string& contents) {
    const std::string path = "/tmp/tavrin-effects-" + std::to_string(getpid()) + "-" + name;
    std::ofstream(path, std::ios::binary) << contents;
    files_.push_back(path);
    return path;
  }
  void TearDown() override {
    for (const std::string& file : files_) std::remove(file.c_str());
    EffectDeviceTest::TearDown();
  }
  std::vector<std::string> files_;
};

TEST_F(EffectCreation, AFileThatCannotBeReadFailsWithoutABlob) {
  const std::string directory = "/tmp/tavrin-effects-dir-" + std::to_string(getpid());
  ASSERT_EQ(mkdir(directory.c_str(), 0700), 0);
  struct Case {
    std::string path;
    HRESULT result;
  };
  for (const Case& c : {Case{"/tmp/no-such-effect-file.fx", HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)},
                        Case{directory, HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED)},
                        Case{"", HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)}}) {
    ID3D10Effect* effect = reinterpret_cast<ID3D10Effect*>(0x1);
    ID3D10Blob* errors = reinterpret_cast<ID3D10Blob*>(0x1);
    HRESULT status = S_OK;
    EXPECT_EQ(create(c.path, &effect, &errors, &status), c.result) << c.path;
    EXPECT_EQ(status, c.result);
    EXPECT_EQ(effect, nullptr);
    EXPECT_EQ(errors, nullptr);
  }
  rmdir(directory.c_str());
}

TEST_F(EffectCreation, AWideNameThatIsNoPathIsRefusedAsTheImageLoadersRefuseIt) {
  const WCHAR lonelySurrogate[] = {L'a', static_cast<WCHAR>(0xDC00), L'.', L'f', L'x', L'\0'};
  ID3D10Effect* effect = reinterpret_cast<ID3D10Effect*>(0x1);
  ID3D10Blob* errors = reinterpret_cast<ID3D10Blob*>(0x1);
  HRESULT status = S_OK;
  EXPECT_EQ(D3DX10CreateEffectFromFileW(lonelySurrogate, nullptr, nullptr, "fx_4_0", 0, 0, device_, nullptr, nullptr,
                                        &effect, &errors, &status),
            E_INVALIDARG);
  EXPECT_EQ(status, E_INVALIDARG);
  EXPECT_EQ(effect, nullptr);
  EXPECT_EQ(errors, nullptr);
  D3DX10_IMAGE_INFO info{};
  EXPECT_EQ(D3DX10GetImageInfoFromFileW(lonelySurrogate, nullptr, &info, nullptr), E_INVALIDARG);
}

TEST_F(EffectCreation, ACompileErrorGivesANulTerminatedBlobOfMessages) {
  const std::string path = temporaryFile("broken.fx", "float4x4 m;\ntechnique10 T {\n  pass P { SetPixelShader(NULL) }\n}\n");
  ID3D10Effect* effect = nullptr;
  ID3D10Blob* errors = nullptr;
  EXPECT_EQ(create(path, &effect, &errors), E_FAIL);
  EXPECT_EQ(effect, nullptr);
  ASSERT_NE(errors, nullptr);
  const char* text = static_cast<const char*>(errors->GetBufferPointer());
  const SIZE_T size = errors->GetBufferSize();
  ASSERT_GT(size, 0u);
  EXPECT_EQ(text[size - 1], '\0');
  EXPECT_EQ(std::string(text, size - 1), path + "(3,33): error X3000: syntax error: expected ';', found '}'\n");
  errors->Release();
}

TEST_F(EffectCreation, ArgumentsAreCheckedAndNothingIsLeftAliveOnFailure) {
  ID3D10Effect* effect = nullptr;
  ID3D10Blob* errors = nullptr;
  const std::string path = textureEffectPath();
  EXPECT_EQ(D3DX10CreateEffectFromFileA(path.c_str(), nullptr, nullptr, "fx_4_0", 0, 0, nullptr, nullptr, nullptr, &effect,
                                        &errors, nullptr),
            E_INVALIDARG);
  EXPECT_EQ(D3DX10CreateEffectFromFileA(path.c_str(), nullptr, nullptr, nullptr, 0, 0, device_, nullptr, nullptr, &effect,
                                        &errors, nullptr),
            E_INVALIDARG);
  EXPECT_EQ(D3DX10CreateEffectFromFileA(path.c_str(), nullptr, nullptr, "fx_4_0", 0, 0, device_, nullptr, nullptr, nullptr,
                                        &errors, nullptr),
            E_INVALIDARG);
  EXPECT_EQ(D3DX10CreateEffectFromFileA(path.c_str(), nullptr, nullptr, "fx_4_0", 0, D3D10_EFFECT_COMPILE_CHILD_EFFECT,
                                        device_, nullptr, nullptr, &effect, &errors, nullptr),
            E_INVALIDARG);
  for (const char* operation : {"ID3D10Device::CreateBuffer", "ID3D10Device::CreatePixelShader",
                                "ID3D10Device::CreateSamplerState"}) {
    platform::testing::failCall(operation, 1, E_OUTOFMEMORY);
    EXPECT_EQ(create(path, &effect, &errors), E_OUTOFMEMORY) << operation;
    EXPECT_EQ(effect, nullptr);
    EXPECT_EQ(errors, nullptr);
    platform::testing::resetFaults();
  }
}

TEST_F(EffectCreation, MacrosAndIncludeHandlersWorkForEffectsInMemory) {
  MemoryInclude include;
  include.files["colour.fxh"] = "float4 Colour() { return float4(COLOUR); }\n";
  const std::string source = "#include \"colour.fxh\"\nfloat4 Pixel() : SV_Target { return Colour(); }\n"
                             "technique10 T { pass P { SetPixelShader(CompileShader(ps_4_0, Pixel())); } }\n";
  const D3D10_SHADER_MACRO defines[] = {{"COLOUR", "1, 0, 0, 1"}, {nullptr, nullptr}};
  ID3D10Effect* effect = nullptr;
  ID3D10Blob* errors = nullptr;
  HRESULT status = E_FAIL;
  EXPECT_EQ(D3DX10CreateEffectFromMemory(source.data(), source.size(), "memory.fx", defines, &include, "fx_4_0", 0, 0,
                                         device_, nullptr, nullptr, &effect, &errors, &status),
            S_OK);
  EXPECT_EQ(status, S_OK);
  EXPECT_EQ(errors, nullptr);
  EXPECT_EQ(include.open, 0);
  ASSERT_NE(effect, nullptr);
  effect->Release();
  // Without a handler, an effect from memory has nowhere to look for includes.
  EXPECT_EQ(D3DX10CreateEffectFromMemory(source.data(), source.size(), "memory.fx", defines, nullptr, "fx_4_0", 0, 0,
                                         device_, nullptr, nullptr, &effect, &errors, nullptr),
            E_FAIL);
  ASSERT_NE(errors, nullptr);
  EXPECT_NE(std::string(static_cast<const char*>(errors->GetBufferPointer())).find(
                "memory.fx(1,2): error X1507: failed to open source file: 'colour.fxh'"),
            std::string::npos);
  errors->Release();
}

}  // namespace
}  // namespace effects::test
