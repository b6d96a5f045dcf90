// What a geometry shader made with stream output captures, as GL transform feedback takes it:
// each declaration entry becomes an output of its own holding exactly the declared components
// (assigned as each vertex is emitted, before the clip-space flip), gaps and the step to the
// next buffer become GL's skip and next-buffer names, in buffer order.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include <d3d10.h>

#include "common/ShaderBytecode.h"

namespace platform {

struct StreamOutputLayout {
  bool streams = false;
  // The shader is a vertex shader whose outputs go to the stream (no geometry stage).
  bool vertexStage = false;
  std::vector<std::string> varyings;
  std::array<UINT, D3D10_SO_BUFFER_SLOT_COUNT> strides{};  // bytes per vertex in each buffer
  // What the shader emits (GL_POINTS, GL_LINES, GL_TRIANGLES); 0 for a vertex shader, which
  // streams the draw's own primitives.
  GLenum primitive = 0;
};

// Checks the declaration against the shader's outputs as Direct3D 10 does (E_INVALIDARG), and
// on success gives the layout and the shader's GLSL with its captures added.
HRESULT buildStreamOutputLayout(const ShaderBytecode& shader, const D3D10_SO_DECLARATION_ENTRY* entries,
                                UINT entryCount, UINT stride, StreamOutputLayout& layout, std::string& glsl);

}  // namespace platform
