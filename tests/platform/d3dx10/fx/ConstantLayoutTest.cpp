// Constant-buffer offsets against the Direct3D 10 packing rules.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "CaseName.h"
#include "EffectSources.h"

namespace effects::test {
namespace {

struct LayoutCase {
  const char* name;
  const char* declarations;
  std::vector<std::pair<const char*, unsigned>> offsets;
  unsigned bufferSize;  // of the last buffer
};

class ConstantPacking : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ConstantPacking, FollowsTheDirect3DRules) {
  const Compiled compiled = compile(GetParam().declarations);
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  for (const auto& expected : GetParam().offsets) {
    const platform::GlobalVariable* variable = compiled.variable(expected.first);
    ASSERT_NE(variable, nullptr) << expected.first;
    EXPECT_EQ(variable->offset, expected.second) << expected.first;
  }
  ASSERT_FALSE(compiled.effect.syntax.buffers.empty());
  EXPECT_EQ(compiled.effect.syntax.buffers.back().size, GetParam().bufferSize);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConstantPacking,
    ::testing::Values(
        LayoutCase{"float3 then float share a register", "float3 a; float b;", {{"a", 0}, {"b", 12}}, 16},
        LayoutCase{"float then float3 share a register", "float a; float3 b;", {{"a", 0}, {"b", 4}}, 16},
        LayoutCase{"no straddling", "float2 a; float3 b; float c;", {{"a", 0}, {"b", 16}, {"c", 28}}, 32},
        LayoutCase{"scalar array elements take registers, the last is not padded", "float a[2]; float b;",
                   {{"a", 0}, {"b", 20}}, 32},
        LayoutCase{"vector arrays", "float b0; float4 a[2]; float b;", {{"a", 16}, {"b", 48}}, 64},
        LayoutCase{"float3 array then scalar", "float3 d[2]; float i;", {{"d", 0}, {"i", 28}}, 32},
        LayoutCase{"column-major matrix is registers of columns", "float3x3 m; float f;", {{"m", 0}, {"f", 44}}, 48},
        LayoutCase{"row_major matrix is registers of rows", "row_major float2x3 m; float f;", {{"f", 28}}, 32},
        LayoutCase{"column-major 2x3", "float2x3 m; float f;", {{"f", 40}}, 48},
        LayoutCase{"pack_matrix pragma", "#pragma pack_matrix(row_major)\nfloat2x3 m; float f;", {{"f", 28}}, 32},
        LayoutCase{"matrices start a register", "float a; float4x4 m; float b;", {{"m", 16}, {"b", 80}}, 96},
        LayoutCase{"structs start a register and end one",
                   "struct S { float3 p; float q; float r; }; float a; S s; float b;",
                   {{"a", 0}, {"s", 16}, {"b", 48}}, 64},
        LayoutCase{"bool int uint half are four bytes", "bool f; int i; uint u; half h;",
                   {{"f", 0}, {"i", 4}, {"u", 8}, {"h", 12}}, 16},
        LayoutCase{"packoffset", "cbuffer C { float a : packoffset(c1.y); float4 b : packoffset(c0); }",
                   {{"a", 20}, {"b", 0}}, 32},
        LayoutCase{"register on a loose global", "float4 t : register(c2); float l;", {{"t", 32}, {"l", 48}}, 64},
        LayoutCase{"buffers pack apart", "float a; cbuffer C { float b; float c; }", {{"a", 0}, {"b", 0}, {"c", 4}},
                   16}),
    tavrin::test::caseName<LayoutCase>);

TEST(ConstantPacking, InitialValuesLandAtTheirOffsetsInTheirTypes) {
  const Compiled compiled =
      compile("float3 a = {1, 2, 3}; float b = 0.5; int c = -7; bool d = true; float2x2 m = {1, 2, 3, 4};");
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  const auto floatAt = [](const std::vector<std::uint8_t>& data, std::size_t offset) {
    float value;
    std::memcpy(&value, data.data() + offset, 4);
    return value;
  };
  const auto intAt = [](const std::vector<std::uint8_t>& data, std::size_t offset) {
    std::int32_t value;
    std::memcpy(&value, data.data() + offset, 4);
    return value;
  };
  EXPECT_EQ(floatAt(compiled.variable("a")->initialData, 8), 3.0f);
  EXPECT_EQ(floatAt(compiled.variable("b")->initialData, 0), 0.5f);
  EXPECT_EQ(intAt(compiled.variable("c")->initialData, 0), -7);
  EXPECT_EQ(intAt(compiled.variable("d")->initialData, 0), 1);
  // Column-major: the first register holds the first column, (1, 3).
  const std::vector<std::uint8_t>& matrix = compiled.variable("m")->initialData;
  EXPECT_EQ(floatAt(matrix, 0), 1.0f);
  EXPECT_EQ(floatAt(matrix, 4), 3.0f);
  EXPECT_EQ(floatAt(matrix, 16), 2.0f);
  EXPECT_EQ(floatAt(matrix, 20), 4.0f);
}

TEST(ConstantPacking, TheRowMajorFlagChangesTheDefaultButNotAnExplicitPacking) {
  CompileOptions options;
  options.hlslFlags |= D3D10_SHADER_PACK_MATRIX_ROW_MAJOR;
  const Compiled compiled = compile("float2x3 m; float f; column_major float2x3 c; float g;", options);
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  EXPECT_EQ(compiled.variable("f")->offset, 28u);
  EXPECT_EQ(compiled.variable("g")->offset, 32u + 40u);
  EXPECT_TRUE(compiled.variable("m")->type.rowMajor);
  EXPECT_FALSE(compiled.variable("c")->type.rowMajor);
}

TEST(ConstantPacking, ABufferHoldsAtMost4096Registers) {
  EXPECT_TRUE(compile("float4 big[4096];").ok);
  const Compiled tooBig = compile("float4 big[4097];");
  EXPECT_FALSE(tooBig.ok);
  EXPECT_NE(tooBig.messages.find("does not fit in a constant buffer"), std::string::npos) << tooBig.messages;
}

TEST(ConstantPacking, OverlappingPackOffsetsAreErrors) {
  const Compiled compiled = compile("cbuffer C { float4 a : packoffset(c0); float b : packoffset(c0.z); }");
  EXPECT_FALSE(compiled.ok);
  EXPECT_NE(compiled.messages.find("'b' overlaps 'a'"), std::string::npos) << compiled.messages;
}

}  // namespace
}  // namespace effects::test
