#include "d3d10/Device.h"
#include "d3d10/ShaderResourceView.h"

#include "d3d10/Resources.h"

namespace platform {
namespace {

constexpr UINT allLevels = static_cast<UINT>(-1);

// Each view dimension, the kind of texture it views and the GL target that texture must have
// for the view to be all of its GL object.
struct ViewDimension {
  D3D10_SRV_DIMENSION dimension;
  D3D10_RESOURCE_DIMENSION kind;
  GLenum target;
};

constexpr ViewDimension viewDimensions[] = {
    {D3D10_SRV_DIMENSION_TEXTURE1D, D3D10_RESOURCE_DIMENSION_TEXTURE1D, GL_TEXTURE_1D},
    {D3D10_SRV_DIMENSION_TEXTURE1DARRAY, D3D10_RESOURCE_DIMENSION_TEXTURE1D, GL_TEXTURE_1D_ARRAY},
    {D3D10_SRV_DIMENSION_TEXTURE2D, D3D10_RESOURCE_DIMENSION_TEXTURE2D, GL_TEXTURE_2D},
    {D3D10_SRV_DIMENSION_TEXTURE2DARRAY, D3D10_RESOURCE_DIMENSION_TEXTURE2D, GL_TEXTURE_2D_ARRAY},
    {D3D10_SRV_DIMENSION_TEXTURECUBE, D3D10_RESOURCE_DIMENSION_TEXTURE2D, GL_TEXTURE_CUBE_MAP},
    {D3D10_SRV_DIMENSION_TEXTURE3D, D3D10_RESOURCE_DIMENSION_TEXTURE3D, GL_TEXTURE_3D},
};

const ViewDimension* find(D3D10_SRV_DIMENSION dimension) {
  for (const ViewDimension& entry : viewDimensions) {
    if (entry.dimension == dimension) return &entry;
  }
  return nullptr;
}

D3D10_SRV_DIMENSION dimensionOf(const TextureStorage& texture) {
  for (const ViewDimension& entry : viewDimensions) {
    if (entry.target == texture.glTarget()) return entry.dimension;
  }
  return D3D10_SRV_DIMENSION_UNKNOWN;
}

bool isArray(D3D10_SRV_DIMENSION dimension) {
  return dimension == D3D10_SRV_DIMENSION_TEXTURE1DARRAY || dimension == D3D10_SRV_DIMENSION_TEXTURE2DARRAY;
}

HRESULT validateLevels(UINT first, UINT count, UINT levels) {
  if (first >= levels) return E_INVALIDARG;
  if (count == allLevels) return S_OK;
  return count != 0 && count <= levels - first ? S_OK : E_INVALIDARG;
}

HRESULT validateSlices(const TextureStorage& texture, const D3D10_SHADER_RESOURCE_VIEW_DESC& desc, bool whole) {
  const bool rows = desc.ViewDimension == D3D10_SRV_DIMENSION_TEXTURE1DARRAY;
  const UINT first = rows ? desc.Texture1DArray.FirstArraySlice : desc.Texture2DArray.FirstArraySlice;
  const UINT count = rows ? desc.Texture1DArray.ArraySize : desc.Texture2DArray.ArraySize;
  const UINT slices = texture.shape().arraySize;
  if (first >= slices || count == 0 || count > slices - first) return E_INVALIDARG;
  return whole && first == 0 && count == slices ? S_OK : E_NOTIMPL;
}

// Shapes Direct3D accepts that one GL texture object cannot show: part of an array, a cube
// or an array seen as a plain texture, a single texture seen as an array.
HRESULT validateShape(const TextureStorage& texture, const D3D10_SHADER_RESOURCE_VIEW_DESC& desc) {
  const ViewDimension* view = find(desc.ViewDimension);
  if (view == nullptr || view->kind != texture.dimension()) return E_INVALIDARG;
  const bool whole = view->target == texture.glTarget();
  if (isArray(desc.ViewDimension)) return validateSlices(texture, desc, whole);
  if (desc.ViewDimension == D3D10_SRV_DIMENSION_TEXTURECUBE) return whole ? S_OK : E_INVALIDARG;
  return whole ? S_OK : E_NOTIMPL;
}

}  // namespace

HRESULT ShaderResourceView::validate(ID3D10Resource* resource, const D3D10_SHADER_RESOURCE_VIEW_DESC* desc) {
  if (resource == nullptr) return E_INVALIDARG;
  TextureStorage* texture = asTexture(resource);
  // Buffer views are beyond this layer.
  if (texture == nullptr) return E_NOTIMPL;
  if ((texture->shape().bindFlags & D3D10_BIND_SHADER_RESOURCE) == 0) return E_INVALIDARG;
  if (desc == nullptr) return S_OK;
  if (desc->Format != DXGI_FORMAT_UNKNOWN && desc->Format != texture->shape().format) return E_INVALIDARG;
  const HRESULT shape = validateShape(*texture, *desc);
  if (FAILED(shape)) return shape;
  return validateLevels(desc->Texture2D.MostDetailedMip, desc->Texture2D.MipLevels, texture->shape().mipLevels);
}

ShaderResourceView* ShaderResourceView::create(Device& device, TextureStorage& texture,
                                               const D3D10_SHADER_RESOURCE_VIEW_DESC* desc) {
  D3D10_SHADER_RESOURCE_VIEW_DESC full{};
  full.ViewDimension = dimensionOf(texture);
  full.Texture2D.MipLevels = allLevels;
  const UINT slices = texture.shape().arraySize;
  if (full.ViewDimension == D3D10_SRV_DIMENSION_TEXTURE1DARRAY) full.Texture1DArray.ArraySize = slices;
  if (full.ViewDimension == D3D10_SRV_DIMENSION_TEXTURE2DARRAY) full.Texture2DArray.ArraySize = slices;
  if (desc != nullptr) full = *desc;
  full.Format = texture.shape().format;
  if (full.Texture2D.MipLevels == allLevels) {
    full.Texture2D.MipLevels = texture.shape().mipLevels - full.Texture2D.MostDetailedMip;
  }
  return new ShaderResourceView(device, texture, full);
}

}  // namespace platform
