// D3DReflect on what D3DCompile gives: the shader's version, its constant buffers with their
// variables, the resources it binds and its signatures; a signature blob reflects its
// signature; lookups that find nothing hand out objects whose descriptions fail; and
// D3D10ReflectShader's Direct3D 10 form of the same answers.
#include <d3d10.h>
#include <d3dcompiler.h>
#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"

namespace d3dcompiler::test {
namespace {

const char* const vertexSource =
    "cbuffer Camera : register(b1) { float4x4 projection; float3 tint; float fade; int2 steps[2]; };\n"
    "struct VsIn { float2 pos : POSITION; float4 col : COLOR0; uint id : TEXCOORD3; };\n"
    "struct VsOut { float4 pos : SV_POSITION; float4 col : COLOR0; };\n"
    "VsOut main(VsIn input) {\n"
    "  VsOut output;\n"
    "  output.pos = mul(projection, float4(input.pos, 0.0f, 1.0f));\n"
    "  output.col = input.col * float4(tint, fade) + steps[input.id % 2].x;\n"
    "  return output;\n"
    "}\n";

const char* const pixelSource =
    "SamplerState linearSampler;\n"
    "SamplerComparisonState shadowSampler : register(s2);\n"
    "Texture2D picture;\n"
    "Texture2D<float> shadow : register(t3);\n"
    "Texture2DArray<uint4> layers;\n"
    "float4 main(float4 pos : SV_POSITION, float2 uv : TEXCOORD0) : SV_Target {\n"
    "  float lit = shadow.SampleCmpLevelZero(shadowSampler, uv, 0.5f);\n"
    "  return picture.Sample(linearSampler, uv) * lit + layers.Load(int4(0, 0, 0, 0)).x;\n"
    "}\n";

class ShaderReflectionTest : public ::testing::Test {
 protected:
  void reflect(const char* source, const char* profile) {
    ID3DBlob* errors = nullptr;
    ASSERT_EQ(D3DCompile(source, std::char_traits<char>::length(source), "reflected.hlsl", nullptr, nullptr, "main",
                         profile, 0, 0, &code_, &errors),
              S_OK)
        << (errors != nullptr ? static_cast<const char*>(errors->GetBufferPointer()) : "");
    ASSERT_EQ(D3DReflect(code_->GetBufferPointer(), code_->GetBufferSize(), IID_ID3D11ShaderReflection,
                         reinterpret_cast<void**>(&reflection_)),
              S_OK);
  }

  void TearDown() override {
    if (reflection_ != nullptr) {
      EXPECT_EQ(reflection_->Release(), 0u);
    }
    if (code_ != nullptr) code_->Release();
  }

  ID3DBlob* code_ = nullptr;
  ID3D11ShaderReflection* reflection_ = nullptr;
};

TEST_F(ShaderReflectionTest, ConstantBufferVariablesHaveTheirPackedPlacesAndTypes) {
  reflect(vertexSource, "vs_4_1");
  D3D11_SHADER_DESC desc{};
  ASSERT_EQ(reflection_->GetDesc(&desc), S_OK);
  EXPECT_EQ(D3D11_SHVER_GET_TYPE(desc.Version), static_cast<UINT>(D3D11_SHVER_VERTEX_SHADER));
  EXPECT_EQ(D3D11_SHVER_GET_MAJOR(desc.Version), 4u);
  EXPECT_EQ(D3D11_SHVER_GET_MINOR(desc.Version), 1u);
  EXPECT_EQ(desc.ConstantBuffers, 1u);
  EXPECT_EQ(desc.BoundResources, 1u);

  ID3D11ShaderReflectionConstantBuffer* camera = reflection_->GetConstantBufferByName("Camera");
  D3D11_SHADER_BUFFER_DESC bufferDesc{};
  ASSERT_EQ(camera->GetDesc(&bufferDesc), S_OK);
  EXPECT_STREQ(bufferDesc.Name, "Camera");
  EXPECT_EQ(bufferDesc.Type, D3D_CT_CBUFFER);
  EXPECT_EQ(bufferDesc.Variables, 4u);
  EXPECT_EQ(bufferDesc.Size, 112u);  // 64 + 16 (tint, fade) + two int2 a register apart (16 + 8, padded)

  const struct {
    const char* name;
    UINT offset, size;
    D3D_SHADER_VARIABLE_CLASS variableClass;
    D3D_SHADER_VARIABLE_TYPE type;
    UINT rows, columns, elements;
  } variables[] = {{"projection", 0, 64, D3D_SVC_MATRIX_COLUMNS, D3D_SVT_FLOAT, 4, 4, 0},
                   {"tint", 64, 12, D3D_SVC_VECTOR, D3D_SVT_FLOAT, 1, 3, 0},
                   {"fade", 76, 4, D3D_SVC_SCALAR, D3D_SVT_FLOAT, 1, 1, 0},
                   {"steps", 80, 24, D3D_SVC_VECTOR, D3D_SVT_INT, 1, 2, 2}};
  for (UINT i = 0; i < 4; ++i) {
    const auto& expected = variables[i];
    ID3D11ShaderReflectionVariable* variable = camera->GetVariableByIndex(i);
    EXPECT_EQ(variable, reflection_->GetVariableByName(expected.name));
    EXPECT_EQ(variable->GetBuffer(), camera);
    D3D11_SHADER_VARIABLE_DESC variableDesc{};
    ASSERT_EQ(variable->GetDesc(&variableDesc), S_OK) << expected.name;
    EXPECT_STREQ(variableDesc.Name, expected.name);
    EXPECT_EQ(variableDesc.StartOffset, expected.offset) << expected.name;
    EXPECT_EQ(variableDesc.Size, expected.size) << expected.name;
    D3D11_SHADER_TYPE_DESC typeDesc{};
    ASSERT_EQ(variable->GetType()->GetDesc(&typeDesc), S_OK);
    EXPECT_EQ(typeDesc.Class, expected.variableClass) << expected.name;
    EXPECT_EQ(typeDesc.Type, expected.type) << expected.name;
    EXPECT_EQ(typeDesc.Rows, expected.rows) << expected.name;
    EXPECT_EQ(typeDesc.Columns, expected.columns) << expected.name;
    EXPECT_EQ(typeDesc.Elements, expected.elements) << expected.name;
  }

  D3D11_SHADER_INPUT_BIND_DESC binding{};
  ASSERT_EQ(reflection_->GetResourceBindingDescByName("Camera", &binding), S_OK);
  EXPECT_EQ(binding.Type, D3D_SIT_CBUFFER);
  EXPECT_EQ(binding.BindPoint, 1u);
  EXPECT_EQ(binding.BindCount, 1u);
}

struct PackingCase {
  const char* name;
  UINT flags;
  D3D_SHADER_VARIABLE_CLASS expected;
};

class MatrixPacking : public ::testing::TestWithParam<PackingCase> {};

TEST_P(MatrixPacking, RowMajorPackingReflectsMatricesByRows) {
  const std::string source = "cbuffer Camera { float4x4 projection; };\n"
                             "float4 main(float4 p : POSITION) : SV_Position { return mul(p, projection); }\n";
  const PackingCase& c = GetParam();
  ID3DBlob* code = nullptr;
  ASSERT_EQ(D3DCompile(source.data(), source.size(), nullptr, nullptr, nullptr, "main", "vs_4_0", c.flags, 0, &code,
                       nullptr),
            S_OK);
  ID3D11ShaderReflection* reflection = nullptr;
  ASSERT_EQ(D3DReflect(code->GetBufferPointer(), code->GetBufferSize(), IID_ID3D11ShaderReflection,
                       reinterpret_cast<void**>(&reflection)),
            S_OK);
  D3D11_SHADER_TYPE_DESC desc{};
  ASSERT_EQ(reflection->GetVariableByName("projection")->GetType()->GetDesc(&desc), S_OK);
  EXPECT_EQ(desc.Class, c.expected) << c.flags;
  reflection->Release();
  code->Release();
}

INSTANTIATE_TEST_SUITE_P(Flags, MatrixPacking,
                         ::testing::Values(PackingCase{"ColumnMajor", 0, D3D_SVC_MATRIX_COLUMNS},
                                           PackingCase{"RowMajor", D3DCOMPILE_PACK_MATRIX_ROW_MAJOR, D3D_SVC_MATRIX_ROWS}),
                         tavrin::test::caseName<PackingCase>);

TEST_F(ShaderReflectionTest, SignaturesListEachParameter) {
  reflect(vertexSource, "vs_4_0");
  const struct {
    const char* semantic;
    UINT index;
    D3D_NAME systemValue;
    D3D_REGISTER_COMPONENT_TYPE type;
    BYTE mask;
  } inputs[] = {{"POSITION", 0, D3D_NAME_UNDEFINED, D3D_REGISTER_COMPONENT_FLOAT32, 0x3},
                {"COLOR", 0, D3D_NAME_UNDEFINED, D3D_REGISTER_COMPONENT_FLOAT32, 0xF},
                {"TEXCOORD", 3, D3D_NAME_UNDEFINED, D3D_REGISTER_COMPONENT_UINT32, 0x1}};
  D3D11_SHADER_DESC desc{};
  ASSERT_EQ(reflection_->GetDesc(&desc), S_OK);
  ASSERT_EQ(desc.InputParameters, 3u);
  for (UINT i = 0; i < 3; ++i) {
    D3D11_SIGNATURE_PARAMETER_DESC parameter{};
    ASSERT_EQ(reflection_->GetInputParameterDesc(i, &parameter), S_OK);
    EXPECT_STREQ(parameter.SemanticName, inputs[i].semantic);
    EXPECT_EQ(parameter.SemanticIndex, inputs[i].index) << inputs[i].semantic;
    EXPECT_EQ(parameter.SystemValueType, inputs[i].systemValue) << inputs[i].semantic;
    EXPECT_EQ(parameter.ComponentType, inputs[i].type) << inputs[i].semantic;
    EXPECT_EQ(parameter.Mask, inputs[i].mask) << inputs[i].semantic;
  }
  D3D11_SIGNATURE_PARAMETER_DESC parameter{};
  EXPECT_EQ(reflection_->GetInputParameterDesc(3, &parameter), E_INVALIDARG);
  ASSERT_EQ(desc.OutputParameters, 2u);
  bool position = false;
  for (UINT i = 0; i < 2; ++i) {
    ASSERT_EQ(reflection_->GetOutputParameterDesc(i, &parameter), S_OK);
    position = position || parameter.SystemValueType == D3D_NAME_POSITION;
  }
  EXPECT_TRUE(position) << "SV_POSITION is the position system value";

  // The input signature blob reflects the same inputs, and nothing else.
  ID3DBlob* signature = nullptr;
  ASSERT_EQ(D3DGetInputSignatureBlob(code_->GetBufferPointer(), code_->GetBufferSize(), &signature), S_OK);
  ID3D11ShaderReflection* signatureReflection = nullptr;
  ASSERT_EQ(D3DReflect(signature->GetBufferPointer(), signature->GetBufferSize(), IID_ID3D11ShaderReflection,
                       reinterpret_cast<void**>(&signatureReflection)),
            S_OK);
  ASSERT_EQ(signatureReflection->GetDesc(&desc), S_OK);
  EXPECT_EQ(desc.InputParameters, 3u);
  EXPECT_EQ(desc.OutputParameters, 0u);
  EXPECT_EQ(desc.ConstantBuffers, 0u);
  signatureReflection->Release();
  signature->Release();
}

TEST_F(ShaderReflectionTest, BoundResourcesListSamplersThenTexturesWithTheirSlots) {
  reflect(pixelSource, "ps_4_0");
  const struct {
    const char* name;
    D3D_SHADER_INPUT_TYPE type;
    UINT bindPoint;
    UINT flags;
    D3D_RESOURCE_RETURN_TYPE returnType;
    D3D_SRV_DIMENSION dimension;
  } expected[] = {
      {"linearSampler", D3D_SIT_SAMPLER, 0, 0, static_cast<D3D_RESOURCE_RETURN_TYPE>(0), D3D_SRV_DIMENSION_UNKNOWN},
      {"shadowSampler", D3D_SIT_SAMPLER, 2, D3D_SIF_COMPARISON_SAMPLER, static_cast<D3D_RESOURCE_RETURN_TYPE>(0),
       D3D_SRV_DIMENSION_UNKNOWN},
      {"picture", D3D_SIT_TEXTURE, 0, D3D_SIF_TEXTURE_COMPONENTS, D3D_RETURN_TYPE_FLOAT, D3D_SRV_DIMENSION_TEXTURE2D},
      {"shadow", D3D_SIT_TEXTURE, 3, 0, D3D_RETURN_TYPE_FLOAT, D3D_SRV_DIMENSION_TEXTURE2D},
      {"layers", D3D_SIT_TEXTURE, 1, D3D_SIF_TEXTURE_COMPONENTS, D3D_RETURN_TYPE_UINT,
       D3D_SRV_DIMENSION_TEXTURE2DARRAY},
  };
  D3D11_SHADER_DESC desc{};
  ASSERT_EQ(reflection_->GetDesc(&desc), S_OK);
  EXPECT_EQ(D3D11_SHVER_GET_TYPE(desc.Version), static_cast<UINT>(D3D11_SHVER_PIXEL_SHADER));
  ASSERT_EQ(desc.BoundResources, 5u);
  for (UINT i = 0; i < 5; ++i) {
    D3D11_SHADER_INPUT_BIND_DESC binding{};
    ASSERT_EQ(reflection_->GetResourceBindingDesc(i, &binding), S_OK);
    EXPECT_STREQ(binding.Name, expected[i].name);
    EXPECT_EQ(binding.Type, expected[i].type) << expected[i].name;
    EXPECT_EQ(binding.BindPoint, expected[i].bindPoint) << expected[i].name;
    EXPECT_EQ(binding.BindCount, 1u) << expected[i].name;
    EXPECT_EQ(binding.uFlags, expected[i].flags) << expected[i].name;
    EXPECT_EQ(binding.ReturnType, expected[i].returnType) << expected[i].name;
    EXPECT_EQ(binding.Dimension, expected[i].dimension) << expected[i].name;
  }
  D3D11_SHADER_INPUT_BIND_DESC binding{};
  EXPECT_EQ(reflection_->GetResourceBindingDesc(5, &binding), E_INVALIDARG);
  EXPECT_EQ(reflection_->GetResourceBindingDescByName("absent", &binding), E_INVALIDARG);
}

TEST_F(ShaderReflectionTest, LookupsThatFindNothingGiveObjectsThatDescribeNothing) {
  reflect(vertexSource, "vs_4_0");
  ID3D11ShaderReflectionConstantBuffer* buffers[] = {reflection_->GetConstantBufferByIndex(1),
                                                     reflection_->GetConstantBufferByName("absent")};
  for (ID3D11ShaderReflectionConstantBuffer* buffer : buffers) {
    ASSERT_NE(buffer, nullptr);
    D3D11_SHADER_BUFFER_DESC desc{};
    EXPECT_EQ(buffer->GetDesc(&desc), E_FAIL);
    D3D11_SHADER_VARIABLE_DESC variableDesc{};
    EXPECT_EQ(buffer->GetVariableByIndex(0)->GetDesc(&variableDesc), E_FAIL);
  }
  ID3D11ShaderReflectionVariable* variable = reflection_->GetVariableByName("absent");
  ASSERT_NE(variable, nullptr);
  D3D11_SHADER_TYPE_DESC typeDesc{};
  EXPECT_EQ(variable->GetType()->GetDesc(&typeDesc), E_FAIL);
}

TEST_F(ShaderReflectionTest, TheDirect3D10FormGivesTheSameAnswers) {
  reflect(vertexSource, "vs_4_0");
  ID3D10ShaderReflection* reflection = nullptr;
  ASSERT_EQ(D3D10ReflectShader(code_->GetBufferPointer(), code_->GetBufferSize(), &reflection), S_OK);
  D3D10_SHADER_DESC desc{};
  ASSERT_EQ(reflection->GetDesc(&desc), S_OK);
  EXPECT_EQ(desc.Version, (1u << 16) | 0x40u) << "a vertex shader of model 4.0";
  EXPECT_EQ(desc.ConstantBuffers, 1u);
  EXPECT_EQ(desc.InputParameters, 3u);
  EXPECT_EQ(desc.OutputParameters, 2u);

  ID3D10ShaderReflectionConstantBuffer* camera = reflection->GetConstantBufferByIndex(0);
  EXPECT_EQ(camera, reflection->GetConstantBufferByName("Camera"));
  D3D10_SHADER_BUFFER_DESC bufferDesc{};
  ASSERT_EQ(camera->GetDesc(&bufferDesc), S_OK);
  EXPECT_STREQ(bufferDesc.Name, "Camera");
  EXPECT_EQ(bufferDesc.Size, 112u);
  D3D10_SHADER_VARIABLE_DESC variableDesc{};
  ASSERT_EQ(camera->GetVariableByName("fade")->GetDesc(&variableDesc), S_OK);
  EXPECT_EQ(variableDesc.StartOffset, 76u);
  D3D10_SHADER_TYPE_DESC typeDesc{};
  ASSERT_EQ(camera->GetVariableByIndex(3)->GetType()->GetDesc(&typeDesc), S_OK);
  EXPECT_EQ(typeDesc.Type, D3D10_SVT_INT);
  EXPECT_EQ(typeDesc.Elements, 2u);
  EXPECT_EQ(camera->GetVariableByIndex(4)->GetDesc(&variableDesc), E_FAIL);
  EXPECT_EQ(reflection->GetConstantBufferByIndex(1)->GetDesc(&bufferDesc), E_FAIL);

  D3D10_SHADER_INPUT_BIND_DESC binding{};
  ASSERT_EQ(reflection->GetResourceBindingDesc(0, &binding), S_OK);
  EXPECT_STREQ(binding.Name, "Camera");
  EXPECT_EQ(binding.BindPoint, 1u);
  D3D10_SIGNATURE_PARAMETER_DESC parameter{};
  ASSERT_EQ(reflection->GetInputParameterDesc(2, &parameter), S_OK);
  EXPECT_STREQ(parameter.SemanticName, "TEXCOORD");
  EXPECT_EQ(parameter.SemanticIndex, 3u);
  EXPECT_EQ(reflection->GetOutputParameterDesc(2, &parameter), E_INVALIDARG);
  EXPECT_EQ(reflection->Release(), 0u);

  void* throughD3DReflect = nullptr;
  ASSERT_EQ(D3DReflect(code_->GetBufferPointer(), code_->GetBufferSize(), IID_ID3D10ShaderReflection,
                       &throughD3DReflect),
            S_OK);
  EXPECT_EQ(static_cast<ID3D10ShaderReflection*>(throughD3DReflect)->GetDesc(&desc), S_OK);
  EXPECT_EQ(desc.ConstantBuffers, 1u);
  static_cast<ID3D10ShaderReflection*>(throughD3DReflect)->Release();
  EXPECT_EQ(D3D10ReflectShader(code_->GetBufferPointer(), 3, &reflection), E_INVALIDARG);
  EXPECT_EQ(reflection, nullptr);
}

TEST(D3DReflectTest, RefusesWhatIsNoWholeShaderAndInterfacesItDoesNotGive) {
  const std::string source = "float4 main() : SV_Target { return 1; }";
  ID3DBlob* code = nullptr;
  ASSERT_EQ(D3DCompile(source.data(), source.size(), nullptr, nullptr, nullptr, "main", "ps_4_0", 0, 0, &code, nullptr),
            S_OK);
  void* reflection = &code;
  EXPECT_EQ(D3DReflect(code->GetBufferPointer(), code->GetBufferSize(), IID_ID3D10Blob, &reflection), E_NOINTERFACE);
  EXPECT_EQ(reflection, nullptr);
  EXPECT_EQ(D3DReflect(source.data(), source.size(), IID_ID3D11ShaderReflection, &reflection), E_INVALIDARG);
  const auto* bytes = static_cast<const char*>(code->GetBufferPointer());
  for (SIZE_T length = 0; length < code->GetBufferSize(); ++length) {
    ASSERT_EQ(D3DReflect(bytes, length, IID_ID3D11ShaderReflection, &reflection), E_INVALIDARG) << length;
  }
  EXPECT_EQ(D3DReflect(code->GetBufferPointer(), code->GetBufferSize(), IID_ID3D11ShaderReflection, nullptr),
            E_INVALIDARG);
  ASSERT_EQ(D3DReflect(code->GetBufferPointer(), code->GetBufferSize(), IID_ID3D11ShaderReflection, &reflection), S_OK);
  auto* reflected = static_cast<ID3D11ShaderReflection*>(reflection);
  IUnknown* unknown = nullptr;
  EXPECT_EQ(reflected->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
  EXPECT_EQ(unknown->Release(), 1u);
  EXPECT_EQ(reflected->Release(), 0u);
  code->Release();
}

}  // namespace
}  // namespace d3dcompiler::test
