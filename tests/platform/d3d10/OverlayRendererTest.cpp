// What a user-interface library's Direct3D 10 renderer does each frame, on the device: it saves
// the program's pipeline state through the Get* calls, draws its textured, scissored,
// alpha-blended triangles from dynamic buffers with shaders D3DCompile made from source, and
// sets the saved state back. The drawing must show, and the program's state come back whole,
// with every reference the saving took given back.
#include <d3d10.h>
#include <d3dcompiler.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "PipelineObjects.h"

namespace d3d10_test {
namespace {

constexpr UINT size = 16;

const char* const vertexSource =
    "cbuffer Projection : register(b0) { float4x4 toClip; };\n"
    "struct In { float2 position : POSITION; float4 colour : COLOR0; float2 uv : TEXCOORD0; };\n"
    "struct Out { float4 position : SV_POSITION; float4 colour : COLOR0; float2 uv : TEXCOORD0; };\n"
    "Out main(In input) {\n"
    "  Out output;\n"
    "  output.position = mul(toClip, float4(input.position, 0.0f, 1.0f));\n"
    "  output.colour = input.colour;\n"
    "  output.uv = input.uv;\n"
    "  return output;\n"
    "}\n";

const char* const pixelSource =
    "SamplerState pointSampler;\n"
    "Texture2D picture;\n"
    "float4 main(float4 position : SV_POSITION, float4 colour : COLOR0, float2 uv : TEXCOORD0) : SV_Target {\n"
    "  return colour * picture.Sample(pointSampler, uv);\n"
    "}\n";

struct Vertex {
  float x, y, u, v;
  std::uint32_t colour;  // RGBA8, red in the low byte
};

// The state the renderer saves, as the program had it, each object held by one reference.
struct SavedState {
  UINT scissorCount = D3D10_VIEWPORT_AND_SCISSORRECT_OBJECT_COUNT_PER_PIPELINE;
  UINT viewportCount = D3D10_VIEWPORT_AND_SCISSORRECT_OBJECT_COUNT_PER_PIPELINE;
  D3D10_RECT scissors[D3D10_VIEWPORT_AND_SCISSORRECT_OBJECT_COUNT_PER_PIPELINE] = {};
  D3D10_VIEWPORT viewports[D3D10_VIEWPORT_AND_SCISSORRECT_OBJECT_COUNT_PER_PIPELINE] = {};
  ID3D10RasterizerState* rasterizer = nullptr;
  ID3D10BlendState* blend = nullptr;
  FLOAT blendFactor[4] = {};
  UINT sampleMask = 0;
  ID3D10DepthStencilState* depthStencil = nullptr;
  UINT stencilReference = 0;
  ID3D10ShaderResourceView* view = nullptr;
  ID3D10SamplerState* sampler = nullptr;
  ID3D10PixelShader* pixelShader = nullptr;
  ID3D10VertexShader* vertexShader = nullptr;
  ID3D10Buffer* constantBuffer = nullptr;
  ID3D10GeometryShader* geometryShader = nullptr;
  D3D10_PRIMITIVE_TOPOLOGY topology = D3D10_PRIMITIVE_TOPOLOGY_UNDEFINED;
  ID3D10Buffer* indexBuffer = nullptr;
  DXGI_FORMAT indexFormat = DXGI_FORMAT_UNKNOWN;
  UINT indexOffset = 0;
  ID3D10Buffer* vertexBuffer = nullptr;
  UINT stride = 0;
  UINT offset = 0;
  ID3D10InputLayout* inputLayout = nullptr;

  void save(ID3D10Device& device) {
    device.RSGetScissorRects(&scissorCount, scissors);
    device.RSGetViewports(&viewportCount, viewports);
    device.RSGetState(&rasterizer);
    device.OMGetBlendState(&blend, blendFactor, &sampleMask);
    device.OMGetDepthStencilState(&depthStencil, &stencilReference);
    device.PSGetShaderResources(0, 1, &view);
    device.PSGetSamplers(0, 1, &sampler);
    device.PSGetShader(&pixelShader);
    device.VSGetShader(&vertexShader);
    device.VSGetConstantBuffers(0, 1, &constantBuffer);
    device.GSGetShader(&geometryShader);
    device.IAGetPrimitiveTopology(&topology);
    device.IAGetIndexBuffer(&indexBuffer, &indexFormat, &indexOffset);
    device.IAGetVertexBuffers(0, 1, &vertexBuffer, &stride, &offset);
    device.IAGetInputLayout(&inputLayout);
  }

  // Sets everything back and lets the saved references go.
  void restore(ID3D10Device& device) {
    device.RSSetScissorRects(scissorCount, scissors);
    device.RSSetViewports(viewportCount, viewports);
    device.RSSetState(rasterizer);
    device.OMSetBlendState(blend, blendFactor, sampleMask);
    device.OMSetDepthStencilState(depthStencil, stencilReference);
    device.PSSetShaderResources(0, 1, &view);
    device.PSSetSamplers(0, 1, &sampler);
    device.PSSetShader(pixelShader);
    device.VSSetShader(vertexShader);
    device.VSSetConstantBuffers(0, 1, &constantBuffer);
    device.GSSetShader(geometryShader);
    device.IASetPrimitiveTopology(topology);
    device.IASetIndexBuffer(indexBuffer, indexFormat, indexOffset);
    device.IASetVertexBuffers(0, 1, &vertexBuffer, &stride, &offset);
    device.IASetInputLayout(inputLayout);
    for (IUnknown* object : std::initializer_list<IUnknown*>{
             rasterizer, blend, depthStencil, view, sampler, pixelShader, vertexShader, constantBuffer, geometryShader,
             indexBuffer, vertexBuffer, inputLayout}) {
      if (object != nullptr) object->Release();
    }
  }
};

class OverlayRendererTest : public graphics_test::KeptObjectsTest {
 protected:
  void SetUp() override {
    KeptObjectsTest::SetUp();
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
    ASSERT_NO_FATAL_FAILURE(programObjects_.make(*device_, [this](auto* object) { return keep(object); }));
    ASSERT_NO_FATAL_FAILURE(makeRenderer());
  }

  ID3DBlob* compile(const char* source, const char* profile) {
    ID3DBlob* code = nullptr;
    ID3DBlob* errors = nullptr;
    EXPECT_EQ(D3DCompile(source, std::strlen(source), nullptr, nullptr, nullptr, "main", profile, 0, 0, &code, &errors),
              S_OK)
        << (errors != nullptr ? static_cast<const char*>(errors->GetBufferPointer()) : "");
    if (errors != nullptr) errors->Release();
    return code;
  }

  ID3D10Buffer* dynamicBuffer(UINT bytes, UINT bind) {
    const D3D10_BUFFER_DESC desc{bytes, D3D10_USAGE_DYNAMIC, bind, D3D10_CPU_ACCESS_WRITE, 0};
    ID3D10Buffer* buffer = nullptr;
    EXPECT_EQ(device_->CreateBuffer(&desc, nullptr, &buffer), S_OK);
    return keep(buffer);
  }

  void makeRenderer() {
    ID3DBlob* vertex = compile(vertexSource, "vs_4_0");
    ASSERT_NE(vertex, nullptr);
    ASSERT_EQ(device_->CreateVertexShader(vertex->GetBufferPointer(), vertex->GetBufferSize(), &vertexShader_), S_OK);
    keep(vertexShader_);
    const D3D10_INPUT_ELEMENT_DESC elements[] = {
        {"POSITION", 0, DXGI_FORMAT_R32G32_FLOAT, 0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0},
        {"TEXCOORD", 0, DXGI_FORMAT_R32G32_FLOAT, 0, 8, D3D10_INPUT_PER_VERTEX_DATA, 0},
        {"COLOR", 0, DXGI_FORMAT_R8G8B8A8_UNORM, 0, 16, D3D10_INPUT_PER_VERTEX_DATA, 0},
    };
    ASSERT_EQ(device_->CreateInputLayout(elements, 3, vertex->GetBufferPointer(), vertex->GetBufferSize(), &layout_),
              S_OK);
    keep(layout_);
    vertex->Release();
    ID3DBlob* pixel = compile(pixelSource, "ps_4_0");
    ASSERT_NE(pixel, nullptr);
    ASSERT_EQ(device_->CreatePixelShader(pixel->GetBufferPointer(), pixel->GetBufferSize(), &pixelShader_), S_OK);
    keep(pixelShader_);
    pixel->Release();

    vertices_ = dynamicBuffer(4 * sizeof(Vertex), D3D10_BIND_VERTEX_BUFFER);
    indices_ = dynamicBuffer(6 * sizeof(std::uint16_t), D3D10_BIND_INDEX_BUFFER);
    projection_ = dynamicBuffer(64, D3D10_BIND_CONSTANT_BUFFER);

    const std::uint32_t white = 0xFFFFFFFFu;
    const D3D10_TEXTURE2D_DESC pictureDesc{1, 1, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                           D3D10_BIND_SHADER_RESOURCE, 0, 0};
    const D3D10_SUBRESOURCE_DATA initial{&white, 4, 0};
    ID3D10Texture2D* picture = nullptr;
    ASSERT_EQ(device_->CreateTexture2D(&pictureDesc, &initial, &picture), S_OK);
    keep(picture);
    ASSERT_EQ(device_->CreateShaderResourceView(picture, nullptr, &pictureView_), S_OK);
    keep(pictureView_);

    D3D10_SAMPLER_DESC samplerDesc{};
    samplerDesc.Filter = D3D10_FILTER_MIN_MAG_MIP_POINT;
    samplerDesc.AddressU = samplerDesc.AddressV = samplerDesc.AddressW = D3D10_TEXTURE_ADDRESS_WRAP;
    samplerDesc.ComparisonFunc = D3D10_COMPARISON_ALWAYS;
    ASSERT_EQ(device_->CreateSamplerState(&samplerDesc, &sampler_), S_OK);
    keep(sampler_);
    D3D10_BLEND_DESC blendDesc{};
    blendDesc.BlendEnable[0] = TRUE;
    blendDesc.SrcBlend = D3D10_BLEND_SRC_ALPHA;
    blendDesc.DestBlend = D3D10_BLEND_INV_SRC_ALPHA;
    blendDesc.BlendOp = D3D10_BLEND_OP_ADD;
    blendDesc.SrcBlendAlpha = D3D10_BLEND_ONE;
    blendDesc.DestBlendAlpha = D3D10_BLEND_INV_SRC_ALPHA;
    blendDesc.BlendOpAlpha = D3D10_BLEND_OP_ADD;
    blendDesc.RenderTargetWriteMask[0] = D3D10_COLOR_WRITE_ENABLE_ALL;
    ASSERT_EQ(device_->CreateBlendState(&blendDesc, &blend_), S_OK);
    keep(blend_);
    D3D10_RASTERIZER_DESC rasterizerDesc{};
    rasterizerDesc.FillMode = D3D10_FILL_SOLID;
    rasterizerDesc.CullMode = D3D10_CULL_NONE;
    rasterizerDesc.ScissorEnable = TRUE;
    rasterizerDesc.DepthClipEnable = TRUE;
    ASSERT_EQ(device_->CreateRasterizerState(&rasterizerDesc, &rasterizer_), S_OK);
    keep(rasterizer_);
    D3D10_DEPTH_STENCIL_DESC depthDesc{};
    depthDesc.DepthWriteMask = D3D10_DEPTH_WRITE_MASK_ALL;
    depthDesc.DepthFunc = D3D10_COMPARISON_ALWAYS;
    depthDesc.FrontFace = depthDesc.BackFace = {D3D10_STENCIL_OP_KEEP, D3D10_STENCIL_OP_KEEP, D3D10_STENCIL_OP_KEEP,
                                                D3D10_COMPARISON_ALWAYS};
    ASSERT_EQ(device_->CreateDepthStencilState(&depthDesc, &depthStencil_), S_OK);
    keep(depthStencil_);

    const D3D10_TEXTURE2D_DESC targetDesc{size, size, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                          D3D10_BIND_RENDER_TARGET, 0, 0};
    ASSERT_EQ(device_->CreateTexture2D(&targetDesc, nullptr, &target_), S_OK);
    keep(target_);
    ASSERT_EQ(device_->CreateRenderTargetView(target_, nullptr, &targetView_), S_OK);
    keep(targetView_);
  }

  // The program's own state: some of every kind the renderer saves.
  void bindProgramState() {
    const PipelineObjects& made = programObjects_;
    const D3D10_VIEWPORT viewports[2] = {{0, 0, 8, 8, 0.0f, 1.0f}, {8, 8, 8, 8, 0.0f, 1.0f}};
    device_->RSSetViewports(2, viewports);
    const D3D10_RECT scissor{1, 2, 3, 4};
    device_->RSSetScissorRects(1, &scissor);
    device_->RSSetState(made.rasterizerStates[1]);
    const FLOAT factor[4] = {0.5f, 0.25f, 0.125f, 1.0f};
    device_->OMSetBlendState(made.blendStates[1], factor, 0x00FF00FFu);
    device_->OMSetDepthStencilState(made.depthStencilStates[1], 7);
    device_->PSSetShaderResources(0, 1, &made.views[1]);
    device_->PSSetSamplers(0, 1, &made.samplers[1]);
    device_->PSSetShader(made.pixelShaders[1]);
    device_->VSSetShader(made.vertexShaders[1]);
    device_->VSSetConstantBuffers(0, 1, &made.constantBuffers[1]);
    device_->GSSetShader(made.geometryShaders[1]);
    device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_LINESTRIP);
    device_->IASetIndexBuffer(made.indexBuffers[1], DXGI_FORMAT_R32_UINT, 8);
    const UINT stride = 24, offset = 12;
    device_->IASetVertexBuffers(0, 1, &made.vertexBuffers[1], &stride, &offset);
    device_->IASetInputLayout(made.inputLayouts[1]);
  }

  // A quad over the whole target in a half-transparent red, cut to the left half by the scissor.
  void draw() {
    D3D10_VIEWPORT viewport{0, 0, size, size, 0.0f, 1.0f};
    device_->RSSetViewports(1, &viewport);
    device_->OMSetRenderTargets(1, &targetView_, nullptr);
    const FLOAT black[4] = {0, 0, 0, 1};
    device_->ClearRenderTargetView(targetView_, black);

    void* mapped = nullptr;
    ASSERT_EQ(vertices_->Map(D3D10_MAP_WRITE_DISCARD, 0, &mapped), S_OK);
    const std::uint32_t red = 0x800000FFu;
    const Vertex quad[4] = {{0, 0, 0, 0, red}, {size, 0, 1, 0, red}, {size, size, 1, 1, red}, {0, size, 0, 1, red}};
    std::memcpy(mapped, quad, sizeof quad);
    vertices_->Unmap();
    ASSERT_EQ(indices_->Map(D3D10_MAP_WRITE_DISCARD, 0, &mapped), S_OK);
    const std::uint16_t order[6] = {0, 1, 2, 0, 2, 3};
    std::memcpy(mapped, order, sizeof order);
    indices_->Unmap();
    // Pixels to clip space, as column vectors: x' = 2x/size - 1, y' = 1 - 2y/size.
    const float toClip[16] = {2.0f / size, 0, 0, 0, 0, -2.0f / size, 0, 0, 0, 0, 0.5f, 0, -1, 1, 0.5f, 1};
    ASSERT_EQ(projection_->Map(D3D10_MAP_WRITE_DISCARD, 0, &mapped), S_OK);
    std::memcpy(mapped, toClip, sizeof toClip);
    projection_->Unmap();

    const UINT stride = sizeof(Vertex), offset = 0;
    device_->IASetInputLayout(layout_);
    device_->IASetVertexBuffers(0, 1, &vertices_, &stride, &offset);
    device_->IASetIndexBuffer(indices_, DXGI_FORMAT_R16_UINT, 0);
    device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    device_->VSSetShader(vertexShader_);
    device_->VSSetConstantBuffers(0, 1, &projection_);
    device_->PSSetShader(pixelShader_);
    device_->PSSetSamplers(0, 1, &sampler_);
    device_->GSSetShader(nullptr);
    const FLOAT noFactor[4] = {0, 0, 0, 0};
    device_->OMSetBlendState(blend_, noFactor, 0xFFFFFFFFu);
    device_->OMSetDepthStencilState(depthStencil_, 0);
    device_->RSSetState(rasterizer_);
    device_->PSSetShaderResources(0, 1, &pictureView_);
    const D3D10_RECT leftHalf{0, 0, size / 2, size};
    device_->RSSetScissorRects(1, &leftHalf);
    device_->DrawIndexed(6, 0, 0);
  }

  PipelineObjects programObjects_;
  ID3D10VertexShader* vertexShader_ = nullptr;
  ID3D10PixelShader* pixelShader_ = nullptr;
  ID3D10InputLayout* layout_ = nullptr;
  ID3D10Buffer* vertices_ = nullptr;
  ID3D10Buffer* indices_ = nullptr;
  ID3D10Buffer* projection_ = nullptr;
  ID3D10ShaderResourceView* pictureView_ = nullptr;
  ID3D10SamplerState* sampler_ = nullptr;
  ID3D10BlendState* blend_ = nullptr;
  ID3D10RasterizerState* rasterizer_ = nullptr;
  ID3D10DepthStencilState* depthStencil_ = nullptr;
  ID3D10Texture2D* target_ = nullptr;
  ID3D10RenderTargetView* targetView_ = nullptr;
};

TEST_F(OverlayRendererTest, DrawsBetweenSavingAndRestoringTheProgramsState) {
  bindProgramState();
  SavedState before;
  before.save(*device_);
  SavedState saved;
  saved.save(*device_);
  ASSERT_NO_FATAL_FAILURE(draw());
  saved.restore(*device_);

  SavedState after;
  after.save(*device_);
  EXPECT_EQ(after.scissorCount, 1u);
  EXPECT_EQ(std::memcmp(after.scissors, before.scissors, sizeof after.scissors), 0);
  EXPECT_EQ(after.viewportCount, 2u);
  EXPECT_EQ(std::memcmp(after.viewports, before.viewports, sizeof after.viewports), 0);
  EXPECT_EQ(std::memcmp(after.blendFactor, before.blendFactor, sizeof after.blendFactor), 0);
  const std::vector<std::pair<const void*, const void*>> objects = {
      {after.rasterizer, before.rasterizer},         {after.blend, before.blend},
      {after.depthStencil, before.depthStencil},     {after.view, before.view},
      {after.sampler, before.sampler},               {after.pixelShader, before.pixelShader},
      {after.vertexShader, before.vertexShader},     {after.constantBuffer, before.constantBuffer},
      {after.geometryShader, before.geometryShader}, {after.indexBuffer, before.indexBuffer},
      {after.vertexBuffer, before.vertexBuffer},     {after.inputLayout, before.inputLayout}};
  for (std::size_t i = 0; i < objects.size(); ++i) {
    EXPECT_NE(objects[i].first, nullptr) << i;
    EXPECT_EQ(objects[i].first, objects[i].second) << i;
  }
  EXPECT_EQ(after.sampleMask, 0x00FF00FFu);
  EXPECT_EQ(after.stencilReference, 7u);
  EXPECT_EQ(after.topology, D3D10_PRIMITIVE_TOPOLOGY_LINESTRIP);
  EXPECT_EQ(after.indexFormat, DXGI_FORMAT_R32_UINT);
  EXPECT_EQ(after.indexOffset, 8u);
  EXPECT_EQ(after.stride, 24u);
  EXPECT_EQ(after.offset, 12u);
  // Each save took one reference of each object, each restore gave its own back.
  EXPECT_EQ(programObjects_.blendStates[1]->AddRef(), 4u) << "the program's, before's, after's and this one";
  programObjects_.blendStates[1]->Release();
  device_->ClearState();
  before.restore(*device_);
  after.restore(*device_);
  device_->ClearState();
  EXPECT_EQ(programObjects_.vertexShaders[1]->AddRef(), 2u) << "only the program's reference is left";
  programObjects_.vertexShaders[1]->Release();

  const std::vector<std::uint8_t> texels = readTexels(target_, 0);
  ASSERT_EQ(texels.size(), size * size * 4);
  const auto at = [&](UINT x, UINT y) { return &texels[(y * size + x) * 4]; };
  EXPECT_NEAR(at(2, 5)[0], 128, 2) << "half-transparent red over black, left of the scissor's edge";
  EXPECT_EQ(at(2, 5)[1], 0);
  EXPECT_EQ(at(7, 15)[0], at(2, 5)[0]);
  EXPECT_EQ(at(8, 5)[0], 0) << "right of the scissor's edge nothing is drawn";
  EXPECT_EQ(at(15, 0)[0], 0);
}

}  // namespace
}  // namespace d3d10_test
