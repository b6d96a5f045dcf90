// Descriptions the real runtime rejects return E_INVALIDARG here too, null the out-pointer
// and leave nothing alive; a null out-pointer only validates. Bad texture descriptions of every
// kind: TextureKindsTest.
#include "GraphicsFixture.h"

#include <functional>
#include <string>
#include <vector>

#include "CaseName.h"
#include "common/ShaderBytecode.h"

namespace graphics_test {
namespace {

D3D10_BUFFER_DESC buffer(UINT bytes, D3D10_USAGE usage, UINT bind, UINT cpu) { return {bytes, usage, bind, cpu, 0}; }

D3D10_TEXTURE2D_DESC texture(UINT width, UINT height, UINT mips, DXGI_FORMAT format, UINT bind,
                             D3D10_USAGE usage = D3D10_USAGE_DEFAULT, UINT cpu = 0) {
  return {width, height, mips, 1, format, {1, 0}, usage, bind, cpu, 0};
}

D3D10_DEPTH_STENCIL_DESC depthStencil() {
  const D3D10_DEPTH_STENCILOP_DESC face{D3D10_STENCIL_OP_KEEP, D3D10_STENCIL_OP_INCR, D3D10_STENCIL_OP_KEEP,
                                        D3D10_COMPARISON_ALWAYS};
  return {TRUE, D3D10_DEPTH_WRITE_MASK_ALL, D3D10_COMPARISON_LESS, TRUE, 0xFF, 0xFF, face, face};
}

D3D10_RASTERIZER_DESC rasterizer() {
  return {D3D10_FILL_SOLID, D3D10_CULL_BACK, FALSE, 0, 0.0f, 0.0f, TRUE, FALSE, FALSE, FALSE};
}

D3D10_SAMPLER_DESC sampler() {
  return {D3D10_FILTER_MIN_MAG_MIP_LINEAR, D3D10_TEXTURE_ADDRESS_WRAP, D3D10_TEXTURE_ADDRESS_WRAP,
          D3D10_TEXTURE_ADDRESS_WRAP, 0.0f, 1, D3D10_COMPARISON_NEVER, {0, 0, 0, 0}, 0.0f, D3D10_FLOAT32_MAX};
}

D3D10_BLEND_DESC blend() {
  D3D10_BLEND_DESC desc{};
  desc.SrcBlend = desc.SrcBlendAlpha = D3D10_BLEND_ONE;
  desc.DestBlend = desc.DestBlendAlpha = D3D10_BLEND_ZERO;
  desc.BlendOp = desc.BlendOpAlpha = D3D10_BLEND_OP_ADD;
  for (UINT8& mask : desc.RenderTargetWriteMask) mask = D3D10_COLOR_WRITE_ENABLE_ALL;
  return desc;
}

template <typename Desc, typename Change>
Desc changed(Desc desc, Change change) {
  change(desc);
  return desc;
}

struct BadCall {
  std::string name;
  std::function<HRESULT(ID3D10Device*, void**)> call;  // the out-pointer it must null
};

HRESULT createBuffer(ID3D10Device* device, void** out, const D3D10_BUFFER_DESC& desc,
                     const D3D10_SUBRESOURCE_DATA* data = nullptr) {
  return device->CreateBuffer(&desc, data, reinterpret_cast<ID3D10Buffer**>(out));
}

// A pixel shader whose reflection names `buffers` and `samplers`, slots the device must check.
HRESULT createPixelShader(ID3D10Device* device, void** out, std::vector<platform::ShaderConstantBuffer> buffers,
                          std::vector<platform::ShaderSampler> samplers = {}) {
  platform::ShaderBytecode shader;
  shader.stage = platform::ShaderStage::Pixel;
  shader.glsl = "#version 330\nout vec4 target;\nvoid main() { target = vec4(1.0); }\n";
  shader.constantBuffers = std::move(buffers);
  shader.samplers = std::move(samplers);
  const std::vector<std::uint8_t> bytes = platform::serializeShaderBytecode(shader);
  return device->CreatePixelShader(bytes.data(), bytes.size(), reinterpret_cast<ID3D10PixelShader**>(out));
}

const unsigned char texels[64 * 4] = {};
const D3D10_SUBRESOURCE_DATA noMemory{nullptr, 16, 0};

const BadCall badCalls[] = {
    {"buffer without description", [](ID3D10Device* d, void** o) { return d->CreateBuffer(nullptr, nullptr, reinterpret_cast<ID3D10Buffer**>(o)); }},
    {"buffer of zero bytes", [](ID3D10Device* d, void** o) { return createBuffer(d, o, buffer(0, D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0)); }},
    {"buffer past the largest resource", [](ID3D10Device* d, void** o) { return createBuffer(d, o, buffer(D3D10_REQ_RESOURCE_SIZE_IN_MEGABYTES * 1024 * 1024 + 1, D3D10_USAGE_DYNAMIC, D3D10_BIND_VERTEX_BUFFER, D3D10_CPU_ACCESS_WRITE)); }},
    {"texture array past the largest resource", [](ID3D10Device* d, void** o) { auto desc = changed(texture(4096, 4096, 1, DXGI_FORMAT_R8G8B8A8_UNORM, D3D10_BIND_SHADER_RESOURCE), [](auto& t) { t.ArraySize = 3; }); return d->CreateTexture2D(&desc, nullptr, reinterpret_cast<ID3D10Texture2D**>(o)); }},
    {"mip chain past the largest resource", [](ID3D10Device* d, void** o) { auto desc = texture(8192, 4096, 0, DXGI_FORMAT_R8G8B8A8_UNORM, D3D10_BIND_SHADER_RESOURCE); return d->CreateTexture2D(&desc, nullptr, reinterpret_cast<ID3D10Texture2D**>(o)); }},
    {"volume of 8 GB", [](ID3D10Device* d, void** o) { D3D10_TEXTURE3D_DESC desc{2048, 2048, 2048, 1, DXGI_FORMAT_R8_UNORM, D3D10_USAGE_DEFAULT, D3D10_BIND_SHADER_RESOURCE, 0, 0}; return d->CreateTexture3D(&desc, nullptr, reinterpret_cast<ID3D10Texture3D**>(o)); }},
    {"constant buffer of 20 bytes", [](ID3D10Device* d, void** o) { return createBuffer(d, o, buffer(20, D3D10_USAGE_DEFAULT, D3D10_BIND_CONSTANT_BUFFER, 0)); }},
    {"constant buffer also bound as vertices", [](ID3D10Device* d, void** o) { return createBuffer(d, o, buffer(16, D3D10_USAGE_DEFAULT, D3D10_BIND_CONSTANT_BUFFER | D3D10_BIND_VERTEX_BUFFER, 0)); }},
    {"dynamic buffer without CPU write", [](ID3D10Device* d, void** o) { return createBuffer(d, o, buffer(64, D3D10_USAGE_DYNAMIC, D3D10_BIND_VERTEX_BUFFER, 0)); }},
    {"default buffer with CPU access", [](ID3D10Device* d, void** o) { return createBuffer(d, o, buffer(64, D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, D3D10_CPU_ACCESS_WRITE)); }},
    {"immutable buffer without data", [](ID3D10Device* d, void** o) { return createBuffer(d, o, buffer(64, D3D10_USAGE_IMMUTABLE, D3D10_BIND_INDEX_BUFFER, 0)); }},
    {"staging buffer with bind flags", [](ID3D10Device* d, void** o) { return createBuffer(d, o, buffer(64, D3D10_USAGE_STAGING, D3D10_BIND_VERTEX_BUFFER, D3D10_CPU_ACCESS_READ)); }},
    {"buffer data without memory", [](ID3D10Device* d, void** o) { return createBuffer(d, o, buffer(64, D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0), &noMemory); }},
    {"depth test of comparison 0", [](ID3D10Device* d, void** o) { auto desc = changed(depthStencil(), [](auto& s) { s.DepthFunc = D3D10_COMPARISON_FUNC(0); }); return d->CreateDepthStencilState(&desc, reinterpret_cast<ID3D10DepthStencilState**>(o)); }},
    {"stencil operation 9", [](ID3D10Device* d, void** o) { auto desc = changed(depthStencil(), [](auto& s) { s.BackFace.StencilPassOp = D3D10_STENCIL_OP(9); }); return d->CreateDepthStencilState(&desc, reinterpret_cast<ID3D10DepthStencilState**>(o)); }},
    {"depth write mask 2", [](ID3D10Device* d, void** o) { auto desc = changed(depthStencil(), [](auto& s) { s.DepthWriteMask = D3D10_DEPTH_WRITE_MASK(2); }); return d->CreateDepthStencilState(&desc, reinterpret_cast<ID3D10DepthStencilState**>(o)); }},
    {"fill mode 1", [](ID3D10Device* d, void** o) { auto desc = changed(rasterizer(), [](auto& r) { r.FillMode = D3D10_FILL_MODE(1); }); return d->CreateRasterizerState(&desc, reinterpret_cast<ID3D10RasterizerState**>(o)); }},
    {"cull mode 0", [](ID3D10Device* d, void** o) { auto desc = changed(rasterizer(), [](auto& r) { r.CullMode = D3D10_CULL_MODE(0); }); return d->CreateRasterizerState(&desc, reinterpret_cast<ID3D10RasterizerState**>(o)); }},
    {"rasterizer without description", [](ID3D10Device* d, void** o) { return d->CreateRasterizerState(nullptr, reinterpret_cast<ID3D10RasterizerState**>(o)); }},
    {"blend factor 0", [](ID3D10Device* d, void** o) { auto desc = changed(blend(), [](auto& b) { b.SrcBlend = D3D10_BLEND(0); }); return d->CreateBlendState(&desc, reinterpret_cast<ID3D10BlendState**>(o)); }},
    {"colour term in alpha blend", [](ID3D10Device* d, void** o) { auto desc = changed(blend(), [](auto& b) { b.SrcBlendAlpha = D3D10_BLEND_SRC_COLOR; }); return d->CreateBlendState(&desc, reinterpret_cast<ID3D10BlendState**>(o)); }},
    {"sampler filter 7", [](ID3D10Device* d, void** o) { auto desc = changed(sampler(), [](auto& s) { s.Filter = D3D10_FILTER(7); }); return d->CreateSamplerState(&desc, reinterpret_cast<ID3D10SamplerState**>(o)); }},
    {"address mode 0", [](ID3D10Device* d, void** o) { auto desc = changed(sampler(), [](auto& s) { s.AddressV = D3D10_TEXTURE_ADDRESS_MODE(0); }); return d->CreateSamplerState(&desc, reinterpret_cast<ID3D10SamplerState**>(o)); }},
    {"min LOD above max LOD", [](ID3D10Device* d, void** o) { auto desc = changed(sampler(), [](auto& s) { s.MinLOD = 2.0f; s.MaxLOD = 1.0f; }); return d->CreateSamplerState(&desc, reinterpret_cast<ID3D10SamplerState**>(o)); }},
    {"anisotropy 17", [](ID3D10Device* d, void** o) { auto desc = changed(sampler(), [](auto& s) { s.MaxAnisotropy = 17; }); return d->CreateSamplerState(&desc, reinterpret_cast<ID3D10SamplerState**>(o)); }},
    {"view of nothing", [](ID3D10Device* d, void** o) { return d->CreateRenderTargetView(nullptr, nullptr, reinterpret_cast<ID3D10RenderTargetView**>(o)); }},
    {"vertex shader from garbage", [](ID3D10Device* d, void** o) { return d->CreateVertexShader(texels, sizeof texels, reinterpret_cast<ID3D10VertexShader**>(o)); }},
    {"constant buffer in slot 14", [](ID3D10Device* d, void** o) { return createPixelShader(d, o, {{"cb", 14, 1}}); }},
    {"constant buffer of no registers", [](ID3D10Device* d, void** o) { return createPixelShader(d, o, {{"cb", 0, 0}}); }},
    {"constant buffer of 4097 registers", [](ID3D10Device* d, void** o) { return createPixelShader(d, o, {{"cb", 0, 4097}}); }},
    {"texture in slot 128", [](ID3D10Device* d, void** o) { return createPixelShader(d, o, {}, {{"t", 128, 0}}); }},
    {"sampler in slot 16", [](ID3D10Device* d, void** o) { return createPixelShader(d, o, {}, {{"t", 0, 16}}); }},
    {"input layout without signature", [](ID3D10Device* d, void** o) { D3D10_INPUT_ELEMENT_DESC element{"POSITION", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0}; return d->CreateInputLayout(&element, 1, nullptr, 0, reinterpret_cast<ID3D10InputLayout**>(o)); }},
};

class ValidationTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
  }
  void TearDown() override {
    if (device_ != nullptr) device_->Release();
    GraphicsTest::TearDown();
  }
  ID3D10Device* device_ = nullptr;
};

class BadDescription : public ValidationTest, public ::testing::WithParamInterface<BadCall> {};

TEST_P(BadDescription, IsRejectedAndCreatesNothing) {
  const BadCall& bad = GetParam();
  void* out = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(bad.call(device_, &out), E_INVALIDARG);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(platform::testing::liveObjects(), 1) << "only the device";
}

INSTANTIATE_TEST_SUITE_P(Calls, BadDescription, ::testing::ValuesIn(badCalls), tavrin::test::caseName<BadCall>);

// Exactly the largest resource is taken (a null out-pointer only validates, so nothing of it is
// made here).
TEST_F(ValidationTest, TexturesOfTheLargestResourceSizeAreTaken) {
  const D3D10_TEXTURE2D_DESC plane = texture(8192, 4096, 1, DXGI_FORMAT_R8G8B8A8_UNORM, D3D10_BIND_SHADER_RESOURCE);
  EXPECT_EQ(device_->CreateTexture2D(&plane, nullptr, nullptr), S_FALSE);
  const D3D10_TEXTURE3D_DESC volume{512, 512, 128, 1, DXGI_FORMAT_R8G8B8A8_UNORM, D3D10_USAGE_DEFAULT,
                                    D3D10_BIND_SHADER_RESOURCE, 0, 0};
  EXPECT_EQ(device_->CreateTexture3D(&volume, nullptr, nullptr), S_FALSE);
}

TEST_F(ValidationTest, ViewsNeedTheMatchingBindFlag) {
  ID3D10Texture2D* sampled = nullptr;
  D3D10_TEXTURE2D_DESC desc = texture(4, 4, 1, DXGI_FORMAT_R8G8B8A8_UNORM, D3D10_BIND_SHADER_RESOURCE);
  ASSERT_EQ(device_->CreateTexture2D(&desc, nullptr, &sampled), S_OK);
  ID3D10RenderTargetView* target = reinterpret_cast<ID3D10RenderTargetView*>(0x1);
  EXPECT_EQ(device_->CreateRenderTargetView(sampled, nullptr, &target), E_INVALIDARG);
  EXPECT_EQ(target, nullptr);
  ID3D10DepthStencilView* depth = nullptr;
  EXPECT_EQ(device_->CreateDepthStencilView(sampled, nullptr, &depth), E_INVALIDARG);
  D3D10_SHADER_RESOURCE_VIEW_DESC pastLastMip{};
  pastLastMip.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
  pastLastMip.ViewDimension = D3D10_SRV_DIMENSION_TEXTURE2D;
  pastLastMip.Texture2D = {1, 1};
  ID3D10ShaderResourceView* view = nullptr;
  EXPECT_EQ(device_->CreateShaderResourceView(sampled, &pastLastMip, &view), E_INVALIDARG);
  EXPECT_EQ(device_->CreateShaderResourceView(sampled, nullptr, &view), S_OK);
  view->Release();
  sampled->Release();
  EXPECT_EQ(platform::testing::liveObjects(), 1);
}

TEST_F(ValidationTest, NullOutPointerOnlyValidates) {
  const D3D10_BUFFER_DESC desc = buffer(64, D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0);
  EXPECT_EQ(device_->CreateBuffer(&desc, nullptr, nullptr), S_FALSE);
  EXPECT_EQ(platform::testing::liveObjects("ID3D10Buffer"), 0);
}

TEST_F(ValidationTest, MapFollowsUsage) {
  ID3D10Buffer* fixed = nullptr;
  D3D10_BUFFER_DESC desc = buffer(64, D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0);
  ASSERT_EQ(device_->CreateBuffer(&desc, nullptr, &fixed), S_OK);
  void* data = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(fixed->Map(D3D10_MAP_WRITE_DISCARD, 0, &data), E_INVALIDARG);
  EXPECT_EQ(data, nullptr);
  fixed->Release();

  ID3D10Buffer* dynamic = nullptr;
  desc = buffer(64, D3D10_USAGE_DYNAMIC, D3D10_BIND_VERTEX_BUFFER, D3D10_CPU_ACCESS_WRITE);
  ASSERT_EQ(device_->CreateBuffer(&desc, nullptr, &dynamic), S_OK);
  EXPECT_EQ(dynamic->Map(D3D10_MAP_READ, 0, &data), E_INVALIDARG);
  ASSERT_EQ(dynamic->Map(D3D10_MAP_WRITE_DISCARD, 0, &data), S_OK);
  EXPECT_NE(data, nullptr);
  void* again = nullptr;
  EXPECT_EQ(dynamic->Map(D3D10_MAP_WRITE_DISCARD, 0, &again), E_INVALIDARG) << "already mapped";
  dynamic->Unmap();
  EXPECT_EQ(dynamic->Map(D3D10_MAP_WRITE_DISCARD, 0, nullptr), E_INVALIDARG);
  dynamic->Release();
}

class SwapChainValidationTest : public GraphicsTest {};

struct BadSwapChainCase {
  const char* name;
  std::function<void(DXGI_SWAP_CHAIN_DESC&)> change;
};

using BadSwapChain = SuiteWindowTable<SwapChainValidationTest, BadSwapChainCase, 64, 64>;

// The handle of a window already destroyed.
HWND goneWindow() {
  static const HWND gone = [] {
    TestWindow destroyed(64, 64);
    const HWND handle = destroyed.handle();
    destroyed.destroy();
    return handle;
  }();
  return gone;
}

TEST_P(BadSwapChain, IsRejectedAndLeavesNothingAlive) {
  const BadSwapChainCase& bad = GetParam();
  DXGI_SWAP_CHAIN_DESC desc = swapChainDesc(SuiteWindow::get()->handle(), 64, 64, TRUE);
  bad.change(desc);
  IDXGISwapChain* swapChain = reinterpret_cast<IDXGISwapChain*>(0x1);
  ID3D10Device* device = reinterpret_cast<ID3D10Device*>(0x1);
  EXPECT_EQ(D3D10CreateDeviceAndSwapChain(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &desc,
                                          &swapChain, &device),
            E_INVALIDARG);
  EXPECT_EQ(swapChain, nullptr);
  EXPECT_EQ(device, nullptr);
  EXPECT_EQ(platform::testing::liveObjects(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, BadSwapChain,
    ::testing::Values(
        BadSwapChainCase{"no buffers", [](DXGI_SWAP_CHAIN_DESC& d) { d.BufferCount = 0; }},
        BadSwapChainCase{"17 buffers", [](DXGI_SWAP_CHAIN_DESC& d) { d.BufferCount = 17; }},
        BadSwapChainCase{"no window", [](DXGI_SWAP_CHAIN_DESC& d) { d.OutputWindow = nullptr; }},
        BadSwapChainCase{"destroyed window", [](DXGI_SWAP_CHAIN_DESC& d) { d.OutputWindow = goneWindow(); }},
        BadSwapChainCase{"depth format", [](DXGI_SWAP_CHAIN_DESC& d) { d.BufferDesc.Format = DXGI_FORMAT_D24_UNORM_S8_UINT; }},
        BadSwapChainCase{"unknown format", [](DXGI_SWAP_CHAIN_DESC& d) { d.BufferDesc.Format = DXGI_FORMAT_UNKNOWN; }},
        BadSwapChainCase{"zero samples", [](DXGI_SWAP_CHAIN_DESC& d) { d.SampleDesc.Count = 0; }},
        BadSwapChainCase{"swap effect 5", [](DXGI_SWAP_CHAIN_DESC& d) { d.SwapEffect = DXGI_SWAP_EFFECT(5); }},
        BadSwapChainCase{"unknown flag", [](DXGI_SWAP_CHAIN_DESC& d) { d.Flags = 0x100; }},
        BadSwapChainCase{"no usage", [](DXGI_SWAP_CHAIN_DESC& d) { d.BufferUsage = 0; }},
        BadSwapChainCase{"rate over zero", [](DXGI_SWAP_CHAIN_DESC& d) { d.BufferDesc.RefreshRate = {60, 0}; }}),
    tavrin::test::caseName<BadSwapChainCase>);

TEST_F(SwapChainValidationTest, BadArgumentsAreRejectedAndLeaveNothingAlive) {
  TestWindow window(64, 64);
  DXGI_SWAP_CHAIN_DESC desc = swapChainDesc(window.handle(), 64, 64, TRUE);
  IDXGISwapChain* swapChain = nullptr;
  ID3D10Device* device = nullptr;
  EXPECT_EQ(D3D10CreateDeviceAndSwapChain(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, 28, &desc, &swapChain,
                                          &device),
            E_INVALIDARG)
      << "wrong SDK version";
  EXPECT_EQ(D3D10CreateDeviceAndSwapChain(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, nullptr,
                                          &swapChain, &device),
            E_INVALIDARG);
  EXPECT_EQ(D3D10CreateDeviceAndSwapChain(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &desc,
                                          nullptr, &device),
            E_INVALIDARG);
  EXPECT_EQ(platform::testing::liveObjects(), 0);
}

TEST_F(SwapChainValidationTest, PresentAfterTheWindowIsGoneFailsWithoutCrashing) {
  auto window = std::make_unique<TestWindow>(64, 64);
  DXGI_SWAP_CHAIN_DESC desc = swapChainDesc(window->handle(), 64, 64, TRUE);
  IDXGISwapChain* swapChain = nullptr;
  ID3D10Device* device = nullptr;
  ASSERT_EQ(D3D10CreateDeviceAndSwapChain(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &desc,
                                          &swapChain, &device),
            S_OK);
  window->destroy();
  EXPECT_LT(swapChain->Present(0, 0), 0);
  EXPECT_LT(swapChain->SetFullscreenState(TRUE, nullptr), 0);
  ID3D10Buffer* buffer = nullptr;
  const D3D10_BUFFER_DESC bufferDesc{16, D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0, 0};
  EXPECT_LT(device->CreateBuffer(&bufferDesc, nullptr, &buffer), 0);
  EXPECT_EQ(buffer, nullptr);
  swapChain->Release();
  device->Release();
}

}  // namespace
}  // namespace graphics_test
