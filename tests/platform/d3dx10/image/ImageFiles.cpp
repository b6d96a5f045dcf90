#include "ImageFiles.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "common/BlockDecompression.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace images::test {
namespace {

// A small deterministic generator, so every run makes the same files.
class Sequence {
 public:
  explicit Sequence(unsigned seed) : state_(seed * 2654435761u + 1) {}
  unsigned next(unsigned bound) {
    state_ = state_ * 1103515245u + 12345u;
    return (state_ >> 8) % bound;
  }

 private:
  std::uint32_t state_;
};

// 5- and 6-bit channel values whose 8-bit expansions are multiples of 6: any two of them
// have a whole-number mean and whole-number thirds.
constexpr unsigned fiveBitExact[] = {0, 3, 8, 11, 16, 19, 24, 27};
constexpr unsigned sixBitExact[] = {0, 3, 6, 9, 12, 15, 34, 37, 40, 43, 46};
// Alphas that are multiples of 35: exact in sevenths and fifths.
constexpr unsigned alphaExact[] = {0, 35, 70, 105, 140, 175, 210, 245};

std::uint16_t exactColour(Sequence& sequence) {
  const unsigned red = fiveBitExact[sequence.next(8)];
  const unsigned green = sixBitExact[sequence.next(11)];
  const unsigned blue = fiveBitExact[sequence.next(8)];
  return static_cast<std::uint16_t>((red << 11) | (green << 5) | blue);
}

void appendUint16(Bytes* bytes, unsigned value) {
  bytes->push_back(static_cast<std::uint8_t>(value));
  bytes->push_back(static_cast<std::uint8_t>(value >> 8));
}

void appendUint32(Bytes* bytes, std::uint32_t value) {
  appendUint16(bytes, value & 0xFFFF);
  appendUint16(bytes, value >> 16);
}

// Colour endpoints; for BC1 either order (which selects the mode), otherwise the first is
// the larger where they differ, as encoders write them.
void appendColourBlock(Bytes* bytes, Sequence& sequence, bool eitherOrder) {
  std::uint16_t colour0 = exactColour(sequence);
  std::uint16_t colour1 = exactColour(sequence);
  if (!eitherOrder && colour0 < colour1) std::swap(colour0, colour1);
  appendUint16(bytes, colour0);
  appendUint16(bytes, colour1);
  std::uint32_t indices = 0;
  for (int i = 0; i < 16; ++i) indices |= static_cast<std::uint32_t>(sequence.next(4)) << (2 * i);
  appendUint32(bytes, indices);
}

void appendExplicitAlpha(Bytes* bytes, Sequence& sequence) {
  for (int i = 0; i < 8; ++i) bytes->push_back(static_cast<std::uint8_t>(sequence.next(256)));
}

void appendInterpolatedAlpha(Bytes* bytes, Sequence& sequence) {
  bytes->push_back(static_cast<std::uint8_t>(alphaExact[sequence.next(8)]));
  bytes->push_back(static_cast<std::uint8_t>(alphaExact[sequence.next(8)]));
  for (int i = 0; i < 6; ++i) bytes->push_back(static_cast<std::uint8_t>(sequence.next(256)));
}

bool isBc1(DXGI_FORMAT format) {
  return format == DXGI_FORMAT_BC1_UNORM || format == DXGI_FORMAT_BC1_UNORM_SRGB;
}

bool isBlockCompressed(DXGI_FORMAT format) {
  switch (format) {
    case DXGI_FORMAT_BC1_UNORM:
    case DXGI_FORMAT_BC1_UNORM_SRGB:
    case DXGI_FORMAT_BC2_UNORM:
    case DXGI_FORMAT_BC2_UNORM_SRGB:
    case DXGI_FORMAT_BC3_UNORM:
    case DXGI_FORMAT_BC3_UNORM_SRGB:
      return true;
    default:
      return false;
  }
}

void appendPixelFormat(Bytes* bytes, DdsPixels pixels) {
  constexpr std::uint32_t alphaPixels = 0x1;
  constexpr std::uint32_t fourCcFlag = 0x4;
  constexpr std::uint32_t rgb = 0x40;
  appendUint32(bytes, 32);
  switch (pixels) {
    case DdsPixels::Rgba:
    case DdsPixels::Bgra:
    case DdsPixels::Bgrx: {
      const bool alpha = pixels != DdsPixels::Bgrx;
      const bool redFirst = pixels == DdsPixels::Rgba;
      appendUint32(bytes, rgb | (alpha ? alphaPixels : 0));
      appendUint32(bytes, 0);
      appendUint32(bytes, 32);
      appendUint32(bytes, redFirst ? 0x000000ff : 0x00ff0000);
      appendUint32(bytes, 0x0000ff00);
      appendUint32(bytes, redFirst ? 0x00ff0000 : 0x000000ff);
      appendUint32(bytes, alpha ? 0xff000000 : 0);
      return;
    }
    case DdsPixels::Dxt1:
    case DdsPixels::Dxt3:
    case DdsPixels::Dxt5:
    case DdsPixels::Extended: {
      const char* code = pixels == DdsPixels::Dxt1   ? "DXT1"
                         : pixels == DdsPixels::Dxt3 ? "DXT3"
                         : pixels == DdsPixels::Dxt5 ? "DXT5"
                                                     : "DX10";
      appendUint32(bytes, fourCcFlag);
      appendUint32(bytes, fourCc(code));
      for (int i = 0; i < 5; ++i) appendUint32(bytes, 0);
      return;
    }
  }
}

using WriteFunction = int (*)(stbi_write_func*, void*, int, int, int, const void*);

void appendToBytes(void* context, void* data, int size) {
  auto* bytes = static_cast<Bytes*>(context);
  const auto* begin = static_cast<const std::uint8_t*>(data);
  bytes->insert(bytes->end(), begin, begin + size);
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void putBigEndian32(Bytes* bytes, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) (*bytes)[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

}  // namespace

Bytes patternTexels(UINT width, UINT height, unsigned seed) {
  Bytes texels;
  for (UINT y = 0; y < height; ++y) {
    for (UINT x = 0; x < width; ++x) {
      for (unsigned channel = 0; channel < 4; ++channel) {
        texels.push_back(static_cast<std::uint8_t>(x * 29 + y * 53 + channel * 97 + seed * 11 + x * y));
      }
    }
  }
  return texels;
}

Bytes patternBlocks(DXGI_FORMAT format, UINT width, UINT height, unsigned seed) {
  Sequence sequence(seed);
  Bytes blocks;
  const UINT blockCount = ((width + 3) / 4) * ((height + 3) / 4);
  for (UINT block = 0; block < blockCount; ++block) {
    if (format == DXGI_FORMAT_BC2_UNORM || format == DXGI_FORMAT_BC2_UNORM_SRGB) {
      appendExplicitAlpha(&blocks, sequence);
    } else if (!isBc1(format)) {
      appendInterpolatedAlpha(&blocks, sequence);
    }
    appendColourBlock(&blocks, sequence, isBc1(format));
  }
  return blocks;
}

DXGI_FORMAT storedFormat(const DdsDescription& description) {
  switch (description.pixels) {
    case DdsPixels::Rgba:
      return DXGI_FORMAT_R8G8B8A8_UNORM;
    case DdsPixels::Bgra:
      return DXGI_FORMAT_B8G8R8A8_UNORM;
    case DdsPixels::Bgrx:
      return DXGI_FORMAT_B8G8R8X8_UNORM;
    case DdsPixels::Dxt1:
      return DXGI_FORMAT_BC1_UNORM;
    case DdsPixels::Dxt3:
      return DXGI_FORMAT_BC2_UNORM;
    case DdsPixels::Dxt5:
      return DXGI_FORMAT_BC3_UNORM;
    case DdsPixels::Extended:
      return description.extendedFormat;
  }
  return DXGI_FORMAT_UNKNOWN;
}

UINT levelSide(UINT side, UINT level) {
  const UINT reduced = side >> level;
  return reduced > 0 ? reduced : 1;
}

std::size_t levelBytes(DXGI_FORMAT format, UINT width, UINT height) {
  if (!isBlockCompressed(format)) return std::size_t{width} * height * 4;
  return std::size_t{(width + 3) / 4} * ((height + 3) / 4) * (isBc1(format) ? 8 : 16);
}

Bytes ddsData(const DdsDescription& description) {
  const DXGI_FORMAT format = storedFormat(description);
  const UINT levels = description.mipCount > 0 ? description.mipCount : 1;
  Bytes data;
  for (UINT level = 0; level < levels; ++level) {
    const UINT width = levelSide(description.width, level);
    const UINT height = levelSide(description.height, level);
    const unsigned seed = description.seed * 16 + level;
    const Bytes texels = isBlockCompressed(format) ? patternBlocks(format, width, height, seed)
                                                   : patternTexels(width, height, seed);
    data.insert(data.end(), texels.begin(), texels.end());
  }
  return data;
}

Bytes ddsFile(const DdsDescription& description) {
  constexpr std::uint32_t requiredFlags = 0x1 | 0x2 | 0x4 | 0x1000;
  constexpr std::uint32_t pitchFlag = 0x8;
  constexpr std::uint32_t mipCountFlag = 0x20000;
  constexpr std::uint32_t linearSizeFlag = 0x80000;
  const DXGI_FORMAT format = storedFormat(description);
  const bool compressed = isBlockCompressed(format);
  const bool mipmapped = description.mipCount > 1;

  Bytes bytes;
  appendUint32(&bytes, fourCc("DDS "));
  appendUint32(&bytes, 124);
  appendUint32(&bytes, requiredFlags | (compressed ? linearSizeFlag : pitchFlag) | (mipmapped ? mipCountFlag : 0));
  appendUint32(&bytes, description.height);
  appendUint32(&bytes, description.width);
  appendUint32(&bytes, compressed ? static_cast<std::uint32_t>(levelBytes(format, description.width, description.height))
                                  : description.width * 4);
  appendUint32(&bytes, 0);
  appendUint32(&bytes, description.mipCount);
  for (int i = 0; i < 11; ++i) appendUint32(&bytes, 0);
  appendPixelFormat(&bytes, description.pixels);
  appendUint32(&bytes, 0x1000 | (mipmapped ? 0x400008 : 0));
  for (int i = 0; i < 4; ++i) appendUint32(&bytes, 0);
  if (description.pixels == DdsPixels::Extended) {
    appendUint32(&bytes, static_cast<std::uint32_t>(description.extendedFormat));
    appendUint32(&bytes, 3);  // D3D10_RESOURCE_DIMENSION_TEXTURE2D
    appendUint32(&bytes, 0);
    appendUint32(&bytes, 1);
    appendUint32(&bytes, 0);
  }
  const Bytes data = ddsData(description);
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}

void putUint32(Bytes* bytes, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) (*bytes)[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void putUint16(Bytes* bytes, std::size_t offset, std::uint16_t value) {
  (*bytes)[offset] = static_cast<std::uint8_t>(value);
  (*bytes)[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::uint32_t fourCc(const char* code) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 8) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(code[3])) << 24);
}

Bytes pngFile(UINT width, UINT height, int channels, const Bytes& texels) {
  Bytes bytes;
  stbi_write_png_to_func(appendToBytes, &bytes, static_cast<int>(width), static_cast<int>(height), channels,
                         texels.data(), static_cast<int>(width) * channels);
  return bytes;
}

Bytes bmpFile(UINT width, UINT height, int channels, const Bytes& texels) {
  Bytes bytes;
  stbi_write_bmp_to_func(appendToBytes, &bytes, static_cast<int>(width), static_cast<int>(height), channels,
                         texels.data());
  return bytes;
}

Bytes tgaFile(UINT width, UINT height, int channels, const Bytes& texels, bool runLengthEncoded) {
  Bytes bytes;
  stbi_write_tga_with_rle = runLengthEncoded ? 1 : 0;
  stbi_write_tga_to_func(appendToBytes, &bytes, static_cast<int>(width), static_cast<int>(height), channels,
                         texels.data());
  return bytes;
}

Bytes jpegFile(UINT width, UINT height, int channels, const Bytes& texels) {
  Bytes bytes;
  stbi_write_jpg_to_func(appendToBytes, &bytes, static_cast<int>(width), static_cast<int>(height), channels,
                         texels.data(), 100);
  return bytes;
}

Bytes withPngSides(Bytes png, std::uint32_t width, std::uint32_t height) {
  // Signature (8), then IHDR: length (4), type (4), width, height, 5 more bytes, CRC.
  constexpr std::size_t chunkType = 12;
  constexpr std::size_t crc = chunkType + 4 + 13;
  putBigEndian32(&png, chunkType + 4, width);
  putBigEndian32(&png, chunkType + 8, height);
  putBigEndian32(&png, crc, crc32(png.data() + chunkType, 4 + 13));
  return png;
}

Bytes withJpegSides(Bytes jpeg, std::uint16_t width, std::uint16_t height) {
  // Start of frame: FF C0, length (2), precision (1), height (2), width (2), big-endian.
  for (std::size_t i = 2; i + 9 <= jpeg.size(); ++i) {
    if (jpeg[i] != 0xFF || (jpeg[i + 1] != 0xC0 && jpeg[i + 1] != 0xC2)) continue;
    jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
    jpeg[i + 6] = static_cast<std::uint8_t>(height);
    jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
    jpeg[i + 8] = static_cast<std::uint8_t>(width);
    break;
  }
  return jpeg;
}

Bytes expandToRgba(const Bytes& texels, int channels) {
  Bytes rgba;
  for (std::size_t i = 0; i + channels <= texels.size(); i += channels) {
    const bool grey = channels < 3;
    const bool alpha = channels == 2 || channels == 4;
    rgba.push_back(texels[i]);
    rgba.push_back(grey ? texels[i] : texels[i + 1]);
    rgba.push_back(grey ? texels[i] : texels[i + 2]);
    rgba.push_back(alpha ? texels[i + channels - 1] : 255);
  }
  return rgba;
}

Bytes decodedBlocks(DXGI_FORMAT format, UINT width, UINT height, const std::uint8_t* blocks) {
  Bytes rgba(std::size_t{width} * height * 4);
  const UINT rowPitch = static_cast<UINT>(levelBytes(format, width, 4));
  if (!platform::decompressBlocks(format, width, height, blocks, rowPitch, rgba.data())) rgba.clear();
  return rgba;
}

bool writeFile(const std::string& path, const Bytes& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tavrin-images-XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace images::test
