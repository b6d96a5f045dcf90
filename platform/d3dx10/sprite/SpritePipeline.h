// The device objects sprites are drawn with: shaders for plain textures and texture arrays,
// their input layout, a dynamic vertex buffer of a batch's vertices, and alpha blending with
// no depth test and no culling.
#pragma once

#include <d3d10.h>

#include "common/ComPtr.h"
#include "d3dx10/sprite/SpriteVertices.h"

namespace platform {

class SpritePipeline {
 public:
  // Room for `batchSize` sprites a draw.
  HRESULT create(ID3D10Device* device, UINT batchSize);

  // Sets the device up for sprites, all but the texture.
  void bind(ID3D10Device* device) const;
  // Binds the texture and the pixel shader that reads its kind of view.
  void bindTexture(ID3D10Device* device, ID3D10ShaderResourceView* texture) const;
  // Draws `count` sprites, at most the batch size, each `stride` bytes after the one before,
  // with the texture bound.
  HRESULT draw(ID3D10Device* device, const D3DX10_SPRITE* first, UINT stride, UINT count,
               const D3DXMATRIX& viewProjection) const;

  UINT batchSize() const { return batchSize_; }

 private:
  UINT batchSize_ = 0;
  ComPtr<ID3D10VertexShader> vertexShader_;
  ComPtr<ID3D10PixelShader> texturePixelShader_;
  ComPtr<ID3D10PixelShader> arrayPixelShader_;
  ComPtr<ID3D10InputLayout> layout_;
  ComPtr<ID3D10Buffer> vertices_;
  ComPtr<ID3D10BlendState> blend_;
  ComPtr<ID3D10DepthStencilState> depthStencil_;
  ComPtr<ID3D10RasterizerState> rasterizer_;
  ComPtr<ID3D10SamplerState> sampler_;
};

}  // namespace platform
