#include "d3d10/Resources.h"

#include "d3d10/Buffer.h"
#include "d3d10/Texture1D.h"
#include "d3d10/Texture2D.h"
#include "d3d10/Texture3D.h"

namespace platform {
namespace {

D3D10_RESOURCE_DIMENSION dimensionOf(ID3D10Resource* resource) {
  D3D10_RESOURCE_DIMENSION dimension = D3D10_RESOURCE_DIMENSION_UNKNOWN;
  if (resource != nullptr) resource->GetType(&dimension);
  return dimension;
}

}  // namespace

// Every ID3D10Resource a caller can hold came from this layer, so the resource dimension
// tells the class.
TextureResource* asTexture(ID3D10Resource* resource) {
  switch (dimensionOf(resource)) {
    case D3D10_RESOURCE_DIMENSION_TEXTURE1D: return static_cast<Texture1D*>(resource);
    case D3D10_RESOURCE_DIMENSION_TEXTURE2D: return static_cast<Texture2D*>(resource);
    case D3D10_RESOURCE_DIMENSION_TEXTURE3D: return static_cast<Texture3D*>(resource);
    default: return nullptr;
  }
}

Buffer* asBuffer(ID3D10Resource* resource) {
  return dimensionOf(resource) == D3D10_RESOURCE_DIMENSION_BUFFER ? static_cast<Buffer*>(resource) : nullptr;
}

}  // namespace platform
