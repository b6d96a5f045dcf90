// States, shaders, input layouts and queries: made, bound to any slot, drawn with, asked back.
#include <algorithm>
#include <cstring>
#include <vector>

#include "Descriptions.h"
#include "Library.h"
#include "Sequence.h"

namespace calls {
namespace {

// Slots the largest binding call of each kind may name; arrays this long back every call
// whose range the device accepts.
constexpr UINT resourceSlots = D3D10_COMMONSHADER_INPUT_RESOURCE_SLOT_COUNT;
constexpr UINT vertexBufferSlots = D3D10_IA_VERTEX_INPUT_RESOURCE_SLOT_COUNT;

// A binding range: mostly inside the slots, sometimes past them or wrapping round.
void range(CallInput& input, UINT slots, UINT& start, UINT& count) {
  if (input.chance(13)) {
    start = input.below(slots);
    count = input.below(slots - start + 1);
    return;
  }
  start = input.count();
  count = input.count();
}

// Our bytecode, a prefix of it, or bytes of the input.
std::vector<std::uint8_t> bytecode(CallInput& input, const std::vector<Bytecode>& shaders) {
  const std::vector<std::uint8_t>& chosen = shaders[input.below(static_cast<std::uint32_t>(shaders.size()))].bytes;
  switch (input.byte() % 8) {
    case 0: return std::vector<std::uint8_t>(chosen.begin(), chosen.begin() + input.below(static_cast<std::uint32_t>(chosen.size())));
    case 1: {
      std::vector<std::uint8_t> bytes(input.below(64));
      for (std::uint8_t& byte : bytes) byte = input.byte();
      return bytes;
    }
    case 2: {
      std::vector<std::uint8_t> bytes = chosen;
      for (int i = 0; i < 4 && !bytes.empty(); ++i) bytes[input.below(static_cast<std::uint32_t>(bytes.size()))] = input.byte();
      return bytes;
    }
    default: return chosen;
  }
}

}  // namespace

void Sequence::createState(CallInput& input) {
  Shaper shape(input);
  switch (input.byte() % 4) {
    case 0: {
      const D3D10_BLEND_DESC desc = blendDesc(shape);
      ID3D10BlendState* state = nullptr;
      call("ID3D10Device::CreateBlendState", [&] { return device_->CreateBlendState(&desc, &state); });
      objects_.blendStates.add(state);
      return;
    }
    case 1: {
      const D3D10_DEPTH_STENCIL_DESC desc = depthStencilDesc(shape);
      ID3D10DepthStencilState* state = nullptr;
      call("ID3D10Device::CreateDepthStencilState", [&] { return device_->CreateDepthStencilState(&desc, &state); });
      objects_.depthStencilStates.add(state);
      return;
    }
    case 2: {
      const D3D10_RASTERIZER_DESC desc = rasterizerDesc(shape);
      ID3D10RasterizerState* state = nullptr;
      call("ID3D10Device::CreateRasterizerState", [&] { return device_->CreateRasterizerState(&desc, &state); });
      objects_.rasterizerStates.add(state);
      return;
    }
    default: {
      const D3D10_SAMPLER_DESC desc = samplerDesc(shape);
      ID3D10SamplerState* state = nullptr;
      call("ID3D10Device::CreateSamplerState", [&] { return device_->CreateSamplerState(&desc, &state); });
      objects_.samplerStates.add(state);
    }
  }
}

void Sequence::createShader(CallInput& input) {
  const Library& shaders = library();
  switch (input.byte() % 4) {
    case 0: {
      const std::vector<std::uint8_t> code = bytecode(input, shaders.vertexShaders);
      ID3D10VertexShader* shader = nullptr;
      call("ID3D10Device::CreateVertexShader",
           [&] { return device_->CreateVertexShader(code.data(), code.size(), &shader); });
      objects_.vertexShaders.add(shader);
      return;
    }
    case 1: {
      const std::vector<std::uint8_t> code = bytecode(input, shaders.geometryShaders);
      ID3D10GeometryShader* shader = nullptr;
      call("ID3D10Device::CreateGeometryShader",
           [&] { return device_->CreateGeometryShader(code.data(), code.size(), &shader); });
      objects_.geometryShaders.add(shader);
      return;
    }
    case 2: {
      const std::vector<std::uint8_t> code =
          bytecode(input, input.chance(8) ? shaders.vertexShaders : shaders.geometryShaders);
      static const char* const semantics[] = {"SV_Position", "TEXCOORD", "POSITION", nullptr, "COLOR"};
      D3D10_SO_DECLARATION_ENTRY entries[8];
      Shaper shape(input);
      const UINT made = 1 + input.below(8);
      for (UINT i = 0; i < made; ++i) {
        entries[i] = {semantics[input.below(5)], shape.index(1), static_cast<BYTE>(shape.index(3)),
                      static_cast<BYTE>(shape.size(4)), static_cast<BYTE>(shape.index(0))};
      }
      const UINT stride = shape.index(64);
      ID3D10GeometryShader* shader = nullptr;
      call("ID3D10Device::CreateGeometryShaderWithStreamOutput", [&] {
        return device_->CreateGeometryShaderWithStreamOutput(code.data(), code.size(), entries,
                                                             input.chance(2) ? 0 : made, stride, &shader);
      });
      objects_.geometryShaders.add(shader);
      return;
    }
    default: {
      const std::vector<std::uint8_t> code = bytecode(input, shaders.pixelShaders);
      ID3D10PixelShader* shader = nullptr;
      call("ID3D10Device::CreatePixelShader",
           [&] { return device_->CreatePixelShader(code.data(), code.size(), &shader); });
      objects_.pixelShaders.add(shader);
    }
  }
}

void Sequence::createInputLayout(CallInput& input) {
  Shaper shape(input);
  D3D10_INPUT_ELEMENT_DESC elements[D3D10_IA_VERTEX_INPUT_STRUCTURE_ELEMENT_COUNT];
  const UINT count = inputElements(shape, elements, 6);
  const std::vector<std::uint8_t> code = bytecode(input, library().vertexShaders);
  ID3D10InputLayout* layout = nullptr;
  call("ID3D10Device::CreateInputLayout", [&] {
    return device_->CreateInputLayout(elements, count, code.data(), code.size(), &layout);
  });
  objects_.inputLayouts.add(layout);
}

void Sequence::createQuery(CallInput& input) {
  Shaper shape(input);
  switch (input.byte() % 3) {
    case 0: {
      const D3D10_QUERY_DESC desc = queryDesc(shape, false);
      ID3D10Query* query = nullptr;
      call("ID3D10Device::CreateQuery", [&] { return device_->CreateQuery(&desc, &query); });
      objects_.queries.add(query);
      return;
    }
    case 1: {
      const D3D10_QUERY_DESC desc = queryDesc(shape, true);
      ID3D10Predicate* predicate = nullptr;
      call("ID3D10Device::CreatePredicate", [&] { return device_->CreatePredicate(&desc, &predicate); });
      objects_.predicates.add(predicate);
      return;
    }
    default: {
      const D3D10_COUNTER_DESC desc{static_cast<D3D10_COUNTER>(input.chance(12) ? input.below(16) : input.u32()), 0};
      ID3D10Counter* counter = nullptr;
      call("ID3D10Device::CreateCounter", [&] { return device_->CreateCounter(&desc, &counter); });
      objects_.counters.add(counter);
    }
  }
}

void Sequence::bindInputAssembler(CallInput& input) {
  switch (input.byte() % 4) {
    case 0: {
      ID3D10InputLayout* layout = objects_.inputLayouts.any(input);
      call("ID3D10Device::IASetInputLayout", [&] { device_->IASetInputLayout(layout); });
      return;
    }
    case 1: {
      UINT start, count;
      range(input, vertexBufferSlots, start, count);
      ID3D10Buffer* buffers[vertexBufferSlots];
      UINT strides[vertexBufferSlots], offsets[vertexBufferSlots];
      objects_.buffers.fill(input, buffers, vertexBufferSlots);
      for (UINT i = 0; i < vertexBufferSlots; ++i) {
        strides[i] = input.chance(12) ? input.below(9) * 4 : input.count();
        offsets[i] = input.chance(12) ? input.below(4) * 4 : input.count();
      }
      call("ID3D10Device::IASetVertexBuffers", [&] { device_->IASetVertexBuffers(start, count, buffers, strides, offsets); });
      return;
    }
    case 2: {
      ID3D10Buffer* buffer = objects_.buffers.any(input);
      const DXGI_FORMAT format = input.chance(12) ? input.pick({DXGI_FORMAT_R16_UINT, DXGI_FORMAT_R32_UINT})
                                                  : static_cast<DXGI_FORMAT>(input.below(116));
      const UINT offset = input.chance(12) ? input.below(4) * 2 : input.count();
      call("ID3D10Device::IASetIndexBuffer", [&] { device_->IASetIndexBuffer(buffer, format, offset); });
      return;
    }
    default: {
      const auto topology = static_cast<D3D10_PRIMITIVE_TOPOLOGY>(input.below(16));
      call("ID3D10Device::IASetPrimitiveTopology", [&] { device_->IASetPrimitiveTopology(topology); });
    }
  }
}

void Sequence::bindShaderStage(CallInput& input) {
  const UINT stage = input.below(3);
  UINT start, count;
  switch (input.byte() % 4) {
    case 0:
      if (stage == 0) {
        ID3D10VertexShader* shader = objects_.vertexShaders.any(input);
        call("ID3D10Device::VSSetShader", [&] { device_->VSSetShader(shader); });
      } else if (stage == 1) {
        ID3D10GeometryShader* shader = objects_.geometryShaders.any(input);
        call("ID3D10Device::GSSetShader", [&] { device_->GSSetShader(shader); });
      } else {
        ID3D10PixelShader* shader = objects_.pixelShaders.any(input);
        call("ID3D10Device::PSSetShader", [&] { device_->PSSetShader(shader); });
      }
      return;
    case 1: {
      range(input, D3D10_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT, start, count);
      ID3D10Buffer* buffers[D3D10_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT];
      objects_.buffers.fill(input, buffers, D3D10_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT);
      call("ID3D10Device::*SSetConstantBuffers", [&] {
        if (stage == 0) device_->VSSetConstantBuffers(start, count, buffers);
        if (stage == 1) device_->GSSetConstantBuffers(start, count, buffers);
        if (stage == 2) device_->PSSetConstantBuffers(start, count, buffers);
      });
      return;
    }
    case 2: {
      range(input, resourceSlots, start, count);
      ID3D10ShaderResourceView* views[resourceSlots];
      objects_.shaderResourceViews.fill(input, views, resourceSlots);
      call("ID3D10Device::*SSetShaderResources", [&] {
        if (stage == 0) device_->VSSetShaderResources(start, count, views);
        if (stage == 1) device_->GSSetShaderResources(start, count, views);
        if (stage == 2) device_->PSSetShaderResources(start, count, views);
      });
      return;
    }
    default: {
      range(input, D3D10_COMMONSHADER_SAMPLER_SLOT_COUNT, start, count);
      ID3D10SamplerState* samplers[D3D10_COMMONSHADER_SAMPLER_SLOT_COUNT];
      objects_.samplerStates.fill(input, samplers, D3D10_COMMONSHADER_SAMPLER_SLOT_COUNT);
      call("ID3D10Device::*SSetSamplers", [&] {
        if (stage == 0) device_->VSSetSamplers(start, count, samplers);
        if (stage == 1) device_->GSSetSamplers(start, count, samplers);
        if (stage == 2) device_->PSSetSamplers(start, count, samplers);
      });
    }
  }
}

void Sequence::bindOutputMerger(CallInput& input) {
  switch (input.byte() % 3) {
    case 0: {
      ID3D10RenderTargetView* views[D3D10_SIMULTANEOUS_RENDER_TARGET_COUNT];
      objects_.renderTargetViews.fill(input, views, D3D10_SIMULTANEOUS_RENDER_TARGET_COUNT);
      const UINT count = input.chance(13) ? input.below(D3D10_SIMULTANEOUS_RENDER_TARGET_COUNT + 1) : input.count();
      ID3D10DepthStencilView* depth = objects_.depthStencilViews.any(input);
      call("ID3D10Device::OMSetRenderTargets", [&] { device_->OMSetRenderTargets(count, views, depth); });
      return;
    }
    case 1: {
      ID3D10BlendState* state = objects_.blendStates.any(input);
      const FLOAT factor[4] = {input.number(), input.number(), input.number(), input.number()};
      const UINT mask = input.u32();
      const bool withFactor = input.chance(12);
      call("ID3D10Device::OMSetBlendState",
           [&] { device_->OMSetBlendState(state, withFactor ? factor : nullptr, mask); });
      return;
    }
    default: {
      ID3D10DepthStencilState* state = objects_.depthStencilStates.any(input);
      const UINT reference = input.u32();
      call("ID3D10Device::OMSetDepthStencilState", [&] { device_->OMSetDepthStencilState(state, reference); });
    }
  }
}

void Sequence::bindRasterizer(CallInput& input) {
  Shaper shape(input);
  switch (input.byte() % 3) {
    case 0: {
      ID3D10RasterizerState* state = objects_.rasterizerStates.any(input);
      call("ID3D10Device::RSSetState", [&] { device_->RSSetState(state); });
      return;
    }
    case 1: {
      D3D10_VIEWPORT views[D3D10_VIEWPORT_AND_SCISSORRECT_OBJECT_COUNT_PER_PIPELINE];
      for (D3D10_VIEWPORT& view : views) view = viewport(shape);
      const UINT count = input.chance(13) ? input.below(4) : input.count();
      call("ID3D10Device::RSSetViewports", [&] { device_->RSSetViewports(count, views); });
      return;
    }
    default: {
      D3D10_RECT rects[D3D10_VIEWPORT_AND_SCISSORRECT_OBJECT_COUNT_PER_PIPELINE];
      for (D3D10_RECT& area : rects) area = rect(shape);
      const UINT count = input.chance(13) ? input.below(4) : input.count();
      call("ID3D10Device::RSSetScissorRects", [&] { device_->RSSetScissorRects(count, rects); });
    }
  }
}

void Sequence::bindStreamOutput(CallInput& input) {
  ID3D10Buffer* buffers[D3D10_SO_BUFFER_SLOT_COUNT];
  UINT offsets[D3D10_SO_BUFFER_SLOT_COUNT];
  objects_.buffers.fill(input, buffers, D3D10_SO_BUFFER_SLOT_COUNT);
  for (UINT& offset : offsets) offset = input.chance(12) ? input.below(4) * 16 : input.count();
  const UINT count = input.chance(13) ? input.below(D3D10_SO_BUFFER_SLOT_COUNT + 1) : input.count();
  call("ID3D10Device::SOSetTargets", [&] { device_->SOSetTargets(count, buffers, offsets); });
}

void Sequence::draw(CallInput& input) {
  // Counts stay within what a frame may draw in time; starts may point anywhere.
  const UINT vertices = input.chance(12) ? input.below(64) : input.below(65536);
  const UINT instances = input.chance(12) ? input.below(4) : input.below(256);
  const UINT start = input.chance(12) ? input.below(8) : input.count();
  const UINT startInstance = input.chance(12) ? input.below(4) : input.count();
  const INT base = static_cast<INT>(input.chance(12) ? input.below(8) : input.count());
  switch (input.byte() % 5) {
    case 0: call("ID3D10Device::Draw", [&] { device_->Draw(vertices, start); }); return;
    case 1: call("ID3D10Device::DrawIndexed", [&] { device_->DrawIndexed(vertices, start, base); }); return;
    case 2:
      call("ID3D10Device::DrawInstanced", [&] { device_->DrawInstanced(vertices, instances, start, startInstance); });
      return;
    case 3:
      call("ID3D10Device::DrawIndexedInstanced",
           [&] { device_->DrawIndexedInstanced(vertices, instances, start, base, startInstance); });
      return;
    default: call("ID3D10Device::DrawAuto", [&] { device_->DrawAuto(); });
  }
}

void Sequence::runQuery(CallInput& input) {
  ID3D10Asynchronous* query = input.chance(8) ? static_cast<ID3D10Asynchronous*>(objects_.queries.any(input))
                                              : objects_.predicates.any(input);
  if (query == nullptr) return;
  switch (input.byte() % 4) {
    case 0: call("ID3D10Asynchronous::Begin", [&] { query->Begin(); }); return;
    case 1: call("ID3D10Asynchronous::End", [&] { query->End(); }); return;
    case 2: call("ID3D10Asynchronous::GetDataSize", [&] { return query->GetDataSize(); }); return;
    default: {
      std::uint8_t data[64];
      const UINT size = input.chance(12) ? query->GetDataSize() : input.below(65);
      const UINT flags = input.chance(12) ? input.below(2) : input.u32();
      const bool withData = input.chance(14);
      call("ID3D10Asynchronous::GetData", [&] { return query->GetData(withData ? data : nullptr, size, flags); });
    }
  }
}

void Sequence::predicate(CallInput& input) {
  ID3D10Predicate* predicate = objects_.predicates.any(input);
  const BOOL value = input.chance(12) ? input.below(2) : static_cast<BOOL>(input.u32());
  call("ID3D10Device::SetPredication", [&] { device_->SetPredication(predicate, value); });
}

namespace {

template <typename T, std::size_t N>
void releaseAll(T* (&objects)[N]) {
  for (T*& object : objects) {
    if (object != nullptr) object->Release();
    object = nullptr;
  }
}

}  // namespace

void Sequence::getState(CallInput& input) {
  UINT start, count;
  range(input, resourceSlots, start, count);
  // The Get calls write `count` entries: ask only for what the arrays hold.
  count = std::min(count, resourceSlots);
  ID3D10ShaderResourceView* views[resourceSlots] = {};
  ID3D10Buffer* buffers[resourceSlots] = {};
  ID3D10SamplerState* samplers[resourceSlots] = {};
  ID3D10RenderTargetView* targets[D3D10_SIMULTANEOUS_RENDER_TARGET_COUNT] = {};
  UINT strides[resourceSlots], offsets[resourceSlots];
  switch (input.byte() % 8) {
    case 0:
      call("ID3D10Device::PSGetShaderResources", [&] { device_->PSGetShaderResources(start, count, views); });
      releaseAll(views);
      return;
    case 1:
      call("ID3D10Device::VSGetConstantBuffers", [&] { device_->VSGetConstantBuffers(start, count, buffers); });
      releaseAll(buffers);
      return;
    case 2:
      call("ID3D10Device::GSGetSamplers", [&] { device_->GSGetSamplers(start, count, samplers); });
      releaseAll(samplers);
      return;
    case 3:
      call("ID3D10Device::IAGetVertexBuffers",
           [&] { device_->IAGetVertexBuffers(start, std::min(count, vertexBufferSlots), buffers, strides, offsets); });
      releaseAll(buffers);
      return;
    case 4: {
      ID3D10DepthStencilView* depth = nullptr;
      const UINT wanted = std::min<UINT>(count, D3D10_SIMULTANEOUS_RENDER_TARGET_COUNT);
      call("ID3D10Device::OMGetRenderTargets", [&] { device_->OMGetRenderTargets(wanted, targets, &depth); });
      releaseAll(targets);
      if (depth != nullptr) depth->Release();
      return;
    }
    case 5: {
      ID3D10BlendState* blend = nullptr;
      FLOAT factor[4];
      UINT mask = 0;
      call("ID3D10Device::OMGetBlendState", [&] { device_->OMGetBlendState(&blend, factor, &mask); });
      if (blend != nullptr) blend->Release();
      ID3D10Predicate* predicate = nullptr;
      BOOL value = FALSE;
      call("ID3D10Device::GetPredication", [&] { device_->GetPredication(&predicate, &value); });
      if (predicate != nullptr) predicate->Release();
      return;
    }
    case 6: {
      UINT viewports = input.below(20);
      D3D10_VIEWPORT views2[20];
      const bool withArray = input.chance(12);
      call("ID3D10Device::RSGetViewports", [&] { device_->RSGetViewports(&viewports, withArray ? views2 : nullptr); });
      UINT rects = input.below(20);
      D3D10_RECT areas[20];
      call("ID3D10Device::RSGetScissorRects", [&] { device_->RSGetScissorRects(&rects, withArray ? areas : nullptr); });
      return;
    }
    default: {
      ID3D10Buffer* so[D3D10_SO_BUFFER_SLOT_COUNT] = {};
      UINT soOffsets[D3D10_SO_BUFFER_SLOT_COUNT];
      const UINT wanted = std::min<UINT>(count, D3D10_SO_BUFFER_SLOT_COUNT);
      call("ID3D10Device::SOGetTargets", [&] { device_->SOGetTargets(wanted, so, soOffsets); });
      releaseAll(so);
      ID3D10VertexShader* vertex = nullptr;
      call("ID3D10Device::VSGetShader", [&] { device_->VSGetShader(&vertex); });
      if (vertex != nullptr) vertex->Release();
      ID3D10InputLayout* layout = nullptr;
      call("ID3D10Device::IAGetInputLayout", [&] { device_->IAGetInputLayout(&layout); });
      if (layout != nullptr) layout->Release();
    }
  }
}

void Sequence::askDevice(CallInput& input) {
  switch (input.byte() % 5) {
    case 0: {
      UINT support = 0;
      const auto format = static_cast<DXGI_FORMAT>(input.chance(12) ? input.below(116) : input.u32());
      const bool withOut = input.chance(14);
      call("ID3D10Device::CheckFormatSupport",
           [&] { return device_->CheckFormatSupport(format, withOut ? &support : nullptr); });
      return;
    }
    case 1: {
      UINT levels = 0;
      const auto format = static_cast<DXGI_FORMAT>(input.below(116));
      const UINT samples = input.chance(12) ? input.below(33) : input.u32();
      call("ID3D10Device::CheckMultisampleQualityLevels",
           [&] { return device_->CheckMultisampleQualityLevels(format, samples, &levels); });
      return;
    }
    case 2: {
      static const GUID key = {0x1234abcd, 0x1, 0x2, {1, 2, 3, 4, 5, 6, 7, 8}};
      std::uint8_t data[32] = {};
      UINT size = input.below(33);
      if (input.chance(8)) {
        call("ID3D10Device::SetPrivateData", [&] { return device_->SetPrivateData(key, size, size ? data : nullptr); });
      } else {
        call("ID3D10Device::GetPrivateData", [&] { return device_->GetPrivateData(key, &size, input.chance(8) ? data : nullptr); });
      }
      return;
    }
    case 3: {
      IUnknown* face = nullptr;
      const IID asked = input.pick<IID>({IID_IUnknown, IID_ID3D10Device, IID_IDXGIDevice, IID_ID3D10Buffer,
                                         IID_IDXGISwapChain});
      if (SUCCEEDED(call("ID3D10Device::QueryInterface",
                         [&] { return device_->QueryInterface(asked, reinterpret_cast<void**>(&face)); }))) {
        face->Release();
      }
      return;
    }
    default:
      call("ID3D10Device::GetDeviceRemovedReason", [&] { return device_->GetDeviceRemovedReason(); });
  }
}

}  // namespace calls
