#include "d3d10/backend/TextureCopier.h"

#include <algorithm>

#include "d3d10/TextureResource.h"
#include "d3d10/backend/TextureStorage.h"
#include "gl/GlCall.h"
#include "gl/GlContext.h"

namespace platform {
namespace {

constexpr UINT blockSize = 4;

GLvoid* bufferOffset(std::size_t offset) { return reinterpret_cast<GLvoid*>(offset); }

}  // namespace

TextureCopier::~TextureCopier() {
  if (!context_.makeCurrent()) return;
  if (pixels_ != 0) gl(glDeleteBuffers, 1, &pixels_);
  if (framebuffers_[0] != 0) gl(glDeleteFramebuffers, 2, static_cast<const GLuint*>(framebuffers_));
}

void TextureCopier::copy(const CopyTextureCommand& copy) {
  TextureResource& destination = *copy.destination;
  TextureResource& source = *copy.source;
  TextureStorage& written = destination.storage();
  TextureStorage& read = source.storage();
  if (written.glTexture() == 0 || !context_.makeCurrent()) return;
  if (source.isBackBuffer()) {
    blitFromWindow(copy);
  } else if (source.shape().sampleCount > 1) {
    copySamples(copy);
  } else if (read.glTexture() != 0 && (read.storesBlocks() || !written.storesBlocks())) {
    // Blocks the destination holds decoded travel decoded; decoded ones cannot become blocks again.
    const bool blocks = written.storesBlocks();
    const std::size_t offset = readSource(source, copy.sourceSubresource, blocks);
    if (blocks) {
      writeBlocks(copy, offset);
    } else {
      writeTexels(copy, offset);
    }
    gl(glBindBuffer, GL_PIXEL_UNPACK_BUFFER, 0u);
  }
  destination.contents().bump();
  if (destination.format().stencil) destination.stencilContents().bump();
}

void TextureCopier::blitFromWindow(const CopyTextureCommand& copy) {
  GlState& state = context_.state();
  // Blits honour the scissor and convert to sRGB; a copy does neither.
  state.enable(GL_SCISSOR_TEST, false);
  state.enable(GL_FRAMEBUFFER_SRGB, false);
  context_.windowSamples().resolve(state);
  GLuint framebuffer = 0;
  gl(glGenFramebuffers, 1, &framebuffer);
  gl(glBindFramebuffer, GL_READ_FRAMEBUFFER, 0u);
  gl(glBindFramebuffer, GL_DRAW_FRAMEBUFFER, framebuffer);
  TextureResource& destination = *copy.destination;
  const UINT subresource = copy.destinationSubresource;
  destination.storage().attach(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, destination.levelOf(subresource),
                               destination.sliceOf(subresource));
  // The window's rows run bottom-up; a texture's keep D3D's order, top row first.
  const GLint height = static_cast<GLint>(copy.source->levelHeight(0));
  const D3D10_BOX& box = copy.box;
  const GLint x = static_cast<GLint>(copy.x), y = static_cast<GLint>(copy.y);
  gl(glBlitFramebuffer, GLint(box.left), height - GLint(box.top), GLint(box.right), height - GLint(box.bottom), x, y,
     x + GLint(box.right - box.left), y + GLint(box.bottom - box.top), GLbitfield{GL_COLOR_BUFFER_BIT},
     GLenum{GL_NEAREST});
  gl(glBindFramebuffer, GL_FRAMEBUFFER, state.framebuffer());
  gl(glDeleteFramebuffers, 1, static_cast<const GLuint*>(&framebuffer));
}

void TextureCopier::resolve(const ResolveTextureCommand& resolve) {
  TextureResource& destination = *resolve.destination;
  TextureResource& source = *resolve.source;
  if (source.isBackBuffer()) {
    // The window's samples are resolved into its pixels, which are then copied as any others.
    copy(CopyTextureCommand{&destination, &source, resolve.destinationSubresource, 0, 0, 0, 0, source.levelBox(0)});
    return;
  }
  if (destination.storage().glTexture() == 0 || source.storage().glTexture() == 0 || !context_.makeCurrent()) return;
  blit(destination, resolve.destinationSubresource, source, resolve.sourceSubresource, source.format().srgb);
  destination.contents().bump();
}

// Copies between multisampled textures are whole subresources of one sample count.
void TextureCopier::copySamples(const CopyTextureCommand& copy) {
  TextureResource& destination = *copy.destination;
  TextureResource& source = *copy.source;
  if (!context_.supportsCopyImage()) {
    blit(destination, copy.destinationSubresource, source, copy.sourceSubresource, false);
    return;
  }
  const GLsizei width = GLsizei(source.shape().width), height = GLsizei(source.shape().height);
  TextureStorage& read = source.storage();
  TextureStorage& written = destination.storage();
  gl(glCopyImageSubData, read.glTexture(), read.glTarget(), 0, 0, 0, GLint(source.sliceOf(copy.sourceSubresource)),
     written.glTexture(), written.glTarget(), 0, 0, 0, GLint(destination.sliceOf(copy.destinationSubresource)), width,
     height, GLsizei{1});
}

void TextureCopier::blit(TextureResource& destination, UINT destinationSubresource, TextureResource& source,
                         UINT sourceSubresource, bool srgb) {
  GlState& state = context_.state();
  state.enable(GL_SCISSOR_TEST, false);
  state.enable(GL_FRAMEBUFFER_SRGB, srgb);
  if (framebuffers_[0] == 0) gl(glGenFramebuffers, 2, static_cast<GLuint*>(framebuffers_));
  const TextureFormat& format = source.format();
  const GLenum attachment = !format.depth    ? GL_COLOR_ATTACHMENT0
                            : format.stencil ? GL_DEPTH_STENCIL_ATTACHMENT
                                             : GL_DEPTH_ATTACHMENT;
  const GLbitfield mask = !format.depth    ? GL_COLOR_BUFFER_BIT
                          : format.stencil ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT
                                           : GL_DEPTH_BUFFER_BIT;
  gl(glBindFramebuffer, GL_READ_FRAMEBUFFER, framebuffers_[0]);
  gl(glBindFramebuffer, GL_DRAW_FRAMEBUFFER, framebuffers_[1]);
  const UINT level = source.levelOf(sourceSubresource);
  source.storage().attach(GL_READ_FRAMEBUFFER, attachment, level, source.sliceOf(sourceSubresource));
  destination.storage().attach(GL_DRAW_FRAMEBUFFER, attachment, destination.levelOf(destinationSubresource),
                               destination.sliceOf(destinationSubresource));
  const GLint width = GLint(source.levelWidth(level)), height = GLint(source.levelHeight(level));
  gl(glBlitFramebuffer, 0, 0, width, height, 0, 0, width, height, mask, GLenum{GL_NEAREST});
  // Detached again: the next blit may be of another kind of attachment, and a texture may die.
  gl(glFramebufferTexture2D, GL_READ_FRAMEBUFFER, attachment, GLenum{GL_TEXTURE_2D}, 0u, 0);
  gl(glFramebufferTexture2D, GL_DRAW_FRAMEBUFFER, attachment, GLenum{GL_TEXTURE_2D}, 0u, 0);
  gl(glBindFramebuffer, GL_FRAMEBUFFER, state.framebuffer());
}

std::size_t TextureCopier::readSource(TextureResource& source, UINT subresource, bool blocks) {
  TextureStorage& read = source.storage();
  const UINT level = source.levelOf(subresource);
  const std::size_t sliceBytes = read.sliceBytes(level, blocks ? 0 : read.transferTexelBytes());
  const bool together = read.readsSlicesTogether();
  const GLsizeiptr bytes = static_cast<GLsizeiptr>(together ? sliceBytes * source.shape().arraySize : sliceBytes);
  if (pixels_ == 0) gl(glGenBuffers, 1, &pixels_);
  gl(glBindBuffer, GL_PIXEL_PACK_BUFFER, pixels_);
  if (bytes > capacity_) {
    gl(glBufferData, GL_PIXEL_PACK_BUFFER, bytes, static_cast<const void*>(nullptr), GLenum{GL_STREAM_COPY});
    capacity_ = bytes;
  }
  context_.state().bindTexture(GlState::scratchUnit, read.glTarget(), read.glTexture());
  const GLenum image = read.imageTarget(subresource);
  if (blocks) {
    gl(glGetCompressedTexImage, image, static_cast<GLint>(level), bufferOffset(0));
  } else {
    gl(glGetTexImage, image, static_cast<GLint>(level), read.transferFormat(), read.transferType(), bufferOffset(0));
  }
  gl(glBindBuffer, GL_PIXEL_PACK_BUFFER, 0u);
  gl(glBindBuffer, GL_PIXEL_UNPACK_BUFFER, pixels_);
  return together ? sliceBytes * source.sliceOf(subresource) : 0;
}

void TextureCopier::writeTexels(const CopyTextureCommand& copy, std::size_t offset) {
  const D3D10_BOX& box = copy.box;
  TextureResource& destination = *copy.destination;
  const TextureResource& source = *copy.source;
  const UINT sourceLevel = source.levelOf(copy.sourceSubresource);
  // Only a 3D source has images beyond its first to skip.
  const bool volume = source.shape().dimension == D3D10_SRV_DIMENSION_TEXTURE3D;
  gl(glPixelStorei, GL_UNPACK_ROW_LENGTH, static_cast<GLint>(source.levelWidth(sourceLevel)));
  gl(glPixelStorei, GL_UNPACK_SKIP_PIXELS, static_cast<GLint>(box.left));
  gl(glPixelStorei, GL_UNPACK_SKIP_ROWS, static_cast<GLint>(box.top));
  if (volume) {
    gl(glPixelStorei, GL_UNPACK_IMAGE_HEIGHT, static_cast<GLint>(source.levelHeight(sourceLevel)));
    gl(glPixelStorei, GL_UNPACK_SKIP_IMAGES, static_cast<GLint>(box.front));
  }
  TextureStorage& written = destination.storage();
  context_.state().bindTexture(GlState::scratchUnit, written.glTarget(), written.glTexture());
  const D3D10_BOX at{copy.x, copy.y, copy.z, copy.x + box.right - box.left, copy.y + box.bottom - box.top,
                     copy.z + box.back - box.front};
  written.writeTexels(copy.destinationSubresource, at, bufferOffset(offset));
  gl(glPixelStorei, GL_UNPACK_ROW_LENGTH, 0);
  gl(glPixelStorei, GL_UNPACK_SKIP_PIXELS, 0);
  gl(glPixelStorei, GL_UNPACK_SKIP_ROWS, 0);
  if (volume) {
    gl(glPixelStorei, GL_UNPACK_IMAGE_HEIGHT, 0);
    gl(glPixelStorei, GL_UNPACK_SKIP_IMAGES, 0);
  }
}

// GL 3.3 has no pixel-store lengths for blocks: one upload per row of blocks.
void TextureCopier::writeBlocks(const CopyTextureCommand& copy, std::size_t offset) {
  const D3D10_BOX& box = copy.box;
  TextureResource& destination = *copy.destination;
  const TextureFormat& format = copy.source->format();
  const UINT sourceLevel = copy.source->levelOf(copy.sourceSubresource);
  const std::size_t sourcePitch = tightRowPitch(format, copy.source->levelWidth(sourceLevel));
  const UINT width = box.right - box.left, height = box.bottom - box.top;
  const GLsizei rowBytes = static_cast<GLsizei>(tightRowPitch(format, width));
  TextureStorage& written = destination.storage();
  context_.state().bindTexture(GlState::scratchUnit, written.glTarget(), written.glTexture());
  for (UINT row = 0; row < rowCount(format, height); ++row) {
    const std::size_t start =
        offset + (box.top / blockSize + row) * sourcePitch + box.left / blockSize * format.blockBytes;
    const UINT top = copy.y + row * blockSize;
    const D3D10_BOX at{copy.x, top, 0, copy.x + width, top + std::min(blockSize, height - row * blockSize), 1};
    written.writeBlocks(copy.destinationSubresource, at, rowBytes, bufferOffset(start));
  }
}

}  // namespace platform
