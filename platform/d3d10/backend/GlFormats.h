// How GL holds each format of the layer's tables (d3d10/Formats.h): the internal format a
// texture lives in and how its texels travel, and how a vertex attribute is read.
#pragma once

#include <epoxy/gl.h>

#include "d3d10/Formats.h"

namespace platform {

struct GlTextureFormat {
  GLenum internalFormat;
  GLenum uploadFormat;
  GLenum uploadType;
};

// The GL side of a format findTextureFormat or findStorageFormat gave.
const GlTextureFormat& glTextureFormat(const TextureFormat& format);

struct GlVertexFormat {
  GLint size;  // 1 to 4, or GL_BGRA
  GLenum type;
  GLboolean normalized;
};

// The GL side of a format findVertexFormat gave.
const GlVertexFormat& glVertexFormat(const VertexFormat& format);

}  // namespace platform
