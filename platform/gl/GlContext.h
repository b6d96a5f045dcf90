// One OpenGL 3.3 core context and the SDL window it draws to: the program's window for a
// device made with a swap chain, or a hidden window of its own for a device without one. The
// window system (win32) hands it the SDL window and starts SDL video first.
#pragma once

#include <memory>

#include <SDL.h>

#include <dxgitype.h>
#include <windows.h>

#include "gl/GlState.h"
#include "gl/WindowSamples.h"

namespace platform {

// What the driver offers uniform buffers, the device's constant buffers.
struct UniformBufferLimits {
  GLint bindings = 0;         // GL_MAX_UNIFORM_BUFFER_BINDINGS
  GLint blockBytes = 0;       // GL_MAX_UNIFORM_BLOCK_SIZE
  GLint vertexBlocks = 0;     // GL_MAX_VERTEX_UNIFORM_BLOCKS
  GLint geometryBlocks = 0;   // GL_MAX_GEOMETRY_UNIFORM_BLOCKS
  GLint fragmentBlocks = 0;   // GL_MAX_FRAGMENT_UNIFORM_BLOCKS
};

class GlContext {
 public:
  // `window` null: the context gets a hidden window it owns.
  static HRESULT create(SDL_Window* window, std::unique_ptr<GlContext>& context);
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  // Makes the context current unless it is already; false once its window is gone, in
  // which case the caller skips its GL work (the context's objects die with it).
  bool makeCurrent() {
    if (SDL_GL_GetCurrentContext() == context_) return true;
    return makeCurrentSlow();
  }

  // Moves a context made on a hidden window of its own onto the program's `window`, as a swap
  // chain made later for that window needs; true when it draws to that window now. A context
  // on one of the program's windows stays there: GL's drawable is the window's.
  bool moveToWindow(SDL_Window* window);
  // False once the program's window was destroyed.
  bool windowAlive() const;
  // Shows the back buffer, waiting for the vertical blank when `synchronised`.
  void swap(bool synchronised);
  GlState& state() { return state_; }
  // What stands for the window's framebuffer: the default one, or a multisampled stand-in.
  WindowSamples& windowSamples() { return windowSamples_; }
  bool supportsS3tc() const { return supportsS3tc_; }
  bool supportsSrgbS3tc() const { return supportsSrgbS3tc_; }
  // Immutable texture storage (glTexStorage*), and views of part of such a texture or of it in
  // another format of the same size class (glTextureView), which need that storage.
  bool supportsTextureStorage() const { return supportsTextureStorage_; }
  bool supportsTextureViews() const { return supportsTextureViews_; }
  // glGetInternalformativ (GL 4.2) and glCopyImageSubData (GL 4.3), beyond the 3.3 the layer needs.
  bool supportsFormatQuery() const { return supportsFormatQuery_; }
  bool supportsCopyImage() const { return supportsCopyImage_; }
  // A blend function and equation of its own for each draw buffer (ARB_draw_buffers_blend).
  bool supportsIndexedBlend() const { return supportsIndexedBlend_; }
  // Instanced draws that start per-instance data at a given instance (ARB_base_instance).
  bool supportsBaseInstance() const { return supportsBaseInstance_; }
  // The highest GLSL version the driver compiles, as #version spells it (330, 450).
  int glslVersion() const { return glslVersion_; }
  // Writable for the test interface, which plays a driver that offers less.
  UniformBufferLimits& uniformBufferLimits() { return uniformBufferLimits_; }

  // Size of the window's drawable (the default framebuffer).
  void drawableSize(int& width, int& height) const;

 private:
  GlContext() = default;
  bool makeCurrentSlow();
  void initializeState();

  SDL_Window* window_ = nullptr;
  // SDL never gives an ID twice, so the window is alive while its ID still finds it.
  Uint32 windowId_ = 0;
  int swapInterval_ = -1;
  bool ownsWindow_ = false;
  SDL_GLContext context_ = nullptr;
  GLuint vertexArray_ = 0;
  bool supportsS3tc_ = false;
  bool supportsSrgbS3tc_ = false;
  bool supportsTextureStorage_ = false;
  bool supportsTextureViews_ = false;
  bool supportsFormatQuery_ = false;
  bool supportsCopyImage_ = false;
  bool supportsIndexedBlend_ = false;
  bool supportsBaseInstance_ = false;
  int glslVersion_ = 330;
  UniformBufferLimits uniformBufferLimits_;
  GlState state_;
  WindowSamples windowSamples_;
};

// The attributes every GL window and context of the layer is made with: 3.3 core, double
// buffered, depth 24 and stencil 8 (the swap chain's depth buffer lives there).
void requestGlAttributes();

}  // namespace platform
