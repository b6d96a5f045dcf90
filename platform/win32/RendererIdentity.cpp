#include "win32/RendererIdentity.h"

#include <cstring>

#include <SDL.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

#include "gl/GlCall.h"
#include "gl/GlContext.h"
#include "win32/Video.h"

namespace platform {
namespace {

constexpr GLenum dedicatedMemoryNvx = 0x9047;  // GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX, in KiB

// The X display of the current GLX context when it offers GLX_MESA_query_renderer.
Display* rendererQueryDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return nullptr;
  Display* display = glXGetCurrentDisplay();
  if (display == nullptr || !epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_query_renderer")) {
    return nullptr;
  }
  return display;
}

SIZE_T dedicatedMemory() {
  if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
    GLint kibibytes = 0;
    gl(glGetIntegerv, dedicatedMemoryNvx, &kibibytes);
    return static_cast<SIZE_T>(kibibytes) * 1024;
  }
  if (rendererQueryDisplay() == nullptr) return 0;
  unsigned int unified = 0, megabytes = 0;
  if (!glXQueryCurrentRendererIntegerMESA(GLX_RENDERER_UNIFIED_MEMORY_ARCHITECTURE_MESA, &unified) || unified != 0) {
    return 0;
  }
  if (!glXQueryCurrentRendererIntegerMESA(GLX_RENDERER_VIDEO_MEMORY_MESA, &megabytes)) return 0;
  return static_cast<SIZE_T>(megabytes) * 1024 * 1024;
}

void vendorAndDevice(RendererIdentity& identity) {
  if (rendererQueryDisplay() == nullptr) return;
  unsigned int vendor = 0, device = 0;
  if (glXQueryCurrentRendererIntegerMESA(GLX_RENDERER_VENDOR_ID_MESA, &vendor)) identity.vendorId = vendor;
  if (glXQueryCurrentRendererIntegerMESA(GLX_RENDERER_DEVICE_ID_MESA, &device)) identity.deviceId = device;
}

}  // namespace

bool probeRenderer(RendererIdentity& identity) {
  if (!initializeVideo()) return false;
  SDL_Window* previousWindow = SDL_GL_GetCurrentWindow();
  SDL_GLContext previousContext = SDL_GL_GetCurrentContext();
  requestGlAttributes();
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window == nullptr) return false;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  bool probed = false;
  if (context != nullptr && SDL_GL_MakeCurrent(window, context) == 0) {
    const auto* renderer = reinterpret_cast<const char*>(gl(glGetString, GL_RENDERER));
    identity.name = renderer != nullptr ? renderer : "";
    identity.dedicatedVideoMemory = dedicatedMemory();
    vendorAndDevice(identity);
    probed = true;
  }
  if (context != nullptr) SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  if (previousContext != nullptr) SDL_GL_MakeCurrent(previousWindow, previousContext);
  return probed;
}

}  // namespace platform
