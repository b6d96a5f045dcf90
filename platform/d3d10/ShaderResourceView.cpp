#include "d3d10/Device.h"
#include "d3d10/ShaderResourceView.h"

#include <cstring>

#include "d3d10/Resources.h"
#include "d3d10/backend/GlTextureView.h"

namespace platform {
namespace {

constexpr UINT allLevels = static_cast<UINT>(-1);
constexpr UINT cubeFaces = 6;

// What a description names: the kind of texture it is for, and what it shows the levels and
// slices it names as (its format apart).
struct Sampled {
  D3D10_RESOURCE_DIMENSION kind;
  bool multisampled;
  ViewRange range;
};

Sampled decode(const D3D10_SHADER_RESOURCE_VIEW_DESC& desc) {
  constexpr auto one = D3D10_RESOURCE_DIMENSION_TEXTURE1D, two = D3D10_RESOURCE_DIMENSION_TEXTURE2D;
  const D3D10_SRV_DIMENSION shown = desc.ViewDimension;
  switch (shown) {
    case D3D10_SRV_DIMENSION_TEXTURE1D: {
      const D3D10_TEX1D_SRV& view = desc.Texture1D;
      return {one, false, {shown, nullptr, view.MostDetailedMip, view.MipLevels, 0, 1}};
    }
    case D3D10_SRV_DIMENSION_TEXTURE1DARRAY: {
      const D3D10_TEX1D_ARRAY_SRV& view = desc.Texture1DArray;
      return {one, false, {shown, nullptr, view.MostDetailedMip, view.MipLevels, view.FirstArraySlice, view.ArraySize}};
    }
    case D3D10_SRV_DIMENSION_TEXTURE2D: {
      const D3D10_TEX2D_SRV& view = desc.Texture2D;
      return {two, false, {shown, nullptr, view.MostDetailedMip, view.MipLevels, 0, 1}};
    }
    case D3D10_SRV_DIMENSION_TEXTURE2DARRAY: {
      const D3D10_TEX2D_ARRAY_SRV& view = desc.Texture2DArray;
      return {two, false, {shown, nullptr, view.MostDetailedMip, view.MipLevels, view.FirstArraySlice, view.ArraySize}};
    }
    case D3D10_SRV_DIMENSION_TEXTURE2DMS:
      return {two, true, {shown, nullptr, 0, 1, 0, 1}};
    case D3D10_SRV_DIMENSION_TEXTURE2DMSARRAY: {
      const D3D10_TEX2DMS_ARRAY_SRV& view = desc.Texture2DMSArray;
      return {two, true, {shown, nullptr, 0, 1, view.FirstArraySlice, view.ArraySize}};
    }
    case D3D10_SRV_DIMENSION_TEXTURECUBE: {
      const D3D10_TEXCUBE_SRV& view = desc.TextureCube;
      return {two, false, {shown, nullptr, view.MostDetailedMip, view.MipLevels, 0, cubeFaces}};
    }
    case D3D10_SRV_DIMENSION_TEXTURE3D: {
      const D3D10_TEX3D_SRV& view = desc.Texture3D;
      return {D3D10_RESOURCE_DIMENSION_TEXTURE3D, false, {shown, nullptr, view.MostDetailedMip, view.MipLevels, 0, 1}};
    }
    default:
      return {D3D10_RESOURCE_DIMENSION_UNKNOWN, false, {D3D10_SRV_DIMENSION_UNKNOWN, nullptr, 0, 0, 0, 0}};
  }
}

// The description of no description: every level and slice as the texture is.
D3D10_SHADER_RESOURCE_VIEW_DESC wholeTexture(const TextureResource& texture) {
  const UINT slices = texture.shape().arraySize;
  D3D10_SHADER_RESOURCE_VIEW_DESC whole{};
  whole.ViewDimension = texture.shape().dimension;
  switch (whole.ViewDimension) {
    case D3D10_SRV_DIMENSION_TEXTURE1D:
      whole.Texture1D = {0, allLevels};
      break;
    case D3D10_SRV_DIMENSION_TEXTURE1DARRAY:
      whole.Texture1DArray = {0, allLevels, 0, slices};
      break;
    case D3D10_SRV_DIMENSION_TEXTURE2DARRAY:
      whole.Texture2DArray = {0, allLevels, 0, slices};
      break;
    case D3D10_SRV_DIMENSION_TEXTURE2DMS:
      break;
    case D3D10_SRV_DIMENSION_TEXTURE2DMSARRAY:
      whole.Texture2DMSArray = {0, slices};
      break;
    case D3D10_SRV_DIMENSION_TEXTURECUBE:
      whole.TextureCube = {0, allLevels};
      break;
    case D3D10_SRV_DIMENSION_TEXTURE3D:
      whole.Texture3D = {0, allLevels};
      break;
    default:
      whole.Texture2D = {0, allLevels};
  }
  return whole;
}

// What `desc` shows of `texture`, in `range`; E_INVALIDARG for what Direct3D refuses. A plain
// view of an array or cube shows its first slice, a cube view only a cube.
HRESULT rangeOf(const TextureResource& texture, const D3D10_SHADER_RESOURCE_VIEW_DESC& desc, ViewRange& range) {
  const TextureShape& shape = texture.shape();
  const Sampled sampled = decode(desc);
  range = sampled.range;
  if (sampled.kind != texture.dimension() || sampled.multisampled != (shape.sampleCount > 1)) return E_INVALIDARG;
  const bool cube = shape.dimension == D3D10_SRV_DIMENSION_TEXTURECUBE;
  if (range.dimension == D3D10_SRV_DIMENSION_TEXTURECUBE && !cube) return E_INVALIDARG;
  if (range.firstLevel >= shape.mipLevels) return E_INVALIDARG;
  if (range.levels == allLevels) range.levels = shape.mipLevels - range.firstLevel;
  if (range.levels == 0 || range.levels > shape.mipLevels - range.firstLevel) return E_INVALIDARG;
  if (range.firstSlice >= shape.arraySize || range.slices == 0 || range.slices > shape.arraySize - range.firstSlice) {
    return E_INVALIDARG;
  }
  range.format = viewFormatOf(texture, desc.Format);
  if (range.format == nullptr) return E_INVALIDARG;
  // Depth is sampled as the red of a member such as R24_UNORM_X8_TYPELESS or R32_FLOAT, never
  // in a depth format, and never as integers.
  if (range.format->depth || (texture.format().depth && range.format->integer)) return E_INVALIDARG;
  return S_OK;
}

// The texture's own image shows any of its level ranges, but only all its slices, as its own
// dimension, in a format its own image reads alike.
bool needsObject(const TextureResource& texture, const ViewRange& range) {
  const TextureShape& shape = texture.shape();
  return range.dimension != shape.dimension || range.firstSlice != 0 || range.slices != shape.arraySize ||
         !GlTextureView::keepsFormat(texture, *range.format);
}

}  // namespace

ShaderResourceView::ShaderResourceView(Device& device, TextureResource& texture,
                                       const D3D10_SHADER_RESOURCE_VIEW_DESC& desc, const ViewRange& range,
                                       bool ownObject)
    : View(device, texture, desc, range, std::make_unique<GlTextureView>(texture, range, ownObject)) {}

ShaderResourceView::~ShaderResourceView() = default;

HRESULT ShaderResourceView::validate(ID3D10Resource* resource, const D3D10_SHADER_RESOURCE_VIEW_DESC* desc) {
  if (resource == nullptr) return E_INVALIDARG;
  TextureResource* texture = asTexture(resource);
  // Buffer views are beyond this layer.
  if (texture == nullptr) return E_NOTIMPL;
  if ((texture->shape().bindFlags & D3D10_BIND_SHADER_RESOURCE) == 0) return E_INVALIDARG;
  ViewRange range{};
  const HRESULT valid = rangeOf(*texture, desc != nullptr ? *desc : wholeTexture(*texture), range);
  if (FAILED(valid)) return valid;
  return needsObject(*texture, range) ? GlTextureView::available(*texture) : S_OK;
}

ShaderResourceView* ShaderResourceView::create(Device& device, TextureResource& texture,
                                               const D3D10_SHADER_RESOURCE_VIEW_DESC* desc) {
  D3D10_SHADER_RESOURCE_VIEW_DESC full = desc != nullptr ? *desc : wholeTexture(texture);
  ViewRange range{};
  rangeOf(texture, full, range);
  full.Format = range.format->format;
  // Every dimension with levels keeps their count in the same place.
  if (texture.shape().sampleCount == 1) full.Texture2D.MipLevels = range.levels;
  return new ShaderResourceView(device, texture, full, range, needsObject(texture, range));
}

void ShaderResourceView::GetDesc1(D3D10_SHADER_RESOURCE_VIEW_DESC1* desc) {
  if (desc == nullptr) return;
  const D3D10_SHADER_RESOURCE_VIEW_DESC& mine = this->desc();
  *desc = D3D10_SHADER_RESOURCE_VIEW_DESC1{};
  desc->Format = mine.Format;
  desc->ViewDimension = static_cast<D3D10_SRV_DIMENSION1>(mine.ViewDimension);
  std::memcpy(&desc->Texture2DArray, &mine.Texture2DArray, sizeof mine.Texture2DArray);
}

}  // namespace platform
