// The DDS reader through the loaders' decode entry: every layout it loads gives exactly the
// file's texels, and every malformed, truncated, oversized or unsupported file is refused.
#include <gtest/gtest.h>

#include <d3dx10tex.h>

#include <functional>
#include <utility>

#include "CaseName.h"
#include "ImageFiles.h"
#include "d3dx10/image/ImageDecoder.h"

namespace {

using images::test::Bytes;
using images::test::DdsDescription;
using images::test::DdsPixels;
namespace dds = images::test::dds;

platform::ByteSpan span(const Bytes& bytes) { return {bytes.data(), bytes.size()}; }

// What the texture receives from the stored texels: RGBA as is, BGRA and BGRX swapped to
// RGBA (BGRX opaque), blocks as stored.
Bytes expectedTexels(DXGI_FORMAT stored, const Bytes& data) {
  const bool swap = stored == DXGI_FORMAT_B8G8R8A8_UNORM || stored == DXGI_FORMAT_B8G8R8A8_UNORM_SRGB ||
                    stored == DXGI_FORMAT_B8G8R8X8_UNORM || stored == DXGI_FORMAT_B8G8R8X8_UNORM_SRGB;
  const bool opaque = stored == DXGI_FORMAT_B8G8R8X8_UNORM || stored == DXGI_FORMAT_B8G8R8X8_UNORM_SRGB;
  Bytes texels = data;
  if (!swap) return texels;
  for (std::size_t i = 0; i < texels.size(); i += 4) {
    std::swap(texels[i], texels[i + 2]);
    if (opaque) texels[i + 3] = 255;
  }
  return texels;
}

struct GoodDds {
  const char* name;
  DdsDescription description;
  DXGI_FORMAT textureFormat;
};

const GoodDds goodFiles[] = {
    {"RGBA 4x4", {4, 4, 1, DdsPixels::Rgba}, DXGI_FORMAT_R8G8B8A8_UNORM},
    {"RGBA 5x3 with all mips", {5, 3, 3, DdsPixels::Rgba}, DXGI_FORMAT_R8G8B8A8_UNORM},
    {"BGRA 7x2", {7, 2, 1, DdsPixels::Bgra}, DXGI_FORMAT_R8G8B8A8_UNORM},
    {"BGRX 3x3 with two mips", {3, 3, 2, DdsPixels::Bgrx}, DXGI_FORMAT_R8G8B8A8_UNORM},
    {"mip count 0 means one level", {6, 4, 0, DdsPixels::Rgba}, DXGI_FORMAT_R8G8B8A8_UNORM},
    {"DXT1 8x8 with all mips", {8, 8, 4, DdsPixels::Dxt1}, DXGI_FORMAT_BC1_UNORM},
    {"DXT1 6x10 (partial blocks)", {6, 10, 1, DdsPixels::Dxt1}, DXGI_FORMAT_BC1_UNORM},
    {"DXT3 12x20 with mips", {12, 20, 5, DdsPixels::Dxt3}, DXGI_FORMAT_BC2_UNORM},
    {"DXT5 16x4 with mips", {16, 4, 5, DdsPixels::Dxt5}, DXGI_FORMAT_BC3_UNORM},
    {"DXT5 5x7 with mips", {5, 7, 3, DdsPixels::Dxt5}, DXGI_FORMAT_BC3_UNORM},
    {"DX10 R8G8B8A8_UNORM", {4, 2, 1, DdsPixels::Extended, DXGI_FORMAT_R8G8B8A8_UNORM}, DXGI_FORMAT_R8G8B8A8_UNORM},
    {"DX10 R8G8B8A8_UNORM_SRGB with mips", {4, 4, 3, DdsPixels::Extended, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB},
     DXGI_FORMAT_R8G8B8A8_UNORM_SRGB},
    {"DX10 B8G8R8A8_UNORM", {3, 5, 1, DdsPixels::Extended, DXGI_FORMAT_B8G8R8A8_UNORM}, DXGI_FORMAT_R8G8B8A8_UNORM},
    {"DX10 B8G8R8A8_UNORM_SRGB", {2, 2, 1, DdsPixels::Extended, DXGI_FORMAT_B8G8R8A8_UNORM_SRGB},
     DXGI_FORMAT_R8G8B8A8_UNORM_SRGB},
    {"DX10 B8G8R8X8_UNORM", {3, 1, 2, DdsPixels::Extended, DXGI_FORMAT_B8G8R8X8_UNORM}, DXGI_FORMAT_R8G8B8A8_UNORM},
    {"DX10 B8G8R8X8_UNORM_SRGB", {1, 3, 1, DdsPixels::Extended, DXGI_FORMAT_B8G8R8X8_UNORM_SRGB},
     DXGI_FORMAT_R8G8B8A8_UNORM_SRGB},
    {"DX10 BC1_UNORM", {8, 4, 1, DdsPixels::Extended, DXGI_FORMAT_BC1_UNORM}, DXGI_FORMAT_BC1_UNORM},
    {"DX10 BC1_UNORM_SRGB with mips", {8, 8, 4, DdsPixels::Extended, DXGI_FORMAT_BC1_UNORM_SRGB},
     DXGI_FORMAT_BC1_UNORM_SRGB},
    {"DX10 BC2_UNORM", {4, 8, 2, DdsPixels::Extended, DXGI_FORMAT_BC2_UNORM}, DXGI_FORMAT_BC2_UNORM},
    {"DX10 BC2_UNORM_SRGB", {4, 4, 1, DdsPixels::Extended, DXGI_FORMAT_BC2_UNORM_SRGB}, DXGI_FORMAT_BC2_UNORM_SRGB},
    {"DX10 BC3_UNORM", {12, 4, 1, DdsPixels::Extended, DXGI_FORMAT_BC3_UNORM}, DXGI_FORMAT_BC3_UNORM},
    {"DX10 BC3_UNORM_SRGB with mips", {4, 4, 3, DdsPixels::Extended, DXGI_FORMAT_BC3_UNORM_SRGB},
     DXGI_FORMAT_BC3_UNORM_SRGB},
    {"widest allowed: 8192x1", {8192, 1, 1, DdsPixels::Rgba}, DXGI_FORMAT_R8G8B8A8_UNORM},
    {"tallest allowed: 1x8192 DXT1", {1, 8192, 1, DdsPixels::Dxt1}, DXGI_FORMAT_BC1_UNORM},
};

class GoodDdsFile : public testing::TestWithParam<GoodDds> {};

TEST_P(GoodDdsFile, GivesItsTexelsLevelByLevel) {
  const GoodDds& good = GetParam();
  const DdsDescription& description = good.description;
  const Bytes file = images::test::ddsFile(description);
  const DXGI_FORMAT stored = images::test::storedFormat(description);
  const UINT levels = description.mipCount > 0 ? description.mipCount : 1;

  platform::DecodedImage image;
  ASSERT_EQ(platform::decodeImage(span(file), &image), S_OK);
  EXPECT_EQ(image.format, good.textureFormat);
  EXPECT_EQ(image.info.Width, description.width);
  EXPECT_EQ(image.info.Height, description.height);
  EXPECT_EQ(image.info.Depth, 1u);
  EXPECT_EQ(image.info.ArraySize, 1u);
  EXPECT_EQ(image.info.MipLevels, levels);
  EXPECT_EQ(image.info.Format, stored);
  EXPECT_EQ(image.info.ResourceDimension, D3D10_RESOURCE_DIMENSION_TEXTURE2D);
  EXPECT_EQ(image.info.ImageFileFormat, D3DX10_IFF_DDS);
  EXPECT_EQ(image.texels, expectedTexels(stored, images::test::ddsData(description)));

  ASSERT_EQ(image.levels.size(), levels);
  std::size_t offset = 0;
  for (UINT level = 0; level < levels; ++level) {
    const platform::ImageLevel& described = image.levels[level];
    const UINT width = images::test::levelSide(description.width, level);
    const UINT height = images::test::levelSide(description.height, level);
    const std::size_t size = images::test::levelBytes(good.textureFormat, width, height);
    EXPECT_EQ(described.width, width) << "level " << level;
    EXPECT_EQ(described.height, height) << "level " << level;
    EXPECT_EQ(described.offset, offset) << "level " << level;
    EXPECT_EQ(described.size, size) << "level " << level;
    EXPECT_EQ(described.rowPitch, images::test::levelBytes(good.textureFormat, width, 1)) << "level " << level;
    offset += size;
  }

  D3DX10_IMAGE_INFO info{};
  ASSERT_EQ(platform::readImageInfo(span(file), &info), S_OK);
  EXPECT_EQ(info.Width, image.info.Width);
  EXPECT_EQ(info.MipLevels, image.info.MipLevels);
  EXPECT_EQ(info.Format, image.info.Format);
}

INSTANTIATE_TEST_SUITE_P(Layouts, GoodDdsFile, testing::ValuesIn(goodFiles), tavrin::test::caseName<GoodDds>);

TEST(DdsDecoding, TrailingBytesAfterTheDataAreIgnored) {
  const DdsDescription description{4, 4, 3, DdsPixels::Dxt5};
  Bytes file = images::test::ddsFile(description);
  file.resize(file.size() + 100, 0xAB);
  platform::DecodedImage image;
  ASSERT_EQ(platform::decodeImage(span(file), &image), S_OK);
  EXPECT_EQ(image.texels, images::test::ddsData(description));
}

TEST(DdsDecoding, EveryTruncationIsRefused) {
  const DdsDescription descriptions[] = {{8, 8, 4, DdsPixels::Extended, DXGI_FORMAT_BC1_UNORM},
                                         {3, 5, 3, DdsPixels::Bgra}};
  for (const DdsDescription& description : descriptions) {
    const Bytes file = images::test::ddsFile(description);
    for (std::size_t length = 0; length < file.size(); ++length) {
      const Bytes truncated(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
      platform::DecodedImage image;
      D3DX10_IMAGE_INFO info{};
      EXPECT_EQ(platform::decodeImage(span(truncated), &image), D3DX10_ERR_INVALID_DATA) << length << " bytes";
      EXPECT_EQ(platform::readImageInfo(span(truncated), &info), D3DX10_ERR_INVALID_DATA) << length << " bytes";
    }
  }
}

struct BadDds {
  const char* name;
  DdsDescription base;
  std::function<void(Bytes*)> spoil;
};

void put(Bytes* file, std::size_t offset, std::uint32_t value) { images::test::putUint32(file, offset, value); }

// Room for any level count the header might claim, so only the claim itself can be wrong.
void putWithSpareData(Bytes* file, std::size_t offset, std::uint32_t value) {
  put(file, offset, value);
  file->resize(file->size() + 4096, 0);
}

const DdsDescription rgba4x4{4, 4, 1, DdsPixels::Rgba};
const DdsDescription dxt1Mips{8, 8, 4, DdsPixels::Dxt1};
const DdsDescription extended{4, 4, 1, DdsPixels::Extended, DXGI_FORMAT_R8G8B8A8_UNORM};

const BadDds badFiles[] = {
    // Truncated at the landmarks.
    {"empty", rgba4x4, [](Bytes* f) { f->clear(); }},
    {"part of the magic", rgba4x4, [](Bytes* f) { f->resize(3); }},
    {"magic only", rgba4x4, [](Bytes* f) { f->resize(4); }},
    {"header cut short", rgba4x4, [](Bytes* f) { f->resize(100); }},
    {"header without data", rgba4x4, [](Bytes* f) { f->resize(dds::dataWithoutExtendedHeader); }},
    {"data one byte short", rgba4x4, [](Bytes* f) { f->pop_back(); }},
    {"only the first of four levels", dxt1Mips, [](Bytes* f) { f->resize(dds::dataWithoutExtendedHeader + 32); }},
    {"last level one byte short", dxt1Mips, [](Bytes* f) { f->pop_back(); }},
    {"extended header cut short", extended, [](Bytes* f) { f->resize(dds::dataWithoutExtendedHeader + 10); }},
    {"extended header without data", extended, [](Bytes* f) { f->resize(dds::dataWithExtendedHeader); }},
    // Wrong identification and sizes.
    {"magic DDS\\0", rgba4x4, [](Bytes* f) { (*f)[3] = 0; }},
    {"lower-case magic", rgba4x4, [](Bytes* f) { (*f)[0] = 'd'; }},
    {"a PNG signature", rgba4x4, [](Bytes* f) { put(f, 0, 0x474E5089); }},
    {"header size 123", rgba4x4, [](Bytes* f) { put(f, dds::headerSize, 123); }},
    {"header size 125", rgba4x4, [](Bytes* f) { put(f, dds::headerSize, 125); }},
    {"header size 0", rgba4x4, [](Bytes* f) { put(f, dds::headerSize, 0); }},
    {"pixel format size 24", rgba4x4, [](Bytes* f) { put(f, dds::pixelFormatSize, 24); }},
    {"pixel format size 0xFFFFFFFF", rgba4x4, [](Bytes* f) { put(f, dds::pixelFormatSize, 0xFFFFFFFF); }},
    // Dimensions.
    {"width 0", rgba4x4, [](Bytes* f) { put(f, dds::width, 0); }},
    {"height 0", rgba4x4, [](Bytes* f) { put(f, dds::height, 0); }},
    {"width 8193", rgba4x4, [](Bytes* f) { put(f, dds::width, 8193); }},
    {"height 8193", dxt1Mips, [](Bytes* f) { put(f, dds::height, 8193); }},
    {"width 0xFFFFFFFF", rgba4x4, [](Bytes* f) { put(f, dds::width, 0xFFFFFFFF); }},
    {"height 0x80000000", extended, [](Bytes* f) { put(f, dds::height, 0x80000000); }},
    {"larger than the data", rgba4x4, [](Bytes* f) { put(f, dds::width, 8192); }},
    // More levels than the size allows.
    {"4x4 with 4 levels", rgba4x4, [](Bytes* f) { putWithSpareData(f, dds::mipCount, 4); }},
    {"8x8 DXT1 with 5 levels", dxt1Mips, [](Bytes* f) { putWithSpareData(f, dds::mipCount, 5); }},
    {"1x1 with 2 levels", {1, 1, 1, DdsPixels::Rgba}, [](Bytes* f) { putWithSpareData(f, dds::mipCount, 2); }},
    {"level count 0xFFFFFFFF", rgba4x4, [](Bytes* f) { putWithSpareData(f, dds::mipCount, 0xFFFFFFFF); }},
    // Pixel formats this reader does not load.
    {"DXT2", dxt1Mips, [](Bytes* f) { put(f, dds::fourCc, images::test::fourCc("DXT2")); }},
    {"DXT4", dxt1Mips, [](Bytes* f) { put(f, dds::fourCc, images::test::fourCc("DXT4")); }},
    {"ATI1", dxt1Mips, [](Bytes* f) { put(f, dds::fourCc, images::test::fourCc("ATI1")); }},
    {"a numeric D3DFMT code", dxt1Mips, [](Bytes* f) { put(f, dds::fourCc, 113); }},
    {"a zero four-character code", dxt1Mips, [](Bytes* f) { put(f, dds::fourCc, 0); }},
    {"24-bit RGB", rgba4x4, [](Bytes* f) { put(f, dds::bitCount, 24); }},
    {"16-bit RGB", rgba4x4, [](Bytes* f) { put(f, dds::bitCount, 16); }},
    {"10:10:10:2 masks", rgba4x4, [](Bytes* f) { put(f, dds::redMask, 0x3FF); }},
    {"RGBX (no alpha flag)", rgba4x4, [](Bytes* f) { put(f, dds::pixelFormatFlags, 0x40); }},
    {"luminance", rgba4x4, [](Bytes* f) { put(f, dds::pixelFormatFlags, 0x20000); }},
    {"no pixel format flags", rgba4x4, [](Bytes* f) { put(f, dds::pixelFormatFlags, 0); }},
    // Resources other than one 2D texture.
    {"cube map", rgba4x4, [](Bytes* f) { put(f, dds::caps2, 0xFE00); }},
    {"volume", rgba4x4,
     [](Bytes* f) {
       put(f, dds::caps2, 0x200000);
       put(f, dds::depth, 4);
       put(f, dds::flags, 0x801007);
     }},
    {"depth 2 without volume caps", rgba4x4,
     [](Bytes* f) {
       put(f, dds::depth, 2);
       put(f, dds::flags, 0x801007);
     }},
    {"DX10 R32G32B32A32_FLOAT", extended, [](Bytes* f) { put(f, dds::extendedFormat, 2); }},
    {"DX10 BC7_UNORM", extended, [](Bytes* f) { put(f, dds::extendedFormat, 98); }},
    {"DX10 BC1_TYPELESS", extended, [](Bytes* f) { put(f, dds::extendedFormat, 70); }},
    {"DX10 UNKNOWN", extended, [](Bytes* f) { put(f, dds::extendedFormat, 0); }},
    {"DX10 format 0xFFFFFFFF", extended, [](Bytes* f) { put(f, dds::extendedFormat, 0xFFFFFFFF); }},
    {"DX10 1D texture", extended, [](Bytes* f) { put(f, dds::extendedDimension, 2); }},
    {"DX10 3D texture", extended, [](Bytes* f) { put(f, dds::extendedDimension, 4); }},
    {"DX10 buffer", extended, [](Bytes* f) { put(f, dds::extendedDimension, 1); }},
    {"DX10 cube", extended, [](Bytes* f) { put(f, dds::extendedMiscFlag, 0x4); }},
    {"DX10 array size 0", extended, [](Bytes* f) { put(f, dds::extendedArraySize, 0); }},
    {"DX10 array size 2", extended, [](Bytes* f) { putWithSpareData(f, dds::extendedArraySize, 2); }},
};

class BadDdsFile : public testing::TestWithParam<BadDds> {};

TEST_P(BadDdsFile, IsRefused) {
  const BadDds& bad = GetParam();
  Bytes file = images::test::ddsFile(bad.base);
  bad.spoil(&file);
  platform::DecodedImage image;
  D3DX10_IMAGE_INFO info{};
  EXPECT_EQ(platform::decodeImage(span(file), &image), D3DX10_ERR_INVALID_DATA) << bad.name;
  EXPECT_EQ(platform::readImageInfo(span(file), &info), D3DX10_ERR_INVALID_DATA) << bad.name;
}

INSTANTIATE_TEST_SUITE_P(Spoilt, BadDdsFile, testing::ValuesIn(badFiles), tavrin::test::caseName<BadDds>);

}  // namespace
