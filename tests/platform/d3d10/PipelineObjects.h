// Two of every kind of object the pipeline binds, made on one device, so that a test can bind
// one, capture or save it, bind the other and see which comes back. Shaders come from
// D3DCompile, as a program's would.
#pragma once

#include <d3d10.h>
#include <d3dcompiler.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace d3d10_test {

struct PipelineObjects {
  std::array<ID3D10VertexShader*, 2> vertexShaders{};
  std::array<ID3D10GeometryShader*, 2> geometryShaders{};
  std::array<ID3D10PixelShader*, 2> pixelShaders{};
  std::array<ID3D10SamplerState*, 2> samplers{};
  std::array<ID3D10ShaderResourceView*, 2> views{};
  std::array<ID3D10Buffer*, 2> constantBuffers{};
  std::array<ID3D10Buffer*, 2> vertexBuffers{};
  std::array<ID3D10Buffer*, 2> indexBuffers{};
  std::array<ID3D10Buffer*, 2> streamOutBuffers{};
  std::array<ID3D10InputLayout*, 2> inputLayouts{};
  std::array<ID3D10RenderTargetView*, 2> renderTargets{};
  std::array<ID3D10DepthStencilView*, 2> depthStencilViews{};
  std::array<ID3D10DepthStencilState*, 2> depthStencilStates{};
  std::array<ID3D10BlendState*, 2> blendStates{};
  std::array<ID3D10RasterizerState*, 2> rasterizerStates{};
  std::array<ID3D10Predicate*, 2> predicates{};

  // Makes every object; `keep` takes each, to let it go when the test ends.
  template <typename Keep>
  void make(ID3D10Device& device, Keep keep) {
    for (int i = 0; i < 2; ++i) {
      const std::string colour = i == 0 ? "float4(1, 0, 0, 1)" : "float4(0, 0, 1, 1)";
      ID3DBlob* vertex = compile("float4 main(float4 p : POSITION) : SV_Position { return p * " +
                                     std::to_string(i + 1) + "; }",
                                 "vs_4_0");
      ASSERT_NE(vertex, nullptr);
      EXPECT_EQ(device.CreateVertexShader(vertex->GetBufferPointer(), vertex->GetBufferSize(), &vertexShaders[i]), S_OK);
      const D3D10_INPUT_ELEMENT_DESC element{"POSITION", 0, i == 0 ? DXGI_FORMAT_R32G32B32A32_FLOAT : DXGI_FORMAT_R32G32_FLOAT,
                                             0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0};
      EXPECT_EQ(device.CreateInputLayout(&element, 1, vertex->GetBufferPointer(), vertex->GetBufferSize(),
                                         &inputLayouts[i]),
                S_OK);
      vertex->Release();
      ID3DBlob* geometry = compile(
          "struct V { float4 p : SV_Position; };\n"
          "[maxvertexcount(" + std::to_string(3 + i) + ")] void main(triangle V v[3], inout TriangleStream<V> s) {"
          " for (int k = 0; k < 3; ++k) s.Append(v[k]); }",
          "gs_4_0");
      ASSERT_NE(geometry, nullptr);
      EXPECT_EQ(device.CreateGeometryShader(geometry->GetBufferPointer(), geometry->GetBufferSize(),
                                            &geometryShaders[i]),
                S_OK);
      geometry->Release();
      ID3DBlob* pixel = compile("float4 main() : SV_Target { return " + colour + "; }", "ps_4_0");
      ASSERT_NE(pixel, nullptr);
      EXPECT_EQ(device.CreatePixelShader(pixel->GetBufferPointer(), pixel->GetBufferSize(), &pixelShaders[i]), S_OK);
      pixel->Release();

      D3D10_SAMPLER_DESC samplerDesc{};
      samplerDesc.Filter = i == 0 ? D3D10_FILTER_MIN_MAG_MIP_POINT : D3D10_FILTER_MIN_MAG_MIP_LINEAR;
      samplerDesc.AddressU = samplerDesc.AddressV = samplerDesc.AddressW = D3D10_TEXTURE_ADDRESS_CLAMP;
      samplerDesc.ComparisonFunc = D3D10_COMPARISON_NEVER;
      samplerDesc.MaxLOD = D3D10_FLOAT32_MAX;
      EXPECT_EQ(device.CreateSamplerState(&samplerDesc, &samplers[i]), S_OK);

      views[i] = view(device, keep);
      renderTargets[i] = target(device, keep);
      depthStencilViews[i] = depthStencil(device, keep);
      constantBuffers[i] = buffer(device, 16, D3D10_BIND_CONSTANT_BUFFER);
      vertexBuffers[i] = buffer(device, 64, D3D10_BIND_VERTEX_BUFFER);
      indexBuffers[i] = buffer(device, 64, D3D10_BIND_INDEX_BUFFER);
      streamOutBuffers[i] = buffer(device, 256, D3D10_BIND_STREAM_OUTPUT | D3D10_BIND_VERTEX_BUFFER);

      D3D10_DEPTH_STENCIL_DESC depthDesc{};
      depthDesc.DepthEnable = i == 0;
      depthDesc.DepthWriteMask = D3D10_DEPTH_WRITE_MASK_ALL;
      depthDesc.DepthFunc = D3D10_COMPARISON_LESS;
      depthDesc.FrontFace = depthDesc.BackFace = {D3D10_STENCIL_OP_KEEP, D3D10_STENCIL_OP_KEEP, D3D10_STENCIL_OP_KEEP,
                                                  D3D10_COMPARISON_ALWAYS};
      EXPECT_EQ(device.CreateDepthStencilState(&depthDesc, &depthStencilStates[i]), S_OK);
      D3D10_BLEND_DESC blendDesc{};
      blendDesc.BlendEnable[0] = i == 0;
      blendDesc.SrcBlend = blendDesc.SrcBlendAlpha = D3D10_BLEND_ONE;
      blendDesc.DestBlend = blendDesc.DestBlendAlpha = D3D10_BLEND_ONE;
      blendDesc.BlendOp = blendDesc.BlendOpAlpha = D3D10_BLEND_OP_ADD;
      for (UINT8& mask : blendDesc.RenderTargetWriteMask) mask = D3D10_COLOR_WRITE_ENABLE_ALL;
      EXPECT_EQ(device.CreateBlendState(&blendDesc, &blendStates[i]), S_OK);
      D3D10_RASTERIZER_DESC rasterizerDesc{};
      rasterizerDesc.FillMode = D3D10_FILL_SOLID;
      rasterizerDesc.CullMode = i == 0 ? D3D10_CULL_NONE : D3D10_CULL_FRONT;
      rasterizerDesc.DepthClipEnable = TRUE;
      EXPECT_EQ(device.CreateRasterizerState(&rasterizerDesc, &rasterizerStates[i]), S_OK);
      const D3D10_QUERY_DESC queryDesc{D3D10_QUERY_OCCLUSION_PREDICATE, 0};
      EXPECT_EQ(device.CreatePredicate(&queryDesc, &predicates[i]), S_OK);
    }
    for (auto* kind : std::initializer_list<std::array<ID3D10Buffer*, 2>*>{&constantBuffers, &vertexBuffers,
                                                                          &indexBuffers, &streamOutBuffers}) {
      for (ID3D10Buffer* made : *kind) keep(made);
    }
    keepAll(keep, vertexShaders, geometryShaders, pixelShaders, samplers, inputLayouts, depthStencilStates,
            blendStates, rasterizerStates, predicates);
  }

 private:
  static ID3DBlob* compile(const std::string& source, const char* profile) {
    ID3DBlob* code = nullptr;
    ID3DBlob* errors = nullptr;
    EXPECT_EQ(D3DCompile(source.data(), source.size(), nullptr, nullptr, nullptr, "main", profile, 0, 0, &code, &errors),
              S_OK)
        << (errors != nullptr ? static_cast<const char*>(errors->GetBufferPointer()) : "");
    if (errors != nullptr) errors->Release();
    return code;
  }

  static ID3D10Buffer* buffer(ID3D10Device& device, UINT size, UINT bind) {
    const D3D10_BUFFER_DESC desc{size, D3D10_USAGE_DEFAULT, bind, 0, 0};
    ID3D10Buffer* made = nullptr;
    EXPECT_EQ(device.CreateBuffer(&desc, nullptr, &made), S_OK);
    return made;
  }

  template <typename Keep>
  static ID3D10Texture2D* texture(ID3D10Device& device, Keep keep, DXGI_FORMAT format, UINT bind) {
    const D3D10_TEXTURE2D_DESC desc{4, 4, 1, 1, format, {1, 0}, D3D10_USAGE_DEFAULT, bind, 0, 0};
    ID3D10Texture2D* made = nullptr;
    EXPECT_EQ(device.CreateTexture2D(&desc, nullptr, &made), S_OK);
    return keep(made);
  }

  template <typename Keep>
  static ID3D10ShaderResourceView* view(ID3D10Device& device, Keep keep) {
    ID3D10ShaderResourceView* made = nullptr;
    EXPECT_EQ(device.CreateShaderResourceView(
                  texture(device, keep, DXGI_FORMAT_R8G8B8A8_UNORM, D3D10_BIND_SHADER_RESOURCE), nullptr, &made),
              S_OK);
    return keep(made);
  }

  template <typename Keep>
  static ID3D10RenderTargetView* target(ID3D10Device& device, Keep keep) {
    ID3D10RenderTargetView* made = nullptr;
    EXPECT_EQ(device.CreateRenderTargetView(
                  texture(device, keep, DXGI_FORMAT_R8G8B8A8_UNORM, D3D10_BIND_RENDER_TARGET), nullptr, &made),
              S_OK);
    return keep(made);
  }

  template <typename Keep>
  static ID3D10DepthStencilView* depthStencil(ID3D10Device& device, Keep keep) {
    ID3D10DepthStencilView* made = nullptr;
    EXPECT_EQ(device.CreateDepthStencilView(
                  texture(device, keep, DXGI_FORMAT_D24_UNORM_S8_UINT, D3D10_BIND_DEPTH_STENCIL), nullptr, &made),
              S_OK);
    return keep(made);
  }

  template <typename Keep, typename... Kinds>
  static void keepAll(Keep keep, Kinds&... kinds) {
    (..., (keep(kinds[0]), keep(kinds[1])));
  }
};

}  // namespace d3d10_test
