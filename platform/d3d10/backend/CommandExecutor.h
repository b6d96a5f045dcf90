// Replays a command list onto GL through the pipeline and the resources, in order. A colour
// clear followed by a clear of the depth-stencil beside the same back buffer becomes one
// glClear. After a run every Writes record holds the version the run left its resource at.
#pragma once

#include "d3d10/CommandList.h"
#include "d3d10/backend/TextureCopier.h"

namespace platform {

class GlContext;
class Pipeline;

class CommandExecutor {
 public:
  CommandExecutor(GlContext& context, Pipeline& pipeline) : context_(context), pipeline_(pipeline), copier_(context) {}

  void run(CommandList& list);

 private:
  // Runs `command`; true when it also ran `next`.
  bool runOne(const CommandList& list, const Command& command, const Command* next);
  void runDraw(const CommandList& list, const Command& command);
  void generateMips(ShaderResourceView& view);
  // Render targets and depth-stencil a clear or draw with the loaded bindings has changed.
  void targetsChanged();
  void depthCleared(const ClearDepthStencilCommand& clear);

  GlContext& context_;
  Pipeline& pipeline_;
  TextureCopier copier_;
};

}  // namespace platform
