#include "Sequence.h"

#include <cstdio>
#include <cstring>

#include "platform/GraphicsTesting.h"
#include "platform/Testing.h"

namespace calls {
namespace {

// A buffer no call of the sequence is given: whatever the calls do, its bytes stay as made.
constexpr UINT witnessBytes = 256;

std::uint8_t witnessByte(UINT at) { return static_cast<std::uint8_t>(at * 7 + 3); }

ID3D10Buffer* makeWitness(ID3D10Device* device) {
  std::uint8_t bytes[witnessBytes];
  for (UINT i = 0; i < witnessBytes; ++i) bytes[i] = witnessByte(i);
  D3D10_BUFFER_DESC desc{witnessBytes, D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0, 0};
  D3D10_SUBRESOURCE_DATA data{bytes, 0, 0};
  ID3D10Buffer* witness = nullptr;
  if (FAILED(device->CreateBuffer(&desc, &data, &witness))) broken("the witness buffer is made", "CreateBuffer");
  return witness;
}

void checkWitness(ID3D10Device* device, ID3D10Buffer* witness) {
  D3D10_BUFFER_DESC desc{witnessBytes, D3D10_USAGE_STAGING, 0, D3D10_CPU_ACCESS_READ, 0};
  ID3D10Buffer* staging = nullptr;
  if (FAILED(device->CreateBuffer(&desc, nullptr, &staging))) broken("the witness is read back", "CreateBuffer");
  device->CopyResource(staging, witness);
  void* mapped = nullptr;
  if (FAILED(staging->Map(D3D10_MAP_READ, 0, &mapped))) broken("the witness is read back", "Map");
  for (UINT i = 0; i < witnessBytes; ++i) {
    if (static_cast<const std::uint8_t*>(mapped)[i] != witnessByte(i)) {
      broken("no call writes into a resource it was not given", "the witness buffer changed");
    }
  }
  staging->Unmap();
  staging->Release();
}

}  // namespace

Sequence::Sequence(HWND window) {
  DXGI_SWAP_CHAIN_DESC desc{};
  desc.BufferCount = 1;
  desc.BufferDesc.Width = 64;
  desc.BufferDesc.Height = 64;
  desc.BufferDesc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
  desc.BufferUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT;
  desc.OutputWindow = window;
  desc.SampleDesc.Count = 1;
  desc.Windowed = TRUE;
  if (FAILED(D3D10CreateDeviceAndSwapChain(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &desc,
                                           &swapChain_, &device_))) {
    broken("a device and swap chain are made for each sequence", "D3D10CreateDeviceAndSwapChain");
  }
}

Sequence::~Sequence() {
  ID3D10Device* device = device_;
  if (deviceReleased_) device->AddRef();  // kept alive by its children; borrowed for the check
  ID3D10Buffer* witness = makeWitness(device);
  // The witness is made last so it sees no call; the check below reads what the calls left.
  call("final Flush", [&] { device->Flush(); });
  // Copies are predicated as draws are: the read-back must not be.
  device->SetPredication(nullptr, FALSE);
  checkWitness(device, witness);
  witness->Release();
  if (platform::testing::takeGlError(device) != 0) broken("no call raises a GL error", "the end of the sequence");
  // The device goes before its children: they keep it alive until the last of them goes.
  device->Release();
  if (keeper_ != nullptr) keeper_->Release();
  swapChain_->Release();
  effects_.releaseAll();
  objects_.releaseAll();
  if (platform::testing::liveObjects() != 0) {
    char detail[64];
    std::snprintf(detail, sizeof detail, "%d objects outlive the sequence", platform::testing::liveObjects());
    broken("every object goes with its last reference", detail);
  }
}

void Sequence::run(CallInput& input, int most) {
  for (int i = 0; i < most && !input.exhausted(); ++i) oneCall(input);
}

void Sequence::oneCall(CallInput& input) {
  const bool withDevice = !deviceReleased_;
  switch (input.byte() % 34) {
    case 0: return withDevice ? createBuffer(input) : void();
    case 1: return withDevice ? createTexture1D(input) : void();
    case 2: case 3: return withDevice ? createTexture2D(input) : void();
    case 4: return withDevice ? createTexture3D(input) : void();
    case 5: return withDevice ? createShaderResourceView(input) : void();
    case 6: return withDevice ? createRenderTargetView(input) : void();
    case 7: return withDevice ? createDepthStencilView(input) : void();
    case 8: return mapResource(input);
    case 9: return withDevice ? updateSubresource(input) : void();
    case 10: return withDevice ? copy(input) : void();
    case 11: return withDevice ? resolve(input) : void();
    case 12: return withDevice ? generateMips(input) : void();
    case 13: return withDevice ? clearView(input) : void();
    case 14: return backBuffer(input);
    case 15: return withDevice ? createState(input) : void();
    case 16: return withDevice ? createShader(input) : void();
    case 17: return withDevice ? createInputLayout(input) : void();
    case 18: return withDevice ? createQuery(input) : void();
    case 19: return withDevice ? bindInputAssembler(input) : void();
    case 20: case 21: return withDevice ? bindShaderStage(input) : void();
    case 22: return withDevice ? bindOutputMerger(input) : void();
    case 23: return withDevice ? bindRasterizer(input) : void();
    case 24: return withDevice ? bindStreamOutput(input) : void();
    case 25: case 26: return withDevice ? draw(input) : void();
    case 27: return runQuery(input);
    case 28: return withDevice ? predicate(input) : void();
    case 29: return withDevice ? getState(input) : void();
    case 30: return withDevice ? askDevice(input) : void();
    case 31: return input.chance(2) && withDevice ? createEffect(input) : useEffect(input);
    case 32: return present(input);
    default: return releaseSomething(input);
  }
}

void Sequence::present(CallInput& input) {
  switch (input.byte() % 4) {
    case 0: {
      const UINT width = input.chance(12) ? 16 + input.below(64) : input.count();
      const UINT height = input.chance(12) ? 16 + input.below(64) : input.count();
      call("IDXGISwapChain::ResizeBuffers", [&] {
        return swapChain_->ResizeBuffers(input.below(3), width, height,
                                         input.pick({DXGI_FORMAT_UNKNOWN, DXGI_FORMAT_R8G8B8A8_UNORM,
                                                     DXGI_FORMAT_B8G8R8A8_UNORM, DXGI_FORMAT_R32_FLOAT}),
                                         0);
      });
      return;
    }
    case 1:
      if (!deviceReleased_) call("ID3D10Device::Flush", [&] { device_->Flush(); });
      return;
    case 2:
      if (!deviceReleased_) call("ID3D10Device::ClearState", [&] { device_->ClearState(); });
      return;
    default:
      call("IDXGISwapChain::Present", [&] { return swapChain_->Present(input.chance(1) ? 1 : 0, 0); });
  }
}

void Sequence::releaseSomething(CallInput& input) {
  switch (input.byte() % 20) {
    case 0: objects_.buffers.releaseOne(input); return;
    case 1: objects_.textures1D.releaseOne(input); return;
    case 2: objects_.textures2D.releaseOne(input); return;
    case 3: objects_.textures3D.releaseOne(input); return;
    case 4: objects_.shaderResourceViews.releaseOne(input); return;
    case 5: objects_.renderTargetViews.releaseOne(input); return;
    case 6: objects_.depthStencilViews.releaseOne(input); return;
    case 7: objects_.blendStates.releaseOne(input); return;
    case 8: objects_.depthStencilStates.releaseOne(input); return;
    case 9: objects_.rasterizerStates.releaseOne(input); return;
    case 10: objects_.samplerStates.releaseOne(input); return;
    case 11: objects_.vertexShaders.releaseOne(input); return;
    case 12: objects_.geometryShaders.releaseOne(input); return;
    case 13: objects_.pixelShaders.releaseOne(input); return;
    case 14: objects_.inputLayouts.releaseOne(input); return;
    case 15: objects_.queries.releaseOne(input); return;
    case 16: objects_.predicates.releaseOne(input); return;
    case 17: effects_.releaseOne(input); return;
    case 18: objects_.counters.releaseOne(input); return;
    default:
      // The program lets go of the device while its children live: they keep it alive, and the
      // sequence goes on with what it holds.
      if (!deviceReleased_ && input.chance(4)) {
        // A child of the sequence's own keeps the device alive whatever the pools release.
        D3D10_BUFFER_DESC desc{16, D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0, 0};
        if (FAILED(device_->CreateBuffer(&desc, nullptr, &keeper_))) return;
        call("ID3D10Device::Release", [&] { return device_->Release(); });
        deviceReleased_ = true;
      }
  }
}

}  // namespace calls
