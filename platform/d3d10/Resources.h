// Recognising the layer's own objects behind the interfaces a caller hands in.
#pragma once

#include <d3d10.h>

namespace platform {

class TextureResource;
class Buffer;

// The layer's texture of any kind behind `resource`, or null for null, a foreign object or a
// buffer.
TextureResource* asTexture(ID3D10Resource* resource);
Buffer* asBuffer(ID3D10Resource* resource);

}  // namespace platform
