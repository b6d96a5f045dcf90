// The window's framebuffer as a multisampled swap chain draws into it. The default framebuffer
// has the samples its window was made with, which is none, and a window's visual is fixed
// before any swap chain exists; so a multisampled back buffer is a framebuffer of multisampled
// colour and depth-stencil renderbuffers of the drawable's size, resolved into the default
// framebuffer before the window's pixels are read or shown. It keeps the window's row order.
#pragma once

#include <epoxy/gl.h>

#include "gl/GlState.h"

namespace platform {

class WindowSamples {
 public:
  // The framebuffer that stands for the window: 0, the default one, unless multisampled.
  GLuint framebuffer() const { return framebuffer_; }
  bool multisampled() const { return framebuffer_ != 0; }
  // `count` samples a pixel at `width` x `height`; a count of 1 gives the default framebuffer
  // back. The framebuffer keeps its name while it stays multisampled.
  void configure(GlState& state, GLsizei count, GLsizei width, GLsizei height);
  // Follows the drawable's size.
  void resize(GlState& state, GLsizei width, GLsizei height);
  // Averages the samples into the default framebuffer, where a present, a copy or a read-back
  // of the window finds them; nothing when not multisampled.
  void resolve(GlState& state) const;
  // Frees the GL objects; the context must be current.
  void release(GlState& state);

 private:
  void allocate();

  GLuint framebuffer_ = 0;
  GLuint colour_ = 0;
  GLuint depthStencil_ = 0;
  GLsizei count_ = 1;
  GLsizei width_ = 0;
  GLsizei height_ = 0;
};

}  // namespace platform
