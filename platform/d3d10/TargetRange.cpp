#include "d3d10/TargetRange.h"

#include "d3d10/TextureStorage.h"

namespace platform {
namespace {

constexpr UINT everySlice = ~0u;

bool volume(const TargetRange& range) { return range.kind == D3D10_RESOURCE_DIMENSION_TEXTURE3D; }

UINT slicesAt(const TextureStorage& texture, const TargetRange& range) {
  return volume(range) ? texture.levelDepth(range.level) : texture.shape().arraySize;
}

}  // namespace

TargetRange wholeTarget(const TextureStorage& texture) {
  TargetRange range{texture.dimension(), true, 0, 0, 0};
  range.count = slicesAt(texture, range);
  return range;
}

HRESULT validateTargetRange(const TextureStorage& texture, const TargetRange& range) {
  if (range.kind != texture.dimension() || range.level >= texture.shape().mipLevels) return E_INVALIDARG;
  const UINT slices = slicesAt(texture, range);
  if (!range.sliced) return slices == 1 ? S_OK : E_INVALIDARG;
  if (range.first >= slices) return E_INVALIDARG;
  const UINT count = volume(range) && range.count == everySlice ? slices - range.first : range.count;
  if (count == 0 || count > slices - range.first) return E_INVALIDARG;
  return count == 1 ? S_OK : E_NOTIMPL;
}

}  // namespace platform
