// State blocks: each group of pipeline state set, captured by a block whose mask selects it,
// changed, applied back and read back; state the mask leaves out left alone; the references a
// block holds while it keeps what it captured.
#include <d3d10.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CaseName.h"
#include "GraphicsFixture.h"
#include "PipelineObjects.h"

namespace d3d10_test {
namespace {

// What a read-back shows: objects by address, values as they are.
using Reading = std::vector<std::uintptr_t>;

template <typename Object>
std::uintptr_t address(Object* object) {
  if (object != nullptr) object->Release();
  return reinterpret_cast<std::uintptr_t>(object);
}

struct StateCase {
  const char* name;
  D3D10_DEVICE_STATE_TYPES state;
  UINT entry;
  // Binds the state's variant 0 or 1.
  std::function<void(ID3D10Device&, const PipelineObjects&, int)> set;
  std::function<Reading(ID3D10Device&)> read;
};

// A case for one slot of a stage's samplers, views or constant buffers.
template <typename Object>
StateCase slotCase(const char* name, D3D10_DEVICE_STATE_TYPES state, UINT slot,
                   void (ID3D10Device::*set)(UINT, UINT, Object* const*),
                   void (ID3D10Device::*get)(UINT, UINT, Object**),
                   std::array<Object*, 2> PipelineObjects::*objects) {
  return {name, state, slot,
          [=](ID3D10Device& device, const PipelineObjects& made, int variant) {
            Object* object = (made.*objects)[variant];
            (device.*set)(slot, 1, &object);
          },
          [=](ID3D10Device& device) {
            Object* object = nullptr;
            (device.*get)(slot, 1, &object);
            return Reading{address(object)};
          }};
}

template <typename Shader>
StateCase shaderCase(const char* name, D3D10_DEVICE_STATE_TYPES state, void (ID3D10Device::*set)(Shader*),
                     void (ID3D10Device::*get)(Shader**), std::array<Shader*, 2> PipelineObjects::*shaders) {
  return {name, state, 0,
          [=](ID3D10Device& device, const PipelineObjects& made, int variant) { (device.*set)((made.*shaders)[variant]); },
          [=](ID3D10Device& device) {
            Shader* shader = nullptr;
            (device.*get)(&shader);
            return Reading{address(shader)};
          }};
}

std::vector<StateCase> stateCases() {
  using D = ID3D10Device;
  using P = PipelineObjects;
  return {
      shaderCase("vs", D3D10_DST_VS, &D::VSSetShader, &D::VSGetShader, &P::vertexShaders),
      shaderCase("gs", D3D10_DST_GS, &D::GSSetShader, &D::GSGetShader, &P::geometryShaders),
      shaderCase("ps", D3D10_DST_PS, &D::PSSetShader, &D::PSGetShader, &P::pixelShaders),
      slotCase("vs_sampler_3", D3D10_DST_VS_SAMPLERS, 3, &D::VSSetSamplers, &D::VSGetSamplers, &P::samplers),
      slotCase("gs_sampler_15", D3D10_DST_GS_SAMPLERS, 15, &D::GSSetSamplers, &D::GSGetSamplers, &P::samplers),
      slotCase("ps_sampler_0", D3D10_DST_PS_SAMPLERS, 0, &D::PSSetSamplers, &D::PSGetSamplers, &P::samplers),
      slotCase("vs_view_9", D3D10_DST_VS_SHADER_RESOURCES, 9, &D::VSSetShaderResources, &D::VSGetShaderResources,
               &P::views),
      slotCase("gs_view_0", D3D10_DST_GS_SHADER_RESOURCES, 0, &D::GSSetShaderResources, &D::GSGetShaderResources,
               &P::views),
      slotCase("ps_view_127", D3D10_DST_PS_SHADER_RESOURCES, 127, &D::PSSetShaderResources, &D::PSGetShaderResources,
               &P::views),
      slotCase("vs_constants_0", D3D10_DST_VS_CONSTANT_BUFFERS, 0, &D::VSSetConstantBuffers, &D::VSGetConstantBuffers,
               &P::constantBuffers),
      slotCase("gs_constants_7", D3D10_DST_GS_CONSTANT_BUFFERS, 7, &D::GSSetConstantBuffers, &D::GSGetConstantBuffers,
               &P::constantBuffers),
      slotCase("ps_constants_13", D3D10_DST_PS_CONSTANT_BUFFERS, 13, &D::PSSetConstantBuffers,
               &D::PSGetConstantBuffers, &P::constantBuffers),
      {"vertex_buffer_5", D3D10_DST_IA_VERTEX_BUFFERS, 5,
       [](D& device, const P& made, int v) {
         const UINT stride = 16 + 4 * v, offset = 8 * v;
         device.IASetVertexBuffers(5, 1, &made.vertexBuffers[v], &stride, &offset);
       },
       [](D& device) {
         ID3D10Buffer* buffer = nullptr;
         UINT stride = 0, offset = 0;
         device.IAGetVertexBuffers(5, 1, &buffer, &stride, &offset);
         return Reading{address(buffer), stride, offset};
       }},
      {"index_buffer", D3D10_DST_IA_INDEX_BUFFER, 0,
       [](D& device, const P& made, int v) {
         device.IASetIndexBuffer(made.indexBuffers[v], v == 0 ? DXGI_FORMAT_R16_UINT : DXGI_FORMAT_R32_UINT, 4 * v);
       },
       [](D& device) {
         ID3D10Buffer* buffer = nullptr;
         DXGI_FORMAT format = DXGI_FORMAT_UNKNOWN;
         UINT offset = 0;
         device.IAGetIndexBuffer(&buffer, &format, &offset);
         return Reading{address(buffer), static_cast<std::uintptr_t>(format), offset};
       }},
      {"input_layout", D3D10_DST_IA_INPUT_LAYOUT, 0,
       [](D& device, const P& made, int v) { device.IASetInputLayout(made.inputLayouts[v]); },
       [](D& device) {
         ID3D10InputLayout* layout = nullptr;
         device.IAGetInputLayout(&layout);
         return Reading{address(layout)};
       }},
      {"topology", D3D10_DST_IA_PRIMITIVE_TOPOLOGY, 0,
       [](D& device, const P&, int v) {
         device.IASetPrimitiveTopology(v == 0 ? D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST
                                              : D3D10_PRIMITIVE_TOPOLOGY_LINESTRIP);
       },
       [](D& device) {
         D3D10_PRIMITIVE_TOPOLOGY topology = D3D10_PRIMITIVE_TOPOLOGY_UNDEFINED;
         device.IAGetPrimitiveTopology(&topology);
         return Reading{static_cast<std::uintptr_t>(topology)};
       }},
      {"render_targets", D3D10_DST_OM_RENDER_TARGETS, 0,
       [](D& device, const P& made, int v) {
         ID3D10RenderTargetView* targets[2] = {made.renderTargets[v], made.renderTargets[1 - v]};
         device.OMSetRenderTargets(v == 0 ? 1 : 2, targets, made.depthStencilViews[v]);
       },
       [](D& device) {
         ID3D10RenderTargetView* targets[3] = {};
         ID3D10DepthStencilView* depth = nullptr;
         device.OMGetRenderTargets(3, targets, &depth);
         return Reading{address(targets[0]), address(targets[1]), address(targets[2]), address(depth)};
       }},
      {"depth_stencil_state", D3D10_DST_OM_DEPTH_STENCIL_STATE, 0,
       [](D& device, const P& made, int v) { device.OMSetDepthStencilState(made.depthStencilStates[v], 3 + v); },
       [](D& device) {
         ID3D10DepthStencilState* state = nullptr;
         UINT reference = 0;
         device.OMGetDepthStencilState(&state, &reference);
         return Reading{address(state), reference};
       }},
      {"blend_state", D3D10_DST_OM_BLEND_STATE, 0,
       [](D& device, const P& made, int v) {
         const FLOAT factor[4] = {0.25f * v, 0.5f, 0.75f, 1.0f - v};
         device.OMSetBlendState(made.blendStates[v], factor, v == 0 ? 0xFFFFFFFFu : 0x0000000Fu);
       },
       [](D& device) {
         ID3D10BlendState* state = nullptr;
         FLOAT factor[4] = {};
         UINT sampleMask = 0;
         device.OMGetBlendState(&state, factor, &sampleMask);
         return Reading{address(state), static_cast<std::uintptr_t>(factor[0] * 4), static_cast<std::uintptr_t>(factor[3]),
                        sampleMask};
       }},
      {"viewports", D3D10_DST_RS_VIEWPORTS, 0,
       [](D& device, const P&, int v) {
         const D3D10_VIEWPORT viewports[2] = {{0, 0, 4, 4, 0.0f, 1.0f}, {1, 2, 3, 3, 0.5f, 1.0f}};
         device.RSSetViewports(v == 0 ? 1 : 2, v == 0 ? viewports : viewports);
       },
       [](D& device) {
         D3D10_VIEWPORT viewports[D3D10_VIEWPORT_AND_SCISSORRECT_OBJECT_COUNT_PER_PIPELINE] = {};
         UINT count = D3D10_VIEWPORT_AND_SCISSORRECT_OBJECT_COUNT_PER_PIPELINE;
         device.RSGetViewports(&count, viewports);
         return Reading{count, static_cast<std::uintptr_t>(viewports[1].TopLeftY), viewports[0].Width};
       }},
      {"scissor_rects", D3D10_DST_RS_SCISSOR_RECTS, 0,
       [](D& device, const P&, int v) {
         const D3D10_RECT rects[3] = {{0, 0, 2, 2}, {1, 1, 3, 3}, {0, 1, 4, 4}};
         device.RSSetScissorRects(v == 0 ? 3 : 1, v == 0 ? rects : rects + 1);
       },
       [](D& device) {
         D3D10_RECT rects[D3D10_VIEWPORT_AND_SCISSORRECT_OBJECT_COUNT_PER_PIPELINE] = {};
         UINT count = D3D10_VIEWPORT_AND_SCISSORRECT_OBJECT_COUNT_PER_PIPELINE;
         device.RSGetScissorRects(&count, rects);
         return Reading{count, static_cast<std::uintptr_t>(rects[0].left), static_cast<std::uintptr_t>(rects[2].top)};
       }},
      {"rasterizer_state", D3D10_DST_RS_RASTERIZER_STATE, 0,
       [](D& device, const P& made, int v) { device.RSSetState(made.rasterizerStates[v]); },
       [](D& device) {
         ID3D10RasterizerState* state = nullptr;
         device.RSGetState(&state);
         return Reading{address(state)};
       }},
      {"stream_output", D3D10_DST_SO_BUFFERS, 0,
       [](D& device, const P& made, int v) {
         ID3D10Buffer* targets[2] = {made.streamOutBuffers[v], v == 0 ? made.streamOutBuffers[1] : nullptr};
         const UINT offsets[2] = {16u * v, 32};
         device.SOSetTargets(2, targets, offsets);
       },
       [](D& device) {
         ID3D10Buffer* targets[2] = {};
         UINT offsets[2] = {};
         device.SOGetTargets(2, targets, offsets);
         return Reading{address(targets[0]), address(targets[1]), offsets[0], offsets[1]};
       }},
      {"predication", D3D10_DST_PREDICATION, 0,
       [](D& device, const P& made, int v) { device.SetPredication(made.predicates[v], v == 0 ? TRUE : FALSE); },
       [](D& device) {
         ID3D10Predicate* predicate = nullptr;
         BOOL value = FALSE;
         device.GetPredication(&predicate, &value);
         return Reading{address(predicate), static_cast<std::uintptr_t>(value)};
       }},
  };
}

class StateBlockTest : public graphics_test::KeptObjectsTest {
 protected:
  void SetUp() override {
    KeptObjectsTest::SetUp();
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
    ASSERT_NO_FATAL_FAILURE(made_.make(*device_, [this](auto* object) { return keep(object); }));
  }

  // A block of `device_` for what `mask` selects, kept to the test's end.
  ID3D10StateBlock* block(D3D10_STATE_BLOCK_MASK& mask) {
    ID3D10StateBlock* made = nullptr;
    EXPECT_EQ(D3D10CreateStateBlock(device_, &mask, &made), S_OK);
    return keep(made);
  }

  PipelineObjects made_;
};

class StateBlockGroupTest : public StateBlockTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StateBlockGroupTest, AppliesBackWhatItCaptured) {
  const StateCase& c = GetParam();
  c.set(*device_, made_, 0);
  const Reading captured = c.read(*device_);
  D3D10_STATE_BLOCK_MASK mask{};
  ASSERT_EQ(D3D10StateBlockMaskEnableCapture(&mask, c.state, c.entry, 1), S_OK);
  ID3D10StateBlock* stateBlock = block(mask);
  ASSERT_NE(stateBlock, nullptr);
  ASSERT_EQ(stateBlock->Capture(), S_OK);
  c.set(*device_, made_, 1);
  ASSERT_NE(c.read(*device_), captured) << "the two variants must read back differently";
  ASSERT_EQ(stateBlock->Apply(), S_OK);
  EXPECT_EQ(c.read(*device_), captured);
}

TEST_P(StateBlockGroupTest, LeavesAloneWhatItsMaskDoesNotSelect) {
  const StateCase& c = GetParam();
  c.set(*device_, made_, 0);
  D3D10_STATE_BLOCK_MASK mask{};
  ASSERT_EQ(D3D10StateBlockMaskEnableAll(&mask), S_OK);
  ASSERT_EQ(D3D10StateBlockMaskDisableCapture(&mask, c.state, c.entry, 1), S_OK);
  ID3D10StateBlock* stateBlock = block(mask);
  ASSERT_NE(stateBlock, nullptr);
  ASSERT_EQ(stateBlock->Capture(), S_OK);
  c.set(*device_, made_, 1);
  const Reading changed = c.read(*device_);
  ASSERT_EQ(stateBlock->Apply(), S_OK);
  EXPECT_EQ(c.read(*device_), changed);
}

INSTANTIATE_TEST_SUITE_P(Groups, StateBlockGroupTest, ::testing::ValuesIn(stateCases()),
                         tavrin::test::caseName<StateCase>);

TEST_F(StateBlockTest, EveryGroupComesBackTogether) {
  const std::vector<StateCase> cases = stateCases();
  for (const StateCase& c : cases) c.set(*device_, made_, 0);
  std::vector<Reading> captured;
  for (const StateCase& c : cases) captured.push_back(c.read(*device_));
  D3D10_STATE_BLOCK_MASK mask{};
  ASSERT_EQ(D3D10StateBlockMaskEnableAll(&mask), S_OK);
  ID3D10StateBlock* stateBlock = block(mask);
  ASSERT_EQ(stateBlock->Capture(), S_OK);
  device_->ClearState();
  ASSERT_EQ(stateBlock->Apply(), S_OK);
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].read(*device_), captured[i]) << cases[i].name;
}

TEST_F(StateBlockTest, HoldsWhatItCapturedUntilItLetsGo) {
  const D3D10_BUFFER_DESC desc{16, D3D10_USAGE_DEFAULT, D3D10_BIND_CONSTANT_BUFFER, 0, 0};
  ID3D10Buffer* buffer = nullptr;
  ASSERT_EQ(device_->CreateBuffer(&desc, nullptr, &buffer), S_OK);
  device_->PSSetConstantBuffers(2, 1, &buffer);
  D3D10_STATE_BLOCK_MASK mask{};
  ASSERT_EQ(D3D10StateBlockMaskEnableCapture(&mask, D3D10_DST_PS_CONSTANT_BUFFERS, 2, 1), S_OK);
  ID3D10StateBlock* stateBlock = nullptr;
  ASSERT_EQ(D3D10CreateStateBlock(device_, &mask, &stateBlock), S_OK);
  ASSERT_EQ(stateBlock->Capture(), S_OK);
  EXPECT_EQ(buffer->AddRef(), 3u) << "the program's, the block's and this one";
  EXPECT_EQ(buffer->Release(), 2u);
  const int buffersBefore = platform::testing::liveObjects("ID3D10Buffer");
  device_->ClearState();
  EXPECT_EQ(buffer->Release(), 1u) << "the block keeps it";
  EXPECT_EQ(platform::testing::liveObjects("ID3D10Buffer"), buffersBefore);
  ASSERT_EQ(stateBlock->Apply(), S_OK);
  ID3D10Buffer* bound = nullptr;
  device_->PSGetConstantBuffers(2, 1, &bound);
  EXPECT_EQ(bound, buffer);
  if (bound != nullptr) bound->Release();
  device_->ClearState();
  ASSERT_EQ(stateBlock->ReleaseAllDeviceObjects(), S_OK);
  EXPECT_EQ(platform::testing::liveObjects("ID3D10Buffer"), buffersBefore - 1) << "let go, the buffer died";

  ID3D10Device* device = nullptr;
  ASSERT_EQ(stateBlock->GetDevice(&device), S_OK);
  EXPECT_EQ(device, device_);
  device->Release();
  EXPECT_EQ(stateBlock->Release(), 0u);
}

TEST_F(StateBlockTest, CreationRefusesMissingArguments) {
  D3D10_STATE_BLOCK_MASK mask{};
  ID3D10StateBlock* stateBlock = reinterpret_cast<ID3D10StateBlock*>(&mask);
  EXPECT_EQ(D3D10CreateStateBlock(nullptr, &mask, &stateBlock), E_INVALIDARG);
  EXPECT_EQ(stateBlock, nullptr);
  EXPECT_EQ(D3D10CreateStateBlock(device_, nullptr, &stateBlock), E_INVALIDARG);
  EXPECT_EQ(D3D10CreateStateBlock(device_, &mask, nullptr), E_INVALIDARG);
}

}  // namespace
}  // namespace d3d10_test
