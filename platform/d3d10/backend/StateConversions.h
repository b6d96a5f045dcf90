// D3D10 enumerations in GL terms, with the checks that tell a valid value from a bad one.
#pragma once

#include <epoxy/gl.h>

#include <d3d10.h>

namespace platform {

bool validComparison(D3D10_COMPARISON_FUNC function);
GLenum toGlComparison(D3D10_COMPARISON_FUNC function);

bool validStencilOp(D3D10_STENCIL_OP operation);
GLenum toGlStencilOp(D3D10_STENCIL_OP operation);

bool validBlend(D3D10_BLEND blend);
GLenum toGlBlendFactor(D3D10_BLEND blend);
bool validBlendOp(D3D10_BLEND_OP operation);
GLenum toGlBlendEquation(D3D10_BLEND_OP operation);

bool validAddressMode(D3D10_TEXTURE_ADDRESS_MODE mode);
GLenum toGlAddressMode(D3D10_TEXTURE_ADDRESS_MODE mode);

bool validFilter(D3D10_FILTER filter);

}  // namespace platform
