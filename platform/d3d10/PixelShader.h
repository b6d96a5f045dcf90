// ID3D10PixelShader.
#pragma once

#include "d3d10/ShaderObject.h"

namespace platform {

using PixelShader = ShaderObject<ID3D10PixelShader>;

}  // namespace platform
