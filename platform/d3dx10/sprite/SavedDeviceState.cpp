#include "d3dx10/sprite/SavedDeviceState.h"

namespace platform {

void SavedDeviceState::capture(ID3D10Device* device) {
  device->IAGetInputLayout(layout_.put());
  device->IAGetPrimitiveTopology(&topology_);
  device->IAGetVertexBuffers(0, 1, vertexBuffer_.put(), &stride_, &offset_);
  device->VSGetShader(vertexShader_.put());
  device->GSGetShader(geometryShader_.put());
  device->PSGetShader(pixelShader_.put());
  device->PSGetShaderResources(0, 1, texture_.put());
  device->PSGetSamplers(0, 1, sampler_.put());
  device->OMGetBlendState(blend_.put(), blendFactor_, &sampleMask_);
  device->OMGetDepthStencilState(depthStencil_.put(), &stencilRef_);
  device->RSGetState(rasterizer_.put());
}

void SavedDeviceState::restore(ID3D10Device* device) {
  device->IASetInputLayout(layout_.get());
  device->IASetPrimitiveTopology(topology_);
  ID3D10Buffer* vertexBuffer = vertexBuffer_.get();
  device->IASetVertexBuffers(0, 1, &vertexBuffer, &stride_, &offset_);
  device->VSSetShader(vertexShader_.get());
  device->GSSetShader(geometryShader_.get());
  device->PSSetShader(pixelShader_.get());
  ID3D10ShaderResourceView* texture = texture_.get();
  device->PSSetShaderResources(0, 1, &texture);
  ID3D10SamplerState* sampler = sampler_.get();
  device->PSSetSamplers(0, 1, &sampler);
  device->OMSetBlendState(blend_.get(), blendFactor_, sampleMask_);
  device->OMSetDepthStencilState(depthStencil_.get(), stencilRef_);
  device->RSSetState(rasterizer_.get());
  *this = SavedDeviceState();
}

}  // namespace platform
