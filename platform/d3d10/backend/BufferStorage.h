// The GL buffer object behind one ID3D10Buffer: made with the buffer and deleted with it. A
// constant buffer's is what shaders read as a uniform block, and is written through the uniform
// target, other buffers' through the copy-write target, so that updating constants and vertices
// in one frame do not rebind each other's target every time. Each call makes the device's
// context current first, and does nothing without a GL buffer (the context was lost at creation).
#pragma once

#include <epoxy/gl.h>

#include <d3d10.h>

namespace platform {

class GlContext;

class BufferStorage {
 public:
  // `contents` are ByteWidth bytes to start with, or null for none.
  BufferStorage(GlContext& context, const D3D10_BUFFER_DESC& desc, const void* contents);
  ~BufferStorage();
  BufferStorage(const BufferStorage&) = delete;
  BufferStorage& operator=(const BufferStorage&) = delete;

  GLuint name() const { return name_; }

  // Bytes [offset, offset + size) from `data`.
  void write(UINT offset, UINT size, const void* data);
  // All ByteWidth bytes from `contents`. A discarding upload orphans the old storage, so that the
  // driver need not wait for draws still reading it.
  void upload(const void* contents, bool discard);
  // Bytes [offset, offset + size) into `data`; false, reading nothing, without a GL buffer.
  bool read(UINT offset, UINT size, void* data);
  // `size` bytes of `source` from `sourceOffset` to `offset`, then read back into `readBack`
  // unless it is null; false, copying nothing, when either has no GL buffer.
  bool copyFrom(const BufferStorage& source, UINT sourceOffset, UINT offset, UINT size, void* readBack);
  // Before a draw reads this buffer as a uniform block of `bytes`, on the current context: a
  // block larger than the buffer reads zeros past its end, as Direct3D reads past a constant
  // buffer's end, where GL wants the whole block backed by the buffer. `contents` are the
  // buffer's ByteWidth bytes. At most the shared zero buffer's size.
  void backUniformBlock(GLsizeiptr bytes, const void* contents);

 private:
  // Binds the buffer where the layer writes it; that target.
  GLenum bindForWriting();

  GlContext& context_;
  GLuint name_ = 0;
  GLsizeiptr width_;  // ByteWidth
  GLsizeiptr bytes_;  // the GL buffer's: ByteWidth, or more for a larger block
  GLenum usage_;
  bool uniform_;
};

}  // namespace platform
