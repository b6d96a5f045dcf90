// ID3D10Buffer: a GL buffer object, and a CPU copy for buffers the CPU writes (dynamic, staging)
// and for constant buffers, whose GL buffer is what shaders read as a uniform block and whose
// copy the command list compares by value.
#pragma once

#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

#include "d3d10/DeviceChild.h"
#include "d3d10/ResourceVersion.h"

namespace platform {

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
  GLuint glBuffer() const { return buffer_; }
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
  // Before a draw reads this constant buffer as a uniform block of `bytes`: a block larger
  // than the buffer reads zeros past its end, as Direct3D reads past a constant buffer's end,
  // where GL wants the whole block backed by the buffer. At most the shared zero buffer's size.
  void backUniformBlock(GLsizeiptr bytes);

 private:
  Buffer(Device& device, const D3D10_BUFFER_DESC& desc);
  ~Buffer() override;
  HRESULT checkMap(D3D10_MAP mapType, UINT mapFlags) const;
  // Binds the GL buffer where the layer writes it; that target.
  GLenum bindForWriting();
  void upload(bool discard);

  D3D10_BUFFER_DESC desc_;
  std::vector<std::uint8_t> shadow_;
  GLuint buffer_ = 0;
  GLsizeiptr storageBytes_ = 0;  // the GL buffer's: ByteWidth, or more for a larger block
  ResourceVersion contents_;
  bool mapped_ = false;
  D3D10_MAP mapType_ = D3D10_MAP_READ;
  UINT evictionPriority_ = 0;
  UINT streamOutEnd_ = 0;
};

}  // namespace platform
