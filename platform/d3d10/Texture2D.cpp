#include "d3d10/Texture2D.h"

#include "d3d10/TextureValidation.h"

namespace platform {
namespace {

constexpr UINT knownBindFlags = D3D10_BIND_SHADER_RESOURCE | D3D10_BIND_RENDER_TARGET | D3D10_BIND_DEPTH_STENCIL;
constexpr UINT maxSize = D3D10_REQ_TEXTURE2D_U_OR_V_DIMENSION;
constexpr UINT cubeFaces = 6;

D3D10_SRV_DIMENSION dimensionOf(const D3D10_TEXTURE2D_DESC& desc) {
  const bool array = desc.ArraySize > 1;
  if (desc.SampleDesc.Count > 1) return array ? D3D10_SRV_DIMENSION_TEXTURE2DMSARRAY : D3D10_SRV_DIMENSION_TEXTURE2DMS;
  if ((desc.MiscFlags & D3D10_RESOURCE_MISC_TEXTURECUBE) != 0) return D3D10_SRV_DIMENSION_TEXTURECUBE;
  return array ? D3D10_SRV_DIMENSION_TEXTURE2DARRAY : D3D10_SRV_DIMENSION_TEXTURE2D;
}

D3D10_TEXTURE2D_DESC withLevels(const D3D10_TEXTURE2D_DESC& desc) {
  D3D10_TEXTURE2D_DESC resolved = desc;
  if (resolved.MipLevels == 0) resolved.MipLevels = fullMipCount(desc.Width, desc.Height);
  return resolved;
}

// `desc` has its levels resolved.
TextureShape shapeOf(const D3D10_TEXTURE2D_DESC& desc) {
  return TextureShape{dimensionOf(desc), desc.Width,     desc.Height,           1,
                      desc.ArraySize,    desc.MipLevels, desc.SampleDesc.Count, desc.Format,
                      desc.Usage,        desc.BindFlags, desc.CPUAccessFlags,   desc.MiscFlags};
}

// Multisampled textures are only drawn into, resolved, copied whole and loaded by shaders: one
// level, no cube, no CPU access and nothing to start with. Whether the driver has the count is
// the device's to say.
HRESULT validateMultisample(const D3D10_TEXTURE2D_DESC& desc, bool hasData) {
  if (desc.SampleDesc.Count > D3D10_MAX_MULTISAMPLE_SAMPLE_COUNT) return E_INVALIDARG;
  if (desc.MipLevels != 1 || desc.Usage != D3D10_USAGE_DEFAULT || desc.MiscFlags != 0 || hasData) return E_INVALIDARG;
  const UINT targets = D3D10_BIND_RENDER_TARGET | D3D10_BIND_DEPTH_STENCIL;
  return (desc.BindFlags & targets) != 0 ? S_OK : E_INVALIDARG;
}

}  // namespace

HRESULT Texture2D::validate(const D3D10_TEXTURE2D_DESC* desc, const D3D10_SUBRESOURCE_DATA* initialData) {
  if (desc == nullptr) return E_INVALIDARG;
  if (desc->Width == 0 || desc->Height == 0 || desc->Width > maxSize || desc->Height > maxSize) return E_INVALIDARG;
  if (desc->MipLevels > fullMipCount(desc->Width, desc->Height)) return E_INVALIDARG;
  if (desc->ArraySize == 0 || desc->ArraySize > D3D10_REQ_TEXTURE2D_ARRAY_AXIS_DIMENSION) return E_INVALIDARG;
  if (desc->SampleDesc.Count == 0) return E_INVALIDARG;
  if (desc->SampleDesc.Count == 1 && desc->SampleDesc.Quality != 0) return E_INVALIDARG;
  if (desc->SampleDesc.Count > 1 && FAILED(validateMultisample(*desc, initialData != nullptr))) return E_INVALIDARG;
  const UINT knownMisc = D3D10_RESOURCE_MISC_GENERATE_MIPS | D3D10_RESOURCE_MISC_TEXTURECUBE;
  if ((desc->MiscFlags & knownMisc) != desc->MiscFlags) return E_INVALIDARG;
  if ((desc->MiscFlags & D3D10_RESOURCE_MISC_TEXTURECUBE) != 0) {
    if (desc->ArraySize != cubeFaces || desc->Width != desc->Height) return E_INVALIDARG;
  }
  const TextureShape shape = shapeOf(withLevels(*desc));
  const HRESULT use = validateTextureUse(shape, knownBindFlags, D3D10_FORMAT_SUPPORT_TEXTURE2D, initialData != nullptr);
  if (FAILED(use)) return use;
  return validateInitialData(shape, initialData);
}

Texture2D::Texture2D(Device& device, const D3D10_TEXTURE2D_DESC& desc, bool backBuffer)
    : Texture(device, shapeOf(desc), backBuffer), desc_(desc) {}

Texture2D* Texture2D::create(Device& device, const D3D10_TEXTURE2D_DESC& desc,
                             const D3D10_SUBRESOURCE_DATA* initialData) {
  Texture2D* texture = new Texture2D(device, withLevels(desc), false);
  // A depth buffer next to the back buffer uses the window's depth-stencil; it gets storage of
  // its own only if it is ever used elsewhere.
  if (!texture->format().depth || initialData != nullptr) texture->allocate(initialData);
  return texture;
}

Texture2D* Texture2D::createBackBuffer(Device& device, const D3D10_TEXTURE2D_DESC& desc) {
  return new Texture2D(device, withLevels(desc), true);
}

void Texture2D::GetDesc(D3D10_TEXTURE2D_DESC* desc) {
  if (desc != nullptr) *desc = desc_;
}

HRESULT Texture2D::Map(UINT subresource, D3D10_MAP mapType, UINT mapFlags, D3D10_MAPPED_TEXTURE2D* mapped) {
  PLATFORM_FAULT_POINT("ID3D10Texture2D::Map");
  if (mapped == nullptr) return E_INVALIDARG;
  D3D10_MAPPED_TEXTURE3D texels{};
  const HRESULT result = map(subresource, mapType, mapFlags, texels);
  mapped->pData = texels.pData;
  mapped->RowPitch = texels.RowPitch;
  return result;
}

}  // namespace platform
