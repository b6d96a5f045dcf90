#include "d3d10/TextureResource.h"

#include "d3d10/Device.h"
#include "d3d10/Resources.h"
#include "d3d10/backend/TextureStorage.h"

namespace platform {

TextureResource::TextureResource(Device& device, const TextureShape& shape, bool backBuffer)
    : device_(&device),
      shape_(shape),
      format_(storageFormat(shape)),
      backBuffer_(backBuffer),
      storage_(std::make_unique<TextureStorage>(*this)) {
  mapShadows_.resize(subresourceCount());
  mapTypes_.assign(subresourceCount(), D3D10_MAP_READ);
  mapped_.assign(subresourceCount(), false);
}

TextureResource::~TextureResource() = default;

D3D10_RESOURCE_DIMENSION TextureResource::dimension() const {
  switch (shape_.dimension) {
    case D3D10_SRV_DIMENSION_TEXTURE1D:
    case D3D10_SRV_DIMENSION_TEXTURE1DARRAY: return D3D10_RESOURCE_DIMENSION_TEXTURE1D;
    case D3D10_SRV_DIMENSION_TEXTURE3D: return D3D10_RESOURCE_DIMENSION_TEXTURE3D;
    default: return D3D10_RESOURCE_DIMENSION_TEXTURE2D;
  }
}

D3D10_BOX TextureResource::levelBox(UINT subresource) const {
  const UINT level = levelOf(subresource);
  return D3D10_BOX{0, 0, 0, levelWidth(level), levelHeight(level), levelDepth(level)};
}

void TextureResource::allocate(const D3D10_SUBRESOURCE_DATA* initialData) { storage_->allocate(initialData); }

void TextureResource::holdClear(UINT flags, FLOAT depth, UINT8 stencil) {
  const bool keepsDepth = (heldClear_.flags & D3D10_CLEAR_DEPTH) != 0 && heldContents_ == contents_.value;
  const bool keepsStencil = (heldClear_.flags & D3D10_CLEAR_STENCIL) != 0 && heldStencil_ == stencil_.value;
  if ((flags & D3D10_CLEAR_DEPTH) != 0) heldClear_.depth = depth;
  if ((flags & D3D10_CLEAR_STENCIL) != 0) heldClear_.stencil = stencil;
  heldClear_.flags = flags;
  if (keepsDepth) heldClear_.flags |= D3D10_CLEAR_DEPTH;
  if (keepsStencil) heldClear_.flags |= D3D10_CLEAR_STENCIL;
  heldContents_ = contents_.value;
  heldStencil_ = stencil_.value;
}

// Each part holds while nothing has written it: a draw that keeps the stencil keeps its clear.
bool TextureResource::takeHeldClear(HeldClear& clear) {
  clear = heldClear_;
  if (heldContents_ != contents_.value) clear.flags &= ~static_cast<UINT>(D3D10_CLEAR_DEPTH);
  if (heldStencil_ != stencil_.value) clear.flags &= ~static_cast<UINT>(D3D10_CLEAR_STENCIL);
  heldClear_.flags = 0;
  return clear.flags != 0;
}

HRESULT TextureResource::checkMap(UINT subresource, D3D10_MAP mapType, UINT mapFlags) const {
  if (subresource >= subresourceCount() || mapped_[subresource]) return E_INVALIDARG;
  return checkMapAccess(mapType, mapFlags, shape_.usage, shape_.cpuAccessFlags);
}

HRESULT TextureResource::map(UINT subresource, D3D10_MAP mapType, UINT mapFlags, D3D10_MAPPED_TEXTURE3D& mapped) {
  mapped = D3D10_MAPPED_TEXTURE3D{nullptr, 0, 0};
  const HRESULT allowed = checkMap(subresource, mapType, mapFlags);
  if (FAILED(allowed)) return allowed;
  device().submit();
  const UINT level = levelOf(subresource);
  const UINT pitch = tightRowPitch(*format_, levelWidth(level));
  const UINT depthPitch = pitch * rowCount(*format_, levelHeight(level));
  std::vector<std::uint8_t>& shadow = mapShadows_[subresource];
  shadow.resize(static_cast<std::size_t>(depthPitch) * levelDepth(level));
  if (mapType == D3D10_MAP_READ || mapType == D3D10_MAP_READ_WRITE) {
    storage_->readTexels(subresource, shadow.data(), shadow.size());
  }
  mapped_[subresource] = true;
  mapTypes_[subresource] = mapType;
  mapped = D3D10_MAPPED_TEXTURE3D{shadow.data(), pitch, depthPitch};
  return S_OK;
}

void TextureResource::unmap(UINT subresource) {
  if (subresource >= subresourceCount() || !mapped_[subresource]) return;
  mapped_[subresource] = false;
  if (mapTypes_[subresource] == D3D10_MAP_READ) return;
  const UINT level = levelOf(subresource);
  const UINT pitch = tightRowPitch(*format_, levelWidth(level));
  storage_->update(subresource, nullptr, mapShadows_[subresource].data(), pitch,
                   pitch * rowCount(*format_, levelHeight(level)));
}

}  // namespace platform
