// What a render-target or depth-stencil view's description names, whatever its dimension: the
// kind of texture it is for, one level, and the slices it shows (of an array, or depth slices of
// a 3D texture); several slices are drawn layered, a geometry shader picking the slice.
#pragma once

#include <d3d10.h>

#include "d3d10/ViewRange.h"

namespace platform {

class TextureResource;

struct TargetRange {
  D3D10_RESOURCE_DIMENSION kind;  // UNKNOWN for a dimension no texture of the layer has
  bool multisampled;
  bool sliced;
  UINT level;
  UINT first;  // the first slice
  UINT count;  // how many; for a 3D texture ~0u means every one from the first
};

// What `range` shows of `texture` in the format `requested` asks for, in `view`; E_INVALIDARG
// for what Direct3D refuses.
HRESULT targetView(const TextureResource& texture, const TargetRange& range, DXGI_FORMAT requested, ViewRange& view);

// Whether a target view of `view` needs a GL texture view: GL attaches one slice of a texture,
// or all of them layered, but no run of slices between, and the texture only in its own format.
bool targetNeedsObject(const TextureResource& texture, const ViewRange& view);

// E_NOTIMPL for a view the driver cannot show, S_OK for the others.
HRESULT targetShowable(const TextureResource& texture, const ViewRange& view);

}  // namespace platform
