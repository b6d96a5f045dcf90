#include "platform/GraphicsTesting.h"

#include <algorithm>

#include "gl/GlCall.h"
#include "d3d10/Device.h"
#include "d3d10/backend/DeviceBackend.h"
#include "d3d10/Resources.h"
#include "d3d10/TextureResource.h"
#include "d3d10/backend/TextureStorage.h"
#include "dxgi/AdapterProperties.h"
#include "dxgi/SwapChain.h"

namespace platform::testing {
namespace {

AdapterProperties& overriddenAdapter() {
  AdapterOverrides& overrides = adapterOverrides();
  if (!overrides.adapter) {
    AdapterProperties probed;
    adapterProperties(probed);
    overrides.adapter = probed;
  }
  return *overrides.adapter;
}

}  // namespace

std::array<std::uint8_t, 4> Frame::pixel(int x, int y) const {
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

void captureFrames(bool on) { presentRecord().captureFrames = on; }

bool lastPresentedFrame(Frame& frame) {
  const PresentRecord& record = presentRecord();
  if (record.lastFrame.empty()) return false;
  frame.width = record.lastFrameWidth;
  frame.height = record.lastFrameHeight;
  frame.rgba = record.lastFrame;
  return true;
}

unsigned long presentCount() { return presentRecord().presents; }

unsigned long stillPresentCount() { return presentRecord().stillPresents; }

UINT lastSyncInterval() { return presentRecord().lastSyncInterval; }

DXGI_SWAP_CHAIN_DESC lastSwapChainDesc() { return presentRecord().lastCreated; }

unsigned long glCalls() { return glCallCount; }

unsigned long glCallsLastFrame() { return presentRecord().glCallsLastFrame; }

unsigned int takeGlError(ID3D10Device* device) {
  if (device == nullptr || !static_cast<Device*>(device)->backend().context().makeCurrent()) return GL_NO_ERROR;
  const GLenum first = glGetError();
  for (GLenum error = first; error != GL_NO_ERROR;) error = glGetError();
  return first;
}

bool readTexture(ID3D10Texture2D* texture, UINT level, Frame& texels) {
  TextureResource* ours = asTexture(texture);
  if (ours == nullptr || !ours->storage().readLevel(level, texels.rgba)) return false;
  texels.width = static_cast<int>(ours->levelWidth(level));
  texels.height = static_cast<int>(ours->levelHeight(level));
  return true;
}

void limitUniformBuffers(ID3D10Device* device, int bindings, int blocksPerStage, int blockBytes) {
  UniformBufferLimits& limits = static_cast<Device*>(device)->backend().context().uniformBufferLimits();
  limits.bindings = std::min(limits.bindings, bindings);
  limits.vertexBlocks = std::min(limits.vertexBlocks, blocksPerStage);
  limits.geometryBlocks = std::min(limits.geometryBlocks, blocksPerStage);
  limits.fragmentBlocks = std::min(limits.fragmentBlocks, blocksPerStage);
  limits.blockBytes = std::min(limits.blockBytes, blockBytes);
}

void setDisplayModes(const std::vector<DXGI_MODE_DESC>& modes) { adapterOverrides().displayModes = modes; }

void setAdapterDescription(const std::vector<WCHAR>& description) {
  AdapterProperties& adapter = overriddenAdapter();
  adapter.description.fill(L'\0');
  std::copy_n(description.begin(), std::min(description.size(), adapter.description.size()),
              adapter.description.begin());
}

void setDedicatedVideoMemory(SIZE_T bytes) { overriddenAdapter().dedicatedVideoMemory = bytes; }

void setOutputCount(UINT outputs) { adapterOverrides().outputCount = outputs; }

void resetAdapter() { adapterOverrides() = AdapterOverrides{}; }

}  // namespace platform::testing
