// What the layer knows about each DXGI format it takes: how a texel of it is laid out and what a
// texture of it can do, and how a vertex attribute of it is read. How the backend holds each one
// is its own table (backend/GlFormats.h).
#pragma once

#include <dxgiformat.h>
#include <windows.h>

#include "common/ShaderBytecode.h"

namespace platform {

struct TextureFormat {
  DXGI_FORMAT format;
  UINT texelBytes;  // 0 for block-compressed formats
  UINT blockBytes;  // bytes per 4x4 block, 0 for uncompressed formats
  bool depth;
  bool stencil;
  bool opaque;      // the X formats: alpha reads as one
  bool alphaOnly;   // A8: the single channel is alpha
  bool renderable;
  bool integer;
  bool srgb;
  // A TYPELESS format holds the bits of its family; only a view in one of the family's typed
  // formats samples or renders them.
  bool typeless = false;
  // Only a view of a depth texture takes it (R24_UNORM_X8_TYPELESS and the like): it samples
  // the depth.
  bool readsDepth = false;
};

// Null for formats the layer cannot hold in a texture.
const TextureFormat* findTextureFormat(DXGI_FORMAT format);

// How a texture of `format` keeps its texels: as depth where it is bound as a depth-stencil
// and its typeless group has a depth member beside colour ones (R32_TYPELESS, R16_TYPELESS),
// else as findTextureFormat says.
const TextureFormat* findStorageFormat(DXGI_FORMAT format, bool depthBound);

// True when both formats belong to one typeless group, whose members copy into each other
// bit for bit and view each other's texels.
bool sameFormatFamily(DXGI_FORMAT first, DXGI_FORMAT second);

// Bytes per row of texels (or per row of 4x4 blocks) and the number of such rows.
UINT tightRowPitch(const TextureFormat& format, UINT width);
UINT rowCount(const TextureFormat& format, UINT height);

struct VertexFormat {
  DXGI_FORMAT format;
  UINT components;  // 1 to 4
  UINT bytes;
  bool integer;  // read as integers, not converted to floats
  ShaderComponentType componentType;
};

// Null for formats that cannot feed a vertex attribute.
const VertexFormat* findVertexFormat(DXGI_FORMAT format);

// Number of mip levels of a full chain down to 1x1.
UINT fullMipCount(UINT width, UINT height);

}  // namespace platform
