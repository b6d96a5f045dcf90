// The checks that tell a valid D3D10 state enumeration from a bad one, as state creation
// validates its descriptions.
#pragma once

#include <d3d10.h>

namespace platform {

bool validComparison(D3D10_COMPARISON_FUNC function);
bool validStencilOp(D3D10_STENCIL_OP operation);
bool validBlend(D3D10_BLEND blend);
bool validBlendOp(D3D10_BLEND_OP operation);
bool validAddressMode(D3D10_TEXTURE_ADDRESS_MODE mode);
bool validFilter(D3D10_FILTER filter);

}  // namespace platform
