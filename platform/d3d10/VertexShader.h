// ID3D10VertexShader.
#pragma once

#include "d3d10/ShaderObject.h"

namespace platform {

using VertexShader = ShaderObject<ID3D10VertexShader>;

}  // namespace platform
