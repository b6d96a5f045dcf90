// ID3DX10Sprite: batches of textured quads drawn through the program's device, in runs of one
// texture, sorted at Flush as Begin's flags ask.
#pragma once

#include <d3dx10core.h>

#include <vector>

#include "common/ComObject.h"
#include "common/ComPtr.h"
#include "d3dx10/sprite/SavedDeviceState.h"
#include "d3dx10/sprite/SpritePipeline.h"

PLATFORM_INTERFACE(ID3DX10Sprite, IUnknown);

namespace platform {

class Sprite : public ComObject<ID3DX10Sprite> {
 public:
  // batchSize 0 means the largest, 4096; more is D3DERR_INVALIDCALL.
  static HRESULT create(ID3D10Device* device, UINT batchSize, ID3DX10Sprite** sprite);

  HRESULT STDMETHODCALLTYPE Begin(UINT flags) override;
  HRESULT STDMETHODCALLTYPE DrawSpritesBuffered(D3DX10_SPRITE* pSprites, UINT cSprites) override;
  HRESULT STDMETHODCALLTYPE Flush() override;
  HRESULT STDMETHODCALLTYPE DrawSpritesImmediate(D3DX10_SPRITE* pSprites, UINT cSprites, UINT cbSprite,
                                                 UINT flags) override;
  HRESULT STDMETHODCALLTYPE End() override;
  HRESULT STDMETHODCALLTYPE GetViewTransform(D3DXMATRIX* pViewTransform) override;
  HRESULT STDMETHODCALLTYPE SetViewTransform(D3DXMATRIX* pViewTransform) override;
  HRESULT STDMETHODCALLTYPE GetProjectionTransform(D3DXMATRIX* pProjectionTransform) override;
  HRESULT STDMETHODCALLTYPE SetProjectionTransform(D3DXMATRIX* pProjectionTransform) override;
  HRESULT STDMETHODCALLTYPE GetDevice(ID3D10Device** ppDevice) override;

 private:
  // A buffered sprite with what it sorts by; `order` keeps equal keys in the order drawn.
  struct Batched {
    D3DX10_SPRITE sprite;
    FLOAT depth;
    UINT order;
  };

  explicit Sprite(ID3D10Device* device);
  ~Sprite() override;

  void sortBatch();
  // Draws the sprites in runs of one texture, each run in draws of at most the batch size.
  HRESULT drawInRuns(const D3DX10_SPRITE* first, UINT stride, UINT count);
  void releaseBatchTextures();

  ComPtr<ID3D10Device> device_;
  SpritePipeline pipeline_;
  SavedDeviceState saved_;
  D3DXMATRIX view_;
  D3DXMATRIX projection_;
  bool begun_ = false;
  UINT flags_ = 0;
  std::vector<Batched> batch_;
};

}  // namespace platform
