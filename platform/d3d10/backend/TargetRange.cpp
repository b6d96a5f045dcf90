#include "d3d10/backend/TargetRange.h"

#include "d3d10/TextureResource.h"
#include "d3d10/backend/GlTextureView.h"

namespace platform {
namespace {

constexpr UINT everySlice = ~0u;

bool volume(const TargetRange& range) { return range.kind == D3D10_RESOURCE_DIMENSION_TEXTURE3D; }
bool volume(const ViewRange& view) { return view.dimension == D3D10_SRV_DIMENSION_TEXTURE3D; }

UINT slicesAt(const TextureResource& texture, const TargetRange& range) {
  return volume(range) ? texture.levelDepth(range.level) : texture.shape().arraySize;
}

// What a view of one slice, or of several layered, shows its texture as.
D3D10_SRV_DIMENSION dimensionOf(const TargetRange& range, UINT count) {
  if (volume(range)) return D3D10_SRV_DIMENSION_TEXTURE3D;
  const bool layered = count > 1;
  if (range.kind == D3D10_RESOURCE_DIMENSION_TEXTURE1D) {
    return layered ? D3D10_SRV_DIMENSION_TEXTURE1DARRAY : D3D10_SRV_DIMENSION_TEXTURE1D;
  }
  if (range.multisampled) return layered ? D3D10_SRV_DIMENSION_TEXTURE2DMSARRAY : D3D10_SRV_DIMENSION_TEXTURE2DMS;
  return layered ? D3D10_SRV_DIMENSION_TEXTURE2DARRAY : D3D10_SRV_DIMENSION_TEXTURE2D;
}

UINT slicesOf(const TextureResource& texture, const ViewRange& view) {
  return volume(view) ? texture.levelDepth(view.firstLevel) : texture.shape().arraySize;
}

}  // namespace

HRESULT targetView(const TextureResource& texture, const TargetRange& range, DXGI_FORMAT requested, ViewRange& view) {
  const TextureShape& shape = texture.shape();
  if (range.kind != texture.dimension() || range.multisampled != (shape.sampleCount > 1)) return E_INVALIDARG;
  if (range.level >= shape.mipLevels) return E_INVALIDARG;
  const UINT slices = slicesAt(texture, range);
  if (!range.sliced && slices != 1) return E_INVALIDARG;
  if (range.first >= slices) return E_INVALIDARG;
  const UINT count = volume(range) && range.count == everySlice ? slices - range.first : range.count;
  if (count == 0 || count > slices - range.first) return E_INVALIDARG;
  view = ViewRange{dimensionOf(range, count), viewFormatOf(texture, requested), range.level, 1, range.first, count};
  return view.format != nullptr ? S_OK : E_INVALIDARG;
}

bool targetNeedsObject(const TextureResource& texture, const ViewRange& view) {
  const bool partLayered = view.slices > 1 && view.slices != slicesOf(texture, view);
  return partLayered || !GlTextureView::keepsFormat(texture, *view.format);
}

HRESULT targetShowable(const TextureResource& texture, const ViewRange& view) {
  // A texture view shows every depth slice of a 3D level, so no GL object shows a run of them.
  const bool volumeRun = volume(view) && view.slices > 1 && view.slices != slicesOf(texture, view);
  if (volumeRun) return E_NOTIMPL;
  return targetNeedsObject(texture, view) ? GlTextureView::available(texture) : S_OK;
}

}  // namespace platform
