// ClearState: with something bound in every stage, it leaves every slot empty, the topology
// undefined, no viewports, scissor rectangles or predicate, and the device holding nothing
// the program must wait for before its last Release.
#include <functional>
#include <vector>

#include "Checks.h"
#include "Vertices.h"

namespace {

// The objects bound, each the program's only reference.
struct Bound {
  Com<ID3D10ShaderResourceView> view;
  Com<ID3D10SamplerState> sampler;
  Com<ID3D10BlendState> blend;
  Com<ID3D10DepthStencilState> depthStencil;
  Com<ID3D10Buffer> constants;
  Com<ID3D10Buffer> indices;
  Com<ID3D10Buffer> streamTarget;
  Com<ID3D10Predicate> predicate;
};

std::string create(ID3D10Device* device, Bound& bound) {
  const D3D10_TEXTURE2D_DESC textureDesc = {4, 4, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                            D3D10_BIND_SHADER_RESOURCE, 0, 0};
  Com<ID3D10Texture2D> texture;
  HRESULT result = device->CreateTexture2D(&textureDesc, nullptr, texture.put());
  if (FAILED(result)) return failedCall("CreateTexture2D", result);
  result = device->CreateShaderResourceView(texture.get(), nullptr, bound.view.put());
  if (FAILED(result)) return failedCall("CreateShaderResourceView", result);

  D3D10_SAMPLER_DESC samplerDesc = {};
  samplerDesc.Filter = D3D10_FILTER_MIN_MAG_MIP_POINT;
  samplerDesc.AddressU = samplerDesc.AddressV = samplerDesc.AddressW = D3D10_TEXTURE_ADDRESS_CLAMP;
  samplerDesc.MaxAnisotropy = 1;
  samplerDesc.ComparisonFunc = D3D10_COMPARISON_NEVER;
  samplerDesc.MaxLOD = D3D10_FLOAT32_MAX;
  result = device->CreateSamplerState(&samplerDesc, bound.sampler.put());
  if (FAILED(result)) return failedCall("CreateSamplerState", result);

  D3D10_BLEND_DESC blendDesc = {};
  blendDesc.BlendEnable[0] = TRUE;
  blendDesc.SrcBlend = blendDesc.SrcBlendAlpha = D3D10_BLEND_SRC_ALPHA;
  blendDesc.DestBlend = blendDesc.DestBlendAlpha = D3D10_BLEND_INV_SRC_ALPHA;
  blendDesc.BlendOp = blendDesc.BlendOpAlpha = D3D10_BLEND_OP_ADD;
  for (UINT8& mask : blendDesc.RenderTargetWriteMask) mask = D3D10_COLOR_WRITE_ENABLE_ALL;
  result = device->CreateBlendState(&blendDesc, bound.blend.put());
  if (FAILED(result)) return failedCall("CreateBlendState", result);

  D3D10_DEPTH_STENCIL_DESC depthDesc = {};
  depthDesc.DepthEnable = TRUE;
  depthDesc.DepthWriteMask = D3D10_DEPTH_WRITE_MASK_ALL;
  depthDesc.DepthFunc = D3D10_COMPARISON_LESS;
  depthDesc.StencilReadMask = depthDesc.StencilWriteMask = 0xFF;
  depthDesc.FrontFace = depthDesc.BackFace = {D3D10_STENCIL_OP_KEEP, D3D10_STENCIL_OP_KEEP, D3D10_STENCIL_OP_KEEP,
                                              D3D10_COMPARISON_ALWAYS};
  result = device->CreateDepthStencilState(&depthDesc, bound.depthStencil.put());
  if (FAILED(result)) return failedCall("CreateDepthStencilState", result);

  const float constants[4] = {};
  const UINT16 indices[3] = {0, 1, 2};
  std::string failure = createBuffer(device, D3D10_BIND_CONSTANT_BUFFER, constants, sizeof constants, bound.constants.put());
  if (failure.empty()) failure = createBuffer(device, D3D10_BIND_INDEX_BUFFER, indices, sizeof indices, bound.indices.put());
  if (failure.empty()) failure = createBuffer(device, D3D10_BIND_STREAM_OUTPUT, nullptr, 256, bound.streamTarget.put());
  if (!failure.empty()) return failure;

  const D3D10_QUERY_DESC predicateDesc = {D3D10_QUERY_OCCLUSION_PREDICATE, 0};
  result = device->CreatePredicate(&predicateDesc, bound.predicate.put());
  if (FAILED(result)) return failedCall("CreatePredicate", result);
  // Only an issued predicate may be set.
  bound.predicate->Begin();
  bound.predicate->End();
  return {};
}

void bindEverything(const Probe& probe, const Bound& bound) {
  ID3D10Device* const device = probe.device;
  probe.canvas.begin();
  probe.painter.useColoured();
  ID3D10Buffer* const vertices[] = {probe.scenes.points()};
  const UINT strides[] = {sizeof(ColouredVertex)};
  const UINT offsets[] = {0};
  device->IASetVertexBuffers(0, 1, vertices, strides, offsets);
  device->IASetIndexBuffer(bound.indices.get(), DXGI_FORMAT_R16_UINT, 0);
  device->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
  ID3D10Buffer* const constants[] = {bound.constants.get()};
  device->VSSetConstantBuffers(0, 1, constants);
  device->PSSetConstantBuffers(0, 1, constants);
  ID3D10ShaderResourceView* const views[] = {bound.view.get()};
  device->VSSetShaderResources(0, 1, views);
  device->PSSetShaderResources(0, 1, views);
  ID3D10SamplerState* const samplers[] = {bound.sampler.get()};
  device->PSSetSamplers(0, 1, samplers);
  device->GSSetSamplers(0, 1, samplers);
  const FLOAT factor[4] = {0.5f, 0.5f, 0.5f, 0.5f};
  device->OMSetBlendState(bound.blend.get(), factor, 0xFFFFFFFF);
  device->OMSetDepthStencilState(bound.depthStencil.get(), 1);
  const D3D10_RECT scissor = {0, 0, 8, 8};
  device->RSSetScissorRects(1, &scissor);
  ID3D10Buffer* const targets[] = {bound.streamTarget.get()};
  device->SOSetTargets(1, targets, offsets);
  device->SetPredication(bound.predicate.get(), TRUE);
}

template <typename Interface>
std::string empty(const char* what, Interface* got) {
  if (got == nullptr) return {};
  got->Release();
  return std::string(what) + " still gives an object";
}

// Each call's description of what it found still bound, or empty.
std::vector<std::function<std::string()>> emptinessChecks(ID3D10Device* device) {
  return {
      [=] { ID3D10ShaderResourceView* view = nullptr; device->PSGetShaderResources(0, 1, &view);
            return empty("PSGetShaderResources", view); },
      [=] { ID3D10ShaderResourceView* view = nullptr; device->VSGetShaderResources(0, 1, &view);
            return empty("VSGetShaderResources", view); },
      [=] { ID3D10SamplerState* sampler = nullptr; device->PSGetSamplers(0, 1, &sampler);
            return empty("PSGetSamplers", sampler); },
      [=] { ID3D10SamplerState* sampler = nullptr; device->GSGetSamplers(0, 1, &sampler);
            return empty("GSGetSamplers", sampler); },
      [=] { ID3D10Buffer* buffer = nullptr; device->VSGetConstantBuffers(0, 1, &buffer);
            return empty("VSGetConstantBuffers", buffer); },
      [=] { ID3D10Buffer* buffer = nullptr; device->PSGetConstantBuffers(0, 1, &buffer);
            return empty("PSGetConstantBuffers", buffer); },
      [=] { ID3D10Buffer* buffer = nullptr; UINT stride = 0, offset = 0;
            device->IAGetVertexBuffers(0, 1, &buffer, &stride, &offset);
            return empty("IAGetVertexBuffers", buffer); },
      [=] { ID3D10Buffer* buffer = nullptr; DXGI_FORMAT format = DXGI_FORMAT_UNKNOWN; UINT offset = 0;
            device->IAGetIndexBuffer(&buffer, &format, &offset);
            return empty("IAGetIndexBuffer", buffer); },
      [=] { ID3D10InputLayout* layout = nullptr; device->IAGetInputLayout(&layout);
            return empty("IAGetInputLayout", layout); },
      [=] { ID3D10VertexShader* shader = nullptr; device->VSGetShader(&shader); return empty("VSGetShader", shader); },
      [=] { ID3D10GeometryShader* shader = nullptr; device->GSGetShader(&shader); return empty("GSGetShader", shader); },
      [=] { ID3D10PixelShader* shader = nullptr; device->PSGetShader(&shader); return empty("PSGetShader", shader); },
      [=] { ID3D10RenderTargetView* view = nullptr; ID3D10DepthStencilView* depth = nullptr;
            device->OMGetRenderTargets(1, &view, &depth);
            const std::string views = empty("OMGetRenderTargets", view);
            const std::string depthView = empty("OMGetRenderTargets (depth)", depth);
            return views.empty() ? depthView : views; },
      [=] { ID3D10BlendState* state = nullptr; FLOAT factor[4]; UINT mask = 0;
            device->OMGetBlendState(&state, factor, &mask);
            return empty("OMGetBlendState", state); },
      [=] { ID3D10DepthStencilState* state = nullptr; UINT reference = 0;
            device->OMGetDepthStencilState(&state, &reference);
            return empty("OMGetDepthStencilState", state); },
      [=] { ID3D10RasterizerState* state = nullptr; device->RSGetState(&state); return empty("RSGetState", state); },
      [=] { ID3D10Buffer* buffer = nullptr; UINT offset = 0; device->SOGetTargets(1, &buffer, &offset);
            return empty("SOGetTargets", buffer); },
      [=] { ID3D10Predicate* predicate = nullptr; BOOL value = TRUE; device->GetPredication(&predicate, &value);
            return empty("GetPredication", predicate); },
      [=] { D3D10_PRIMITIVE_TOPOLOGY topology = D3D10_PRIMITIVE_TOPOLOGY_POINTLIST;
            device->IAGetPrimitiveTopology(&topology);
            return topology == D3D10_PRIMITIVE_TOPOLOGY_UNDEFINED ? std::string() : "the topology is still set"; },
      [=] { UINT count = 1; device->RSGetViewports(&count, nullptr);
            return count == 0 ? std::string() : std::to_string(count) + " viewports are still set"; },
      [=] { UINT count = 1; device->RSGetScissorRects(&count, nullptr);
            return count == 0 ? std::string() : std::to_string(count) + " scissor rectangles are still set"; },
  };
}

template <typename Interface>
std::string lastRelease(const char* what, Com<Interface>& object) {
  const ULONG count = object.release();
  return count == 0 ? std::string() : std::string("Release of the ") + what + " returned " + std::to_string(count);
}

std::string clearsEverything(const Probe& probe) {
  Bound bound;
  const std::string failure = create(probe.device, bound);
  if (!failure.empty()) return failure;
  bindEverything(probe, bound);
  probe.device->ClearState();
  for (const std::function<std::string()>& check : emptinessChecks(probe.device)) {
    const std::string found = check();
    if (!found.empty()) return found;
  }
  const std::string releases[] = {
      lastRelease("view", bound.view),          lastRelease("sampler", bound.sampler),
      lastRelease("blend state", bound.blend),  lastRelease("depth-stencil state", bound.depthStencil),
      lastRelease("constant buffer", bound.constants), lastRelease("index buffer", bound.indices),
      lastRelease("stream-output buffer", bound.streamTarget), lastRelease("predicate", bound.predicate)};
  for (const std::string& release : releases) {
    if (!release.empty()) return release;
  }
  return {};
}

}  // namespace

void checkClearState(const Probe& probe) { probe.report.record("clear_state", clearsEverything(probe)); }
