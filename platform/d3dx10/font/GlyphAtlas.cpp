#include "d3dx10/font/GlyphAtlas.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

constexpr UINT padding = 1;

}  // namespace

HRESULT GlyphAtlas::add(const GlyphBitmap& bitmap, ID3D10ShaderResourceView*& page, RECT& texels) {
  const UINT width = UINT(bitmap.width), rows = UINT(bitmap.rows);
  if (width + 2 * padding > pageSize || rows + 2 * padding > pageSize) return E_INVALIDARG;
  if (shelfX_ + width + 2 * padding > pageSize) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_;
    shelfHeight_ = 0;
  }
  if (pages_.empty() || shelfY_ + rows + 2 * padding > pageSize) {
    const HRESULT added = addPage();
    if (FAILED(added)) return added;
  }
  const UINT x = shelfX_ + padding, y = shelfY_ + padding;
  upload_.resize(std::size_t(width) * rows * 4);
  for (std::size_t texel = 0; texel < std::size_t(width) * rows; ++texel) {
    upload_[texel * 4] = upload_[texel * 4 + 1] = upload_[texel * 4 + 2] = 255;
    upload_[texel * 4 + 3] = bitmap.coverage[texel];
  }
  if (width * rows != 0) {
    const D3D10_BOX box{x, y, 0, x + width, y + rows, 1};
    device_->UpdateSubresource(pages_.back().texture.get(), 0, &box, upload_.data(), width * 4, 0);
  }
  shelfX_ += width + 2 * padding;
  shelfHeight_ = std::max(shelfHeight_, rows + 2 * padding);
  page = pages_.back().view.get();
  texels = {LONG(x), LONG(y), LONG(x + width), LONG(y + rows)};
  return S_OK;
}

// A page starts clear: zero coverage everywhere.
HRESULT GlyphAtlas::addPage() {
  const D3D10_TEXTURE2D_DESC desc{pageSize, pageSize, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0},
                                  D3D10_USAGE_DEFAULT, D3D10_BIND_SHADER_RESOURCE, 0, 0};
  const std::vector<std::uint8_t> clear(std::size_t(pageSize) * pageSize * 4, 0);
  const D3D10_SUBRESOURCE_DATA initial{clear.data(), pageSize * 4, 0};
  Page page;
  HRESULT result = device_->CreateTexture2D(&desc, &initial, page.texture.put());
  if (SUCCEEDED(result)) result = device_->CreateShaderResourceView(page.texture.get(), nullptr, page.view.put());
  if (FAILED(result)) return result;
  pages_.push_back(std::move(page));
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  return S_OK;
}

}  // namespace platform
