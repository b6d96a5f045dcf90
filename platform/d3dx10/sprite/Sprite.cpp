#include "d3dx10/sprite/Sprite.h"

#include <algorithm>
#include <new>
#include <tuple>

#include "common/OutPointer.h"

namespace platform {

namespace {

constexpr UINT largestBatch = 4096;
constexpr UINT depthOrders = D3DX10_SPRITE_SORT_DEPTH_BACK_TO_FRONT | D3DX10_SPRITE_SORT_DEPTH_FRONT_TO_BACK;
constexpr UINT knownBeginFlags = D3DX10_SPRITE_SORT_TEXTURE | depthOrders | D3DX10_SPRITE_SAVE_STATE |
                                 D3DX10_SPRITE_ADDREF_TEXTURES;

// The z of the sprite's centre in view space.
FLOAT viewDepth(const D3DX10_SPRITE& sprite, const D3DXMATRIX& view) {
  const D3DXMATRIX& world = sprite.matWorld;
  return world._41 * view._13 + world._42 * view._23 + world._43 * view._33 + world._44 * view._43;
}

}  // namespace

HRESULT Sprite::create(ID3D10Device* device, UINT batchSize, ID3DX10Sprite** sprite) {
  nullOutPointers(sprite);
  if (device == nullptr || sprite == nullptr || batchSize > largestBatch) return D3DERR_INVALIDCALL;
  auto* created = new (std::nothrow) Sprite(device);
  if (created == nullptr) return E_OUTOFMEMORY;
  const UINT size = batchSize == 0 ? largestBatch : batchSize;
  const HRESULT result = created->pipeline_.create(device, size);
  if (FAILED(result)) {
    created->Release();
    return result;
  }
  created->batch_.reserve(size);
  *sprite = created;
  return S_OK;
}

Sprite::Sprite(ID3D10Device* device) : device_(device) {
  D3DXMatrixIdentity(&view_);
  D3DXMatrixIdentity(&projection_);
}

Sprite::~Sprite() { releaseBatchTextures(); }

HRESULT Sprite::Begin(UINT flags) {
  if (begun_ || (flags & ~knownBeginFlags) != 0 || (flags & depthOrders) == depthOrders) return D3DERR_INVALIDCALL;
  flags_ = flags;
  if (flags & D3DX10_SPRITE_SAVE_STATE) saved_.capture(device_.get());
  pipeline_.bind(device_.get());
  begun_ = true;
  return S_OK;
}

HRESULT Sprite::DrawSpritesBuffered(D3DX10_SPRITE* pSprites, UINT cSprites) {
  if (!begun_ || (pSprites == nullptr && cSprites != 0)) return D3DERR_INVALIDCALL;
  for (UINT index = 0; index < cSprites; ++index) {
    const D3DX10_SPRITE& sprite = pSprites[index];
    if ((flags_ & D3DX10_SPRITE_ADDREF_TEXTURES) && sprite.pTexture != nullptr) sprite.pTexture->AddRef();
    batch_.push_back({sprite, viewDepth(sprite, view_), static_cast<UINT>(batch_.size())});
  }
  return S_OK;
}

HRESULT Sprite::Flush() {
  if (!begun_) return D3DERR_INVALIDCALL;
  if (batch_.empty()) return S_OK;
  sortBatch();
  const HRESULT result = drawInRuns(&batch_.front().sprite, sizeof(Batched), static_cast<UINT>(batch_.size()));
  releaseBatchTextures();
  return result;
}

HRESULT Sprite::DrawSpritesImmediate(D3DX10_SPRITE* pSprites, UINT cSprites, UINT cbSprite, UINT flags) {
  const UINT stride = cbSprite == 0 ? sizeof(D3DX10_SPRITE) : cbSprite;
  if (!begun_ || (pSprites == nullptr && cSprites != 0) || stride < sizeof(D3DX10_SPRITE) || flags != 0)
    return D3DERR_INVALIDCALL;
  return cSprites == 0 ? S_OK : drawInRuns(pSprites, stride, cSprites);
}

HRESULT Sprite::End() {
  if (!begun_) return D3DERR_INVALIDCALL;
  const HRESULT result = Flush();
  if (flags_ & D3DX10_SPRITE_SAVE_STATE) saved_.restore(device_.get());
  begun_ = false;
  return result;
}

HRESULT Sprite::GetViewTransform(D3DXMATRIX* pViewTransform) {
  if (pViewTransform == nullptr) return D3DERR_INVALIDCALL;
  *pViewTransform = view_;
  return S_OK;
}

HRESULT Sprite::SetViewTransform(D3DXMATRIX* pViewTransform) {
  if (pViewTransform == nullptr) return D3DERR_INVALIDCALL;
  view_ = *pViewTransform;
  return S_OK;
}

HRESULT Sprite::GetProjectionTransform(D3DXMATRIX* pProjectionTransform) {
  if (pProjectionTransform == nullptr) return D3DERR_INVALIDCALL;
  *pProjectionTransform = projection_;
  return S_OK;
}

HRESULT Sprite::SetProjectionTransform(D3DXMATRIX* pProjectionTransform) {
  if (pProjectionTransform == nullptr) return D3DERR_INVALIDCALL;
  projection_ = *pProjectionTransform;
  return S_OK;
}

HRESULT Sprite::GetDevice(ID3D10Device** ppDevice) {
  if (ppDevice == nullptr) return D3DERR_INVALIDCALL;
  device_.copyTo(ppDevice);
  return S_OK;
}

// Depth first when asked for, then texture when asked for, then the order drawn; std::sort
// with a total order sorts in place, allocating nothing.
void Sprite::sortBatch() {
  const bool byTexture = flags_ & D3DX10_SPRITE_SORT_TEXTURE;
  const FLOAT depthSign = (flags_ & D3DX10_SPRITE_SORT_DEPTH_BACK_TO_FRONT)   ? -1.0f
                          : (flags_ & D3DX10_SPRITE_SORT_DEPTH_FRONT_TO_BACK) ? 1.0f
                                                                              : 0.0f;
  if (!byTexture && depthSign == 0.0f) return;
  std::sort(batch_.begin(), batch_.end(), [byTexture, depthSign](const Batched& a, const Batched& b) {
    const auto key = [byTexture, depthSign](const Batched& entry) {
      return std::make_tuple(depthSign * entry.depth, byTexture ? entry.sprite.pTexture : nullptr, entry.order);
    };
    return key(a) < key(b);
  });
}

HRESULT Sprite::drawInRuns(const D3DX10_SPRITE* first, UINT stride, UINT count) {
  ID3D10Device* device = device_.get();
  pipeline_.bind(device);
  const D3DXMATRIX viewProjection = view_ * projection_;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(first);
  const auto at = [bytes, stride](UINT index) {
    return reinterpret_cast<const D3DX10_SPRITE*>(bytes + std::size_t{index} * stride);
  };
  UINT start = 0;
  while (start < count) {
    ID3D10ShaderResourceView* texture = at(start)->pTexture;
    UINT end = start + 1;
    while (end < count && end - start < pipeline_.batchSize() && at(end)->pTexture == texture) ++end;
    pipeline_.bindTexture(device, texture);
    const HRESULT result = pipeline_.draw(device, at(start), stride, end - start, viewProjection);
    if (FAILED(result)) return result;
    start = end;
  }
  return S_OK;
}

void Sprite::releaseBatchTextures() {
  if (flags_ & D3DX10_SPRITE_ADDREF_TEXTURES) {
    for (const Batched& entry : batch_)
      if (entry.sprite.pTexture != nullptr) entry.sprite.pTexture->Release();
  }
  batch_.clear();
}

}  // namespace platform
