// What a render-target or depth-stencil view's description names, whatever its dimension: the
// kind of texture it is for, one level, and whether it names a range of slices (of an array, or
// depth slices of a 3D texture). A view shows one level of one slice: a range of more than one
// would need layered rendering, which is beyond this layer.
#pragma once

#include <d3d10.h>

namespace platform {

class TextureStorage;

struct TargetRange {
  D3D10_RESOURCE_DIMENSION kind;  // UNKNOWN for a dimension no texture of the layer has
  bool sliced;
  UINT level;
  UINT first;  // the first slice
  UINT count;  // how many; for a 3D texture ~0u means every one from the first
};

// The range a view with no description shows: level 0 and every slice.
TargetRange wholeTarget(const TextureStorage& texture);

// E_INVALIDARG for a range the texture has not, E_NOTIMPL for one of more than one slice.
HRESULT validateTargetRange(const TextureStorage& texture, const TargetRange& range);

}  // namespace platform
