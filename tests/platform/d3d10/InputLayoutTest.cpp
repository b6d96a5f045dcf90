// Matching input-layout elements to a vertex shader's input signature, and the format
// arithmetic textures rely on; no display needed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "d3d10/Formats.h"
#include "d3d10/InputLayout.h"
#include "common/ShaderBytecode.h"

#include "CaseName.h"

namespace {

using platform::ShaderComponentType;

std::vector<std::uint8_t> signature(platform::ShaderStage stage = platform::ShaderStage::Vertex) {
  platform::ShaderBytecode shader;
  shader.stage = stage;
  shader.glsl = "#version 330\nvoid main() {}\n";
  shader.inputs = {{"POSITION", 0, ShaderComponentType::Float32, 3, 0, "in_POSITION0"},
                   {"TEXCOORD", 0, ShaderComponentType::Float32, 2, 1, "in_TEXCOORD0"}};
  return platform::serializeShaderBytecode(shader);
}

D3D10_INPUT_ELEMENT_DESC element(const char* name, UINT index, DXGI_FORMAT format, UINT offset = D3D10_APPEND_ALIGNED_ELEMENT,
                                 UINT slot = 0) {
  return {name, index, format, slot, offset, D3D10_INPUT_PER_VERTEX_DATA, 0};
}

const D3D10_INPUT_ELEMENT_DESC position = element("POSITION", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0);
const D3D10_INPUT_ELEMENT_DESC texcoord = element("TEXCOORD", 0, DXGI_FORMAT_R32G32_FLOAT);

HRESULT build(const std::vector<D3D10_INPUT_ELEMENT_DESC>& elements, std::vector<platform::VertexAttribute>& out,
              const std::vector<std::uint8_t>& bytes = signature()) {
  return platform::InputLayout::build(elements.data(), static_cast<UINT>(elements.size()), bytes.data(), bytes.size(),
                                      out);
}

TEST(InputLayout, ElementsMeetTheirInputsAtTheInputsLocations) {
  std::vector<platform::VertexAttribute> attributes;
  ASSERT_EQ(build({position, texcoord, element("COLOR", 0, DXGI_FORMAT_R8G8B8A8_UNORM)}, attributes), S_OK);
  ASSERT_EQ(attributes.size(), 2u) << "an element no input reads is ignored";
  EXPECT_EQ(attributes[0].location, 0u);
  EXPECT_EQ(attributes[0].offset, 0u);
  EXPECT_EQ(attributes[1].location, 1u);
  EXPECT_EQ(attributes[1].offset, 12u) << "appended after the position";
  EXPECT_EQ(attributes[1].format->components, 2);
}

struct MismatchCase {
  const char* name;
  std::vector<D3D10_INPUT_ELEMENT_DESC> elements;
  HRESULT expected;
};

class InputLayoutMismatch : public ::testing::TestWithParam<MismatchCase> {};

TEST_P(InputLayoutMismatch, IsRejected) {
  const MismatchCase& layout = GetParam();
  std::vector<platform::VertexAttribute> attributes;
  EXPECT_EQ(build(layout.elements, attributes), layout.expected);
}

D3D10_INPUT_ELEMENT_DESC steppedPerInstance(D3D10_INPUT_ELEMENT_DESC stepped) {
  stepped.InstanceDataStepRate = 1;
  return stepped;
}

INSTANTIATE_TEST_SUITE_P(
    MismatchesAndMalformedElements, InputLayoutMismatch,
    ::testing::Values(
        MismatchCase{"semantic names compare without case", {element("position", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0), element("TexCoord", 0, DXGI_FORMAT_R32G32_FLOAT)}, S_OK},
        MismatchCase{"an input without element", {position}, E_INVALIDARG},
        MismatchCase{"another semantic index", {position, element("TEXCOORD", 1, DXGI_FORMAT_R32G32_FLOAT)}, E_INVALIDARG},
        MismatchCase{"integers for a float input", {position, element("TEXCOORD", 0, DXGI_FORMAT_R32G32_UINT)}, E_INVALIDARG},
        MismatchCase{"the same element twice", {position, texcoord, texcoord}, E_INVALIDARG},
        MismatchCase{"a step rate per vertex", {position, steppedPerInstance(texcoord)}, E_INVALIDARG},
        MismatchCase{"slot 16", {position, element("TEXCOORD", 0, DXGI_FORMAT_R32G32_FLOAT, 0, 16)}, E_INVALIDARG},
        MismatchCase{"a format no vertex has", {position, element("TEXCOORD", 0, DXGI_FORMAT_BC1_UNORM)}, E_INVALIDARG},
        MismatchCase{"no semantic name", {position, element(nullptr, 0, DXGI_FORMAT_R32G32_FLOAT)}, E_INVALIDARG}),
    tavrin::test::caseName<MismatchCase>);

TEST(InputLayout, SignatureMustBeAVertexShader) {
  std::vector<platform::VertexAttribute> attributes;
  EXPECT_EQ(build({position, texcoord}, attributes, signature(platform::ShaderStage::Pixel)), E_INVALIDARG);
  EXPECT_EQ(build({position, texcoord}, attributes, std::vector<std::uint8_t>(16, 0xAB)), E_INVALIDARG);
  const D3D10_INPUT_ELEMENT_DESC elements[] = {position, texcoord};
  EXPECT_EQ(platform::InputLayout::build(elements, 2, nullptr, 0, attributes), E_INVALIDARG);
}

TEST(Formats, BlockFormatsCountRowsOfBlocksAndMipChainsReachOne) {
  const platform::TextureFormat& bc1 = *platform::findTextureFormat(DXGI_FORMAT_BC1_UNORM);
  const platform::TextureFormat& bc3 = *platform::findTextureFormat(DXGI_FORMAT_BC3_UNORM);
  const platform::TextureFormat& rgba = *platform::findTextureFormat(DXGI_FORMAT_R8G8B8A8_UNORM);
  EXPECT_EQ(platform::tightRowPitch(bc1, 5), 16u);
  EXPECT_EQ(platform::tightRowPitch(bc3, 1), 16u);
  EXPECT_EQ(platform::rowCount(bc1, 5), 2u);
  EXPECT_EQ(platform::tightRowPitch(rgba, 5), 20u);
  EXPECT_EQ(platform::rowCount(rgba, 5), 5u);
  EXPECT_EQ(platform::fullMipCount(256, 256), 9u);
  EXPECT_EQ(platform::fullMipCount(256, 1), 9u);
  EXPECT_EQ(platform::fullMipCount(1, 1), 1u);
  EXPECT_EQ(platform::findTextureFormat(DXGI_FORMAT_R1_UNORM), nullptr);
}

struct TypelessGroupCase {
  const char* name;
  DXGI_FORMAT format;
  bool depthOtherwise;  // its other members read the depth too (R24_UNORM_X8_TYPELESS and the like)
};

class TypelessGroup : public ::testing::TestWithParam<TypelessGroupCase> {};

TEST_P(TypelessGroup, HoldsDepthOnlyWhenBoundAsDepthUnlessAllItsMembersReadDepth) {
  const TypelessGroupCase& group = GetParam();
  EXPECT_TRUE(platform::findStorageFormat(group.format, true)->depth);
  EXPECT_EQ(platform::findStorageFormat(group.format, false)->depth, group.depthOtherwise);
}

INSTANTIATE_TEST_SUITE_P(
    WithDepthAndColour, TypelessGroup,
    ::testing::Values(TypelessGroupCase{"R32", DXGI_FORMAT_R32_TYPELESS, false},
                      TypelessGroupCase{"R16", DXGI_FORMAT_R16_TYPELESS, false},
                      TypelessGroupCase{"R24G8", DXGI_FORMAT_R24G8_TYPELESS, true},
                      TypelessGroupCase{"R32G8X24", DXGI_FORMAT_R32G8X24_TYPELESS, true}),
    tavrin::test::caseName<TypelessGroupCase>);

TEST(Formats, AFormatWithATypeIsItsOwnStorageBoundAsDepth) {
  EXPECT_EQ(platform::findStorageFormat(DXGI_FORMAT_R8G8B8A8_UNORM, true),
            platform::findTextureFormat(DXGI_FORMAT_R8G8B8A8_UNORM));
}

}  // namespace
