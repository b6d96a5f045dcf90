// What buffers and textures share: recognising the layer's own objects behind the interfaces a
// caller hands in, and the rules of mapping them.
#pragma once

#include <d3d10.h>

namespace platform {

class TextureResource;
class Buffer;

// The layer's texture of any kind behind `resource`, or null for null, a foreign object or a
// buffer.
TextureResource* asTexture(ID3D10Resource* resource);
Buffer* asBuffer(ID3D10Resource* resource);

// Whether a resource of `usage` and `cpuAccessFlags` may be mapped as `mapType` with `mapFlags`:
// S_OK or E_INVALIDARG. WRITE_NO_OVERWRITE, which only buffers take, is not among them.
HRESULT checkMapAccess(D3D10_MAP mapType, UINT mapFlags, D3D10_USAGE usage, UINT cpuAccessFlags);

}  // namespace platform
