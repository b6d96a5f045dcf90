#include "d3d10/Texture1D.h"

#include "d3d10/TextureValidation.h"

namespace platform {
namespace {

constexpr UINT knownBindFlags = D3D10_BIND_SHADER_RESOURCE | D3D10_BIND_RENDER_TARGET | D3D10_BIND_DEPTH_STENCIL;

D3D10_TEXTURE1D_DESC withLevels(const D3D10_TEXTURE1D_DESC& desc) {
  D3D10_TEXTURE1D_DESC resolved = desc;
  if (resolved.MipLevels == 0) resolved.MipLevels = fullMipCount(desc.Width, 1);
  return resolved;
}

// `desc` has its levels resolved.
TextureShape shapeOf(const D3D10_TEXTURE1D_DESC& desc) {
  const D3D10_SRV_DIMENSION dimension =
      desc.ArraySize > 1 ? D3D10_SRV_DIMENSION_TEXTURE1DARRAY : D3D10_SRV_DIMENSION_TEXTURE1D;
  return TextureShape{dimension,      desc.Width,     1,           1,
                      desc.ArraySize, desc.MipLevels, 1,           desc.Format,
                      desc.Usage,     desc.BindFlags, desc.CPUAccessFlags, desc.MiscFlags};
}

}  // namespace

HRESULT Texture1D::validate(const D3D10_TEXTURE1D_DESC* desc, const D3D10_SUBRESOURCE_DATA* initialData) {
  if (desc == nullptr) return E_INVALIDARG;
  if (desc->Width == 0 || desc->Width > D3D10_REQ_TEXTURE1D_U_DIMENSION) return E_INVALIDARG;
  if (desc->MipLevels > fullMipCount(desc->Width, 1)) return E_INVALIDARG;
  if (desc->ArraySize == 0 || desc->ArraySize > D3D10_REQ_TEXTURE1D_ARRAY_AXIS_DIMENSION) return E_INVALIDARG;
  if ((desc->MiscFlags & D3D10_RESOURCE_MISC_GENERATE_MIPS) != desc->MiscFlags) return E_INVALIDARG;
  const TextureShape shape = shapeOf(withLevels(*desc));
  const HRESULT use = validateTextureUse(shape, knownBindFlags, D3D10_FORMAT_SUPPORT_TEXTURE1D, initialData != nullptr);
  if (FAILED(use)) return use;
  return validateInitialData(shape, initialData);
}

Texture1D::Texture1D(Device& device, const D3D10_TEXTURE1D_DESC& desc)
    : Texture(device, shapeOf(desc), false), desc_(desc) {}

Texture1D* Texture1D::create(Device& device, const D3D10_TEXTURE1D_DESC& desc,
                             const D3D10_SUBRESOURCE_DATA* initialData) {
  Texture1D* texture = new Texture1D(device, withLevels(desc));
  texture->allocate(initialData);
  return texture;
}

void Texture1D::GetDesc(D3D10_TEXTURE1D_DESC* desc) {
  if (desc != nullptr) *desc = desc_;
}

HRESULT Texture1D::Map(UINT subresource, D3D10_MAP mapType, UINT mapFlags, void** data) {
  PLATFORM_FAULT_POINT("ID3D10Texture1D::Map");
  if (data == nullptr) return E_INVALIDARG;
  D3D10_MAPPED_TEXTURE3D texels{};
  const HRESULT result = map(subresource, mapType, mapFlags, texels);
  *data = texels.pData;
  return result;
}

}  // namespace platform
