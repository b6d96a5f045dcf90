// Writes a mip chain as an uncompressed 32-bit DDS file: the 124-byte header with an RGB
// pixel format and RGBA masks (bytes R, G, B, A in memory), then every level in order.
#pragma once

#include <cstdint>
#include <vector>

#include "seafloor/SeafloorImage.h"

namespace seafloor {

std::vector<std::uint8_t> encodeDds(const std::vector<MipLevel>& levels);

}  // namespace seafloor
