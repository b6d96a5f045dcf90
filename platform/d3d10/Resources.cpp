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

HRESULT checkMapAccess(D3D10_MAP mapType, UINT mapFlags, D3D10_USAGE usage, UINT cpuAccessFlags) {
  if ((mapFlags & ~static_cast<UINT>(D3D10_MAP_FLAG_DO_NOT_WAIT)) != 0) return E_INVALIDARG;
  const bool canRead = (cpuAccessFlags & D3D10_CPU_ACCESS_READ) != 0;
  const bool canWrite = (cpuAccessFlags & D3D10_CPU_ACCESS_WRITE) != 0;
  switch (mapType) {
    case D3D10_MAP_READ: return canRead ? S_OK : E_INVALIDARG;
    case D3D10_MAP_WRITE: return canWrite && usage == D3D10_USAGE_STAGING ? S_OK : E_INVALIDARG;
    case D3D10_MAP_READ_WRITE: return canRead && canWrite ? S_OK : E_INVALIDARG;
    case D3D10_MAP_WRITE_DISCARD: return usage == D3D10_USAGE_DYNAMIC ? S_OK : E_INVALIDARG;
    default: return E_INVALIDARG;
  }
}

}  // namespace platform
