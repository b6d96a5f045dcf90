// What a device runs on: its GL context, the pipeline that draws with it, the queue of recorded
// work, the GL queries its occlusion queries and pipeline statistics measure with, and what the
// driver gives of multisampling. The device owns one; backend objects reach the context and the
// pipeline through it.
#pragma once

#include <memory>

#include <d3d10_1.h>

#include "d3d10/backend/CommandQueue.h"
#include "d3d10/backend/MultisampleSupport.h"
#include "d3d10/backend/Pipeline.h"
#include "d3d10/backend/QuerySegments.h"
#include "gl/GlContext.h"

namespace platform {

class DeviceBackend {
 public:
  // On `outputWindow`'s GL context, or, for null, on a hidden window of its own;
  // DXGI_ERROR_UNSUPPORTED when the driver cannot give feature level `level`.
  static HRESULT create(HWND outputWindow, D3D10_FEATURE_LEVEL1 level, std::unique_ptr<DeviceBackend>& backend);
  ~DeviceBackend();

  GlContext& context() { return *context_; }
  Pipeline& pipeline() { return *pipeline_; }
  CommandQueue& queue() { return *queue_; }
  // False when the context is gone with its window: the device is removed.
  bool makeCurrent() { return context_->makeCurrent(); }
  bool windowAlive() const { return context_->windowAlive(); }
  // The GL queries every query of `kind` measures with, or null for a kind that needs none.
  QuerySegments* querySegments(D3D10_QUERY kind) const;
  // CheckMultisampleQualityLevels' answer for a count of 1 to 32; 0 without a context.
  UINT qualityLevels(DXGI_FORMAT format, UINT count);
  // Hands what has run to the driver.
  void flush();

 private:
  explicit DeviceBackend(std::unique_ptr<GlContext> context);

  std::unique_ptr<GlContext> context_;
  std::unique_ptr<Pipeline> pipeline_;
  // Shared by the device's occlusion queries and predicates, and by its pipeline statistics.
  std::unique_ptr<QuerySegments> sampleSegments_;
  std::unique_ptr<QuerySegments> statisticsSegments_;
  std::unique_ptr<CommandQueue> queue_;
  MultisampleSupport multisample_;
};

}  // namespace platform
