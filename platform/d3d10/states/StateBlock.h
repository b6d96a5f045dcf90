// ID3D10StateBlock: the pipeline state its mask selects, captured from its device through the
// device's Get* calls and applied again through its Set* calls. What it captured it holds a
// reference to; its memory is made with it, so capturing and applying allocate nothing.
#pragma once

#include <d3d10.h>

#include <array>

#include "common/ComObject.h"
#include "common/ComPtr.h"
#include "d3d10/Interfaces.h"

PLATFORM_INTERFACE(ID3D10StateBlock, IUnknown);

namespace platform {

class StateBlock final : public ComObject<ID3D10StateBlock> {
 public:
  static HRESULT create(ID3D10Device* device, const D3D10_STATE_BLOCK_MASK* mask, ID3D10StateBlock** stateBlock);

  HRESULT STDMETHODCALLTYPE Capture() override;
  HRESULT STDMETHODCALLTYPE Apply() override;
  HRESULT STDMETHODCALLTYPE ReleaseAllDeviceObjects() override;
  HRESULT STDMETHODCALLTYPE GetDevice(ID3D10Device** ppDevice) override;

  template <typename Shader>
  struct Stage {
    ComPtr<Shader> shader;
    std::array<ComPtr<ID3D10SamplerState>, D3D10_COMMONSHADER_SAMPLER_SLOT_COUNT> samplers;
    std::array<ComPtr<ID3D10ShaderResourceView>, D3D10_COMMONSHADER_INPUT_RESOURCE_SLOT_COUNT> views;
    std::array<ComPtr<ID3D10Buffer>, D3D10_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT> constantBuffers;
  };

  struct Captured {
    Stage<ID3D10VertexShader> vertex;
    Stage<ID3D10GeometryShader> geometry;
    Stage<ID3D10PixelShader> pixel;
    std::array<ComPtr<ID3D10Buffer>, D3D10_IA_VERTEX_INPUT_RESOURCE_SLOT_COUNT> vertexBuffers;
    std::array<UINT, D3D10_IA_VERTEX_INPUT_RESOURCE_SLOT_COUNT> strides{};
    std::array<UINT, D3D10_IA_VERTEX_INPUT_RESOURCE_SLOT_COUNT> offsets{};
    ComPtr<ID3D10Buffer> indexBuffer;
    DXGI_FORMAT indexFormat = DXGI_FORMAT_UNKNOWN;
    UINT indexOffset = 0;
    ComPtr<ID3D10InputLayout> inputLayout;
    D3D10_PRIMITIVE_TOPOLOGY topology = D3D10_PRIMITIVE_TOPOLOGY_UNDEFINED;
    std::array<ComPtr<ID3D10RenderTargetView>, D3D10_SIMULTANEOUS_RENDER_TARGET_COUNT> renderTargets;
    ComPtr<ID3D10DepthStencilView> depthStencilView;
    ComPtr<ID3D10DepthStencilState> depthStencilState;
    UINT stencilReference = 0;
    ComPtr<ID3D10BlendState> blendState;
    std::array<FLOAT, 4> blendFactor{1.0f, 1.0f, 1.0f, 1.0f};
    UINT sampleMask = 0xFFFFFFFFu;
    UINT viewportCount = 0;
    std::array<D3D10_VIEWPORT, D3D10_VIEWPORT_AND_SCISSORRECT_OBJECT_COUNT_PER_PIPELINE> viewports{};
    UINT scissorCount = 0;
    std::array<D3D10_RECT, D3D10_VIEWPORT_AND_SCISSORRECT_OBJECT_COUNT_PER_PIPELINE> scissorRects{};
    ComPtr<ID3D10RasterizerState> rasterizerState;
    std::array<ComPtr<ID3D10Buffer>, D3D10_SO_BUFFER_SLOT_COUNT> streamOutTargets;
    std::array<UINT, D3D10_SO_BUFFER_SLOT_COUNT> streamOutOffsets{};
    ComPtr<ID3D10Predicate> predicate;
    BOOL predicateValue = FALSE;
  };

 private:
  StateBlock(ID3D10Device& device, const D3D10_STATE_BLOCK_MASK& mask);

  ComPtr<ID3D10Device> device_;
  D3D10_STATE_BLOCK_MASK mask_;
  Captured captured_;
};

}  // namespace platform
