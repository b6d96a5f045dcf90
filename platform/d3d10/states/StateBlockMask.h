// Where each kind of device state sits in a D3D10_STATE_BLOCK_MASK: a bit for each of its
// entries (slots), from bit 0 of its first byte; a state of one entity has one entry.
#pragma once

#include <d3d10.h>

namespace platform {

struct MaskField {
  BYTE* bytes = nullptr;
  UINT entries = 0;  // 0 for a state type that does not exist

  bool enabled(UINT entry) const { return entry < entries && (bytes[entry / 8] & (1u << (entry % 8))) != 0; }
};

MaskField maskField(D3D10_STATE_BLOCK_MASK& mask, D3D10_DEVICE_STATE_TYPES type);

}  // namespace platform
