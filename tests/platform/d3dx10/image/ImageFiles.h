// Our own test images, made in memory: DDS files of every layout the loader reads (and
// variants it must refuse), and PNG, JPEG, BMP and TGA files encoded with stb_image_write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <dxgiformat.h>
#include <windows.h>

namespace images::test {

using Bytes = std::vector<std::uint8_t>;

// Texels that differ from each other in every channel, alpha included (RGBA8).
Bytes patternTexels(UINT width, UINT height, unsigned seed);

// A width x height level of 4x4 blocks (BC1: 8 bytes each, BC2/BC3: 16) whose colour and
// alpha endpoints interpolate to whole numbers, so every correct decoder agrees on every
// texel whatever its rounding. BC1 blocks use both the four- and three-colour modes.
Bytes patternBlocks(DXGI_FORMAT format, UINT width, UINT height, unsigned seed);

// How the classic header describes the pixels.
enum class DdsPixels { Rgba, Bgra, Bgrx, Dxt1, Dxt3, Dxt5, Extended };

struct DdsDescription {
  UINT width = 4;
  UINT height = 4;
  UINT mipCount = 1;  // written as is; the data holds max(mipCount, 1) levels
  DdsPixels pixels = DdsPixels::Rgba;
  DXGI_FORMAT extendedFormat = DXGI_FORMAT_UNKNOWN;  // with DdsPixels::Extended
  unsigned seed = 1;
};

// The format the texels are stored in: DXGI_FORMAT_B8G8R8A8_UNORM for Bgra and so on.
DXGI_FORMAT storedFormat(const DdsDescription& description);

// Sizes of level `level` below a width x height top level, and its stored bytes.
UINT levelSide(UINT side, UINT level);
std::size_t levelBytes(DXGI_FORMAT format, UINT width, UINT height);

// Level data as stored in the file, all levels back to back.
Bytes ddsData(const DdsDescription& description);

// A complete, valid file: magic, header, the extended header when asked, the data.
Bytes ddsFile(const DdsDescription& description);

// Byte offsets of header fields in a DDS file (the magic included), for making bad files.
namespace dds {
constexpr std::size_t headerSize = 4;
constexpr std::size_t flags = 8;
constexpr std::size_t height = 12;
constexpr std::size_t width = 16;
constexpr std::size_t depth = 24;
constexpr std::size_t mipCount = 28;
constexpr std::size_t pixelFormatSize = 76;
constexpr std::size_t pixelFormatFlags = 80;
constexpr std::size_t fourCc = 84;
constexpr std::size_t bitCount = 88;
constexpr std::size_t redMask = 92;
constexpr std::size_t caps2 = 112;
constexpr std::size_t extendedFormat = 128;
constexpr std::size_t extendedDimension = 132;
constexpr std::size_t extendedMiscFlag = 136;
constexpr std::size_t extendedArraySize = 140;
constexpr std::size_t dataWithoutExtendedHeader = 128;
constexpr std::size_t dataWithExtendedHeader = 148;
}  // namespace dds

void putUint32(Bytes* bytes, std::size_t offset, std::uint32_t value);
void putUint16(Bytes* bytes, std::size_t offset, std::uint16_t value);
// The four-character code of the first four characters of `code`.
std::uint32_t fourCc(const char* code);

// `channels` is 1 (grey), 2 (grey, alpha), 3 (RGB) or 4 (RGBA) bytes per texel.
Bytes pngFile(UINT width, UINT height, int channels, const Bytes& texels);
Bytes bmpFile(UINT width, UINT height, int channels, const Bytes& texels);
Bytes tgaFile(UINT width, UINT height, int channels, const Bytes& texels, bool runLengthEncoded);
Bytes jpegFile(UINT width, UINT height, int channels, const Bytes& texels);

// The PNG with the sides in its IHDR chunk replaced (and the chunk's CRC made right again).
Bytes withPngSides(Bytes png, std::uint32_t width, std::uint32_t height);

// The JPEG with the sides in its first start-of-frame segment replaced.
Bytes withJpegSides(Bytes jpeg, std::uint16_t width, std::uint16_t height);

// RGBA8 texels widened from `channels` bytes each as decoders do (grey to all three colours,
// missing alpha to 255).
Bytes expandToRgba(const Bytes& texels, int channels);

// The texels a block-compressed level decodes to, through the layer's decoder.
Bytes decodedBlocks(DXGI_FORMAT format, UINT width, UINT height, const std::uint8_t* blocks);

// Writes bytes to a file; false when it cannot.
bool writeFile(const std::string& path, const Bytes& bytes);

// A fresh directory under the system's temporary directory, removed with its files by the
// destructor.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace images::test
