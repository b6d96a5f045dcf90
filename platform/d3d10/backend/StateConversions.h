// D3D10 state enumerations in GL terms; the values passed the front's validation.
#pragma once

#include <epoxy/gl.h>

#include <d3d10.h>

namespace platform {

GLenum toGlComparison(D3D10_COMPARISON_FUNC function);
GLenum toGlStencilOp(D3D10_STENCIL_OP operation);
GLenum toGlBlendFactor(D3D10_BLEND blend);
GLenum toGlBlendEquation(D3D10_BLEND_OP operation);
GLenum toGlAddressMode(D3D10_TEXTURE_ADDRESS_MODE mode);

}  // namespace platform
