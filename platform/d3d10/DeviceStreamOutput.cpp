// The Device's stream-output calls: binding targets (their offsets go on the command list, as
// they take effect in order with the draws), reading them back, and DrawAuto.
#include "d3d10/Buffer.h"
#include "d3d10/CommandRecording.h"
#include "d3d10/Device.h"

namespace platform {

void Device::SOSetTargets(UINT NumBuffers, ID3D10Buffer* const* ppSOTargets, const UINT* pOffsets) {
  if (NumBuffers > D3D10_SO_BUFFER_SLOT_COUNT || (NumBuffers > 0 && ppSOTargets == nullptr)) return;
  StreamOutTargetsCommand targets{};
  for (UINT slot = 0; slot < NumBuffers; ++slot) {
    Buffer* buffer = own<Buffer>(ppSOTargets[slot]);
    // Only buffers made for stream output can be its targets.
    if (buffer != nullptr && (buffer->desc().BindFlags & D3D10_BIND_STREAM_OUTPUT) == 0) buffer = nullptr;
    targets.buffers[slot] = buffer;
    targets.offsets[slot] = pOffsets != nullptr ? pOffsets[slot] : 0;
  }
  for (UINT slot = 0; slot < D3D10_SO_BUFFER_SLOT_COUNT; ++slot) {
    bound_.streamOutTargets[slot] = targets.buffers[slot];
    streamOutOffsets_[slot] = targets.buffers[slot] != nullptr ? targets.offsets[slot] : 0;
  }
  recordStreamOutTargets(recording(), targets);
}

void Device::SOGetTargets(UINT NumBuffers, ID3D10Buffer** ppSOTargets, UINT* pOffsets) {
  for (UINT slot = 0; slot < NumBuffers && slot < D3D10_SO_BUFFER_SLOT_COUNT; ++slot) {
    Buffer* buffer = bound_.streamOutTargets[slot];
    if (ppSOTargets != nullptr) {
      if (buffer != nullptr) buffer->AddRef();
      ppSOTargets[slot] = buffer;
    }
    if (pOffsets != nullptr) pOffsets[slot] = buffer != nullptr ? streamOutOffsets_[slot] : 0;
  }
}

void Device::DrawAuto() {
  if (bound_.vertexBuffers[0] == nullptr) return;
  recordDraw(recording(), predication(), bound_, CommandType::DrawAuto, DrawCommand{0, 0, 0, 1, 0});
}

}  // namespace platform
