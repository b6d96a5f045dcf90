#include "d3d10/Texture3D.h"

#include <algorithm>

#include "d3d10/TextureValidation.h"

namespace platform {
namespace {

constexpr UINT knownBindFlags = D3D10_BIND_SHADER_RESOURCE | D3D10_BIND_RENDER_TARGET;
constexpr UINT maxSize = D3D10_REQ_TEXTURE3D_U_V_OR_W_DIMENSION;

UINT fullLevels(const D3D10_TEXTURE3D_DESC& desc) {
  return fullMipCount(std::max(desc.Width, desc.Height), desc.Depth);
}

D3D10_TEXTURE3D_DESC withLevels(const D3D10_TEXTURE3D_DESC& desc) {
  D3D10_TEXTURE3D_DESC resolved = desc;
  if (resolved.MipLevels == 0) resolved.MipLevels = fullLevels(desc);
  return resolved;
}

// `desc` has its levels resolved.
TextureShape shapeOf(const D3D10_TEXTURE3D_DESC& desc) {
  return TextureShape{D3D10_SRV_DIMENSION_TEXTURE3D, desc.Width,     desc.Height, desc.Depth,
                      1,                             desc.MipLevels, 1,           desc.Format,
                      desc.Usage,                    desc.BindFlags, desc.CPUAccessFlags, desc.MiscFlags};
}

}  // namespace

HRESULT Texture3D::validate(const D3D10_TEXTURE3D_DESC* desc, const D3D10_SUBRESOURCE_DATA* initialData) {
  if (desc == nullptr) return E_INVALIDARG;
  if (desc->Width == 0 || desc->Height == 0 || desc->Depth == 0) return E_INVALIDARG;
  if (desc->Width > maxSize || desc->Height > maxSize || desc->Depth > maxSize) return E_INVALIDARG;
  if (desc->MipLevels > fullLevels(*desc)) return E_INVALIDARG;
  if ((desc->MiscFlags & D3D10_RESOURCE_MISC_GENERATE_MIPS) != desc->MiscFlags) return E_INVALIDARG;
  const TextureShape shape = shapeOf(withLevels(*desc));
  const HRESULT use = validateTextureUse(shape, knownBindFlags, D3D10_FORMAT_SUPPORT_TEXTURE3D, initialData != nullptr);
  if (FAILED(use)) return use;
  return validateInitialData(shape, initialData);
}

Texture3D::Texture3D(Device& device, const D3D10_TEXTURE3D_DESC& desc)
    : Texture(device, shapeOf(desc), false), desc_(desc) {}

Texture3D* Texture3D::create(Device& device, const D3D10_TEXTURE3D_DESC& desc,
                             const D3D10_SUBRESOURCE_DATA* initialData) {
  Texture3D* texture = new Texture3D(device, withLevels(desc));
  texture->allocate(initialData);
  return texture;
}

void Texture3D::GetDesc(D3D10_TEXTURE3D_DESC* desc) {
  if (desc != nullptr) *desc = desc_;
}

HRESULT Texture3D::Map(UINT subresource, D3D10_MAP mapType, UINT mapFlags, D3D10_MAPPED_TEXTURE3D* mapped) {
  PLATFORM_FAULT_POINT("ID3D10Texture3D::Map");
  if (mapped == nullptr) return E_INVALIDARG;
  return map(subresource, mapType, mapFlags, *mapped);
}

}  // namespace platform
