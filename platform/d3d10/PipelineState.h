// The bindings a recorded clear or draw runs with. Bindings are plain pointers: an object that
// dies is unbound first (Device::forget), so the frame path takes no references and allocates
// nothing.
#pragma once

#include <array>

#include <d3d10.h>

#include "d3d10/ShaderTypes.h"

namespace platform {

class Buffer;
class BlendState;
class DepthStencilState;
class DepthStencilView;
class InputLayout;
class RasterizerState;
class RenderTargetView;
class SamplerState;
class ShaderResourceView;

struct StageBindings {
  std::array<Buffer*, D3D10_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT> constantBuffers{};
  std::array<ShaderResourceView*, D3D10_COMMONSHADER_INPUT_RESOURCE_SLOT_COUNT> shaderResources{};
  std::array<SamplerState*, D3D10_COMMONSHADER_SAMPLER_SLOT_COUNT> samplers{};
};

struct PipelineState {
  InputLayout* inputLayout = nullptr;
  std::array<Buffer*, D3D10_IA_VERTEX_INPUT_RESOURCE_SLOT_COUNT> vertexBuffers{};
  std::array<UINT, D3D10_IA_VERTEX_INPUT_RESOURCE_SLOT_COUNT> strides{};
  std::array<UINT, D3D10_IA_VERTEX_INPUT_RESOURCE_SLOT_COUNT> offsets{};
  Buffer* indexBuffer = nullptr;
  DXGI_FORMAT indexFormat = DXGI_FORMAT_UNKNOWN;
  UINT indexOffset = 0;
  D3D10_PRIMITIVE_TOPOLOGY topology = D3D10_PRIMITIVE_TOPOLOGY_UNDEFINED;

  VertexShader* vertexShader = nullptr;
  GeometryShader* geometryShader = nullptr;
  PixelShader* pixelShader = nullptr;
  std::array<StageBindings, 3> stages{};

  RasterizerState* rasterizerState = nullptr;
  std::array<D3D10_VIEWPORT, D3D10_VIEWPORT_AND_SCISSORRECT_OBJECT_COUNT_PER_PIPELINE> viewports{};
  UINT viewportCount = 0;
  std::array<D3D10_RECT, D3D10_VIEWPORT_AND_SCISSORRECT_OBJECT_COUNT_PER_PIPELINE> scissorRects{};
  UINT scissorCount = 0;

  std::array<RenderTargetView*, D3D10_SIMULTANEOUS_RENDER_TARGET_COUNT> renderTargets{};
  UINT renderTargetCount = 0;
  DepthStencilView* depthStencilView = nullptr;
  BlendState* blendState = nullptr;
  std::array<float, 4> blendFactor{1.0f, 1.0f, 1.0f, 1.0f};
  UINT sampleMask = D3D10_DEFAULT_SAMPLE_MASK;
  DepthStencilState* depthStencilState = nullptr;
  UINT stencilReference = 0;

  std::array<Buffer*, D3D10_SO_BUFFER_SLOT_COUNT> streamOutTargets{};
};

// Drops every binding of `child` from `state`.
void unbindChild(PipelineState& state, const ID3D10DeviceChild* child);

// Whether `state` binds a render-target or depth-stencil view for draws to write.
bool bindsTarget(const PipelineState& state);

// Whether `object` is `child`.
template <typename Object>
bool same(const Object* object, const ID3D10DeviceChild* child) {
  return object != nullptr && static_cast<const ID3D10DeviceChild*>(object) == child;
}

}  // namespace platform
