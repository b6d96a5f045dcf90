// PNG, BMP and JPEG files of an image's top level through stb_image_write.
#pragma once

#include <d3dx10tex.h>

#include <cstdint>
#include <vector>

#include "d3dx10/image/DecodedImage.h"

namespace platform {

// False for another file format, or a texel format other than R8G8B8A8_UNORM, B8G8R8A8_UNORM
// and B8G8R8X8_UNORM (alpha dropped where the file has none).
bool writeStbImage(const DecodedImage& image, D3DX10_IMAGE_FILE_FORMAT fileFormat, std::vector<std::uint8_t>& file);

}  // namespace platform
