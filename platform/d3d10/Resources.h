// Recognising the layer's own objects behind the interfaces a caller hands in.
#pragma once

#include <d3d10.h>

namespace platform {

class Texture2D;
class Buffer;

// The layer's texture behind `resource`, or null for null, a foreign object or another kind.
Texture2D* asTexture2D(ID3D10Resource* resource);
Buffer* asBuffer(ID3D10Resource* resource);

}  // namespace platform
