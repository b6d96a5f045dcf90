// Bad descriptions and arguments: each call returns E_INVALIDARG and leaves its out-pointer
// null.
#include <functional>
#include <string>
#include <vector>

#include "Checks.h"

namespace {

struct Outcome {
  HRESULT result;
  bool outNulled;
  std::string setUp;  // what went wrong before the call, when something did
};

// A value no call hands out, so an out-pointer left alone shows.
unsigned char untouched;

// Calls `create` with an out-pointer that holds a stray value first.
template <typename Interface>
Outcome attempt(const std::function<HRESULT(Interface**)>& create) {
  Interface* const stray = reinterpret_cast<Interface*>(&untouched);
  Interface* out = stray;
  const HRESULT result = create(&out);
  const bool nulled = out == nullptr;
  if (out != nullptr && out != stray) out->Release();
  return {result, nulled, {}};
}

// An outcome for a case that could not make what its call needs.
Outcome notSetUp(const std::string& failure) { return {S_OK, true, failure}; }

D3D10_TEXTURE2D_DESC goodTexture() {
  return {4, 4, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT, D3D10_BIND_SHADER_RESOURCE, 0, 0};
}

Outcome texture(ID3D10Device* device, const D3D10_TEXTURE2D_DESC& desc) {
  return attempt<ID3D10Texture2D>([&](ID3D10Texture2D** out) { return device->CreateTexture2D(&desc, nullptr, out); });
}

Outcome buffer(ID3D10Device* device, const D3D10_BUFFER_DESC& desc) {
  return attempt<ID3D10Buffer>([&](ID3D10Buffer** out) { return device->CreateBuffer(&desc, nullptr, out); });
}

struct Case {
  const char* name;
  std::function<Outcome()> call;
};

std::vector<Case> cases(const Probe& probe) {
  ID3D10Device* const device = probe.device;
  return {
      {"error_texture_zero_width", [=] { D3D10_TEXTURE2D_DESC desc = goodTexture(); desc.Width = 0;
                                         return texture(device, desc); }},
      {"error_texture_more_levels_than_its_size_has", [=] { D3D10_TEXTURE2D_DESC desc = goodTexture(); desc.MipLevels = 4;
                                                            return texture(device, desc); }},
      {"error_texture_staging_with_bind_flags", [=] { D3D10_TEXTURE2D_DESC desc = goodTexture();
                                                      desc.Usage = D3D10_USAGE_STAGING;
                                                      desc.CPUAccessFlags = D3D10_CPU_ACCESS_READ;
                                                      return texture(device, desc); }},
      {"error_texture_cube_of_one_slice", [=] { D3D10_TEXTURE2D_DESC desc = goodTexture();
                                                desc.MiscFlags = D3D10_RESOURCE_MISC_TEXTURECUBE;
                                                return texture(device, desc); }},
      {"error_texture_immutable_without_data", [=] { D3D10_TEXTURE2D_DESC desc = goodTexture();
                                                     desc.Usage = D3D10_USAGE_IMMUTABLE;
                                                     return texture(device, desc); }},
      {"error_buffer_of_no_bytes", [=] { return buffer(device, {0, D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0, 0}); }},
      {"error_constant_buffer_not_whole_registers",
       [=] { return buffer(device, {20, D3D10_USAGE_DEFAULT, D3D10_BIND_CONSTANT_BUFFER, 0, 0}); }},
      {"error_buffer_dynamic_without_cpu_write",
       [=] { return buffer(device, {64, D3D10_USAGE_DYNAMIC, D3D10_BIND_VERTEX_BUFFER, 0, 0}); }},
      {"error_view_of_texture_not_bound_for_it", [=] {
         D3D10_TEXTURE2D_DESC desc = goodTexture();
         desc.BindFlags = D3D10_BIND_RENDER_TARGET;
         Com<ID3D10Texture2D> target;
         const HRESULT created = device->CreateTexture2D(&desc, nullptr, target.put());
         if (FAILED(created)) return notSetUp(failedCall("CreateTexture2D", created));
         return attempt<ID3D10ShaderResourceView>([&](ID3D10ShaderResourceView** out) {
           return device->CreateShaderResourceView(target.get(), nullptr, out);
         });
       }},
      {"error_view_of_depth_texture_in_its_depth_format", [=] {
         D3D10_TEXTURE2D_DESC desc = goodTexture();
         desc.Format = DXGI_FORMAT_R24G8_TYPELESS;
         desc.BindFlags = D3D10_BIND_DEPTH_STENCIL | D3D10_BIND_SHADER_RESOURCE;
         Com<ID3D10Texture2D> depth;
         const HRESULT created = device->CreateTexture2D(&desc, nullptr, depth.put());
         if (FAILED(created)) return notSetUp(failedCall("CreateTexture2D", created));
         // Shaders read depth through R24_UNORM_X8_TYPELESS; the depth-stencil format is for output.
         D3D10_SHADER_RESOURCE_VIEW_DESC viewDesc = {};
         viewDesc.Format = DXGI_FORMAT_D24_UNORM_S8_UINT;
         viewDesc.ViewDimension = D3D10_SRV_DIMENSION_TEXTURE2D;
         viewDesc.Texture2D.MipLevels = 1;
         return attempt<ID3D10ShaderResourceView>([&](ID3D10ShaderResourceView** out) {
           return device->CreateShaderResourceView(depth.get(), &viewDesc, out);
         });
       }},
      {"error_render_target_view_of_missing_level", [=] {
         D3D10_TEXTURE2D_DESC desc = goodTexture();
         desc.BindFlags = D3D10_BIND_RENDER_TARGET;
         Com<ID3D10Texture2D> target;
         const HRESULT created = device->CreateTexture2D(&desc, nullptr, target.put());
         if (FAILED(created)) return notSetUp(failedCall("CreateTexture2D", created));
         D3D10_RENDER_TARGET_VIEW_DESC viewDesc = {};
         viewDesc.Format = desc.Format;
         viewDesc.ViewDimension = D3D10_RTV_DIMENSION_TEXTURE2D;
         viewDesc.Texture2D.MipSlice = 1;
         return attempt<ID3D10RenderTargetView>([&](ID3D10RenderTargetView** out) {
           return device->CreateRenderTargetView(target.get(), &viewDesc, out);
         });
       }},
      {"error_input_layout_missing_an_input", [=, &probe] {
         const Bytecode signature = probe.effect.inputSignature(ProbeEffect::coloured);
         if (signature.data == nullptr) return notSetUp("the effect gave no input signature");
         const D3D10_INPUT_ELEMENT_DESC positionOnly[] = {
             {"POSITION", 0, DXGI_FORMAT_R32G32_FLOAT, 0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0}};
         return attempt<ID3D10InputLayout>([&](ID3D10InputLayout** out) {
           return device->CreateInputLayout(positionOnly, 1, signature.data, signature.size, out);
         });
       }},
      {"error_vertex_shader_from_bytes_that_are_none", [=] {
         const BYTE bytes[32] = {0xAB, 0xCD, 0xEF};
         return attempt<ID3D10VertexShader>(
             [&](ID3D10VertexShader** out) { return device->CreateVertexShader(bytes, sizeof bytes, out); });
       }},
      {"error_stream_output_of_a_semantic_not_written", [=, &probe] {
         const Bytecode shader = probe.effect.geometryShader(ProbeEffect::streamed);
         if (shader.data == nullptr) return notSetUp("the effect gave no geometry shader bytecode");
         const D3D10_SO_DECLARATION_ENTRY declaration[] = {{"TEXCOORD", 3, 0, 4, 0}};
         return attempt<ID3D10GeometryShader>([&](ID3D10GeometryShader** out) {
           return device->CreateGeometryShaderWithStreamOutput(shader.data, shader.size, declaration, 1, 16, out);
         });
       }},
      {"error_sampler_without_desc", [=] {
         return attempt<ID3D10SamplerState>(
             [&](ID3D10SamplerState** out) { return device->CreateSamplerState(nullptr, out); });
       }},
      {"error_rasterizer_of_unknown_fill_mode", [=] {
         D3D10_RASTERIZER_DESC desc = {};
         desc.FillMode = static_cast<D3D10_FILL_MODE>(0);
         desc.CullMode = D3D10_CULL_BACK;
         return attempt<ID3D10RasterizerState>(
             [&](ID3D10RasterizerState** out) { return device->CreateRasterizerState(&desc, out); });
       }},
      {"error_query_without_desc", [=] {
         return attempt<ID3D10Query>([&](ID3D10Query** out) { return device->CreateQuery(nullptr, out); });
       }},
      {"error_predicate_of_an_event", [=] {
         const D3D10_QUERY_DESC desc = {D3D10_QUERY_EVENT, 0};
         return attempt<ID3D10Predicate>([&](ID3D10Predicate** out) { return device->CreatePredicate(&desc, out); });
       }},
      {"error_format_support_without_out", [=] {
         return Outcome{device->CheckFormatSupport(DXGI_FORMAT_R8G8B8A8_UNORM, nullptr), true, {}};
       }},
  };
}

std::string outcomeFailure(const Outcome& outcome) {
  if (!outcome.setUp.empty()) return outcome.setUp;
  if (outcome.result != E_INVALIDARG) return "returned " + hresultText(outcome.result) + ", expected E_INVALIDARG";
  return outcome.outNulled ? std::string() : "the out-pointer was not nulled";
}

}  // namespace

void checkErrors(const Probe& probe) {
  for (const Case& error : cases(probe)) probe.report.record(error.name, outcomeFailure(error.call()));
}
