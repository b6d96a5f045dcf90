// The state-block mask calls: ranges of each state's entries turned on and off and read back,
// the bounds of each state, and masks combined.
#include <d3d10.h>
#include <gtest/gtest.h>

#include <cstring>

namespace d3d10_test {
namespace {

struct Entries {
  D3D10_DEVICE_STATE_TYPES state;
  UINT count;
};

constexpr Entries allStates[] = {
    {D3D10_DST_SO_BUFFERS, 1},           {D3D10_DST_OM_RENDER_TARGETS, 1},
    {D3D10_DST_OM_DEPTH_STENCIL_STATE, 1}, {D3D10_DST_OM_BLEND_STATE, 1},
    {D3D10_DST_VS, 1},                   {D3D10_DST_VS_SAMPLERS, 16},
    {D3D10_DST_VS_SHADER_RESOURCES, 128}, {D3D10_DST_VS_CONSTANT_BUFFERS, 14},
    {D3D10_DST_GS, 1},                   {D3D10_DST_GS_SAMPLERS, 16},
    {D3D10_DST_GS_SHADER_RESOURCES, 128}, {D3D10_DST_GS_CONSTANT_BUFFERS, 14},
    {D3D10_DST_PS, 1},                   {D3D10_DST_PS_SAMPLERS, 16},
    {D3D10_DST_PS_SHADER_RESOURCES, 128}, {D3D10_DST_PS_CONSTANT_BUFFERS, 14},
    {D3D10_DST_IA_VERTEX_BUFFERS, 16},   {D3D10_DST_IA_INDEX_BUFFER, 1},
    {D3D10_DST_IA_INPUT_LAYOUT, 1},      {D3D10_DST_IA_PRIMITIVE_TOPOLOGY, 1},
    {D3D10_DST_RS_VIEWPORTS, 1},         {D3D10_DST_RS_SCISSOR_RECTS, 1},
    {D3D10_DST_RS_RASTERIZER_STATE, 1},  {D3D10_DST_PREDICATION, 1},
};

TEST(StateBlockMaskTest, EachStateHasItsEntriesAndNoMore) {
  for (const Entries& entries : allStates) {
    D3D10_STATE_BLOCK_MASK mask{};
    const UINT last = entries.count - 1;
    ASSERT_EQ(D3D10StateBlockMaskEnableCapture(&mask, entries.state, last, 1), S_OK) << entries.state;
    EXPECT_TRUE(D3D10StateBlockMaskGetSetting(&mask, entries.state, last)) << entries.state;
    EXPECT_EQ(D3D10StateBlockMaskGetSetting(&mask, entries.state, 0), last == 0) << entries.state;
    EXPECT_FALSE(D3D10StateBlockMaskGetSetting(&mask, entries.state, entries.count)) << entries.state;
    EXPECT_EQ(D3D10StateBlockMaskEnableCapture(&mask, entries.state, last, 2), E_INVALIDARG) << entries.state;
    EXPECT_EQ(D3D10StateBlockMaskEnableCapture(&mask, entries.state, entries.count + 1, 0), E_INVALIDARG);
    for (const Entries& other : allStates) {
      if (other.state == entries.state) continue;
      for (UINT entry = 0; entry < other.count; ++entry) {
        EXPECT_FALSE(D3D10StateBlockMaskGetSetting(&mask, other.state, entry))
            << "setting state " << entries.state << " touched state " << other.state;
      }
    }
    ASSERT_EQ(D3D10StateBlockMaskDisableCapture(&mask, entries.state, 0, entries.count), S_OK);
    const D3D10_STATE_BLOCK_MASK empty{};
    EXPECT_EQ(std::memcmp(&mask, &empty, sizeof mask), 0) << entries.state;
  }
}

TEST(StateBlockMaskTest, EnableAllSetsEveryEntryAndDisableAllClearsThem) {
  D3D10_STATE_BLOCK_MASK mask{};
  ASSERT_EQ(D3D10StateBlockMaskEnableAll(&mask), S_OK);
  for (const Entries& entries : allStates) {
    for (UINT entry = 0; entry < entries.count; ++entry) {
      EXPECT_TRUE(D3D10StateBlockMaskGetSetting(&mask, entries.state, entry)) << entries.state << ": " << entry;
    }
  }
  EXPECT_EQ(mask.VSConstantBuffers[1], 0x3F) << "14 slots: no bit beyond the last";
  EXPECT_EQ(mask.VS, 1);
  ASSERT_EQ(D3D10StateBlockMaskDisableAll(&mask), S_OK);
  const D3D10_STATE_BLOCK_MASK empty{};
  EXPECT_EQ(std::memcmp(&mask, &empty, sizeof mask), 0);
}

TEST(StateBlockMaskTest, MasksCombineBitByBit) {
  D3D10_STATE_BLOCK_MASK a{}, b{}, result{};
  ASSERT_EQ(D3D10StateBlockMaskEnableCapture(&a, D3D10_DST_PS_SAMPLERS, 0, 4), S_OK);
  ASSERT_EQ(D3D10StateBlockMaskEnableCapture(&b, D3D10_DST_PS_SAMPLERS, 2, 4), S_OK);
  ASSERT_EQ(D3D10StateBlockMaskEnableCapture(&b, D3D10_DST_VS, 0, 1), S_OK);
  const struct {
    const char* name;
    HRESULT (*combine)(D3D10_STATE_BLOCK_MASK*, D3D10_STATE_BLOCK_MASK*, D3D10_STATE_BLOCK_MASK*);
    BYTE samplers;
    BYTE vs;
  } cases[] = {{"union", D3D10StateBlockMaskUnion, 0x3F, 1},
               {"intersection", D3D10StateBlockMaskIntersect, 0x0C, 0},
               {"difference", D3D10StateBlockMaskDifference, 0x33, 1}};
  for (const auto& c : cases) {
    ASSERT_EQ(c.combine(&a, &b, &result), S_OK) << c.name;
    EXPECT_EQ(result.PSSamplers[0], c.samplers) << c.name;
    EXPECT_EQ(result.PSSamplers[1], 0) << c.name;
    EXPECT_EQ(result.VS, c.vs) << c.name;
    EXPECT_EQ(c.combine(&a, nullptr, &result), E_INVALIDARG) << c.name;
    EXPECT_EQ(c.combine(&a, &b, nullptr), E_INVALIDARG) << c.name;
  }
}

TEST(StateBlockMaskTest, RefusesMissingMasksAndUnknownStates) {
  EXPECT_EQ(D3D10StateBlockMaskEnableCapture(nullptr, D3D10_DST_VS, 0, 1), E_INVALIDARG);
  EXPECT_EQ(D3D10StateBlockMaskEnableAll(nullptr), E_INVALIDARG);
  EXPECT_EQ(D3D10StateBlockMaskDisableAll(nullptr), E_INVALIDARG);
  EXPECT_FALSE(D3D10StateBlockMaskGetSetting(nullptr, D3D10_DST_VS, 0));
  D3D10_STATE_BLOCK_MASK mask{};
  EXPECT_EQ(D3D10StateBlockMaskEnableCapture(&mask, static_cast<D3D10_DEVICE_STATE_TYPES>(0), 0, 1), E_INVALIDARG);
  EXPECT_EQ(D3D10StateBlockMaskEnableCapture(&mask, static_cast<D3D10_DEVICE_STATE_TYPES>(25), 0, 1), E_INVALIDARG);
  EXPECT_FALSE(D3D10StateBlockMaskGetSetting(&mask, static_cast<D3D10_DEVICE_STATE_TYPES>(25), 0));
}

}  // namespace
}  // namespace d3d10_test
