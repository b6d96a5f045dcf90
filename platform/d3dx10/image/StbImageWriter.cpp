#include "d3dx10/image/StbImageWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wmissing-field-initializers"
#pragma clang diagnostic ignored "-Wsign-compare"
#pragma clang diagnostic ignored "-Wunused-function"
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb/stb_image_write.h>
#if defined(__clang__)
#pragma clang diagnostic pop
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace platform {

namespace {

constexpr int jpegQuality = 95;

void appendTo(void* context, void* data, int size) {
  auto* file = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  file->insert(file->end(), bytes, bytes + size);
}

// The top level as tightly packed R, G, B, A bytes.
bool rgbaOf(const DecodedImage& image, std::vector<std::uint8_t>& rgba) {
  const bool swap = image.format == DXGI_FORMAT_B8G8R8A8_UNORM || image.format == DXGI_FORMAT_B8G8R8X8_UNORM;
  if (!swap && image.format != DXGI_FORMAT_R8G8B8A8_UNORM) return false;
  const ImageLevel& top = image.levels.front();
  rgba.resize(std::size_t(top.width) * top.height * 4);
  for (UINT row = 0; row < top.height; ++row) {
    const std::uint8_t* source = image.texels.data() + top.offset + std::size_t(row) * top.rowPitch;
    std::uint8_t* target = rgba.data() + std::size_t(row) * top.width * 4;
    for (UINT x = 0; x < top.width; ++x, source += 4, target += 4) {
      target[0] = source[swap ? 2 : 0];
      target[1] = source[1];
      target[2] = source[swap ? 0 : 2];
      target[3] = image.format == DXGI_FORMAT_B8G8R8X8_UNORM ? 255 : source[3];
    }
  }
  return true;
}

}  // namespace

bool writeStbImage(const DecodedImage& image, D3DX10_IMAGE_FILE_FORMAT fileFormat, std::vector<std::uint8_t>& file) {
  std::vector<std::uint8_t> rgba;
  if (image.levels.empty() || !rgbaOf(image, rgba)) return false;
  const int width = int(image.levels.front().width), height = int(image.levels.front().height);
  file.clear();
  switch (fileFormat) {
    case D3DX10_IFF_PNG:
      return stbi_write_png_to_func(appendTo, &file, width, height, 4, rgba.data(), width * 4) != 0;
    case D3DX10_IFF_BMP:
      return stbi_write_bmp_to_func(appendTo, &file, width, height, 4, rgba.data()) != 0;
    case D3DX10_IFF_JPG:
      return stbi_write_jpg_to_func(appendTo, &file, width, height, 4, rgba.data(), jpegQuality) != 0;
    default:
      return false;
  }
}

}  // namespace platform
