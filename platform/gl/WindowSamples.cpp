#include "gl/WindowSamples.h"

#include "gl/GlCall.h"

namespace platform {

void WindowSamples::configure(GlState& state, GLsizei count, GLsizei width, GLsizei height) {
  if (count <= 1) {
    release(state);
    return;
  }
  count_ = count;
  width_ = width;
  height_ = height;
  if (framebuffer_ == 0) {
    gl(glGenFramebuffers, 1, &framebuffer_);
    gl(glGenRenderbuffers, 1, &colour_);
    gl(glGenRenderbuffers, 1, &depthStencil_);
  }
  allocate();
  const GLuint previous = state.framebuffer();
  state.bindFramebuffer(framebuffer_);
  gl(glFramebufferRenderbuffer, GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  gl(glFramebufferRenderbuffer, GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
  state.bindFramebuffer(previous);
}

void WindowSamples::resize(GlState& state, GLsizei width, GLsizei height) {
  if (framebuffer_ == 0 || (width == width_ && height == height_)) return;
  configure(state, count_, width, height);
}

// As the window's own: RGBA8 colour, 24-bit depth and 8-bit stencil.
void WindowSamples::allocate() {
  gl(glBindRenderbuffer, GL_RENDERBUFFER, colour_);
  gl(glRenderbufferStorageMultisample, GL_RENDERBUFFER, count_, GL_RGBA8, width_, height_);
  gl(glBindRenderbuffer, GL_RENDERBUFFER, depthStencil_);
  gl(glRenderbufferStorageMultisample, GL_RENDERBUFFER, count_, GL_DEPTH24_STENCIL8, width_, height_);
  gl(glBindRenderbuffer, GL_RENDERBUFFER, 0u);
}

void WindowSamples::resolve(GlState& state) const {
  if (framebuffer_ == 0) return;
  // Blits honour the scissor and convert to sRGB; a resolve does neither.
  state.enable(GL_SCISSOR_TEST, false);
  state.enable(GL_FRAMEBUFFER_SRGB, false);
  gl(glBindFramebuffer, GL_READ_FRAMEBUFFER, framebuffer_);
  gl(glBindFramebuffer, GL_DRAW_FRAMEBUFFER, 0u);
  gl(glBlitFramebuffer, 0, 0, width_, height_, 0, 0, width_, height_, GLbitfield{GL_COLOR_BUFFER_BIT},
     GLenum{GL_NEAREST});
  gl(glBindFramebuffer, GL_FRAMEBUFFER, state.framebuffer());
}

void WindowSamples::release(GlState& state) {
  if (framebuffer_ == 0) return;
  state.forgetFramebuffer(framebuffer_);
  gl(glDeleteFramebuffers, 1, &framebuffer_);
  gl(glDeleteRenderbuffers, 1, &colour_);
  gl(glDeleteRenderbuffers, 1, &depthStencil_);
  framebuffer_ = colour_ = depthStencil_ = 0;
  count_ = 1;
}

}  // namespace platform
