// Where constant buffers go among GL's uniform-buffer binding points, and which shaders the
// driver cannot give theirs.
//
// Each stage's slot has a binding point of its own for the device's life: a program is told
// its points once, when it is linked, and a draw rebinds only the slots whose buffer changed,
// whichever program it runs. Three stages of 14 slots take 42 points. GL 3.3 promises 36 (this
// driver has 90), so the geometry stage, the one least used, takes the last 14: on a driver
// with fewer points only its highest slots go without, and a shader that uses one of those is
// refused when it is made, with a message, rather than reading another slot's buffer.
#pragma once

#include <string>

#include <epoxy/gl.h>

#include <d3d10.h>

#include "common/ShaderBytecode.h"
#include "gl/GlContext.h"

namespace platform {

GLuint uniformBinding(ShaderStage stage, UINT slot);

// Why the driver cannot give `shader` its constant buffers as uniform blocks; empty when it can.
std::string constantBufferRefusal(const ShaderBytecode& shader, const UniformBufferLimits& limits);

}  // namespace platform
