// ID3D10GeometryShader.
#pragma once

#include "d3d10/ShaderObject.h"

namespace platform {

using GeometryShader = ShaderObject<ID3D10GeometryShader>;

}  // namespace platform
