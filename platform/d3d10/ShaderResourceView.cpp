#include "d3d10/Device.h"
#include "d3d10/ShaderResourceView.h"

#include "d3d10/Resources.h"

namespace platform {
namespace {

constexpr UINT allLevels = static_cast<UINT>(-1);
constexpr UINT cubeFaces = 6;

D3D10_SRV_DIMENSION dimensionOf(const TextureStorage& texture) {
  switch (texture.glTarget()) {
    case GL_TEXTURE_CUBE_MAP: return D3D10_SRV_DIMENSION_TEXTURECUBE;
    case GL_TEXTURE_2D_ARRAY: return D3D10_SRV_DIMENSION_TEXTURE2DARRAY;
    default: return D3D10_SRV_DIMENSION_TEXTURE2D;
  }
}

// The description of no description: every level and slice as the texture is.
D3D10_SHADER_RESOURCE_VIEW_DESC wholeTexture(const TextureStorage& texture) {
  D3D10_SHADER_RESOURCE_VIEW_DESC whole{};
  whole.Format = DXGI_FORMAT_UNKNOWN;
  whole.ViewDimension = dimensionOf(texture);
  whole.Texture2DArray = {0, allLevels, 0, texture.shape().arraySize};
  return whole;
}

// The slices `desc` shows as its dimension's GL target: a plain 2D view shows slice 0 of an
// array or face 0 of a cube, a cube view all six faces of a cube alone.
HRESULT slicesOf(const TextureStorage& texture, const D3D10_SHADER_RESOURCE_VIEW_DESC& desc, ViewRange& range) {
  const TextureShape& resource = texture.shape();
  switch (desc.ViewDimension) {
    case D3D10_SRV_DIMENSION_TEXTURE2D:
      range.target = GL_TEXTURE_2D;
      return S_OK;
    case D3D10_SRV_DIMENSION_TEXTURE2DARRAY:
      range.target = GL_TEXTURE_2D_ARRAY;
      range.firstSlice = desc.Texture2DArray.FirstArraySlice;
      range.slices = desc.Texture2DArray.ArraySize;
      return range.firstSlice < resource.arraySize && range.slices != 0 &&
                     range.slices <= resource.arraySize - range.firstSlice
                 ? S_OK
                 : E_INVALIDARG;
    case D3D10_SRV_DIMENSION_TEXTURECUBE:
      range.target = GL_TEXTURE_CUBE_MAP;
      range.slices = cubeFaces;
      return texture.glTarget() == GL_TEXTURE_CUBE_MAP ? S_OK : E_INVALIDARG;
    default:
      return E_INVALIDARG;
  }
}

// The three dimensions keep their levels in the same place.
HRESULT levelsOf(const TextureStorage& texture, const D3D10_SHADER_RESOURCE_VIEW_DESC& desc, ViewRange& range) {
  const UINT levels = texture.shape().mipLevels;
  range.firstLevel = desc.Texture2D.MostDetailedMip;
  if (range.firstLevel >= levels) return E_INVALIDARG;
  range.levels = desc.Texture2D.MipLevels == allLevels ? levels - range.firstLevel : desc.Texture2D.MipLevels;
  return range.levels != 0 && range.levels <= levels - range.firstLevel ? S_OK : E_INVALIDARG;
}

HRESULT rangeOf(const TextureStorage& texture, const D3D10_SHADER_RESOURCE_VIEW_DESC& desc, ViewRange& range) {
  range = ViewRange{GL_TEXTURE_2D, viewFormatOf(texture, desc.Format), 0, 1, 0, 1};
  if (range.format == nullptr) return E_INVALIDARG;
  const HRESULT slices = slicesOf(texture, desc, range);
  return FAILED(slices) ? slices : levelsOf(texture, desc, range);
}

// The texture's own GL object shows any of its level ranges, but only all its slices, as its
// own target, in its own GL format.
bool needsObject(const TextureStorage& texture, const ViewRange& range) {
  return range.target != texture.glTarget() || range.firstSlice != 0 || range.slices != texture.shape().arraySize ||
         !GlTextureView::keepsFormat(texture, *range.format);
}

}  // namespace

HRESULT ShaderResourceView::validate(ID3D10Resource* resource, const D3D10_SHADER_RESOURCE_VIEW_DESC* desc) {
  if (resource == nullptr) return E_INVALIDARG;
  TextureStorage* texture = asTexture(resource);
  // Buffer and other texture views are beyond this layer.
  if (texture == nullptr) return E_NOTIMPL;
  if ((texture->shape().bindFlags & D3D10_BIND_SHADER_RESOURCE) == 0) return E_INVALIDARG;
  ViewRange range{};
  const HRESULT valid = rangeOf(*texture, desc != nullptr ? *desc : wholeTexture(*texture), range);
  if (FAILED(valid)) return valid;
  return needsObject(*texture, range) ? GlTextureView::available(*texture) : S_OK;
}

ShaderResourceView* ShaderResourceView::create(Device& device, TextureStorage& texture,
                                               const D3D10_SHADER_RESOURCE_VIEW_DESC* desc) {
  D3D10_SHADER_RESOURCE_VIEW_DESC full = desc != nullptr ? *desc : wholeTexture(texture);
  ViewRange range{};
  rangeOf(texture, full, range);
  full.Format = range.format->format;
  full.Texture2D.MipLevels = range.levels;
  return new ShaderResourceView(device, texture, full, range, needsObject(texture, range));
}

}  // namespace platform
