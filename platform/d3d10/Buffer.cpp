#include "d3d10/Device.h"
#include "d3d10/backend/DeviceBackend.h"
#include "d3d10/Buffer.h"

#include <cstring>

#include "common/OutPointer.h"
#include "d3d10/Resources.h"
#include "d3d10/backend/BufferStorage.h"

namespace platform {
namespace {

constexpr UINT knownBindFlags = D3D10_BIND_VERTEX_BUFFER | D3D10_BIND_INDEX_BUFFER | D3D10_BIND_CONSTANT_BUFFER |
                                D3D10_BIND_SHADER_RESOURCE | D3D10_BIND_STREAM_OUTPUT;
constexpr UINT knownCpuFlags = D3D10_CPU_ACCESS_WRITE | D3D10_CPU_ACCESS_READ;
constexpr UINT maxConstantBufferBytes = D3D10_REQ_CONSTANT_BUFFER_ELEMENT_COUNT * 16;
constexpr UINT maxResourceBytes = D3D10_REQ_RESOURCE_SIZE_IN_MEGABYTES * 1024u * 1024u;

}  // namespace

HRESULT Buffer::validate(const D3D10_BUFFER_DESC* desc, const D3D10_SUBRESOURCE_DATA* initialData) {
  if (desc == nullptr || desc->ByteWidth == 0 || desc->ByteWidth > maxResourceBytes) return E_INVALIDARG;
  if ((desc->BindFlags & ~knownBindFlags) != 0 || (desc->CPUAccessFlags & ~knownCpuFlags) != 0) return E_INVALIDARG;
  if (desc->MiscFlags != 0) return E_INVALIDARG;
  switch (desc->Usage) {
    case D3D10_USAGE_DEFAULT:
      if (desc->CPUAccessFlags != 0 || desc->BindFlags == 0) return E_INVALIDARG;
      break;
    case D3D10_USAGE_IMMUTABLE:
      if (desc->CPUAccessFlags != 0 || desc->BindFlags == 0 || initialData == nullptr) return E_INVALIDARG;
      break;
    case D3D10_USAGE_DYNAMIC:
      if (desc->CPUAccessFlags != D3D10_CPU_ACCESS_WRITE || desc->BindFlags == 0) return E_INVALIDARG;
      if ((desc->BindFlags & D3D10_BIND_STREAM_OUTPUT) != 0) return E_INVALIDARG;
      break;
    case D3D10_USAGE_STAGING:
      if (desc->BindFlags != 0 || desc->CPUAccessFlags == 0) return E_INVALIDARG;
      break;
    default:
      return E_INVALIDARG;
  }
  if ((desc->BindFlags & D3D10_BIND_CONSTANT_BUFFER) != 0) {
    // Constant buffers bind alone and hold whole 16-byte registers.
    if (desc->BindFlags != D3D10_BIND_CONSTANT_BUFFER) return E_INVALIDARG;
    if (desc->ByteWidth % 16 != 0 || desc->ByteWidth > maxConstantBufferBytes) return E_INVALIDARG;
  }
  if (initialData != nullptr && initialData->pSysMem == nullptr) return E_INVALIDARG;
  return S_OK;
}

Buffer::Buffer(Device& device, const D3D10_BUFFER_DESC& desc)
    : DeviceChild(device), desc_(desc) {}

Buffer* Buffer::create(Device& device, const D3D10_BUFFER_DESC& desc, const D3D10_SUBRESOURCE_DATA* initialData) {
  Buffer* buffer = new Buffer(device, desc);
  const bool keepsShadow = buffer->isConstantBuffer() || desc.Usage == D3D10_USAGE_DYNAMIC ||
                           desc.Usage == D3D10_USAGE_STAGING;
  if (keepsShadow) {
    buffer->shadow_.assign(desc.ByteWidth, 0);
    if (initialData != nullptr) std::memcpy(buffer->shadow_.data(), initialData->pSysMem, desc.ByteWidth);
  }
  // A constant buffer starts as zeros where no data is given, as its CPU copy does.
  const void* contents = buffer->isConstantBuffer() ? buffer->shadow_.data()
                         : initialData != nullptr   ? initialData->pSysMem
                                                    : nullptr;
  buffer->storage_ = std::make_unique<BufferStorage>(device.backend().context(), desc, contents);
  return buffer;
}

Buffer::~Buffer() = default;

void Buffer::GetType(D3D10_RESOURCE_DIMENSION* type) {
  if (type != nullptr) *type = D3D10_RESOURCE_DIMENSION_BUFFER;
}

void Buffer::GetDesc(D3D10_BUFFER_DESC* desc) {
  if (desc != nullptr) *desc = desc_;
}

HRESULT Buffer::checkMap(D3D10_MAP mapType, UINT mapFlags) const {
  if (mapped_) return E_INVALIDARG;
  // Buffers also take WRITE_NO_OVERWRITE, under WRITE_DISCARD's rule: a dynamic buffer.
  const D3D10_MAP rule = mapType == D3D10_MAP_WRITE_NO_OVERWRITE ? D3D10_MAP_WRITE_DISCARD : mapType;
  return checkMapAccess(rule, mapFlags, desc_.Usage, desc_.CPUAccessFlags);
}

HRESULT Buffer::Map(D3D10_MAP mapType, UINT mapFlags, void** data) {
  PLATFORM_FAULT_POINT("ID3D10Buffer::Map");
  if (data == nullptr) return E_INVALIDARG;
  nullOutPointers(data);
  const HRESULT allowed = checkMap(mapType, mapFlags);
  if (FAILED(allowed)) return allowed;
  device().submit();
  const bool reads = mapType == D3D10_MAP_READ || mapType == D3D10_MAP_READ_WRITE;
  if (reads) storage_->read(0, desc_.ByteWidth, shadow_.data());
  mapped_ = true;
  mapType_ = mapType;
  *data = shadow_.data();
  return S_OK;
}

void Buffer::Unmap() {
  if (!mapped_) return;
  mapped_ = false;
  if (mapType_ == D3D10_MAP_READ) return;
  contents_.bump();
  storage_->upload(shadow_.data(), mapType_ == D3D10_MAP_WRITE_DISCARD);
}

void Buffer::update(UINT offset, UINT size, const void* data) {
  if (!shadow_.empty()) {
    // Effects rewrite their constants every frame, mostly with the same values.
    if (isConstantBuffer() && std::memcmp(shadow_.data() + offset, data, size) == 0) return;
    std::memcpy(shadow_.data() + offset, data, size);
  }
  contents_.bump();
  storage_->write(offset, size, data);
}

void Buffer::copyFrom(Buffer& source, UINT sourceOffset, UINT offset, UINT size) {
  if (source.isConstantBuffer()) {
    // Its CPU copy holds what its storage does: no read back needed.
    update(offset, size, source.shadow_.data() + sourceOffset);
    return;
  }
  void* readBack = shadow_.empty() ? nullptr : shadow_.data() + offset;
  if (storage_->copyFrom(*source.storage_, sourceOffset, offset, size, readBack)) contents_.bump();
}

}  // namespace platform
