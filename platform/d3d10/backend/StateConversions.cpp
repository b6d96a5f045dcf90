#include "d3d10/backend/StateConversions.h"

namespace platform {

GLenum toGlComparison(D3D10_COMPARISON_FUNC function) {
  switch (function) {
    case D3D10_COMPARISON_NEVER: return GL_NEVER;
    case D3D10_COMPARISON_LESS: return GL_LESS;
    case D3D10_COMPARISON_EQUAL: return GL_EQUAL;
    case D3D10_COMPARISON_LESS_EQUAL: return GL_LEQUAL;
    case D3D10_COMPARISON_GREATER: return GL_GREATER;
    case D3D10_COMPARISON_NOT_EQUAL: return GL_NOTEQUAL;
    case D3D10_COMPARISON_GREATER_EQUAL: return GL_GEQUAL;
    default: return GL_ALWAYS;
  }
}

// D3D's INCR/DECR wrap and its _SAT forms clamp; GL names them the other way round.
GLenum toGlStencilOp(D3D10_STENCIL_OP operation) {
  switch (operation) {
    case D3D10_STENCIL_OP_ZERO: return GL_ZERO;
    case D3D10_STENCIL_OP_REPLACE: return GL_REPLACE;
    case D3D10_STENCIL_OP_INCR_SAT: return GL_INCR;
    case D3D10_STENCIL_OP_DECR_SAT: return GL_DECR;
    case D3D10_STENCIL_OP_INVERT: return GL_INVERT;
    case D3D10_STENCIL_OP_INCR: return GL_INCR_WRAP;
    case D3D10_STENCIL_OP_DECR: return GL_DECR_WRAP;
    default: return GL_KEEP;
  }
}

GLenum toGlBlendFactor(D3D10_BLEND blend) {
  switch (blend) {
    case D3D10_BLEND_ZERO: return GL_ZERO;
    case D3D10_BLEND_ONE: return GL_ONE;
    case D3D10_BLEND_SRC_COLOR: return GL_SRC_COLOR;
    case D3D10_BLEND_INV_SRC_COLOR: return GL_ONE_MINUS_SRC_COLOR;
    case D3D10_BLEND_SRC_ALPHA: return GL_SRC_ALPHA;
    case D3D10_BLEND_INV_SRC_ALPHA: return GL_ONE_MINUS_SRC_ALPHA;
    case D3D10_BLEND_DEST_ALPHA: return GL_DST_ALPHA;
    case D3D10_BLEND_INV_DEST_ALPHA: return GL_ONE_MINUS_DST_ALPHA;
    case D3D10_BLEND_DEST_COLOR: return GL_DST_COLOR;
    case D3D10_BLEND_INV_DEST_COLOR: return GL_ONE_MINUS_DST_COLOR;
    case D3D10_BLEND_SRC_ALPHA_SAT: return GL_SRC_ALPHA_SATURATE;
    case D3D10_BLEND_BLEND_FACTOR: return GL_CONSTANT_COLOR;
    case D3D10_BLEND_INV_BLEND_FACTOR: return GL_ONE_MINUS_CONSTANT_COLOR;
    case D3D10_BLEND_SRC1_COLOR: return GL_SRC1_COLOR;
    case D3D10_BLEND_INV_SRC1_COLOR: return GL_ONE_MINUS_SRC1_COLOR;
    case D3D10_BLEND_SRC1_ALPHA: return GL_SRC1_ALPHA;
    case D3D10_BLEND_INV_SRC1_ALPHA: return GL_ONE_MINUS_SRC1_ALPHA;
    default: return GL_ONE;
  }
}

GLenum toGlBlendEquation(D3D10_BLEND_OP operation) {
  switch (operation) {
    case D3D10_BLEND_OP_SUBTRACT: return GL_FUNC_SUBTRACT;
    case D3D10_BLEND_OP_REV_SUBTRACT: return GL_FUNC_REVERSE_SUBTRACT;
    case D3D10_BLEND_OP_MIN: return GL_MIN;
    case D3D10_BLEND_OP_MAX: return GL_MAX;
    default: return GL_FUNC_ADD;
  }
}

GLenum toGlAddressMode(D3D10_TEXTURE_ADDRESS_MODE mode) {
  switch (mode) {
    case D3D10_TEXTURE_ADDRESS_MIRROR: return GL_MIRRORED_REPEAT;
    case D3D10_TEXTURE_ADDRESS_CLAMP: return GL_CLAMP_TO_EDGE;
    case D3D10_TEXTURE_ADDRESS_BORDER: return GL_CLAMP_TO_BORDER;
    // GL 3.3 has no mirror-once; mirrored repeat differs only outside [-1, 2].
    case D3D10_TEXTURE_ADDRESS_MIRROR_ONCE: return GL_MIRRORED_REPEAT;
    default: return GL_REPEAT;
  }
}

}  // namespace platform
