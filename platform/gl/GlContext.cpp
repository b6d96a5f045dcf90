#include "gl/GlContext.h"

#include "gl/GlCall.h"

namespace platform {

unsigned long glCallCount = 0;

void requestGlAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

HRESULT GlContext::create(SDL_Window* window, std::unique_ptr<GlContext>& context) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return DXGI_ERROR_UNSUPPORTED;
  std::unique_ptr<GlContext> created(new GlContext());
  requestGlAttributes();
  if (window != nullptr) {
    created->window_ = window;
    created->windowId_ = SDL_GetWindowID(window);
  } else {
    created->window_ = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (created->window_ == nullptr) return DXGI_ERROR_UNSUPPORTED;
    created->ownsWindow_ = true;
  }
  if ((SDL_GetWindowFlags(created->window_) & SDL_WINDOW_OPENGL) == 0) return E_INVALIDARG;
  created->context_ = SDL_GL_CreateContext(created->window_);
  if (created->context_ == nullptr) return DXGI_ERROR_UNSUPPORTED;
  if (SDL_GL_MakeCurrent(created->window_, created->context_) != 0 || epoxy_gl_version() < 33) {
    return DXGI_ERROR_UNSUPPORTED;
  }
  created->initializeState();
  context = std::move(created);
  return S_OK;
}

void GlContext::initializeState() {
  supportsS3tc_ = epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc");
  supportsSrgbS3tc_ = supportsS3tc_ && epoxy_has_gl_extension("GL_EXT_texture_sRGB");
  const int version = epoxy_gl_version();
  supportsFormatQuery_ = version >= 42 || epoxy_has_gl_extension("GL_ARB_internalformat_query");
  supportsCopyImage_ = version >= 43 || epoxy_has_gl_extension("GL_ARB_copy_image");
  supportsIndexedBlend_ = version >= 40 || epoxy_has_gl_extension("GL_ARB_draw_buffers_blend");
  supportsBaseInstance_ = version >= 42 || epoxy_has_gl_extension("GL_ARB_base_instance");
  supportsTextureStorage_ = version >= 42 || epoxy_has_gl_extension("GL_ARB_texture_storage");
  supportsTextureViews_ =
      supportsTextureStorage_ && (version >= 43 || epoxy_has_gl_extension("GL_ARB_texture_view"));
  glslVersion_ = epoxy_glsl_version();
  gl(glGetIntegerv, GL_MAX_UNIFORM_BUFFER_BINDINGS, &uniformBufferLimits_.bindings);
  gl(glGetIntegerv, GL_MAX_UNIFORM_BLOCK_SIZE, &uniformBufferLimits_.blockBytes);
  gl(glGetIntegerv, GL_MAX_VERTEX_UNIFORM_BLOCKS, &uniformBufferLimits_.vertexBlocks);
  gl(glGetIntegerv, GL_MAX_GEOMETRY_UNIFORM_BLOCKS, &uniformBufferLimits_.geometryBlocks);
  gl(glGetIntegerv, GL_MAX_FRAGMENT_UNIFORM_BLOCKS, &uniformBufferLimits_.fragmentBlocks);
  gl(glPixelStorei, GL_UNPACK_ALIGNMENT, 1);
  gl(glPixelStorei, GL_PACK_ALIGNMENT, 1);
  gl(glGenVertexArrays, 1, &vertexArray_);
  gl(glBindVertexArray, vertexArray_);
  // D3D10 clears and draws do not dither; GL's default would.
  gl(glDisable, GL_DITHER);
  state_.createDefaults(uniformBufferLimits_.blockBytes);
}

GlContext::~GlContext() {
  if (context_ != nullptr) {
    if (makeCurrent()) {
      windowSamples_.release(state_);
      state_.destroyDefaults();
    }
    SDL_GL_DeleteContext(context_);
  }
  if (ownsWindow_ && window_ != nullptr) SDL_DestroyWindow(window_);
}

bool GlContext::moveToWindow(SDL_Window* window) {
  if (window == window_) return true;
  if (!ownsWindow_ || window == nullptr) return false;
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) == 0 || SDL_GL_MakeCurrent(window, context_) != 0) {
    SDL_GL_MakeCurrent(window_, context_);
    return false;
  }
  SDL_DestroyWindow(window_);
  window_ = window;
  windowId_ = SDL_GetWindowID(window);
  ownsWindow_ = false;
  return true;
}

bool GlContext::windowAlive() const { return ownsWindow_ || SDL_GetWindowFromID(windowId_) == window_; }

void GlContext::swap(bool synchronised) {
  const int wanted = synchronised ? 1 : 0;
  if (swapInterval_ != wanted) {
    SDL_GL_SetSwapInterval(wanted);
    swapInterval_ = wanted;
  }
  gl(SDL_GL_SwapWindow, window_);
}

bool GlContext::makeCurrentSlow() {
  if (!windowAlive()) return false;
  return SDL_GL_MakeCurrent(window_, context_) == 0;
}

void GlContext::drawableSize(int& width, int& height) const {
  if (!windowAlive()) {
    width = height = 0;
    return;
  }
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

}  // namespace platform
