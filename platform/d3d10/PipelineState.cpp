#include "d3d10/PipelineState.h"

#include <algorithm>

#include "d3d10/states/BlendState.h"
#include "d3d10/Buffer.h"
#include "d3d10/states/DepthStencilState.h"
#include "d3d10/DepthStencilView.h"
#include "d3d10/GeometryShader.h"
#include "d3d10/InputLayout.h"
#include "d3d10/PixelShader.h"
#include "d3d10/states/RasterizerState.h"
#include "d3d10/RenderTargetView.h"
#include "d3d10/states/SamplerState.h"
#include "d3d10/ShaderResourceView.h"
#include "d3d10/VertexShader.h"

namespace platform {
namespace {

template <typename Array>
void unbind(Array& slots, const ID3D10DeviceChild* child) {
  for (auto& slot : slots) {
    if (same(slot, child)) slot = nullptr;
  }
}

}  // namespace

void unbindChild(PipelineState& state, const ID3D10DeviceChild* child) {
  unbind(state.vertexBuffers, child);
  if (same(state.indexBuffer, child)) state.indexBuffer = nullptr;
  if (same(state.inputLayout, child)) state.inputLayout = nullptr;
  for (StageBindings& stage : state.stages) {
    unbind(stage.constantBuffers, child);
    unbind(stage.shaderResources, child);
    unbind(stage.samplers, child);
  }
  if (same(state.vertexShader, child)) state.vertexShader = nullptr;
  if (same(state.geometryShader, child)) state.geometryShader = nullptr;
  if (same(state.pixelShader, child)) state.pixelShader = nullptr;
  if (same(state.rasterizerState, child)) state.rasterizerState = nullptr;
  unbind(state.renderTargets, child);
  if (same(state.depthStencilView, child)) state.depthStencilView = nullptr;
  if (same(state.blendState, child)) state.blendState = nullptr;
  if (same(state.depthStencilState, child)) state.depthStencilState = nullptr;
  unbind(state.streamOutTargets, child);
}

bool bindsTarget(const PipelineState& state) {
  return state.depthStencilView != nullptr ||
         std::any_of(state.renderTargets.begin(), state.renderTargets.begin() + state.renderTargetCount,
                     [](const RenderTargetView* view) { return view != nullptr; });
}

}  // namespace platform
