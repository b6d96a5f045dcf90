#include "d3d10/FormatSupport.h"

#include "d3d10/Formats.h"
#include "dxgi/DisplayFormats.h"

namespace platform {
namespace {

constexpr UINT lastFormat = DXGI_FORMAT_B8G8R8X8_UNORM_SRGB;

UINT textureSupport(const TextureFormat& format) {
  // No texture is of these formats: they are how views of depth textures sample them.
  if (format.readsDepth) {
    return D3D10_FORMAT_SUPPORT_SHADER_LOAD | D3D10_FORMAT_SUPPORT_SHADER_SAMPLE |
           D3D10_FORMAT_SUPPORT_SHADER_SAMPLE_COMPARISON;
  }
  UINT support = D3D10_FORMAT_SUPPORT_TEXTURE2D | D3D10_FORMAT_SUPPORT_TEXTURECUBE | D3D10_FORMAT_SUPPORT_MIP |
                 D3D10_FORMAT_SUPPORT_CPU_LOCKABLE;
  // Blocks are 4x4 texels: never a row; and GL holds no 3D textures of them, nor of depth.
  if (format.blockBytes == 0) support |= D3D10_FORMAT_SUPPORT_TEXTURE1D;
  if (format.blockBytes == 0 && !format.depth) support |= D3D10_FORMAT_SUPPORT_TEXTURE3D;
  // A typeless texture is sampled and drawn only through typed views, which report their own.
  if (format.typeless) return support;
  if (format.depth) return support | D3D10_FORMAT_SUPPORT_DEPTH_STENCIL;
  support |= D3D10_FORMAT_SUPPORT_SHADER_LOAD;
  // Integer texels are read whole; filtering, blending and averaging levels take fractions.
  if (!format.integer) support |= D3D10_FORMAT_SUPPORT_SHADER_SAMPLE;
  if (!format.renderable) return support;
  support |= D3D10_FORMAT_SUPPORT_RENDER_TARGET;
  if (!format.integer) support |= D3D10_FORMAT_SUPPORT_BLENDABLE | D3D10_FORMAT_SUPPORT_MIP_AUTOGEN;
  return support;
}

// Stream output writes each declared component as the 32-bit value the shader holds.
bool streamsOut(const VertexFormat& format) {
  return format.bytes == 4 * format.components;
}

}  // namespace

UINT formatSupport(DXGI_FORMAT format) {
  UINT support = 0;
  if (const TextureFormat* texture = findTextureFormat(format)) support |= textureSupport(*texture);
  // A buffer holds a format where the input assembler or stream output reads or writes it.
  if (const VertexFormat* vertex = findVertexFormat(format)) {
    support |= D3D10_FORMAT_SUPPORT_BUFFER | D3D10_FORMAT_SUPPORT_IA_VERTEX_BUFFER;
    if (streamsOut(*vertex)) support |= D3D10_FORMAT_SUPPORT_SO_BUFFER;
  }
  if (format == DXGI_FORMAT_R16_UINT || format == DXGI_FORMAT_R32_UINT) {
    support |= D3D10_FORMAT_SUPPORT_BUFFER | D3D10_FORMAT_SUPPORT_IA_INDEX_BUFFER;
  }
  if (isDisplayFormat(format)) support |= D3D10_FORMAT_SUPPORT_DISPLAY;
  return support;
}

UINT bindingSupport(DXGI_FORMAT format) {
  const TextureFormat* texture = findTextureFormat(format);
  if (texture == nullptr || !texture->typeless) return formatSupport(format);
  UINT support = 0;
  for (UINT value = 1; value <= lastFormat; ++value) {
    const auto member = static_cast<DXGI_FORMAT>(value);
    if (member != format && sameFormatFamily(member, format)) support |= formatSupport(member);
  }
  return support;
}

}  // namespace platform
