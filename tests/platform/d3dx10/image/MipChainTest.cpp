// Mip levels made below an image: sides, box-filtered texels, and levels dropped or added
// to reach the count asked for, block-compressed images included.
#include <gtest/gtest.h>

#include <array>

#include "CaseName.h"
#include "ImageFiles.h"
#include "d3dx10/image/ImageDecoder.h"
#include "d3dx10/image/MipChain.h"

namespace {

using images::test::Bytes;
using images::test::DdsDescription;
using images::test::DdsPixels;

platform::DecodedImage decoded(const Bytes& file) {
  platform::DecodedImage image;
  EXPECT_EQ(platform::decodeImage({file.data(), file.size()}, &image), S_OK);
  return image;
}

// A one-level RGBA DDS whose texels have all four channels equal to `values` (row-major).
Bytes greyDds(UINT width, UINT height, const std::vector<std::uint8_t>& values) {
  Bytes file = images::test::ddsFile({width, height, 1, DdsPixels::Rgba});
  const std::size_t data = images::test::dds::dataWithoutExtendedHeader;
  for (std::size_t i = 0; i < values.size(); ++i) std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(data + i * 4), 4, values[i]);
  return file;
}

Bytes levelTexels(const platform::DecodedImage& image, std::size_t level) {
  const platform::ImageLevel& described = image.levels[level];
  const auto begin = image.texels.begin() + static_cast<std::ptrdiff_t>(described.offset);
  return Bytes(begin, begin + static_cast<std::ptrdiff_t>(described.size));
}

Bytes grey(std::initializer_list<std::uint8_t> values) {
  Bytes texels;
  for (std::uint8_t value : values) texels.insert(texels.end(), 4, value);
  return texels;
}

TEST(MipChain, BoxFiltersEachLevelFromTheOneAbove) {
  platform::DecodedImage image = decoded(greyDds(4, 2, {0, 4, 8, 12, 16, 20, 24, 30}));
  ASSERT_EQ(platform::resizeMipChain(&image, 3), S_OK);
  ASSERT_EQ(image.levels.size(), 3u);
  // (0 + 4 + 16 + 20) / 4 = 10; (8 + 12 + 24 + 30) / 4 = 18.5 rounds to 19; (10 + 19) / 2 = 14.5 to 15.
  EXPECT_EQ(levelTexels(image, 1), grey({10, 19}));
  EXPECT_EQ(levelTexels(image, 2), grey({15}));
  EXPECT_EQ(image.levels[1].offset, image.levels[0].size);
  EXPECT_EQ(image.texels.size(), (8u + 2u + 1u) * 4u);
}

struct SidesCase {
  UINT width, height, requested;
  std::vector<std::pair<UINT, UINT>> sides;
};

class MipChainSides : public testing::TestWithParam<SidesCase> {};

TEST_P(MipChainSides, HalveDownToOneAndTheChainStopsThere) {
  const SidesCase& c = GetParam();
  platform::DecodedImage image = decoded(images::test::ddsFile({c.width, c.height, 1, DdsPixels::Rgba}));
  ASSERT_EQ(platform::resizeMipChain(&image, c.requested), S_OK);
  ASSERT_EQ(image.levels.size(), c.sides.size()) << c.width << "x" << c.height;
  std::size_t offset = 0;
  for (std::size_t level = 0; level < c.sides.size(); ++level) {
    EXPECT_EQ(image.levels[level].width, c.sides[level].first) << c.width << "x" << c.height << " level " << level;
    EXPECT_EQ(image.levels[level].height, c.sides[level].second) << c.width << "x" << c.height << " level " << level;
    EXPECT_EQ(image.levels[level].offset, offset);
    offset += image.levels[level].size;
  }
  EXPECT_EQ(image.texels.size(), offset);
}

INSTANTIATE_TEST_SUITE_P(Sides, MipChainSides,
                         testing::Values(SidesCase{5, 3, 99, {{5, 3}, {2, 1}, {1, 1}}},
                                         SidesCase{1, 7, 99, {{1, 7}, {1, 3}, {1, 1}}},
                                         SidesCase{16, 2, 3, {{16, 2}, {8, 1}, {4, 1}}},
                                         SidesCase{1, 1, 5, {{1, 1}}}),
                         [](const testing::TestParamInfo<SidesCase>& image) {
                           return std::to_string(image.param.width) + "x" + std::to_string(image.param.height) +
                                  "Asking" + std::to_string(image.param.requested);
                         });

TEST(MipChain, DropsLevelsBeyondTheCountAndKeepsTheRest) {
  const DdsDescription description{8, 8, 4, DdsPixels::Dxt5};
  platform::DecodedImage image = decoded(images::test::ddsFile(description));
  ASSERT_EQ(platform::resizeMipChain(&image, 2), S_OK);
  ASSERT_EQ(image.levels.size(), 2u);
  const Bytes data = images::test::ddsData(description);
  EXPECT_EQ(image.texels, Bytes(data.begin(), data.begin() + 64 + 16));  // 2x2 blocks, then 1
}

TEST(MipChain, AddsLevelsBelowTheLastOneTheFileHolds) {
  platform::DecodedImage image = decoded(images::test::ddsFile({8, 8, 2, DdsPixels::Rgba}));
  const Bytes secondLevel = levelTexels(image, 1);
  ASSERT_EQ(platform::resizeMipChain(&image, 4), S_OK);
  ASSERT_EQ(image.levels.size(), 4u);
  EXPECT_EQ(levelTexels(image, 1), secondLevel);
  EXPECT_EQ(image.levels[3].width, 1u);
}

// One block of a solid colour: index 0 everywhere, the colour as the first endpoint.
Bytes solidBlock(DXGI_FORMAT format, std::uint16_t colour, std::uint8_t alpha) {
  Bytes block;
  if (format == DXGI_FORMAT_BC2_UNORM) block.assign(8, static_cast<std::uint8_t>((alpha / 17) * 0x11));
  if (format == DXGI_FORMAT_BC3_UNORM_SRGB) block = {alpha, 0, 0, 0, 0, 0, 0, 0};
  const Bytes colourBlock = {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8), 0, 0, 0, 0, 0, 0};
  block.insert(block.end(), colourBlock.begin(), colourBlock.end());
  return block;
}

// A solid image stays that colour at every level; 5:6:5 colours and alphas the formats
// hold exactly, so only the encoder's own error is left.
struct SolidBlockCase {
  const char* name;
  DXGI_FORMAT format;
  std::uint16_t colour;
  std::array<int, 4> rgba;
};

class SolidBlockCompressedImage : public testing::TestWithParam<SolidBlockCase> {};

TEST_P(SolidBlockCompressedImage, LevelsAreDecodedFilteredAndEncodedAgain) {
  const SolidBlockCase& c = GetParam();
  const UINT width = 12;
  const UINT height = 8;
  Bytes file = images::test::ddsFile({width, height, 1, DdsPixels::Extended, c.format});
  file.resize(images::test::dds::dataWithExtendedHeader);
  for (int block = 0; block < 3 * 2; ++block) {
    const Bytes solid = solidBlock(c.format, c.colour, static_cast<std::uint8_t>(c.rgba[3]));
    file.insert(file.end(), solid.begin(), solid.end());
  }
  platform::DecodedImage image = decoded(file);
  ASSERT_EQ(platform::resizeMipChain(&image, 0xFFFFFFFF), S_OK);
  ASSERT_EQ(image.levels.size(), 4u);
  for (std::size_t level = 0; level < 4; ++level) {
    const platform::ImageLevel& described = image.levels[level];
    EXPECT_EQ(described.size, images::test::levelBytes(c.format, described.width, described.height));
    const Bytes texels = images::test::decodedBlocks(c.format, described.width, described.height,
                                                     image.texels.data() + described.offset);
    ASSERT_EQ(texels.size(), std::size_t{described.width} * described.height * 4);
    for (std::size_t i = 0; i < texels.size(); ++i) {
      EXPECT_NEAR(texels[i], c.rgba[i % 4], 3) << "level " << level << " byte " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, SolidBlockCompressedImage,
    testing::Values(SolidBlockCase{"BC1", DXGI_FORMAT_BC1_UNORM, 0xF800, {255, 0, 0, 255}},
                    SolidBlockCase{"BC2", DXGI_FORMAT_BC2_UNORM, (0 << 11) | (32 << 5) | 31, {0, 130, 255, 136}},
                    SolidBlockCase{"BC3_SRGB", DXGI_FORMAT_BC3_UNORM_SRGB, (8 << 11) | (50 << 5) | 2, {66, 203, 16, 70}}),
    tavrin::test::caseName<SolidBlockCase>);

TEST(MipChain, Bc1CutOutAlphaStaysTransparentInMadeLevels) {
  // 8x8: the left column of blocks transparent (three-colour mode, index 3), the right one red.
  Bytes file = images::test::ddsFile({8, 8, 1, DdsPixels::Dxt1});
  file.resize(images::test::dds::dataWithoutExtendedHeader);
  const Bytes transparent = {0x00, 0x00, 0x00, 0xF8, 0xFF, 0xFF, 0xFF, 0xFF};
  const Bytes red = {0x00, 0xF8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  for (const Bytes* block : {&transparent, &red, &transparent, &red}) file.insert(file.end(), block->begin(), block->end());

  platform::DecodedImage image = decoded(file);
  ASSERT_EQ(platform::resizeMipChain(&image, 3), S_OK);
  for (std::size_t level = 1; level < 3; ++level) {
    const platform::ImageLevel& described = image.levels[level];
    const Bytes texels = images::test::decodedBlocks(DXGI_FORMAT_BC1_UNORM, described.width, described.height,
                                                     image.texels.data() + described.offset);
    ASSERT_EQ(texels.size(), std::size_t{described.width} * described.height * 4);
    for (UINT y = 0; y < described.height; ++y) {
      for (UINT x = 0; x < described.width; ++x) {
        const std::uint8_t* texel = &texels[(y * described.width + x) * 4];
        const bool left = x < described.width / 2;
        EXPECT_EQ(texel[3], left ? 0 : 255) << "level " << level << " at " << x << "," << y;
        if (!left) {
          EXPECT_NEAR(texel[0], 255, 3) << "level " << level << " at " << x << "," << y;
          EXPECT_NEAR(texel[1], 0, 3) << "level " << level << " at " << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
