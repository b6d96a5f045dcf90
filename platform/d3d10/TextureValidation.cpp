#include "d3d10/TextureValidation.h"

#include <cstdint>

#include "d3d10/FormatSupport.h"

namespace platform {
namespace {

constexpr UINT knownCpuFlags = D3D10_CPU_ACCESS_WRITE | D3D10_CPU_ACCESS_READ;

// Direct3D 10's largest resource.
constexpr std::uint64_t maxResourceBytes = std::uint64_t{D3D10_REQ_RESOURCE_SIZE_IN_MEGABYTES} * 1024 * 1024;

// Every subresource's texels, each sample counted; in 64 bits, as a large array passes 32.
std::uint64_t textureBytes(const TextureShape& shape, const TextureFormat& format) {
  std::uint64_t bytes = 0;
  for (UINT level = 0; level < shape.mipLevels; ++level) bytes += levelBytes(shape, format, level);
  return bytes * shape.arraySize * shape.sampleCount;
}

HRESULT validateUsage(const TextureShape& shape, const TextureFormat& format, bool hasData) {
  switch (shape.usage) {
    case D3D10_USAGE_DEFAULT:
      return shape.cpuAccessFlags == 0 ? S_OK : E_INVALIDARG;
    case D3D10_USAGE_IMMUTABLE:
      if (shape.cpuAccessFlags != 0 || !hasData) return E_INVALIDARG;
      return (shape.bindFlags & ~static_cast<UINT>(D3D10_BIND_SHADER_RESOURCE)) == 0 ? S_OK : E_INVALIDARG;
    case D3D10_USAGE_DYNAMIC:
      if (shape.cpuAccessFlags != D3D10_CPU_ACCESS_WRITE || shape.mipLevels != 1) return E_INVALIDARG;
      if (format.blockBytes != 0) return E_INVALIDARG;
      return shape.bindFlags == D3D10_BIND_SHADER_RESOURCE ? S_OK : E_INVALIDARG;
    case D3D10_USAGE_STAGING:
      return shape.bindFlags == 0 && shape.cpuAccessFlags != 0 ? S_OK : E_INVALIDARG;
    default:
      return E_INVALIDARG;
  }
}

HRESULT validateBinding(const TextureShape& shape, UINT knownBindFlags, const TextureFormat& format, UINT support) {
  if ((shape.bindFlags & ~knownBindFlags) != 0) return E_INVALIDARG;
  const bool depthBinding = (shape.bindFlags & D3D10_BIND_DEPTH_STENCIL) != 0;
  if (depthBinding && !format.depth) return E_INVALIDARG;
  if (!depthBinding && format.depth && !format.typeless && shape.usage != D3D10_USAGE_STAGING) return E_INVALIDARG;
  if (depthBinding && (shape.bindFlags & D3D10_BIND_RENDER_TARGET) != 0) return E_INVALIDARG;
  // Only a typeless depth texture is also sampled, through a view of a typed member that reads
  // its depth; samples of depth are never read.
  if (depthBinding && (shape.bindFlags & D3D10_BIND_SHADER_RESOURCE) != 0 &&
      (!format.typeless || shape.sampleCount > 1)) {
    return E_INVALIDARG;
  }
  if ((shape.bindFlags & D3D10_BIND_RENDER_TARGET) != 0 && (support & D3D10_FORMAT_SUPPORT_RENDER_TARGET) == 0) {
    return E_INVALIDARG;
  }
  if ((shape.miscFlags & D3D10_RESOURCE_MISC_GENERATE_MIPS) != 0) {
    const UINT both = D3D10_BIND_RENDER_TARGET | D3D10_BIND_SHADER_RESOURCE;
    if ((shape.bindFlags & both) != both || (support & D3D10_FORMAT_SUPPORT_MIP_AUTOGEN) == 0) return E_INVALIDARG;
  }
  return S_OK;
}

}  // namespace

HRESULT validateTextureUse(const TextureShape& shape, UINT knownBindFlags, UINT kind, bool hasData) {
  const UINT support = formatSupport(shape.format);
  const TextureFormat* format = storageFormat(shape);
  if (format == nullptr || (support & kind) == 0) return E_INVALIDARG;
  if (textureBytes(shape, *format) > maxResourceBytes) return E_INVALIDARG;
  if ((shape.cpuAccessFlags & ~knownCpuFlags) != 0) return E_INVALIDARG;
  const HRESULT binding = validateBinding(shape, knownBindFlags, *format, bindingSupport(shape.format));
  if (FAILED(binding)) return binding;
  return validateUsage(shape, *format, hasData);
}

HRESULT validateInitialData(const TextureShape& shape, const D3D10_SUBRESOURCE_DATA* data) {
  if (data == nullptr) return S_OK;
  const TextureFormat& format = *storageFormat(shape);
  const bool rows =
      shape.dimension != D3D10_SRV_DIMENSION_TEXTURE1D && shape.dimension != D3D10_SRV_DIMENSION_TEXTURE1DARRAY;
  for (UINT subresource = 0; subresource < shape.mipLevels * shape.arraySize; ++subresource) {
    const D3D10_SUBRESOURCE_DATA& entry = data[subresource];
    if (entry.pSysMem == nullptr) return E_INVALIDARG;
    if (!rows) continue;
    const UINT level = subresource % shape.mipLevels;
    if (entry.SysMemPitch < tightRowPitch(format, levelSize(shape.width, level))) return E_INVALIDARG;
    const std::uint64_t imageBytes =
        std::uint64_t{entry.SysMemPitch} * rowCount(format, levelSize(shape.height, level));
    if (levelSize(shape.depth, level) > 1 && entry.SysMemSlicePitch < imageBytes) return E_INVALIDARG;
  }
  return S_OK;
}

}  // namespace platform
