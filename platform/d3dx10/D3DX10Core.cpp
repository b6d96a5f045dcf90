// The D3DX10 core entry points: sprites.
#include <d3dx10core.h>

#include "d3dx10/sprite/Sprite.h"

HRESULT WINAPI D3DX10CreateSprite(ID3D10Device* pDevice, UINT cDeviceBufferSize, LPD3DX10SPRITE* ppSprite) {
  return platform::Sprite::create(pDevice, cDeviceBufferSize, ppSprite);
}
