// ID3D10Buffer: its storage on the GPU, and a CPU copy for buffers the CPU writes (dynamic,
// staging) and for constant buffers, whose copy the command list compares by value.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "d3d10/DeviceChild.h"
#include "d3d10/ResourceVersion.h"

namespace platform {

class BufferStorage;

class Buffer final : public DeviceChild<ID3D10Buffer> {
 public:
  static HRESULT validate(const D3D10_BUFFER_DESC* desc, const D3D10_SUBRESOURCE_DATA* initialData);
  static Buffer* create(Device& device, const D3D10_BUFFER_DESC& desc, const D3D10_SUBRESOURCE_DATA* initialData);

  void STDMETHODCALLTYPE GetType(D3D10_RESOURCE_DIMENSION* type) override;
  void STDMETHODCALLTYPE SetEvictionPriority(UINT priority) override { evictionPriority_ = priority; }
  UINT STDMETHODCALLTYPE GetEvictionPriority() override { return evictionPriority_; }
  HRESULT STDMETHODCALLTYPE Map(D3D10_MAP mapType, UINT mapFlags, void** data) override;
  void STDMETHODCALLTYPE Unmap() override;
  void STDMETHODCALLTYPE GetDesc(D3D10_BUFFER_DESC* desc) override;

  const D3D10_BUFFER_DESC& desc() const { return desc_; }
  BufferStorage& storage() { return *storage_; }
  const BufferStorage& storage() const { return *storage_; }
  bool isConstantBuffer() const { return (desc_.BindFlags & D3D10_BIND_CONSTANT_BUFFER) != 0; }
  const std::uint8_t* constants() const { return shadow_.data(); }
  ResourceVersion& contents() { return contents_; }
  // Where stream output into this buffer writes next: the bytes captured so far.
  UINT& streamOutEnd() { return streamOutEnd_; }

  // UpdateSubresource: bytes [offset, offset + size) from `data`.
  void update(UINT offset, UINT size, const void* data);
  // CopyResource / CopySubresourceRegion: `size` bytes of `source` from `sourceOffset` to
  // `offset`; the caller has checked both ranges.
  void copyFrom(Buffer& source, UINT sourceOffset, UINT offset, UINT size);

 private:
  Buffer(Device& device, const D3D10_BUFFER_DESC& desc);
  ~Buffer() override;
  HRESULT checkMap(D3D10_MAP mapType, UINT mapFlags) const;

  D3D10_BUFFER_DESC desc_;
  std::vector<std::uint8_t> shadow_;
  std::unique_ptr<BufferStorage> storage_;
  ResourceVersion contents_;
  bool mapped_ = false;
  D3D10_MAP mapType_ = D3D10_MAP_READ;
  UINT evictionPriority_ = 0;
  UINT streamOutEnd_ = 0;
};

}  // namespace platform
