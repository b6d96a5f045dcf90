// The device state a sprite's Begin changes, taken so End can put it back.
#pragma once

#include <d3d10.h>

#include "common/ComPtr.h"

namespace platform {

class SavedDeviceState {
 public:
  void capture(ID3D10Device* device);
  // Puts back what capture took and lets it go.
  void restore(ID3D10Device* device);

 private:
  ComPtr<ID3D10InputLayout> layout_;
  D3D10_PRIMITIVE_TOPOLOGY topology_ = D3D10_PRIMITIVE_TOPOLOGY_UNDEFINED;
  ComPtr<ID3D10Buffer> vertexBuffer_;
  UINT stride_ = 0;
  UINT offset_ = 0;
  ComPtr<ID3D10VertexShader> vertexShader_;
  ComPtr<ID3D10GeometryShader> geometryShader_;
  ComPtr<ID3D10PixelShader> pixelShader_;
  ComPtr<ID3D10ShaderResourceView> texture_;
  ComPtr<ID3D10SamplerState> sampler_;
  ComPtr<ID3D10BlendState> blend_;
  FLOAT blendFactor_[4] = {};
  UINT sampleMask_ = 0;
  ComPtr<ID3D10DepthStencilState> depthStencil_;
  UINT stencilRef_ = 0;
  ComPtr<ID3D10RasterizerState> rasterizer_;
};

}  // namespace platform
