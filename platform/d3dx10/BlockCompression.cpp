#include "d3dx10/BlockCompression.h"

#include <algorithm>
#include <cstddef>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_DXT_IMPLEMENTATION
#define STB_DXT_STATIC
#include <stb/stb_dxt.h>
#pragma GCC diagnostic pop

namespace platform {
namespace {

constexpr UINT blockSide = 4;

enum class BlockKind { Bc1, Bc2, Bc3 };

bool findBlockKind(DXGI_FORMAT format, BlockKind* kind) {
  switch (format) {
    case DXGI_FORMAT_BC1_UNORM:
    case DXGI_FORMAT_BC1_UNORM_SRGB:
      *kind = BlockKind::Bc1;
      return true;
    case DXGI_FORMAT_BC2_UNORM:
    case DXGI_FORMAT_BC2_UNORM_SRGB:
      *kind = BlockKind::Bc2;
      return true;
    case DXGI_FORMAT_BC3_UNORM:
    case DXGI_FORMAT_BC3_UNORM_SRGB:
      *kind = BlockKind::Bc3;
      return true;
    default:
      return false;
  }
}

// The 4x4 texels of one block, clamped to the image at its right and bottom edges.
void gatherBlock(const std::uint8_t* rgba, UINT width, UINT height, UINT blockX, UINT blockY,
                 std::uint8_t (&texels)[64]) {
  for (UINT row = 0; row < blockSide; ++row) {
    for (UINT column = 0; column < blockSide; ++column) {
      const std::size_t x = std::min<std::size_t>(std::size_t{blockX} * blockSide + column, width - 1);
      const std::size_t y = std::min<std::size_t>(std::size_t{blockY} * blockSide + row, height - 1);
      const std::uint8_t* source = rgba + (y * width + x) * 4;
      std::uint8_t* target = texels + (row * blockSide + column) * 4;
      for (int channel = 0; channel < 4; ++channel) target[channel] = source[channel];
    }
  }
}

// BC2 alpha: sixteen 4-bit values, rounded, the first texel in the low nibble.
void encodeExplicitAlpha(const std::uint8_t (&texels)[64], std::uint8_t* block) {
  for (int i = 0; i < 16; ++i) {
    const unsigned alpha = (texels[i * 4 + 3] * 15u + 127u) / 255u;
    if (i % 2 == 0) {
      block[i / 2] = static_cast<std::uint8_t>(alpha);
    } else {
      block[i / 2] = static_cast<std::uint8_t>(block[i / 2] | (alpha << 4));
    }
  }
}

void encodeBlock(BlockKind kind, const std::uint8_t (&texels)[64], std::uint8_t* block) {
  switch (kind) {
    case BlockKind::Bc1:
      stb_compress_dxt_block(block, texels, 0, STB_DXT_HIGHQUAL);
      break;
    case BlockKind::Bc2:
      encodeExplicitAlpha(texels, block);
      stb_compress_dxt_block(block + 8, texels, 0, STB_DXT_HIGHQUAL);
      break;
    case BlockKind::Bc3:
      stb_compress_dxt_block(block, texels, 1, STB_DXT_HIGHQUAL);
      break;
  }
}

}  // namespace

bool compressBlocks(DXGI_FORMAT format, UINT width, UINT height, const std::uint8_t* rgba,
                    std::uint8_t* blocks) {
  BlockKind kind;
  if (!findBlockKind(format, &kind) || width == 0 || height == 0) return false;
  const std::size_t blockBytes = kind == BlockKind::Bc1 ? 8 : 16;
  std::uint8_t* block = blocks;
  for (UINT blockY = 0; blockY < (height + 3) / blockSide; ++blockY) {
    for (UINT blockX = 0; blockX < (width + 3) / blockSide; ++blockX, block += blockBytes) {
      std::uint8_t texels[64];
      gatherBlock(rgba, width, height, blockX, blockY, texels);
      encodeBlock(kind, texels, block);
    }
  }
  return true;
}

}  // namespace platform
