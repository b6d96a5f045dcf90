#include "d3dx10/sprite/SpritePipeline.h"

#include <cstddef>
#include <vector>

#include "common/ShaderBytecode.h"

namespace platform {

namespace {

std::vector<std::uint8_t> vertexShaderBytecode() {
  ShaderBytecode shader;
  shader.stage = ShaderStage::Vertex;
  shader.glsl =
      "#version 330\n"
      "in vec4 tv_in0;\nin vec2 tv_in1;\nin vec4 tv_in2;\nin float tv_in3;\n"
      "out vec2 tv_v_TEXCOORD0;\nout vec4 tv_v_COLOR0;\nout float tv_v_TEXCOORD1;\n"
      "void main() {\n"
      "  tv_v_TEXCOORD0 = tv_in1; tv_v_COLOR0 = tv_in2; tv_v_TEXCOORD1 = tv_in3; gl_Position = tv_in0;\n"
      "}\n";
  shader.inputs = {{"POSITION", 0, ShaderComponentType::Float32, 4, 0, "tv_in0"},
                   {"TEXCOORD", 0, ShaderComponentType::Float32, 2, 1, "tv_in1"},
                   {"COLOR", 0, ShaderComponentType::Float32, 4, 2, "tv_in2"},
                   {"TEXCOORD", 1, ShaderComponentType::Float32, 1, 3, "tv_in3"}};
  return serializeShaderBytecode(shader);
}

// The texture, modulated by the sprite's colour.
std::vector<std::uint8_t> pixelShaderBytecode(bool array) {
  ShaderBytecode shader;
  shader.stage = ShaderStage::Pixel;
  const std::string lookup = array ? "texture(ps_sprite, vec3(tv_v_TEXCOORD0, tv_v_TEXCOORD1))"
                                   : "texture(ps_sprite, tv_v_TEXCOORD0)";
  shader.glsl = std::string("#version 330\nuniform ") + (array ? "sampler2DArray" : "sampler2D") +
                " ps_sprite;\nin vec2 tv_v_TEXCOORD0;\nin vec4 tv_v_COLOR0;\nin float tv_v_TEXCOORD1;\n"
                "out vec4 target;\nvoid main() { target = " +
                lookup + " * tv_v_COLOR0; }\n";
  shader.samplers = {{"ps_sprite", 0, 0, array ? TextureDimension::Texture2DArray : TextureDimension::Texture2D}};
  return serializeShaderBytecode(shader);
}

}  // namespace

HRESULT SpritePipeline::create(ID3D10Device* device, UINT batchSize) {
  batchSize_ = batchSize;
  const auto vertexShader = vertexShaderBytecode();
  const auto texturePixelShader = pixelShaderBytecode(false);
  const auto arrayPixelShader = pixelShaderBytecode(true);
  const D3D10_INPUT_ELEMENT_DESC elements[] = {
      {"POSITION", 0, DXGI_FORMAT_R32G32B32A32_FLOAT, 0, offsetof(SpriteVertex, position), D3D10_INPUT_PER_VERTEX_DATA, 0},
      {"TEXCOORD", 0, DXGI_FORMAT_R32G32_FLOAT, 0, offsetof(SpriteVertex, texCoord), D3D10_INPUT_PER_VERTEX_DATA, 0},
      {"COLOR", 0, DXGI_FORMAT_R32G32B32A32_FLOAT, 0, offsetof(SpriteVertex, colour), D3D10_INPUT_PER_VERTEX_DATA, 0},
      {"TEXCOORD", 1, DXGI_FORMAT_R32_FLOAT, 0, offsetof(SpriteVertex, arrayIndex), D3D10_INPUT_PER_VERTEX_DATA, 0}};
  const D3D10_BUFFER_DESC vertices{batchSize * verticesPerSprite * static_cast<UINT>(sizeof(SpriteVertex)),
                                   D3D10_USAGE_DYNAMIC, D3D10_BIND_VERTEX_BUFFER, D3D10_CPU_ACCESS_WRITE, 0};
  D3D10_BLEND_DESC blend{};
  blend.BlendEnable[0] = TRUE;
  blend.SrcBlend = D3D10_BLEND_SRC_ALPHA;
  blend.DestBlend = D3D10_BLEND_INV_SRC_ALPHA;
  blend.BlendOp = D3D10_BLEND_OP_ADD;
  blend.SrcBlendAlpha = D3D10_BLEND_ONE;
  blend.DestBlendAlpha = D3D10_BLEND_INV_SRC_ALPHA;
  blend.BlendOpAlpha = D3D10_BLEND_OP_ADD;
  for (UINT8& mask : blend.RenderTargetWriteMask) mask = D3D10_COLOR_WRITE_ENABLE_ALL;
  D3D10_DEPTH_STENCIL_DESC depthStencil{};
  depthStencil.DepthWriteMask = D3D10_DEPTH_WRITE_MASK_ZERO;
  depthStencil.DepthFunc = D3D10_COMPARISON_ALWAYS;
  depthStencil.FrontFace = {D3D10_STENCIL_OP_KEEP, D3D10_STENCIL_OP_KEEP, D3D10_STENCIL_OP_KEEP,
                            D3D10_COMPARISON_ALWAYS};
  depthStencil.BackFace = depthStencil.FrontFace;
  const D3D10_RASTERIZER_DESC rasterizer{D3D10_FILL_SOLID, D3D10_CULL_NONE, FALSE, 0, 0.0f, 0.0f, TRUE,
                                         FALSE, FALSE, FALSE};
  D3D10_SAMPLER_DESC sampler{};
  sampler.Filter = D3D10_FILTER_MIN_MAG_MIP_LINEAR;
  sampler.AddressU = sampler.AddressV = sampler.AddressW = D3D10_TEXTURE_ADDRESS_WRAP;
  sampler.ComparisonFunc = D3D10_COMPARISON_NEVER;
  sampler.MaxLOD = D3D10_FLOAT32_MAX;

  HRESULT result = device->CreateVertexShader(vertexShader.data(), vertexShader.size(), vertexShader_.put());
  if (SUCCEEDED(result))
    result = device->CreatePixelShader(texturePixelShader.data(), texturePixelShader.size(), texturePixelShader_.put());
  if (SUCCEEDED(result))
    result = device->CreatePixelShader(arrayPixelShader.data(), arrayPixelShader.size(), arrayPixelShader_.put());
  if (SUCCEEDED(result))
    result = device->CreateInputLayout(elements, 4, vertexShader.data(), vertexShader.size(), layout_.put());
  if (SUCCEEDED(result)) result = device->CreateBuffer(&vertices, nullptr, vertices_.put());
  if (SUCCEEDED(result)) result = device->CreateBlendState(&blend, blend_.put());
  if (SUCCEEDED(result)) result = device->CreateDepthStencilState(&depthStencil, depthStencil_.put());
  if (SUCCEEDED(result)) result = device->CreateRasterizerState(&rasterizer, rasterizer_.put());
  if (SUCCEEDED(result)) result = device->CreateSamplerState(&sampler, sampler_.put());
  return result;
}

void SpritePipeline::bind(ID3D10Device* device) const {
  device->IASetInputLayout(layout_.get());
  device->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
  ID3D10Buffer* vertices = vertices_.get();
  const UINT stride = sizeof(SpriteVertex), offset = 0;
  device->IASetVertexBuffers(0, 1, &vertices, &stride, &offset);
  device->VSSetShader(vertexShader_.get());
  device->GSSetShader(nullptr);
  device->PSSetShader(texturePixelShader_.get());
  ID3D10SamplerState* sampler = sampler_.get();
  device->PSSetSamplers(0, 1, &sampler);
  const FLOAT blendFactor[4] = {0, 0, 0, 0};
  device->OMSetBlendState(blend_.get(), blendFactor, 0xffffffffu);
  device->OMSetDepthStencilState(depthStencil_.get(), 0);
  device->RSSetState(rasterizer_.get());
}

void SpritePipeline::bindTexture(ID3D10Device* device, ID3D10ShaderResourceView* texture) const {
  bool array = false;
  if (texture != nullptr) {
    D3D10_SHADER_RESOURCE_VIEW_DESC desc;
    texture->GetDesc(&desc);
    array = desc.ViewDimension == D3D10_SRV_DIMENSION_TEXTURE2DARRAY;
  }
  device->PSSetShader(array ? arrayPixelShader_.get() : texturePixelShader_.get());
  device->PSSetShaderResources(0, 1, &texture);
}

HRESULT SpritePipeline::draw(ID3D10Device* device, const D3DX10_SPRITE* first, UINT stride, UINT count,
                             const D3DXMATRIX& viewProjection) const {
  void* data = nullptr;
  const HRESULT mapped = vertices_->Map(D3D10_MAP_WRITE_DISCARD, 0, &data);
  if (FAILED(mapped)) return mapped;
  auto* vertices = static_cast<SpriteVertex*>(data);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(first);
  for (UINT index = 0; index < count; ++index) {
    const auto* sprite = reinterpret_cast<const D3DX10_SPRITE*>(bytes + std::size_t{index} * stride);
    writeSpriteVertices(*sprite, viewProjection, vertices + std::size_t{index} * verticesPerSprite);
  }
  vertices_->Unmap();
  device->Draw(count * verticesPerSprite, 0);
  return S_OK;
}

}  // namespace platform
