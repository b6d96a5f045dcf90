// A texture of any kind as the layer holds it: its size, slices, levels and format, how a shader
// sees it whole, and how the program may use it.
#pragma once

#include <cstdint>

#include <d3d10.h>

#include "d3d10/Formats.h"

namespace platform {

struct TextureShape {
  D3D10_SRV_DIMENSION dimension;  // the whole texture as a view sees it: 1D, 1D array, 2D, 2D
                                  // array, cube (six slices), 3D, multisampled 2D or 2D array
  UINT width;
  UINT height;  // 1 for 1D
  UINT depth;   // 1 but for 3D
  UINT arraySize;  // 1 for 3D
  UINT mipLevels;  // never 0
  UINT sampleCount;  // more than 1: one level, read and written only by the GPU
  DXGI_FORMAT format;
  D3D10_USAGE usage;
  UINT bindFlags;
  UINT cpuAccessFlags;
  UINT miscFlags;
};

// How a texture of `shape` keeps its texels: a typeless group with depth and colour members
// holds depth only where the texture is bound as a depth-stencil.
inline const TextureFormat* storageFormat(const TextureShape& shape) {
  return findStorageFormat(shape.format, (shape.bindFlags & D3D10_BIND_DEPTH_STENCIL) != 0);
}

// A size of level 0 at `level`: halved per level, down to 1.
inline UINT levelSize(UINT size, UINT level) { return size >> level > 0 ? size >> level : 1; }

// Bytes of `level` of one slice of a texture of `shape`, kept in `format`, rows packed tightly.
inline std::uint64_t levelBytes(const TextureShape& shape, const TextureFormat& format, UINT level) {
  return std::uint64_t{tightRowPitch(format, levelSize(shape.width, level))} *
         rowCount(format, levelSize(shape.height, level)) * levelSize(shape.depth, level);
}

}  // namespace platform
