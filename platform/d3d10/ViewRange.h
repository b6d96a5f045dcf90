// The levels and slices a view shows of its texture, what it shows them as, and its format.
#pragma once

#include <d3d10.h>

#include "d3d10/Formats.h"

namespace platform {

struct ViewRange {
  D3D10_SRV_DIMENSION dimension;  // any a texture of the layer has (TextureShape::dimension)
  const TextureFormat* format;
  UINT firstLevel;
  UINT levels;
  UINT firstSlice;  // of an array, or a depth slice of a 3D texture's level
  UINT slices;
};

}  // namespace platform
