// Names of the three shader classes, for headers that only point at them.
#pragma once

#include <d3d10.h>

namespace platform {

template <typename Interface>
class ShaderObject;
using VertexShader = ShaderObject<ID3D10VertexShader>;
using GeometryShader = ShaderObject<ID3D10GeometryShader>;
using PixelShader = ShaderObject<ID3D10PixelShader>;

}  // namespace platform
