// PNG, JPEG, BMP and TGA through the loaders' decode entry: exact texels for the lossless
// formats, close ones for JPEG, and a clean refusal for damaged, oversized or other files.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <d3dx10tex.h>

#include "CaseName.h"
#include "ImageFiles.h"
#include "d3dx10/image/ImageDecoder.h"
#include "d3dx10/image/StbInputChecks.h"

namespace {

using images::test::Bytes;

platform::ByteSpan span(const Bytes& bytes) { return {bytes.data(), bytes.size()}; }

// `channels` bytes per texel of a pattern, as the encoders take them.
Bytes channelTexels(UINT width, UINT height, int channels, unsigned seed) {
  const Bytes rgba = images::test::patternTexels(width, height, seed);
  Bytes texels;
  for (std::size_t i = 0; i < rgba.size(); i += 4) texels.insert(texels.end(), &rgba[i], &rgba[i] + channels);
  return texels;
}

struct LosslessFile {
  const char* name;
  D3DX10_IMAGE_FILE_FORMAT fileFormat;
  UINT width, height;
  int channels;
  std::function<Bytes(UINT, UINT, int, const Bytes&)> encode;
};

const LosslessFile losslessFiles[] = {
    {"PNG RGBA 5x3", D3DX10_IFF_PNG, 5, 3, 4, images::test::pngFile},
    {"PNG RGB 7x1", D3DX10_IFF_PNG, 7, 1, 3, images::test::pngFile},
    {"PNG grey and alpha 2x6", D3DX10_IFF_PNG, 2, 6, 2, images::test::pngFile},
    {"PNG grey 1x1", D3DX10_IFF_PNG, 1, 1, 1, images::test::pngFile},
    {"BMP 24-bit 3x2 (padded rows)", D3DX10_IFF_BMP, 3, 2, 3, images::test::bmpFile},
    {"BMP 32-bit 5x5", D3DX10_IFF_BMP, 5, 5, 4, images::test::bmpFile},
    {"TGA RGBA 6x3 uncompressed", platform::imageFileFormatTga, 6, 3, 4,
     [](UINT w, UINT h, int c, const Bytes& t) { return images::test::tgaFile(w, h, c, t, false); }},
    {"TGA RGB 9x2 run-length encoded", platform::imageFileFormatTga, 9, 2, 3,
     [](UINT w, UINT h, int c, const Bytes& t) { return images::test::tgaFile(w, h, c, t, true); }},
    {"TGA grey 4x4", platform::imageFileFormatTga, 4, 4, 1,
     [](UINT w, UINT h, int c, const Bytes& t) { return images::test::tgaFile(w, h, c, t, false); }},
    {"PNG at the size limit 8192x1", D3DX10_IFF_PNG, 8192, 1, 4, images::test::pngFile},
};

class LosslessImageFile : public testing::TestWithParam<LosslessFile> {};

TEST_P(LosslessImageFile, GivesItsTexels) {
  const LosslessFile& lossless = GetParam();
  const Bytes texels = channelTexels(lossless.width, lossless.height, lossless.channels, 3);
  const Bytes file = lossless.encode(lossless.width, lossless.height, lossless.channels, texels);
  ASSERT_FALSE(file.empty());

  platform::DecodedImage image;
  ASSERT_EQ(platform::decodeImage(span(file), &image), S_OK);
  EXPECT_EQ(image.format, DXGI_FORMAT_R8G8B8A8_UNORM);
  EXPECT_EQ(image.texels, images::test::expandToRgba(texels, lossless.channels));
  ASSERT_EQ(image.levels.size(), 1u);
  EXPECT_EQ(image.levels[0].width, lossless.width);
  EXPECT_EQ(image.levels[0].height, lossless.height);
  EXPECT_EQ(image.levels[0].rowPitch, lossless.width * 4);

  D3DX10_IMAGE_INFO info{};
  ASSERT_EQ(platform::readImageInfo(span(file), &info), S_OK);
  EXPECT_EQ(info.Width, lossless.width);
  EXPECT_EQ(info.Height, lossless.height);
  EXPECT_EQ(info.MipLevels, 1u);
  EXPECT_EQ(info.ImageFileFormat, lossless.fileFormat);
  EXPECT_EQ(info.Format, DXGI_FORMAT_R8G8B8A8_UNORM);
}

INSTANTIATE_TEST_SUITE_P(Files, LosslessImageFile, testing::ValuesIn(losslessFiles),
                         tavrin::test::caseName<LosslessFile>);

TEST(StbDecoding, JpegGivesCloseTexels) {
  // Flat 8x8 areas of four colours survive quality-100 compression nearly unchanged.
  const UINT side = 16;
  const std::uint8_t colours[4][3] = {{200, 40, 40}, {40, 200, 40}, {40, 40, 200}, {128, 128, 128}};
  Bytes texels;
  for (UINT y = 0; y < side; ++y) {
    for (UINT x = 0; x < side; ++x) texels.insert(texels.end(), colours[(y / 8) * 2 + x / 8], colours[(y / 8) * 2 + x / 8] + 3);
  }
  const Bytes file = images::test::jpegFile(side, side, 3, texels);

  platform::DecodedImage image;
  ASSERT_EQ(platform::decodeImage(span(file), &image), S_OK);
  EXPECT_EQ(image.info.ImageFileFormat, D3DX10_IFF_JPG);
  ASSERT_EQ(image.texels.size(), side * side * 4);
  const Bytes expected = images::test::expandToRgba(texels, 3);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(image.texels[i], expected[i], 6) << "byte " << i;
  }
}

Bytes rgba(UINT width, UINT height) { return images::test::patternTexels(width, height, 5); }

Bytes truncated(Bytes file, std::size_t length) {
  file.resize(length);
  return file;
}

Bytes truncatedBy(Bytes file, std::size_t missing) { return truncated(file, file.size() - missing); }

Bytes patched(Bytes file, std::size_t offset, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) file[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
  return file;
}

// The first Huffman table segment made to declare 16 x 255 codes, more than a table holds.
Bytes withOversizedHuffmanTable(Bytes jpeg) {
  for (std::size_t i = 0; i + 21 < jpeg.size(); ++i) {
    if (jpeg[i] != 0xFF || jpeg[i + 1] != 0xC4) continue;
    std::fill_n(jpeg.begin() + static_cast<std::ptrdiff_t>(i + 5), 16, 0xFF);
    break;
  }
  return jpeg;
}

const Bytes png = images::test::pngFile(16, 16, 4, rgba(16, 16));
const Bytes jpeg = images::test::jpegFile(16, 16, 4, rgba(16, 16));
const Bytes bmp = images::test::bmpFile(9, 7, 3, images::test::patternTexels(9, 7, 2));
const Bytes tga = images::test::tgaFile(8, 8, 4, rgba(8, 8), false);
const Bytes tgaRle = images::test::tgaFile(8, 8, 4, rgba(8, 8), true);

struct BadFile {
  const char* name;
  Bytes file;
};

const BadFile badFiles[] = {
    {"one byte", {0x42}},
    {"PNG signature only", truncated(png, 8)},
    {"PNG inside IHDR", truncated(png, 20)},
    {"PNG after IHDR", truncated(png, 33)},
    {"PNG inside the image data", truncated(png, png.size() / 2)},
    {"PNG width 0", images::test::withPngSides(png, 0, 16)},
    {"PNG height 0", images::test::withPngSides(png, 16, 0)},
    {"PNG width 8193", images::test::withPngSides(png, 8193, 16)},
    {"PNG height 8193", images::test::withPngSides(png, 16, 8193)},
    {"PNG sides 0x7FFFFFFF", images::test::withPngSides(png, 0x7FFFFFFF, 0x7FFFFFFF)},
    {"JPEG marker only", truncated(jpeg, 3)},
    {"JPEG cut in half", truncated(jpeg, jpeg.size() / 2)},
    {"JPEG without its end", truncatedBy(jpeg, 2)},
    {"JPEG width 0", images::test::withJpegSides(jpeg, 0, 16)},
    {"JPEG width 8193", images::test::withJpegSides(jpeg, 8193, 16)},
    {"JPEG height 65535", images::test::withJpegSides(jpeg, 16, 65535)},
    {"JPEG Huffman table of 4080 codes", withOversizedHuffmanTable(jpeg)},
    {"BMP file header only", truncated(bmp, 14)},
    {"BMP without its pixels", truncated(bmp, 54)},
    {"BMP one byte short", truncatedBy(bmp, 1)},
    {"BMP width 8193", patched(bmp, 18, 8193, 4)},
    {"BMP width 0", patched(bmp, 18, 0, 4)},
    {"BMP height -8193 (top-down)", patched(bmp, 22, static_cast<std::uint32_t>(-8193), 4)},
    {"BMP height INT_MIN", patched(bmp, 22, 0x80000000u, 4)},
    {"BMP 8192x8192 in a small file", patched(patched(bmp, 18, 8192, 4), 22, 8192, 4)},
    {"BMP 7 bits per pixel", patched(bmp, 28, 7, 2)},
    {"BMP run-length compressed", patched(bmp, 30, 1, 4)},
    {"TGA header only", truncated(tga, 18)},
    {"TGA one byte short", truncatedBy(tga, 1)},
    {"TGA run-length one packet short", truncatedBy(tgaRle, 5)},
    {"TGA width 8193", patched(tga, 12, 8193, 2)},
    {"TGA 8192x8192 in a small file", patched(patched(tga, 12, 8192, 2), 14, 8192, 2)},
    {"TGA width 0", patched(tga, 12, 0, 2)},
    {"TGA image type 0 (no image)", patched(tga, 2, 0, 1)},
    {"TGA image type 5", patched(tga, 2, 5, 1)},
    {"GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 'D', 1, 0, ';'}},
    {"zeros", Bytes(64, 0)},
    {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', ' ', 'n', 'o', ' ', 'i', 'm', 'a', 'g', 'e'}},
};

class BadImageFile : public testing::TestWithParam<BadFile> {};

TEST_P(BadImageFile, IsRefused) {
  const BadFile& bad = GetParam();
  platform::DecodedImage image;
  D3DX10_IMAGE_INFO info{};
  EXPECT_EQ(platform::decodeImage(span(bad.file), &image), D3DX10_ERR_INVALID_DATA) << bad.name;
  const HRESULT infoResult = platform::readImageInfo(span(bad.file), &info);
  // Reading the description looks at the header only; it must never accept a header
  // the decoder refuses for its sides.
  if (SUCCEEDED(infoResult)) {
    EXPECT_GT(info.Width, 0u) << bad.name;
    EXPECT_LE(info.Width, 8192u) << bad.name;
    EXPECT_GT(info.Height, 0u) << bad.name;
    EXPECT_LE(info.Height, 8192u) << bad.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, BadImageFile, testing::ValuesIn(badFiles), tavrin::test::caseName<BadFile>);

// stb_image fails on an oversized Huffman table only after it has written past its tables,
// so the refusal above proves nothing by itself: the guard must catch it first.
TEST(StbDecoding, OversizedJpegHuffmanTablesAreCaughtBeforeStbImage) {
  // A segment of one table: length 2 + 17 + codes, class 0, index 0, counts adding to `codes`.
  const auto segment = [](unsigned codes) {
    Bytes bytes = {0xFF, 0xD8, 0xFF, 0xC4, static_cast<std::uint8_t>((19 + codes) >> 8),
                   static_cast<std::uint8_t>(19 + codes), 0x00};
    for (int length = 0; length < 16; ++length) {
      const unsigned count = std::min(255u, codes);
      bytes.push_back(static_cast<std::uint8_t>(count));
      codes -= count;
    }
    return bytes;
  };
  const auto bounded = [](const Bytes& bytes) { return platform::hasBoundedJpegHuffmanTables(span(bytes)); };
  EXPECT_TRUE(bounded(jpeg));
  EXPECT_FALSE(bounded(withOversizedHuffmanTable(jpeg)));
  EXPECT_TRUE(bounded(segment(256)));
  EXPECT_FALSE(bounded(segment(257)));
}

TEST(StbDecoding, TheUntouchedSourcesOfTheBadFilesDecode) {
  for (const Bytes* file : {&png, &jpeg, &bmp, &tga, &tgaRle}) {
    platform::DecodedImage image;
    EXPECT_EQ(platform::decodeImage(span(*file), &image), S_OK);
  }
}

}  // namespace
