#include "d3d10/Resources.h"

#include "d3d10/Buffer.h"
#include "d3d10/Texture2D.h"

namespace platform {

// Every ID3D10Resource a caller can hold came from this layer, so the resource dimension
// tells the class.
Texture2D* asTexture2D(ID3D10Resource* resource) {
  if (resource == nullptr) return nullptr;
  D3D10_RESOURCE_DIMENSION dimension = D3D10_RESOURCE_DIMENSION_UNKNOWN;
  resource->GetType(&dimension);
  return dimension == D3D10_RESOURCE_DIMENSION_TEXTURE2D ? static_cast<Texture2D*>(resource) : nullptr;
}

Buffer* asBuffer(ID3D10Resource* resource) {
  if (resource == nullptr) return nullptr;
  D3D10_RESOURCE_DIMENSION dimension = D3D10_RESOURCE_DIMENSION_UNKNOWN;
  resource->GetType(&dimension);
  return dimension == D3D10_RESOURCE_DIMENSION_BUFFER ? static_cast<Buffer*>(resource) : nullptr;
}

}  // namespace platform
