// The pipeline's fixed-function states in GL terms, applied at draw time through the state
// cache, which passes on only what changes.
#pragma once

#include <array>

#include <d3d10_1.h>

#include "gl/GlState.h"

namespace platform {

// One function for every target while the targets that blend agree on it, as they always do but
// for an independent 10.1 state, whose functions need a context that supportsIndexedBlend.
void applyBlend(const D3D10_BLEND_DESC1& desc, const std::array<float, 4>& factor, GlState& gl);
// With `reference` as the stencil reference value.
void applyDepthStencil(const D3D10_DEPTH_STENCIL_DESC& desc, UINT reference, GlState& gl);
// `flippedRows`: the target keeps D3D's row order, which mirrors the winding GL sees.
void applyRasterizer(const D3D10_RASTERIZER_DESC& desc, bool flippedRows, GlState& gl);

}  // namespace platform
