// A shadow map: a typeless depth texture cleared through its depth-stencil view, then read
// through its shader-resource view by the effect's pixel shaders, plainly and by comparison,
// over the whole canvas.
#include <vector>

#include "Checks.h"
#include "StateReset.h"
#include "Vertices.h"

namespace {

constexpr UINT mapSize = 4;
constexpr float clearedDepth = 0.25f;

struct ShadowMap {
  Com<ID3D10Texture2D> texture;
  Com<ID3D10DepthStencilView> depth;
  Com<ID3D10ShaderResourceView> view;
  Com<ID3D10SamplerState> nearest;
  Com<ID3D10SamplerState> compare;
  Com<ID3D10Buffer> quad;       // ColouredVertex, a triangle strip over the whole canvas
  Com<ID3D10Buffer> constants;  // the Shadow constant buffer: Reference
};

std::string createSampler(ID3D10Device* device, D3D10_FILTER filter, D3D10_COMPARISON_FUNC comparison,
                          ID3D10SamplerState** sampler) {
  D3D10_SAMPLER_DESC desc = {};
  desc.Filter = filter;
  desc.AddressU = desc.AddressV = desc.AddressW = D3D10_TEXTURE_ADDRESS_CLAMP;
  desc.MaxAnisotropy = 1;
  desc.ComparisonFunc = comparison;
  desc.MaxLOD = D3D10_FLOAT32_MAX;
  const HRESULT created = device->CreateSamplerState(&desc, sampler);
  return FAILED(created) ? failedCall("CreateSamplerState", created) : std::string();
}

std::string createMap(ID3D10Device* device, ShadowMap& map) {
  const D3D10_TEXTURE2D_DESC desc = {mapSize, mapSize, 1, 1, DXGI_FORMAT_R24G8_TYPELESS, {1, 0}, D3D10_USAGE_DEFAULT,
                                     D3D10_BIND_DEPTH_STENCIL | D3D10_BIND_SHADER_RESOURCE, 0, 0};
  HRESULT result = device->CreateTexture2D(&desc, nullptr, map.texture.put());
  if (FAILED(result)) return failedCall("CreateTexture2D (R24G8_TYPELESS)", result);
  D3D10_DEPTH_STENCIL_VIEW_DESC depthDesc = {};
  depthDesc.Format = DXGI_FORMAT_D24_UNORM_S8_UINT;
  depthDesc.ViewDimension = D3D10_DSV_DIMENSION_TEXTURE2D;
  result = device->CreateDepthStencilView(map.texture.get(), &depthDesc, map.depth.put());
  if (FAILED(result)) return failedCall("CreateDepthStencilView (D24_UNORM_S8_UINT)", result);
  D3D10_SHADER_RESOURCE_VIEW_DESC viewDesc = {};
  viewDesc.Format = DXGI_FORMAT_R24_UNORM_X8_TYPELESS;
  viewDesc.ViewDimension = D3D10_SRV_DIMENSION_TEXTURE2D;
  viewDesc.Texture2D.MipLevels = 1;
  result = device->CreateShaderResourceView(map.texture.get(), &viewDesc, map.view.put());
  if (FAILED(result)) return failedCall("CreateShaderResourceView (R24_UNORM_X8_TYPELESS)", result);

  std::string failure =
      createSampler(device, D3D10_FILTER_MIN_MAG_MIP_POINT, D3D10_COMPARISON_NEVER, map.nearest.put());
  if (failure.empty()) {
    failure = createSampler(device, D3D10_FILTER_COMPARISON_MIN_MAG_MIP_POINT, D3D10_COMPARISON_LESS_EQUAL,
                            map.compare.put());
  }
  const ColouredVertex quad[] = {{-1, 1, 0, 0, 0, 1}, {1, 1, 0, 0, 0, 1}, {-1, -1, 0, 0, 0, 1}, {1, -1, 0, 0, 0, 1}};
  if (failure.empty()) failure = createBuffer(device, D3D10_BIND_VERTEX_BUFFER, quad, sizeof quad, map.quad.put());
  const float constants[4] = {};
  if (failure.empty()) {
    failure = createBuffer(device, D3D10_BIND_CONSTANT_BUFFER, constants, sizeof constants, map.constants.put());
  }
  return failure;
}

struct Reading {
  const char* name;
  void (Painter::*use)() const;
  float reference;
  Colour shown;  // on every pixel of the canvas
};

// LESS_EQUAL passes where the reference is at most the depth stored.
const Reading readings[] = {
    {"depth_texture_sampled", &Painter::useSampledDepth, 0.0f, Colour::fromFloats(clearedDepth, 0, 0, 1)},
    {"depth_texture_compared_reference_below_depth", &Painter::useComparedDepth, 0.2f, Colour{255, 0, 0, 255}},
    {"depth_texture_compared_reference_above_depth", &Painter::useComparedDepth, 0.3f, Colour{0, 0, 0, 255}},
};

// The map's depth bound and cleared as a shadow pass leaves it, then the canvas bound alone
// before the map's view: a view of a texture bound as an output would bind nothing.
std::string shows(const Probe& probe, const ShadowMap& map, const Reading& reading) {
  ID3D10Device* const device = probe.device;
  const StateReset reset(device);
  device->OMSetRenderTargets(0, nullptr, map.depth.get());
  device->ClearDepthStencilView(map.depth.get(), D3D10_CLEAR_DEPTH | D3D10_CLEAR_STENCIL, clearedDepth, 0);
  probe.canvas.begin();
  (probe.painter.*reading.use)();
  ID3D10ShaderResourceView* const views[] = {map.view.get()};
  device->PSSetShaderResources(0, 1, views);
  ID3D10SamplerState* const samplers[] = {map.nearest.get(), map.compare.get()};
  device->PSSetSamplers(0, 2, samplers);
  const float constants[4] = {reading.reference, 0.0f, 0.0f, 0.0f};
  device->UpdateSubresource(map.constants.get(), 0, nullptr, constants, 0, 0);
  ID3D10Buffer* const constantBuffers[] = {map.constants.get()};
  device->PSSetConstantBuffers(1, 1, constantBuffers);
  ID3D10Buffer* const buffers[] = {map.quad.get()};
  const UINT strides[] = {sizeof(ColouredVertex)};
  const UINT offsets[] = {0};
  device->IASetVertexBuffers(0, 1, buffers, strides, offsets);
  device->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP);
  device->Draw(4, 0);

  std::vector<Pixels::Expected> expected;
  for (UINT y = 0; y < Canvas::size; ++y) {
    for (UINT x = 0; x < Canvas::size; ++x) expected.push_back({x, y, reading.shown});
  }
  return canvasShows(probe.canvas, expected);
}

}  // namespace

void checkDepthTextures(const Probe& probe) {
  ShadowMap map;
  const std::string created = createMap(probe.device, map);
  probe.report.record("depth_texture_views", created);
  for (const Reading& reading : readings) {
    probe.report.record(reading.name, created.empty() ? shows(probe, map, reading) : "no shadow map");
  }
}
