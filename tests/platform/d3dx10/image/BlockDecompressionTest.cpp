// The BC1/BC2/BC3 decoder against blocks whose texels are worked out by hand.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "CaseName.h"
#include "common/BlockDecompression.h"

namespace {

using Texel = std::array<int, 4>;
using Block = std::vector<std::uint8_t>;

constexpr std::uint8_t canary = 0xCD;

std::vector<Texel> decode(DXGI_FORMAT format, const Block& block) {
  std::vector<std::uint8_t> rgba(16 * 4, canary);
  EXPECT_TRUE(platform::decompressBlocks(format, 4, 4, block.data(), static_cast<UINT>(block.size()), rgba.data()));
  std::vector<Texel> texels;
  for (std::size_t i = 0; i < rgba.size(); i += 4) texels.push_back({rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]});
  return texels;
}

// Colour endpoints and indices 0,1,2,3 repeated along each row.
Block colourBlock(std::uint16_t colour0, std::uint16_t colour1) {
  return {static_cast<std::uint8_t>(colour0), static_cast<std::uint8_t>(colour0 >> 8),
          static_cast<std::uint8_t>(colour1), static_cast<std::uint8_t>(colour1 >> 8),
          0xE4, 0xE4, 0xE4, 0xE4};
}

Block joined(const Block& alpha, const Block& colour) {
  Block block = alpha;
  block.insert(block.end(), colour.begin(), colour.end());
  return block;
}

constexpr std::uint16_t red = 0xF800;
constexpr std::uint16_t blue = 0x001F;
// r = g = b = 16, 32, 16 in 5:6:5: expands to (132, 130, 132).
constexpr std::uint16_t midGrey = (16 << 11) | (32 << 5) | 16;

TEST(BlockDecompression, Bc1FourColourModeInterpolatesThirds) {
  const std::vector<Texel> texels = decode(DXGI_FORMAT_BC1_UNORM, colourBlock(red, blue));
  const std::vector<Texel> row = {{255, 0, 0, 255}, {0, 0, 255, 255}, {170, 0, 85, 255}, {85, 0, 170, 255}};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(texels[i], row[i % 4]) << "texel " << i;
}

TEST(BlockDecompression, Bc1ThreeColourModeHasTransparentBlack) {
  const std::vector<Texel> texels = decode(DXGI_FORMAT_BC1_UNORM, colourBlock(0, midGrey));
  const std::vector<Texel> row = {{0, 0, 0, 255}, {132, 130, 132, 255}, {66, 65, 66, 255}, {0, 0, 0, 0}};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(texels[i], row[i % 4]) << "texel " << i;
}

TEST(BlockDecompression, ExpandsEndpointsByBitReplication) {
  // 5-bit 1 -> 8, 6-bit 1 -> 4, 5-bit 30 -> 247, 6-bit 62 -> 251.
  const std::uint16_t low = (1 << 11) | (1 << 5) | 1;
  const std::uint16_t high = (30 << 11) | (62 << 5) | 30;
  const std::vector<Texel> texels = decode(DXGI_FORMAT_BC1_UNORM, colourBlock(high, low));
  EXPECT_EQ(texels[0], (Texel{247, 251, 247, 255}));
  EXPECT_EQ(texels[1], (Texel{8, 4, 8, 255}));
  // Thirds that are not whole round to nearest: (2 * 247 + 8) / 3 = 167.3, (2 * 251 + 4) / 3 = 168.7.
  EXPECT_EQ(texels[2], (Texel{167, 169, 167, 255}));
}

TEST(BlockDecompression, Bc2ExplicitAlphaAndAlwaysFourColours) {
  // Alpha nibbles 0..15 in texel order; endpoints in three-colour order must still give four colours.
  const Block alpha = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE};
  const std::vector<Texel> texels = decode(DXGI_FORMAT_BC2_UNORM, joined(alpha, colourBlock(blue, red)));
  const std::vector<Texel> row = {{0, 0, 255, 0}, {255, 0, 0, 0}, {85, 0, 170, 0}, {170, 0, 85, 0}};
  for (int i = 0; i < 16; ++i) {
    Texel expected = row[i % 4];
    expected[3] = i * 17;
    EXPECT_EQ(texels[i], expected) << "texel " << i;
  }
}

// Alpha endpoints, then indices 0..7 for the first eight texels and 7..0 for the rest.
Block alphaBlock(std::uint8_t alpha0, std::uint8_t alpha1) {
  std::uint64_t indices = 0;
  for (int i = 0; i < 16; ++i) indices |= static_cast<std::uint64_t>(i < 8 ? i : 15 - i) << (3 * i);
  Block block = {alpha0, alpha1};
  for (int i = 0; i < 6; ++i) block.push_back(static_cast<std::uint8_t>(indices >> (8 * i)));
  return block;
}

struct AlphaCase {
  const char* name;
  std::uint8_t alpha0, alpha1;
  std::array<int, 8> palette;
};

class Bc3Alpha : public ::testing::TestWithParam<AlphaCase> {};

TEST_P(Bc3Alpha, InterpolatedInBothModes) {
  const AlphaCase& c = GetParam();
  const std::vector<Texel> texels =
      decode(DXGI_FORMAT_BC3_UNORM, joined(alphaBlock(c.alpha0, c.alpha1), colourBlock(blue, red)));
  for (int i = 0; i < 16; ++i) {
    const int index = i < 8 ? i : 15 - i;
    EXPECT_EQ(texels[i][3], c.palette[index]) << int{c.alpha0} << "/" << int{c.alpha1} << " texel " << i;
  }
  EXPECT_EQ(texels[2], (Texel{85, 0, 170, c.palette[2]})) << "four colours whatever the endpoint order";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Bc3Alpha,
    ::testing::Values(
        // Eight alphas, sevenths rounded to nearest.
        AlphaCase{"EightAlphas", 255, 0, {255, 0, 219, 182, 146, 109, 73, 36}},
        // Six alphas in fifths, then 0 and 255.
        AlphaCase{"SixAlphas", 0, 255, {0, 255, 51, 102, 153, 204, 0, 255}},
        AlphaCase{"SixAlphasOfOneEndpoint", 40, 40, {40, 40, 40, 40, 40, 40, 0, 255}}),
    tavrin::test::caseName<AlphaCase>);

TEST(BlockDecompression, SrgbFormatsDecodeTheSameBytes) {
  const Block bc1 = colourBlock(red, blue);
  const Block bc3 = joined(alphaBlock(255, 0), colourBlock(red, blue));
  const Block bc2 = joined(Block(8, 0x5A), colourBlock(red, blue));
  EXPECT_EQ(decode(DXGI_FORMAT_BC1_UNORM_SRGB, bc1), decode(DXGI_FORMAT_BC1_UNORM, bc1));
  EXPECT_EQ(decode(DXGI_FORMAT_BC2_UNORM_SRGB, bc2), decode(DXGI_FORMAT_BC2_UNORM, bc2));
  EXPECT_EQ(decode(DXGI_FORMAT_BC3_UNORM_SRGB, bc3), decode(DXGI_FORMAT_BC3_UNORM, bc3));
}

TEST(BlockDecompression, PartialBlocksAndPaddedRowsStayInBounds) {
  // A 5x6 image: 2x2 blocks, rows 24 bytes apart (16 of blocks, 8 of padding). Each block is
  // one solid colour from index 0 of its own first endpoint.
  const std::uint16_t colours[] = {red, blue, 0x07E0, 0xFFFF};
  Block rows(24 * 2, 0xEE);
  for (int block = 0; block < 4; ++block) {
    Block solid = colourBlock(colours[block], 0);
    std::fill(solid.begin() + 4, solid.end(), 0);
    std::copy(solid.begin(), solid.end(), rows.begin() + (block / 2) * 24 + (block % 2) * 8);
  }
  const UINT width = 5;
  const UINT height = 6;
  std::vector<std::uint8_t> rgba(width * height * 4 + 16, canary);
  ASSERT_TRUE(platform::decompressBlocks(DXGI_FORMAT_BC1_UNORM, width, height, rows.data(), 24, rgba.data()));
  const Texel expected[] = {{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 255, 0, 255}, {255, 255, 255, 255}};
  for (UINT y = 0; y < height; ++y) {
    for (UINT x = 0; x < width; ++x) {
      const std::uint8_t* texel = &rgba[(y * width + x) * 4];
      const Texel& colour = expected[(y / 4) * 2 + x / 4];
      EXPECT_EQ((Texel{texel[0], texel[1], texel[2], texel[3]}), colour) << x << "," << y;
    }
  }
  for (std::size_t i = width * height * 4; i < rgba.size(); ++i) EXPECT_EQ(rgba[i], canary) << "wrote past the image";
}

struct RefusedBlockCase {
  const char* name;
  DXGI_FORMAT format;
  UINT width, height, rowPitch;
  bool nullBlocks, nullTarget;
};

const RefusedBlockCase refusedBlockCases[] = {
    {"uncompressed format", DXGI_FORMAT_R8G8B8A8_UNORM, 4, 4, 16, false, false},
    {"typeless BC1", DXGI_FORMAT_BC1_TYPELESS, 4, 4, 8, false, false},
    {"BC4", DXGI_FORMAT_BC4_UNORM, 4, 4, 8, false, false},
    {"unknown", DXGI_FORMAT_UNKNOWN, 4, 4, 16, false, false},
    {"zero width", DXGI_FORMAT_BC3_UNORM, 0, 4, 16, false, false},
    {"zero height", DXGI_FORMAT_BC3_UNORM, 4, 0, 16, false, false},
    {"pitch below one block", DXGI_FORMAT_BC3_UNORM, 4, 4, 15, false, false},
    {"pitch below a row of blocks", DXGI_FORMAT_BC1_UNORM, 8, 4, 8, false, false},
    {"null blocks", DXGI_FORMAT_BC3_UNORM, 4, 4, 16, true, false},
    {"null target", DXGI_FORMAT_BC3_UNORM, 4, 4, 16, false, true},
};

class RefusedBlocks : public ::testing::TestWithParam<RefusedBlockCase> {};

TEST_P(RefusedBlocks, AreNotDecoded) {
  const Block block = joined(alphaBlock(255, 0), colourBlock(red, blue));
  const RefusedBlockCase& c = GetParam();
  std::vector<std::uint8_t> rgba(8 * 4 * 4, canary);
  EXPECT_FALSE(platform::decompressBlocks(c.format, c.width, c.height, c.nullBlocks ? nullptr : block.data(),
                                          c.rowPitch, c.nullTarget ? nullptr : rgba.data()))
      << c.name;
  EXPECT_EQ(rgba, std::vector<std::uint8_t>(rgba.size(), canary)) << c.name << " wrote texels";
}

INSTANTIATE_TEST_SUITE_P(Arguments, RefusedBlocks, ::testing::ValuesIn(refusedBlockCases),
                         tavrin::test::caseName<RefusedBlockCase>);

}  // namespace
