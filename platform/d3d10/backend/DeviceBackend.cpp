#include "d3d10/backend/DeviceBackend.h"

#include "gl/GlCall.h"
#include "win32/Video.h"
#include "win32/Window.h"

namespace platform {

HRESULT DeviceBackend::create(HWND outputWindow, D3D10_FEATURE_LEVEL1 level, std::unique_ptr<DeviceBackend>& backend) {
  if (!initializeVideo()) return DXGI_ERROR_UNSUPPORTED;
  SDL_Window* window = sdlWindowOf(outputWindow);
  if (outputWindow != nullptr && window == nullptr) return E_INVALIDARG;
  std::unique_ptr<GlContext> context;
  const HRESULT result = GlContext::create(window, context);
  if (FAILED(result)) return result;
  if (level == D3D10_FEATURE_LEVEL_10_1 && !context->supportsIndexedBlend()) return DXGI_ERROR_UNSUPPORTED;
  backend.reset(new DeviceBackend(std::move(context)));
  return S_OK;
}

DeviceBackend::DeviceBackend(std::unique_ptr<GlContext> context)
    : context_(std::move(context)),
      pipeline_(std::make_unique<Pipeline>(*context_)),
      sampleSegments_(sampleSegments(*context_)),
      statisticsSegments_(statisticsSegments(*context_)),
      queue_(std::make_unique<CommandQueue>(*context_, *pipeline_)),
      multisample_(*context_) {
  int width = 0, height = 0;
  context_->drawableSize(width, height);
  pipeline_->defaultFramebufferResized(height);
}

DeviceBackend::~DeviceBackend() {
  // The queue's lists may still name the queries, and everything here lives in the context.
  queue_.reset();
  statisticsSegments_.reset();
  sampleSegments_.reset();
  pipeline_.reset();
  context_.reset();
}

QuerySegments* DeviceBackend::querySegments(D3D10_QUERY kind) const {
  switch (kind) {
    case D3D10_QUERY_OCCLUSION:
    case D3D10_QUERY_OCCLUSION_PREDICATE:
      return sampleSegments_.get();
    case D3D10_QUERY_PIPELINE_STATISTICS:
      return statisticsSegments_.get();
    default:
      return nullptr;
  }
}

UINT DeviceBackend::qualityLevels(DXGI_FORMAT format, UINT count) {
  return makeCurrent() ? multisample_.qualityLevels(format, count) : 0;
}

void DeviceBackend::flush() {
  if (makeCurrent()) gl(glFlush);
}

}  // namespace platform
