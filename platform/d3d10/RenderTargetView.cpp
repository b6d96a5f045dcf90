#include "d3d10/Device.h"
#include "d3d10/RenderTargetView.h"

#include "d3d10/Resources.h"

namespace platform {
namespace {

constexpr int single = D3D10_RTV_DIMENSION_TEXTURE2D;
constexpr int array = D3D10_RTV_DIMENSION_TEXTURE2DARRAY;

}  // namespace

HRESULT RenderTargetView::validate(ID3D10Resource* resource, const D3D10_RENDER_TARGET_VIEW_DESC* desc) {
  TextureStorage* texture = asTexture(resource);
  if (texture == nullptr) return E_INVALIDARG;
  if ((texture->shape().bindFlags & D3D10_BIND_RENDER_TARGET) == 0) return E_INVALIDARG;
  ViewRange range{};
  const HRESULT valid = targetRange(*texture, desc, single, array, range);
  if (FAILED(valid)) return valid;
  if (!range.format->renderable || range.format->depth) return E_INVALIDARG;
  return targetNeedsObject(*texture, range) ? GlTextureView::available(*texture) : S_OK;
}

RenderTargetView* RenderTargetView::create(Device& device, TextureStorage& texture,
                                           const D3D10_RENDER_TARGET_VIEW_DESC* desc) {
  ViewRange range{};
  targetRange(texture, desc, single, array, range);
  return new RenderTargetView(device, texture, fullTargetDesc(desc, range, single, array), range,
                              targetNeedsObject(texture, range));
}

}  // namespace platform
