#include "seafloor/DdsWriter.h"

namespace seafloor {
namespace {

constexpr std::uint32_t headerSize = 124;
constexpr std::uint32_t pixelFormatSize = 32;

constexpr std::uint32_t flagCaps = 0x1, flagHeight = 0x2, flagWidth = 0x4, flagPitch = 0x8;
constexpr std::uint32_t flagPixelFormat = 0x1000, flagMipMapCount = 0x20000;
constexpr std::uint32_t pixelAlpha = 0x1, pixelRgb = 0x40;
constexpr std::uint32_t capsComplex = 0x8, capsTexture = 0x1000, capsMipMap = 0x400000;

void put(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

std::vector<std::uint8_t> encodeDds(const std::vector<MipLevel>& levels) {
  const MipLevel& top = levels.front();
  std::vector<std::uint8_t> bytes = {'D', 'D', 'S', ' '};
  put(bytes, headerSize);
  put(bytes, flagCaps | flagHeight | flagWidth | flagPitch | flagPixelFormat | flagMipMapCount);
  put(bytes, static_cast<std::uint32_t>(top.height));
  put(bytes, static_cast<std::uint32_t>(top.width));
  put(bytes, static_cast<std::uint32_t>(top.width) * 4);  // pitch of one row of level 0
  put(bytes, 0);                                          // depth
  put(bytes, static_cast<std::uint32_t>(levels.size()));
  for (int reserved = 0; reserved < 11; ++reserved) put(bytes, 0);

  put(bytes, pixelFormatSize);
  put(bytes, pixelRgb | pixelAlpha);
  put(bytes, 0);  // no FourCC
  put(bytes, 32);
  put(bytes, 0x000000FF);
  put(bytes, 0x0000FF00);
  put(bytes, 0x00FF0000);
  put(bytes, 0xFF000000);

  put(bytes, capsTexture | capsMipMap | capsComplex);
  for (int unused = 0; unused < 4; ++unused) put(bytes, 0);  // caps 2..4, reserved

  for (const MipLevel& level : levels) {
    for (const Rgba& texel : level.texels) bytes.insert(bytes.end(), {texel.r, texel.g, texel.b, texel.a});
  }
  return bytes;
}

}  // namespace seafloor
