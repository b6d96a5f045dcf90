#include "d3d10/Formats.h"

#include <algorithm>
#include <iterator>

namespace platform {
namespace {

constexpr TextureFormat colour(DXGI_FORMAT format, UINT bytes, bool renderable = true, bool srgb = false) {
  return {format, bytes, 0, false, false, false, false, renderable, false, srgb};
}

constexpr TextureFormat integerColour(DXGI_FORMAT format, UINT bytes) {
  return {format, bytes, 0, false, false, false, false, true, true, false};
}

constexpr TextureFormat opaqueColour(DXGI_FORMAT format, bool srgb) {
  return {format, 4, 0, false, false, true, false, true, false, srgb};
}

constexpr TextureFormat blocks(DXGI_FORMAT format, UINT blockBytes, bool srgb) {
  return {format, 0, blockBytes, false, false, false, false, false, false, srgb};
}

constexpr TextureFormat depthFormat(DXGI_FORMAT format, UINT bytes, bool stencil) {
  return {format, bytes, 0, true, stencil, false, false, true, false, false};
}

// Its bits are kept as they are by uploads and read-backs, as a unorm member's would be.
constexpr TextureFormat typeless(DXGI_FORMAT format, UINT bytes) {
  return {format, bytes, 0, false, false, false, false, true, false, false, true};
}

// Kept as the group's depth member is, so that its depth-stencil views draw into it and its
// other views sample the depth.
constexpr TextureFormat depthTypeless(DXGI_FORMAT format, UINT bytes, bool stencil) {
  return {format, bytes, 0, true, stencil, false, false, true, false, false, true};
}

constexpr TextureFormat sampledDepth(DXGI_FORMAT format, UINT bytes) {
  return {format, bytes, 0, false, false, false, false, false, false, false, false, true};
}

const TextureFormat textureFormats[] = {
    depthTypeless(DXGI_FORMAT_R32G8X24_TYPELESS, 8, true),
    depthFormat(DXGI_FORMAT_D32_FLOAT_S8X24_UINT, 8, true),
    sampledDepth(DXGI_FORMAT_R32_FLOAT_X8X24_TYPELESS, 8),
    typeless(DXGI_FORMAT_R16G16B16A16_TYPELESS, 8),
    typeless(DXGI_FORMAT_R10G10B10A2_TYPELESS, 4),
    typeless(DXGI_FORMAT_R8G8B8A8_TYPELESS, 4),
    typeless(DXGI_FORMAT_R16G16_TYPELESS, 4),
    typeless(DXGI_FORMAT_R32_TYPELESS, 4),
    depthTypeless(DXGI_FORMAT_R24G8_TYPELESS, 4, true),
    typeless(DXGI_FORMAT_R8G8_TYPELESS, 2),
    typeless(DXGI_FORMAT_R16_TYPELESS, 2),
    typeless(DXGI_FORMAT_R8_TYPELESS, 1),
    typeless(DXGI_FORMAT_B8G8R8A8_TYPELESS, 4),
    colour(DXGI_FORMAT_R32G32B32A32_FLOAT, 16),
    integerColour(DXGI_FORMAT_R32G32B32A32_UINT, 16),
    integerColour(DXGI_FORMAT_R32G32B32A32_SINT, 16),
    colour(DXGI_FORMAT_R16G16B16A16_FLOAT, 8),
    colour(DXGI_FORMAT_R16G16B16A16_UNORM, 8),
    colour(DXGI_FORMAT_R32G32_FLOAT, 8),
    colour(DXGI_FORMAT_R10G10B10A2_UNORM, 4),
    colour(DXGI_FORMAT_R11G11B10_FLOAT, 4),
    colour(DXGI_FORMAT_R8G8B8A8_UNORM, 4),
    colour(DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, 4, true, true),
    integerColour(DXGI_FORMAT_R8G8B8A8_UINT, 4),
    colour(DXGI_FORMAT_R8G8B8A8_SNORM, 4, false),
    colour(DXGI_FORMAT_R16G16_FLOAT, 4),
    colour(DXGI_FORMAT_R16G16_UNORM, 4),
    depthFormat(DXGI_FORMAT_D32_FLOAT, 4, false),
    colour(DXGI_FORMAT_R32_FLOAT, 4),
    integerColour(DXGI_FORMAT_R32_UINT, 4),
    integerColour(DXGI_FORMAT_R32_SINT, 4),
    depthFormat(DXGI_FORMAT_D24_UNORM_S8_UINT, 4, true),
    sampledDepth(DXGI_FORMAT_R24_UNORM_X8_TYPELESS, 4),
    colour(DXGI_FORMAT_R8G8_UNORM, 2),
    colour(DXGI_FORMAT_R16_FLOAT, 2),
    depthFormat(DXGI_FORMAT_D16_UNORM, 2, false),
    colour(DXGI_FORMAT_R16_UNORM, 2),
    colour(DXGI_FORMAT_R8_UNORM, 1),
    {DXGI_FORMAT_A8_UNORM, 1, 0, false, false, false, true, true, false, false},
    blocks(DXGI_FORMAT_BC1_UNORM, 8, false),
    blocks(DXGI_FORMAT_BC1_UNORM_SRGB, 8, true),
    blocks(DXGI_FORMAT_BC2_UNORM, 16, false),
    blocks(DXGI_FORMAT_BC2_UNORM_SRGB, 16, true),
    blocks(DXGI_FORMAT_BC3_UNORM, 16, false),
    blocks(DXGI_FORMAT_BC3_UNORM_SRGB, 16, true),
    colour(DXGI_FORMAT_B8G8R8A8_UNORM, 4),
    opaqueColour(DXGI_FORMAT_B8G8R8X8_UNORM, false),
    colour(DXGI_FORMAT_B8G8R8A8_UNORM_SRGB, 4, true, true),
    opaqueColour(DXGI_FORMAT_B8G8R8X8_UNORM_SRGB, true),
};

// The groups that hold colour or depth by how a texture of them is bound, as depth.
const TextureFormat depthBoundFormats[] = {
    depthTypeless(DXGI_FORMAT_R32_TYPELESS, 4, false),
    depthTypeless(DXGI_FORMAT_R16_TYPELESS, 2, false),
};

constexpr VertexFormat floats(DXGI_FORMAT format, UINT components) {
  return {format, components, components * 4, false, ShaderComponentType::Float32};
}

constexpr VertexFormat integers(DXGI_FORMAT format, UINT components, UINT bytes, ShaderComponentType componentType) {
  return {format, components, bytes, true, componentType};
}

// Unsigned or signed normalized, or half floats: each read as a float.
constexpr VertexFormat converted(DXGI_FORMAT format, UINT components, UINT bytes) {
  return {format, components, bytes, false, ShaderComponentType::Float32};
}

const VertexFormat vertexFormats[] = {
    floats(DXGI_FORMAT_R32G32B32A32_FLOAT, 4),
    floats(DXGI_FORMAT_R32G32B32_FLOAT, 3),
    floats(DXGI_FORMAT_R32G32_FLOAT, 2),
    floats(DXGI_FORMAT_R32_FLOAT, 1),
    integers(DXGI_FORMAT_R32G32B32A32_UINT, 4, 16, ShaderComponentType::UInt32),
    integers(DXGI_FORMAT_R32G32B32_UINT, 3, 12, ShaderComponentType::UInt32),
    integers(DXGI_FORMAT_R32G32_UINT, 2, 8, ShaderComponentType::UInt32),
    integers(DXGI_FORMAT_R32_UINT, 1, 4, ShaderComponentType::UInt32),
    integers(DXGI_FORMAT_R32G32B32A32_SINT, 4, 16, ShaderComponentType::SInt32),
    integers(DXGI_FORMAT_R32G32B32_SINT, 3, 12, ShaderComponentType::SInt32),
    integers(DXGI_FORMAT_R32G32_SINT, 2, 8, ShaderComponentType::SInt32),
    integers(DXGI_FORMAT_R32_SINT, 1, 4, ShaderComponentType::SInt32),
    integers(DXGI_FORMAT_R8G8B8A8_UINT, 4, 4, ShaderComponentType::UInt32),
    converted(DXGI_FORMAT_R16G16B16A16_FLOAT, 4, 8),
    converted(DXGI_FORMAT_R16G16_FLOAT, 2, 4),
    converted(DXGI_FORMAT_R8G8B8A8_UNORM, 4, 4),
    converted(DXGI_FORMAT_R8G8B8A8_SNORM, 4, 4),
    converted(DXGI_FORMAT_B8G8R8A8_UNORM, 4, 4),
    converted(DXGI_FORMAT_R16G16B16A16_UNORM, 4, 8),
    converted(DXGI_FORMAT_R16G16B16A16_SNORM, 4, 8),
    converted(DXGI_FORMAT_R16G16_UNORM, 2, 4),
    converted(DXGI_FORMAT_R16G16_SNORM, 2, 4),
    converted(DXGI_FORMAT_R10G10B10A2_UNORM, 4, 4),
};

// Each typeless group as the range of its values; DXGI numbers a group's members together,
// except for the BGRA formats, which gained their typeless and sRGB members later.
struct FormatRange {
  DXGI_FORMAT first;
  DXGI_FORMAT last;
};

const FormatRange formatFamilies[] = {
    {DXGI_FORMAT_R32G32B32A32_TYPELESS, DXGI_FORMAT_R32G32B32A32_SINT},
    {DXGI_FORMAT_R32G32B32_TYPELESS, DXGI_FORMAT_R32G32B32_SINT},
    {DXGI_FORMAT_R16G16B16A16_TYPELESS, DXGI_FORMAT_R16G16B16A16_SINT},
    {DXGI_FORMAT_R32G32_TYPELESS, DXGI_FORMAT_R32G32_SINT},
    {DXGI_FORMAT_R32G8X24_TYPELESS, DXGI_FORMAT_X32_TYPELESS_G8X24_UINT},
    {DXGI_FORMAT_R10G10B10A2_TYPELESS, DXGI_FORMAT_R10G10B10A2_UINT},
    {DXGI_FORMAT_R8G8B8A8_TYPELESS, DXGI_FORMAT_R8G8B8A8_SINT},
    {DXGI_FORMAT_R16G16_TYPELESS, DXGI_FORMAT_R16G16_SINT},
    {DXGI_FORMAT_R32_TYPELESS, DXGI_FORMAT_R32_SINT},
    {DXGI_FORMAT_R24G8_TYPELESS, DXGI_FORMAT_X24_TYPELESS_G8_UINT},
    {DXGI_FORMAT_R8G8_TYPELESS, DXGI_FORMAT_R8G8_SINT},
    {DXGI_FORMAT_R16_TYPELESS, DXGI_FORMAT_R16_SINT},
    {DXGI_FORMAT_R8_TYPELESS, DXGI_FORMAT_R8_SINT},
    {DXGI_FORMAT_BC1_TYPELESS, DXGI_FORMAT_BC1_UNORM_SRGB},
    {DXGI_FORMAT_BC2_TYPELESS, DXGI_FORMAT_BC2_UNORM_SRGB},
    {DXGI_FORMAT_BC3_TYPELESS, DXGI_FORMAT_BC3_UNORM_SRGB},
    {DXGI_FORMAT_BC4_TYPELESS, DXGI_FORMAT_BC4_SNORM},
    {DXGI_FORMAT_BC5_TYPELESS, DXGI_FORMAT_BC5_SNORM},
    {DXGI_FORMAT_B8G8R8A8_TYPELESS, DXGI_FORMAT_B8G8R8A8_UNORM_SRGB},
    {DXGI_FORMAT_B8G8R8X8_TYPELESS, DXGI_FORMAT_B8G8R8X8_UNORM_SRGB},
};

// The group's typeless format, or the format itself when it stands alone.
DXGI_FORMAT familyOf(DXGI_FORMAT format) {
  if (format == DXGI_FORMAT_B8G8R8A8_UNORM) return DXGI_FORMAT_B8G8R8A8_TYPELESS;
  if (format == DXGI_FORMAT_B8G8R8X8_UNORM) return DXGI_FORMAT_B8G8R8X8_TYPELESS;
  for (const FormatRange& range : formatFamilies) {
    if (format >= range.first && format <= range.last) return range.first;
  }
  return format;
}

}  // namespace

bool sameFormatFamily(DXGI_FORMAT first, DXGI_FORMAT second) { return familyOf(first) == familyOf(second); }

const TextureFormat* findTextureFormat(DXGI_FORMAT format) {
  auto found = std::find_if(std::begin(textureFormats), std::end(textureFormats),
                            [&](const TextureFormat& entry) { return entry.format == format; });
  return found == std::end(textureFormats) ? nullptr : &*found;
}

const TextureFormat* findStorageFormat(DXGI_FORMAT format, bool depthBound) {
  if (depthBound) {
    for (const TextureFormat& entry : depthBoundFormats) {
      if (entry.format == format) return &entry;
    }
  }
  return findTextureFormat(format);
}

UINT tightRowPitch(const TextureFormat& format, UINT width) {
  if (format.blockBytes != 0) return ((width + 3) / 4) * format.blockBytes;
  return width * format.texelBytes;
}

UINT rowCount(const TextureFormat& format, UINT height) {
  return format.blockBytes != 0 ? (height + 3) / 4 : height;
}

const VertexFormat* findVertexFormat(DXGI_FORMAT format) {
  auto found = std::find_if(std::begin(vertexFormats), std::end(vertexFormats),
                            [&](const VertexFormat& entry) { return entry.format == format; });
  return found == std::end(vertexFormats) ? nullptr : &*found;
}

UINT fullMipCount(UINT width, UINT height) {
  UINT levels = 1;
  for (UINT size = std::max(width, height); size > 1; size /= 2) ++levels;
  return levels;
}

}  // namespace platform
