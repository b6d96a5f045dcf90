// The stage that feeds the rasterizer moves positions from Direct3D's clip space to GL's: depth
// from 0..w to -w..w, and, as render targets other than the window keep D3D's row order (row 0
// at the top), y flipped when drawing into them. A geometry shader always feeds it and gets the
// flip (1 or -1) as a uniform. Whether a vertex shader does depends on the program it is linked
// into, so it gets (y factor, z factor, w's share of z): (flip, 2, -1) when it feeds the
// rasterizer, (1, 1, 0) when a geometry shader follows. The pipeline sets both at draw time;
// these are their names.
#pragma once

#include <string>

#include "common/ShaderBytecode.h"

namespace platform {

inline constexpr const char* vertexClipUniform = "platform_vertexClip";
inline constexpr const char* geometryFlipUniform = "platform_flipGeometryY";
// The same flip turns gl_FragCoord upside down on the window but not elsewhere; a pixel shader
// that reads it gets Direct3D's y as `x + y * gl_FragCoord.y` through this uniform.
inline constexpr const char* pixelPositionUniform = "platform_pixelY";

// The stage's GLSL with the move to GL's clip space added, or a pixel shader's with
// gl_FragCoord in D3D's rows.
std::string withGlClipSpace(ShaderStage stage, const std::string& glsl);

}  // namespace platform
