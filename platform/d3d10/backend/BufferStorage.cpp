#include "d3d10/backend/BufferStorage.h"

#include "gl/GlCall.h"
#include "gl/GlContext.h"

namespace platform {
namespace {

GLenum usageHint(D3D10_USAGE usage) {
  switch (usage) {
    case D3D10_USAGE_DYNAMIC: return GL_DYNAMIC_DRAW;
    case D3D10_USAGE_STAGING: return GL_STREAM_READ;
    default: return GL_STATIC_DRAW;
  }
}

}  // namespace

BufferStorage::BufferStorage(GlContext& context, const D3D10_BUFFER_DESC& desc, const void* contents)
    : context_(context),
      width_(static_cast<GLsizeiptr>(desc.ByteWidth)),
      bytes_(width_),
      usage_(usageHint(desc.Usage)),
      uniform_((desc.BindFlags & D3D10_BIND_CONSTANT_BUFFER) != 0) {
  if (!context_.makeCurrent()) return;
  gl(glGenBuffers, 1, &name_);
  gl(glBufferData, bindForWriting(), bytes_, contents, usage_);
}

BufferStorage::~BufferStorage() {
  if (name_ != 0 && context_.makeCurrent()) {
    context_.state().forgetBuffer(name_);
    gl(glDeleteBuffers, 1, &name_);
  }
}

GLenum BufferStorage::bindForWriting() {
  GlState& state = context_.state();
  if (uniform_) {
    state.bindUniformTarget(name_);
    return GL_UNIFORM_BUFFER;
  }
  state.bindCopyBuffer(name_);
  return GL_COPY_WRITE_BUFFER;
}

void BufferStorage::write(UINT offset, UINT size, const void* data) {
  if (name_ == 0 || !context_.makeCurrent()) return;
  gl(glBufferSubData, bindForWriting(), static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(size), data);
}

void BufferStorage::upload(const void* contents, bool discard) {
  if (name_ == 0 || !context_.makeCurrent()) return;
  const GLenum target = bindForWriting();
  // Storage grown for a larger block keeps its zeros instead of orphaning.
  if (discard && bytes_ == width_) {
    gl(glBufferData, target, width_, contents, usage_);
  } else {
    gl(glBufferSubData, target, GLintptr(0), width_, contents);
  }
}

bool BufferStorage::read(UINT offset, UINT size, void* data) {
  if (name_ == 0 || !context_.makeCurrent()) return false;
  context_.state().bindCopyBuffer(name_);
  gl(glGetBufferSubData, GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(size), data);
  return true;
}

bool BufferStorage::copyFrom(const BufferStorage& source, UINT sourceOffset, UINT offset, UINT size, void* readBack) {
  if (name_ == 0 || source.name_ == 0 || !context_.makeCurrent()) return false;
  const GLenum target = bindForWriting();
  gl(glBindBuffer, GL_COPY_READ_BUFFER, source.name_);
  gl(glCopyBufferSubData, GL_COPY_READ_BUFFER, target, static_cast<GLintptr>(sourceOffset),
     static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(size));
  gl(glBindBuffer, GL_COPY_READ_BUFFER, 0u);
  if (readBack != nullptr) {
    gl(glGetBufferSubData, target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(size), readBack);
  }
  return true;
}

void BufferStorage::backUniformBlock(GLsizeiptr bytes, const void* contents) {
  if (bytes <= bytes_ || name_ == 0) return;
  const GLenum target = bindForWriting();
  gl(glBufferData, target, bytes, static_cast<const void*>(nullptr), usage_);
  gl(glBufferSubData, target, GLintptr(0), width_, contents);
  gl(glBindBuffer, GL_COPY_READ_BUFFER, context_.state().zeroUniformBuffer());
  gl(glCopyBufferSubData, GL_COPY_READ_BUFFER, target, GLintptr(0), width_, bytes - width_);
  gl(glBindBuffer, GL_COPY_READ_BUFFER, 0u);
  bytes_ = bytes;
}

}  // namespace platform
