#include "d3dx10/image/DdsWriter.h"

#include <cstring>

namespace platform {

namespace {

constexpr std::uint32_t headerSize = 124, pixelFormatSize = 32;
constexpr std::uint32_t capsFlag = 0x1, heightFlag = 0x2, widthFlag = 0x4, pitchFlag = 0x8, pixelFormatFlag = 0x1000,
                        mipCountFlag = 0x20000;
constexpr std::uint32_t alphaPixelsFlag = 0x1, rgbFlag = 0x40;
constexpr std::uint32_t textureCaps = 0x1000, complexCaps = 0x8, mipmapCaps = 0x400000;

struct Masks {
  std::uint32_t red, green, blue, alpha;
};

bool masksOf(DXGI_FORMAT format, Masks& masks) {
  switch (format) {
    case DXGI_FORMAT_R8G8B8A8_UNORM:
      masks = {0x000000ff, 0x0000ff00, 0x00ff0000, 0xff000000};
      return true;
    case DXGI_FORMAT_B8G8R8A8_UNORM:
      masks = {0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000};
      return true;
    case DXGI_FORMAT_B8G8R8X8_UNORM:
      masks = {0x00ff0000, 0x0000ff00, 0x000000ff, 0};
      return true;
    default:
      return false;
  }
}

void put(std::vector<std::uint8_t>& file, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) file.push_back(std::uint8_t(value >> shift));
}

}  // namespace

bool writeDds(const DecodedImage& image, std::vector<std::uint8_t>& file) {
  Masks masks{};
  if (!masksOf(image.format, masks) || image.levels.empty()) return false;
  const ImageLevel& top = image.levels.front();
  const auto levelCount = std::uint32_t(image.levels.size());
  file.clear();
  file.insert(file.end(), {'D', 'D', 'S', ' '});
  put(file, headerSize);
  put(file, capsFlag | heightFlag | widthFlag | pitchFlag | pixelFormatFlag | (levelCount > 1 ? mipCountFlag : 0));
  put(file, top.height);
  put(file, top.width);
  put(file, top.width * 4);
  put(file, 0);  // depth
  put(file, levelCount);
  for (int reserved = 0; reserved < 11; ++reserved) put(file, 0);
  put(file, pixelFormatSize);
  put(file, rgbFlag | (masks.alpha != 0 ? alphaPixelsFlag : 0));
  put(file, 0);  // four-character code
  put(file, 32);
  for (std::uint32_t mask : {masks.red, masks.green, masks.blue, masks.alpha}) put(file, mask);
  put(file, textureCaps | (levelCount > 1 ? complexCaps | mipmapCaps : 0));
  for (int unused = 0; unused < 4; ++unused) put(file, 0);
  // Each level's rows packed tightly, as the header's pitch says.
  for (const ImageLevel& level : image.levels) {
    for (UINT row = 0; row < level.height; ++row) {
      const std::uint8_t* start = image.texels.data() + level.offset + std::size_t(row) * level.rowPitch;
      file.insert(file.end(), start, start + std::size_t(level.width) * 4);
    }
  }
  return true;
}

}  // namespace platform
