// A DDS file of an uncompressed 32-bit image and all its mip levels, with the classic header's
// channel masks, as the loader reads it back.
#pragma once

#include <cstdint>
#include <vector>

#include "d3dx10/image/DecodedImage.h"

namespace platform {

// False for a format other than R8G8B8A8_UNORM, B8G8R8A8_UNORM and B8G8R8X8_UNORM.
bool writeDds(const DecodedImage& image, std::vector<std::uint8_t>& file);

}  // namespace platform
