// A texture bound as an output is no shader's input, so no draw reads what it writes: binding it
// as a render target or depth stencil empties every stage's slots that held a view of it, and a
// view of it set while it is bound leaves its slot empty. Views of other textures stay bound.
#include "Checks.h"
#include "StateReset.h"

namespace {

// A texture bound for output and for shaders, its views of both kinds.
struct Output {
  Com<ID3D10Texture2D> texture;
  Com<ID3D10RenderTargetView> target;
  Com<ID3D10DepthStencilView> depth;
  Com<ID3D10ShaderResourceView> view;

  void bind(ID3D10Device* device) const {
    ID3D10RenderTargetView* const targets[] = {target.get()};
    device->OMSetRenderTargets(target ? 1 : 0, target ? targets : nullptr, depth.get());
  }
};

std::string createTexture(ID3D10Device* device, DXGI_FORMAT format, UINT bindFlags, ID3D10Texture2D** texture) {
  const D3D10_TEXTURE2D_DESC desc = {4, 4, 1, 1, format, {1, 0}, D3D10_USAGE_DEFAULT, bindFlags, 0, 0};
  const HRESULT created = device->CreateTexture2D(&desc, nullptr, texture);
  return FAILED(created) ? failedCall("CreateTexture2D", created) : std::string();
}

std::string createRenderTarget(ID3D10Device* device, Output& output) {
  const UINT bindFlags = D3D10_BIND_RENDER_TARGET | D3D10_BIND_SHADER_RESOURCE;
  const std::string failure = createTexture(device, DXGI_FORMAT_R8G8B8A8_UNORM, bindFlags, output.texture.put());
  if (!failure.empty()) return failure;
  HRESULT result = device->CreateRenderTargetView(output.texture.get(), nullptr, output.target.put());
  if (FAILED(result)) return failedCall("CreateRenderTargetView", result);
  result = device->CreateShaderResourceView(output.texture.get(), nullptr, output.view.put());
  return FAILED(result) ? failedCall("CreateShaderResourceView", result) : std::string();
}

std::string createDepthStencil(ID3D10Device* device, Output& output) {
  const UINT bindFlags = D3D10_BIND_DEPTH_STENCIL | D3D10_BIND_SHADER_RESOURCE;
  const std::string failure = createTexture(device, DXGI_FORMAT_R24G8_TYPELESS, bindFlags, output.texture.put());
  if (!failure.empty()) return failure;
  D3D10_DEPTH_STENCIL_VIEW_DESC depthDesc = {};
  depthDesc.Format = DXGI_FORMAT_D24_UNORM_S8_UINT;
  depthDesc.ViewDimension = D3D10_DSV_DIMENSION_TEXTURE2D;
  HRESULT result = device->CreateDepthStencilView(output.texture.get(), &depthDesc, output.depth.put());
  if (FAILED(result)) return failedCall("CreateDepthStencilView", result);
  D3D10_SHADER_RESOURCE_VIEW_DESC viewDesc = {};
  viewDesc.Format = DXGI_FORMAT_R24_UNORM_X8_TYPELESS;
  viewDesc.ViewDimension = D3D10_SRV_DIMENSION_TEXTURE2D;
  viewDesc.Texture2D.MipLevels = 1;
  result = device->CreateShaderResourceView(output.texture.get(), &viewDesc, output.view.put());
  return FAILED(result) ? failedCall("CreateShaderResourceView", result) : std::string();
}

// A view of a texture that is never an output.
std::string createBystander(ID3D10Device* device, Com<ID3D10ShaderResourceView>& view) {
  Com<ID3D10Texture2D> texture;
  const std::string failure =
      createTexture(device, DXGI_FORMAT_R8G8B8A8_UNORM, D3D10_BIND_SHADER_RESOURCE, texture.put());
  if (!failure.empty()) return failure;
  const HRESULT created = device->CreateShaderResourceView(texture.get(), nullptr, view.put());
  return FAILED(created) ? failedCall("CreateShaderResourceView", created) : std::string();
}

constexpr UINT outputSlot = 2;
constexpr UINT bystanderSlot = 3;

void bindInput(ID3D10Device* device, UINT slot, ID3D10ShaderResourceView* view) {
  ID3D10ShaderResourceView* const views[] = {view};
  device->VSSetShaderResources(slot, 1, views);
  device->PSSetShaderResources(slot, 1, views);
}

// Empty when both stages' `slot` holds `expected`; what one holds otherwise.
std::string slotHolds(ID3D10Device* device, UINT slot, ID3D10ShaderResourceView* expected, const char* when) {
  Com<ID3D10ShaderResourceView> pixel, vertex;
  device->PSGetShaderResources(slot, 1, pixel.put());
  device->VSGetShaderResources(slot, 1, vertex.put());
  const bool pixelHolds = pixel.get() == expected;
  if (pixelHolds && vertex.get() == expected) return {};
  const char* const stage = pixelHolds ? "VSGetShaderResources" : "PSGetShaderResources";
  const ID3D10ShaderResourceView* const seen = pixelHolds ? vertex.get() : pixel.get();
  const std::string holds = seen == nullptr ? "no view" : expected == nullptr ? "the view" : "another view";
  return std::string(stage) + " gives " + holds + " in slot " + std::to_string(slot) + " " + when;
}

// Views bound first, then the output: the output's view goes, the bystander stays.
std::string outputUnbinds(ID3D10Device* device, const Output& output, ID3D10ShaderResourceView* bystander) {
  const StateReset reset(device);
  bindInput(device, outputSlot, output.view.get());
  bindInput(device, bystanderSlot, bystander);
  std::string failure = slotHolds(device, outputSlot, output.view.get(), "before the output was bound");
  output.bind(device);
  if (failure.empty()) failure = slotHolds(device, outputSlot, nullptr, "once its texture is an output");
  if (failure.empty()) failure = slotHolds(device, bystanderSlot, bystander, "for another texture's view");
  return failure;
}

// The output bound first, then the views: the output's binds nothing, the bystander binds.
std::string outputKeepsUnbound(ID3D10Device* device, const Output& output, ID3D10ShaderResourceView* bystander) {
  const StateReset reset(device);
  output.bind(device);
  bindInput(device, outputSlot, output.view.get());
  bindInput(device, bystanderSlot, bystander);
  std::string failure = slotHolds(device, outputSlot, nullptr, "set while its texture is an output");
  if (failure.empty()) failure = slotHolds(device, bystanderSlot, bystander, "for another texture's view");
  return failure;
}

struct Kind {
  const char* unbinds;
  const char* keepsUnbound;
  std::string (*create)(ID3D10Device*, Output&);
};

const Kind kinds[] = {
    {"output_unbinds_inputs_render_target", "output_keeps_inputs_unbound_render_target", createRenderTarget},
    {"output_unbinds_inputs_depth_stencil", "output_keeps_inputs_unbound_depth_stencil", createDepthStencil},
};

}  // namespace

void checkOutputBindings(const Probe& probe) {
  Com<ID3D10ShaderResourceView> bystander;
  const std::string bystanderMade = createBystander(probe.device, bystander);
  for (const Kind& kind : kinds) {
    Output output;
    const std::string failure = bystanderMade.empty() ? kind.create(probe.device, output) : bystanderMade;
    probe.report.record(kind.unbinds, failure.empty() ? outputUnbinds(probe.device, output, bystander.get()) : failure);
    probe.report.record(kind.keepsUnbound,
                        failure.empty() ? outputKeepsUnbound(probe.device, output, bystander.get()) : failure);
  }
}
