#include "d3d10/backend/CommandExecutor.h"

#include "d3d10/Buffer.h"
#include "d3d10/states/DepthStencilState.h"
#include "d3d10/DepthStencilView.h"
#include "d3d10/backend/GlQuery.h"
#include "d3d10/backend/Pipeline.h"
#include "d3d10/RenderTargetView.h"
#include "d3d10/ShaderResourceView.h"
#include "d3d10/backend/TextureStorage.h"
#include "gl/GlCall.h"
#include "gl/GlContext.h"

namespace platform {
namespace {

bool runsNothing(CommandType type) {
  return type == CommandType::Reads || type == CommandType::ReadsConstants || type == CommandType::Writes;
}

// GL's conditional rendering discards draws and clears (glClear, glClearBuffer*), but not
// uploads, buffer and texture copies or mipmap generation.
bool rendersConditionally(CommandType type) {
  return type == CommandType::Draw || type == CommandType::DrawIndexed || type == CommandType::DrawAuto ||
         type == CommandType::ClearColour || type == CommandType::ClearDepthStencil;
}

// Draws and clears leave an occlusion predicate to the driver. For the rest the predicate's
// result is read here, waiting for it as Direct3D lets a runtime do.
GlQuery::Condition beginCondition(const Predication& predication, CommandType type) {
  if (predication.predicate == nullptr) return GlQuery::Condition::Run;
  if (rendersConditionally(type)) return predication.predicate->beginCondition(predication.value);
  return predication.predicate->skips(predication.value) ? GlQuery::Condition::Skip : GlQuery::Condition::Run;
}

bool samePredication(const Command& first, const Command& second) {
  return first.predication.predicate == second.predication.predicate &&
         first.predication.value == second.predication.value;
}

}  // namespace

void CommandExecutor::run(CommandList& list) {
  std::vector<Command>& commands = list.commands();
  for (std::size_t index = 0; index < commands.size(); ++index) {
    if (runsNothing(commands[index].type)) continue;
    std::size_t following = index + 1;
    while (following < commands.size() && runsNothing(commands[following].type)) ++following;
    const Command* next = following < commands.size() ? &commands[following] : nullptr;
    const GlQuery::Condition condition = beginCondition(commands[index].predication, commands[index].type);
    if (condition == GlQuery::Condition::Skip) continue;
    const bool ranNext = runOne(list, commands[index], next);
    if (condition == GlQuery::Condition::RunConditionally) GlQuery::endCondition();
    if (ranNext) index = following;
  }
  for (Command& command : commands) {
    if (command.type == CommandType::Writes) command.version.version = command.version.resource->value;
  }
}

bool CommandExecutor::runOne(const CommandList& list, const Command& command, const Command* next) {
  switch (command.type) {
    case CommandType::ClearColour: {
      const ClearColourCommand& clear = command.clearColour;
      clear.view->texture().contents().bump();
      if (next != nullptr && next->type == CommandType::ClearDepthStencil && samePredication(command, *next)) {
        const ClearDepthStencilCommand& depth = next->clearDepthStencil;
        pipeline_.load(list.bindingsAt(next->bindings));
        if (pipeline_.clearWindow(*clear.view, clear.colour, *depth.view, depth.flags, depth.depth,
                                  static_cast<UINT8>(depth.stencil))) {
          depthCleared(depth);
          return true;
        }
      }
      pipeline_.clearRenderTarget(*clear.view, clear.colour);
      return false;
    }
    case CommandType::ClearDepthStencil: {
      const ClearDepthStencilCommand& clear = command.clearDepthStencil;
      pipeline_.load(list.bindingsAt(command.bindings));
      // The texture's new versions first: a clear the texture holds for the window names them.
      depthCleared(clear);
      pipeline_.clearDepthStencil(*clear.view, clear.flags, clear.depth, static_cast<UINT8>(clear.stencil));
      return false;
    }
    case CommandType::Draw:
    case CommandType::DrawIndexed:
    case CommandType::DrawAuto:
      runDraw(list, command);
      return false;
    case CommandType::UpdateBuffer: {
      const UpdateBufferCommand& update = command.updateBuffer;
      update.buffer->update(update.offset, update.size, list.bytes(command.data));
      return false;
    }
    case CommandType::UpdateTexture: {
      const UpdateTextureCommand& update = command.updateTexture;
      update.texture->storage().update(update.subresource, update.hasBox != 0 ? &update.box : nullptr,
                                       list.bytes(command.data), update.rowPitch, update.depthPitch);
      return false;
    }
    case CommandType::CopyBuffer: {
      const CopyBufferCommand& copy = command.copyBuffer;
      copy.destination->copyFrom(*copy.source, copy.sourceOffset, copy.offset, copy.size);
      return false;
    }
    case CommandType::CopyTexture:
      copier_.copy(command.copyTexture);
      return false;
    case CommandType::ResolveTexture:
      copier_.resolve(command.resolveTexture);
      return false;
    case CommandType::GenerateMips:
      generateMips(*command.generateMips.view);
      return false;
    case CommandType::BeginQuery:
      command.query.query->begin();
      return false;
    case CommandType::EndQuery:
      command.query.query->end();
      return false;
    case CommandType::StreamOutTargets: {
      const StreamOutTargetsCommand& targets = command.streamOutTargets;
      for (UINT slot = 0; slot < D3D10_SO_BUFFER_SLOT_COUNT; ++slot) {
        if (targets.buffers[slot] != nullptr && targets.offsets[slot] != ~0u) {
          targets.buffers[slot]->streamOutEnd() = targets.offsets[slot];
        }
      }
      return false;
    }
    default:
      return false;
  }
}

void CommandExecutor::runDraw(const CommandList& list, const Command& command) {
  pipeline_.load(list.bindingsAt(command.bindings));
  const DrawCommand& draw = command.draw;
  if (command.type == CommandType::DrawAuto) {
    // As many vertices as stream output has put into the first vertex buffer.
    const PipelineState& state = pipeline_.state();
    Buffer* source = state.vertexBuffers[0];
    if (source != nullptr && state.strides[0] != 0 && source->streamOutEnd() > state.offsets[0]) {
      pipeline_.draw((source->streamOutEnd() - state.offsets[0]) / state.strides[0], 0, 1, 0);
    }
  } else if (command.type == CommandType::Draw) {
    pipeline_.draw(draw.count, draw.start, draw.instances, draw.startInstance);
  } else {
    pipeline_.drawIndexed(draw.count, draw.start, draw.baseVertex, draw.instances, draw.startInstance);
  }
  targetsChanged();
}

void CommandExecutor::targetsChanged() {
  const PipelineState& state = pipeline_.state();
  for (UINT index = 0; index < state.renderTargetCount; ++index) {
    if (state.renderTargets[index] != nullptr) state.renderTargets[index]->texture().contents().bump();
  }
  if (state.depthStencilView == nullptr) return;
  state.depthStencilView->texture().contents().bump();
  if (DepthStencilState::writesStencil(state.depthStencilState)) {
    state.depthStencilView->texture().stencilContents().bump();
  }
}

void CommandExecutor::depthCleared(const ClearDepthStencilCommand& clear) {
  TextureResource& texture = clear.view->texture();
  if ((clear.flags & D3D10_CLEAR_DEPTH) != 0) texture.contents().bump();
  if ((clear.flags & D3D10_CLEAR_STENCIL) != 0 && texture.format().stencil) texture.stencilContents().bump();
}

void CommandExecutor::generateMips(ShaderResourceView& view) {
  if (!context_.makeCurrent()) return;
  TextureResource& texture = view.texture();
  TextureStorage& storage = texture.storage();
  context_.state().bindTexture(GlState::scratchUnit, storage.glTarget(), storage.glTexture());
  // The software driver holds clears back until it draws; levels it generates behind a held
  // clear are not waited for by a read-back that follows, which then sees the old texels.
  // Flushed first, the clears go their own way.
  gl(glFlush);
  gl(glGenerateMipmap, storage.glTarget());
  texture.contents().bump();
}

}  // namespace platform
