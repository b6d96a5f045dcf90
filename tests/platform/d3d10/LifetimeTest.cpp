// Lifetimes of what the device has bound: its hold on a bound object is its own, unseen in the
// counts AddRef and Release return; the object lives, bound, until it is unbound, replaced, or
// cleared by ClearState, and a Get call hands it back with one reference more.
#include "GraphicsFixture.h"

#include <functional>
#include <string>

#include "CaseName.h"
#include "common/ShaderBytecode.h"

namespace graphics_test {
namespace {

std::vector<std::uint8_t> pixelShaderBytecode() {
  platform::ShaderBytecode shader;
  shader.stage = platform::ShaderStage::Pixel;
  shader.glsl = "#version 330\nout vec4 target;\nvoid main() { target = vec4(1.0); }\n";
  return platform::serializeShaderBytecode(shader);
}

ID3D10Texture2D* texture(ID3D10Device* device, UINT bindFlags) {
  const D3D10_TEXTURE2D_DESC desc{4, 4, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                  bindFlags, 0, 0};
  ID3D10Texture2D* made = nullptr;
  EXPECT_EQ(device->CreateTexture2D(&desc, nullptr, &made), S_OK);
  return made;
}

ID3D10Buffer* buffer(ID3D10Device* device, UINT bindFlags) {
  const D3D10_BUFFER_DESC desc{64, D3D10_USAGE_DEFAULT, bindFlags, 0, 0};
  ID3D10Buffer* made = nullptr;
  EXPECT_EQ(device->CreateBuffer(&desc, nullptr, &made), S_OK);
  return made;
}

class LifetimeTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
  }
  void TearDown() override {
    if (device_ != nullptr) {
      EXPECT_EQ(device_->Release(), 0u);
    }
    GraphicsTest::TearDown();
  }

  ID3D10Device* device_ = nullptr;
};

// One kind of binding: how to make the object, bind it, get it back, unbind it, and ask it
// something only a live object answers.
struct Binding {
  const char* name;
  const char* kind;
  std::function<ID3D10DeviceChild*(ID3D10Device*)> make;
  std::function<void(ID3D10Device*, ID3D10DeviceChild*)> bind;
  std::function<ID3D10DeviceChild*(ID3D10Device*)> get;
  std::function<void(ID3D10Device*)> unbind;
  std::function<void(ID3D10Device*, ID3D10DeviceChild*)> ask;
};

const UINT zero = 0, stride = 16;

const Binding bindings[] = {
    {"shader resource view", "ID3D10ShaderResourceView",
     [](ID3D10Device* device) {
       ID3D10Texture2D* image = texture(device, D3D10_BIND_SHADER_RESOURCE);
       ID3D10ShaderResourceView* view = nullptr;
       EXPECT_EQ(device->CreateShaderResourceView(image, nullptr, &view), S_OK);
       image->Release();
       return view;
     },
     [](ID3D10Device* device, ID3D10DeviceChild* object) {
       auto* view = static_cast<ID3D10ShaderResourceView*>(object);
       device->PSSetShaderResources(3, 1, &view);
     },
     [](ID3D10Device* device) -> ID3D10DeviceChild* {
       ID3D10ShaderResourceView* view = nullptr;
       device->PSGetShaderResources(3, 1, &view);
       return view;
     },
     [](ID3D10Device* device) {
       ID3D10ShaderResourceView* const none = nullptr;
       device->PSSetShaderResources(3, 1, &none);
     },
     [](ID3D10Device*, ID3D10DeviceChild* object) {
       D3D10_SHADER_RESOURCE_VIEW_DESC desc{};
       static_cast<ID3D10ShaderResourceView*>(object)->GetDesc(&desc);
       EXPECT_EQ(desc.Format, DXGI_FORMAT_R8G8B8A8_UNORM);
       ID3D10Resource* resource = nullptr;
       static_cast<ID3D10ShaderResourceView*>(object)->GetResource(&resource);
       ASSERT_NE(resource, nullptr);
       EXPECT_EQ(resource->Release(), 0u);
     }},
    {"constant buffer", "ID3D10Buffer",
     [](ID3D10Device* device) { return buffer(device, D3D10_BIND_CONSTANT_BUFFER); },
     [](ID3D10Device* device, ID3D10DeviceChild* object) {
       auto* constants = static_cast<ID3D10Buffer*>(object);
       device->VSSetConstantBuffers(1, 1, &constants);
     },
     [](ID3D10Device* device) -> ID3D10DeviceChild* {
       ID3D10Buffer* constants = nullptr;
       device->VSGetConstantBuffers(1, 1, &constants);
       return constants;
     },
     [](ID3D10Device* device) { device->ClearState(); },
     [](ID3D10Device*, ID3D10DeviceChild* object) {
       D3D10_BUFFER_DESC desc{};
       static_cast<ID3D10Buffer*>(object)->GetDesc(&desc);
       EXPECT_EQ(desc.BindFlags, UINT{D3D10_BIND_CONSTANT_BUFFER});
     }},
    {"vertex buffer", "ID3D10Buffer",
     [](ID3D10Device* device) { return buffer(device, D3D10_BIND_VERTEX_BUFFER); },
     [](ID3D10Device* device, ID3D10DeviceChild* object) {
       auto* vertices = static_cast<ID3D10Buffer*>(object);
       device->IASetVertexBuffers(2, 1, &vertices, &stride, &zero);
     },
     [](ID3D10Device* device) -> ID3D10DeviceChild* {
       ID3D10Buffer* vertices = nullptr;
       UINT strides = 0, offsets = 0;
       device->IAGetVertexBuffers(2, 1, &vertices, &strides, &offsets);
       return vertices;
     },
     [](ID3D10Device* device) {
       ID3D10Buffer* const replacement = buffer(device, D3D10_BIND_VERTEX_BUFFER);
       device->IASetVertexBuffers(2, 1, &replacement, &stride, &zero);
       replacement->Release();
       device->ClearState();
     },
     [](ID3D10Device*, ID3D10DeviceChild* object) {
       D3D10_BUFFER_DESC desc{};
       static_cast<ID3D10Buffer*>(object)->GetDesc(&desc);
       EXPECT_EQ(desc.BindFlags, UINT{D3D10_BIND_VERTEX_BUFFER});
     }},
    {"sampler state", "ID3D10SamplerState",
     [](ID3D10Device* device) {
       const D3D10_SAMPLER_DESC desc{D3D10_FILTER_MIN_MAG_MIP_POINT, D3D10_TEXTURE_ADDRESS_WRAP,
                                     D3D10_TEXTURE_ADDRESS_WRAP, D3D10_TEXTURE_ADDRESS_WRAP, 0, 1,
                                     D3D10_COMPARISON_NEVER, {0, 0, 0, 0}, 0, D3D10_FLOAT32_MAX};
       ID3D10SamplerState* sampler = nullptr;
       EXPECT_EQ(device->CreateSamplerState(&desc, &sampler), S_OK);
       return sampler;
     },
     [](ID3D10Device* device, ID3D10DeviceChild* object) {
       auto* sampler = static_cast<ID3D10SamplerState*>(object);
       device->GSSetSamplers(0, 1, &sampler);
     },
     [](ID3D10Device* device) -> ID3D10DeviceChild* {
       ID3D10SamplerState* sampler = nullptr;
       device->GSGetSamplers(0, 1, &sampler);
       return sampler;
     },
     [](ID3D10Device* device) { device->ClearState(); },
     [](ID3D10Device*, ID3D10DeviceChild* object) {
       D3D10_SAMPLER_DESC desc{};
       static_cast<ID3D10SamplerState*>(object)->GetDesc(&desc);
       EXPECT_EQ(desc.Filter, D3D10_FILTER_MIN_MAG_MIP_POINT);
     }},
    {"blend state", "ID3D10BlendState",
     [](ID3D10Device* device) {
       D3D10_BLEND_DESC desc{};
       desc.SrcBlend = desc.SrcBlendAlpha = D3D10_BLEND_ONE;
       desc.DestBlend = desc.DestBlendAlpha = D3D10_BLEND_ONE;
       desc.BlendOp = desc.BlendOpAlpha = D3D10_BLEND_OP_ADD;
       desc.BlendEnable[0] = TRUE;
       desc.RenderTargetWriteMask[0] = D3D10_COLOR_WRITE_ENABLE_ALL;
       ID3D10BlendState* state = nullptr;
       EXPECT_EQ(device->CreateBlendState(&desc, &state), S_OK);
       return state;
     },
     [](ID3D10Device* device, ID3D10DeviceChild* object) {
       device->OMSetBlendState(static_cast<ID3D10BlendState*>(object), nullptr, 0xFFFFFFFF);
     },
     [](ID3D10Device* device) -> ID3D10DeviceChild* {
       ID3D10BlendState* state = nullptr;
       FLOAT factor[4];
       UINT mask = 0;
       device->OMGetBlendState(&state, factor, &mask);
       return state;
     },
     [](ID3D10Device* device) { device->OMSetBlendState(nullptr, nullptr, 0xFFFFFFFF); },
     [](ID3D10Device*, ID3D10DeviceChild* object) {
       D3D10_BLEND_DESC desc{};
       static_cast<ID3D10BlendState*>(object)->GetDesc(&desc);
       EXPECT_EQ(desc.BlendEnable[0], TRUE);
     }},
    {"pixel shader", "ID3D10PixelShader",
     [](ID3D10Device* device) {
       const auto bytecode = pixelShaderBytecode();
       ID3D10PixelShader* shader = nullptr;
       EXPECT_EQ(device->CreatePixelShader(bytecode.data(), bytecode.size(), &shader), S_OK);
       return shader;
     },
     [](ID3D10Device* device, ID3D10DeviceChild* object) { device->PSSetShader(static_cast<ID3D10PixelShader*>(object)); },
     [](ID3D10Device* device) -> ID3D10DeviceChild* {
       ID3D10PixelShader* shader = nullptr;
       device->PSGetShader(&shader);
       return shader;
     },
     [](ID3D10Device* device) { device->PSSetShader(nullptr); },
     [](ID3D10Device* device, ID3D10DeviceChild* object) {
       ID3D10Device* owner = nullptr;
       object->GetDevice(&owner);
       EXPECT_EQ(owner, device);
       if (owner != nullptr) owner->Release();
     }},
};

class BoundObject : public LifetimeTest, public ::testing::WithParamInterface<Binding> {};

TEST_P(BoundObject, OutlivesTheProgramsReferencesUntilItIsUnbound) {
  const Binding& binding = GetParam();
  const int before = platform::testing::liveObjects(binding.kind);
  ID3D10DeviceChild* const object = binding.make(device_);
  ASSERT_NE(object, nullptr);
  binding.bind(device_, object);
  EXPECT_EQ(object->Release(), 0u);
  EXPECT_EQ(platform::testing::liveObjects(binding.kind), before + 1);

  ID3D10DeviceChild* const fetched = binding.get(device_);
  ASSERT_EQ(fetched, object);
  binding.ask(device_, fetched);
  binding.unbind(device_);
  EXPECT_EQ(platform::testing::liveObjects(binding.kind), before + 1) << "the fetched reference keeps it";
  EXPECT_EQ(fetched->Release(), 0u);
  EXPECT_EQ(platform::testing::liveObjects(binding.kind), before);
}

INSTANTIATE_TEST_SUITE_P(Bindings, BoundObject, ::testing::ValuesIn(bindings), tavrin::test::caseName<Binding>);

// Bound and released by the program, the objects still go with the device, and so does the
// texture a bound view keeps.
TEST_F(LifetimeTest, WhatTheDeviceHoldsGoesWithIt) {
  ID3D10Texture2D* image = texture(device_, D3D10_BIND_SHADER_RESOURCE | D3D10_BIND_RENDER_TARGET);
  ID3D10ShaderResourceView* view = nullptr;
  ASSERT_EQ(device_->CreateShaderResourceView(image, nullptr, &view), S_OK);
  ID3D10RenderTargetView* target = nullptr;
  ASSERT_EQ(device_->CreateRenderTargetView(image, nullptr, &target), S_OK);
  device_->PSSetShaderResources(0, 1, &view);
  device_->OMSetRenderTargets(1, &target, nullptr);
  EXPECT_EQ(image->Release(), 0u);
  EXPECT_EQ(view->Release(), 0u);
  EXPECT_EQ(target->Release(), 0u);
  EXPECT_EQ(platform::testing::liveObjects("ID3D10Texture2D"), 1);
  const FLOAT grey[4] = {0.5f, 0.5f, 0.5f, 1.0f};
  ID3D10RenderTargetView* bound = nullptr;
  device_->OMGetRenderTargets(1, &bound, nullptr);
  ASSERT_EQ(bound, target);
  device_->ClearRenderTargetView(bound, grey);
  EXPECT_EQ(bound->Release(), 0u);
  EXPECT_EQ(device_->Release(), 0u);
  device_ = nullptr;
  EXPECT_EQ(platform::testing::liveObjects(), 0);
}

// A texture is never read where it is written: binding it as an output unbinds its views from
// every shader stage, and a view of it bound while it is an output binds nothing, until it is
// an output no more. An unbound view lets its hold go.
TEST_F(LifetimeTest, ATextureBoundAsAnOutputIsUnboundAsAnInput) {
  ID3D10Texture2D* image = texture(device_, D3D10_BIND_SHADER_RESOURCE | D3D10_BIND_RENDER_TARGET);
  ID3D10Texture2D* other = texture(device_, D3D10_BIND_RENDER_TARGET);
  ID3D10ShaderResourceView* view = nullptr;
  ASSERT_EQ(device_->CreateShaderResourceView(image, nullptr, &view), S_OK);
  ID3D10RenderTargetView* target = nullptr;
  ASSERT_EQ(device_->CreateRenderTargetView(image, nullptr, &target), S_OK);
  ID3D10RenderTargetView* otherTarget = nullptr;
  ASSERT_EQ(device_->CreateRenderTargetView(other, nullptr, &otherTarget), S_OK);
  auto boundIn = [&](auto get) {
    ID3D10ShaderResourceView* bound = nullptr;
    (device_->*get)(3, 1, &bound);
    if (bound != nullptr) bound->Release();
    return bound;
  };
  using Get = void (STDMETHODCALLTYPE ID3D10Device::*)(UINT, UINT, ID3D10ShaderResourceView**);
  const Get stages[] = {&ID3D10Device::VSGetShaderResources, &ID3D10Device::GSGetShaderResources,
                        &ID3D10Device::PSGetShaderResources};

  device_->VSSetShaderResources(3, 1, &view);
  device_->GSSetShaderResources(3, 1, &view);
  device_->PSSetShaderResources(3, 1, &view);
  for (Get get : stages) EXPECT_EQ(boundIn(get), view);
  ID3D10RenderTargetView* targets[2] = {otherTarget, target};
  device_->OMSetRenderTargets(2, targets, nullptr);
  for (Get get : stages) EXPECT_EQ(boundIn(get), nullptr) << "unbound when its texture became an output";
  device_->PSSetShaderResources(3, 1, &view);
  EXPECT_EQ(boundIn(stages[2]), nullptr) << "not bound while its texture is an output";
  device_->OMSetRenderTargets(1, &otherTarget, nullptr);
  device_->PSSetShaderResources(3, 1, &view);
  EXPECT_EQ(boundIn(stages[2]), view) << "bound once its texture is an output no more";

  device_->OMSetRenderTargets(1, &target, nullptr);
  EXPECT_EQ(view->Release(), 0u);
  EXPECT_EQ(platform::testing::liveObjects("ID3D10ShaderResourceView"), 0) << "the device let its hold go";
  device_->OMSetRenderTargets(0, nullptr, nullptr);
  EXPECT_EQ(target->Release(), 0u);
  EXPECT_EQ(otherTarget->Release(), 0u);
  EXPECT_EQ(image->Release(), 0u);
  EXPECT_EQ(other->Release(), 0u);
}

}  // namespace
}  // namespace graphics_test
