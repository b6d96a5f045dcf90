#include "d3d10/CommandRecording.h"

#include <algorithm>

#include "d3d10/Buffer.h"
#include "d3d10/states/DepthStencilState.h"
#include "d3d10/DepthStencilView.h"
#include "d3d10/RenderTargetView.h"
#include "d3d10/ShaderResourceView.h"
#include "d3d10/TextureResource.h"

namespace platform {
namespace {

void readsBuffer(CommandList& list, Buffer* buffer) {
  if (buffer != nullptr) list.reads(buffer->contents());
}

// Everything a draw with `state` may read besides its targets.
void readsInputs(CommandList& list, const PipelineState& state) {
  for (Buffer* buffer : state.vertexBuffers) readsBuffer(list, buffer);
  readsBuffer(list, state.indexBuffer);
  for (const StageBindings& stage : state.stages) {
    for (Buffer* buffer : stage.constantBuffers) {
      if (buffer != nullptr) list.readsConstants(buffer->contents(), buffer->constants(), buffer->desc().ByteWidth);
    }
    for (ShaderResourceView* view : stage.shaderResources) {
      if (view != nullptr) list.reads(view->texture().contents());
    }
  }
}

// Blending and depth tests read the targets a draw writes.
void readsAndWritesTargets(CommandList& list, const PipelineState& state) {
  for (UINT index = 0; index < state.renderTargetCount; ++index) {
    if (state.renderTargets[index] == nullptr) continue;
    list.reads(state.renderTargets[index]->texture().contents());
    list.writes(state.renderTargets[index]->texture().contents());
  }
  for (Buffer* target : state.streamOutTargets) {
    if (target != nullptr) list.writes(target->contents());
  }
  if (state.depthStencilView == nullptr) return;
  TextureResource& depth = state.depthStencilView->texture();
  list.reads(depth.contents());
  list.writes(depth.contents());
  list.reads(depth.stencilContents());
  if (DepthStencilState::writesStencil(state.depthStencilState)) list.writes(depth.stencilContents());
}

// Member by member, so the record's padding stays zero and lists compare bytes.
void predicate(Command& command, const Predication& predication) {
  command.predication.predicate = predication.predicate;
  command.predication.value = predication.value;
}

// A command predication may skip leaves what it writes as it was.
bool mayKeep(const Predication& predication) { return predication.predicate != nullptr; }

}  // namespace

void recordClearColour(CommandList& list, const Predication& predication, RenderTargetView& view,
                       const FLOAT colour[4]) {
  if (mayKeep(predication)) list.reads(view.texture().contents());
  list.writes(view.texture().contents());
  Command& command = list.append(CommandType::ClearColour);
  predicate(command, predication);
  command.clearColour.view = &view;
  std::copy(colour, colour + 4, command.clearColour.colour);
}

void recordClearDepthStencil(CommandList& list, const Predication& predication, const PipelineState& state,
                             DepthStencilView& view, UINT flags, FLOAT depth, UINT8 stencil) {
  const std::uint32_t bindings = list.bindings(state);
  TextureResource& texture = view.texture();
  // What a clear leaves out it keeps.
  const bool clearsStencil = (flags & D3D10_CLEAR_STENCIL) != 0 && texture.format().stencil;
  if ((flags & D3D10_CLEAR_DEPTH) == 0 || mayKeep(predication)) list.reads(texture.contents());
  list.writes(texture.contents());
  if (!clearsStencil || mayKeep(predication)) list.reads(texture.stencilContents());
  if (clearsStencil) list.writes(texture.stencilContents());
  Command& command = list.append(CommandType::ClearDepthStencil);
  predicate(command, predication);
  command.bindings = bindings;
  // Member by member: a whole-struct copy may carry stray padding bytes, and lists compare bytes.
  command.clearDepthStencil.view = &view;
  command.clearDepthStencil.flags = flags;
  command.clearDepthStencil.depth = depth;
  command.clearDepthStencil.stencil = stencil;
}

void recordDraw(CommandList& list, const Predication& predication, const PipelineState& state, CommandType type,
                const DrawCommand& draw) {
  const std::uint32_t bindings = list.bindings(state);
  readsInputs(list, state);
  readsAndWritesTargets(list, state);
  Command& command = list.append(type);
  predicate(command, predication);
  command.bindings = bindings;
  // Member by member: the record's padding stays zero, so equal frames compare equal.
  command.draw.count = draw.count;
  command.draw.start = draw.start;
  command.draw.baseVertex = draw.baseVertex;
  command.draw.instances = draw.instances;
  command.draw.startInstance = draw.startInstance;
}

void recordBufferUpdate(CommandList& list, const Predication& predication, Buffer& buffer, UINT offset, UINT size,
                        const void* data) {
  const std::uint32_t captured = list.capture(data, size);
  if (size < buffer.desc().ByteWidth || mayKeep(predication)) list.reads(buffer.contents());
  list.writes(buffer.contents());
  Command& command = list.append(CommandType::UpdateBuffer);
  predicate(command, predication);
  command.data = captured;
  command.size = size;
  command.updateBuffer = {&buffer, offset, size};
}

void recordTextureUpdate(CommandList& list, const Predication& predication, TextureResource& texture,
                         UINT subresource, const D3D10_BOX* box, const void* data, UINT rowPitch, UINT depthPitch) {
  const D3D10_BOX& region = box != nullptr ? *box : texture.levelBox(subresource);
  const UINT rowBytes = tightRowPitch(texture.format(), region.right - region.left);
  const UINT rows = rowCount(texture.format(), region.bottom - region.top);
  const UINT images = region.back - region.front;
  const std::uint32_t captured = list.captureRows(data, rowPitch, rowBytes, rows, depthPitch, images);
  // Outside a box the level keeps what it had.
  if (box != nullptr || mayKeep(predication)) list.reads(texture.contents());
  list.writes(texture.contents());
  Command& command = list.append(CommandType::UpdateTexture);
  predicate(command, predication);
  command.data = captured;
  command.size = rowBytes * rows * images;
  command.updateTexture.texture = &texture;
  command.updateTexture.subresource = subresource;
  command.updateTexture.rowPitch = rowBytes;
  command.updateTexture.depthPitch = rowBytes * rows;
  command.updateTexture.hasBox = box != nullptr ? 1u : 0u;
  if (box != nullptr) command.updateTexture.box = *box;
}

void recordBufferCopy(CommandList& list, const Predication& predication, Buffer& destination, Buffer& source,
                      UINT sourceOffset, UINT offset, UINT size) {
  list.reads(source.contents());
  list.reads(destination.contents());
  list.writes(destination.contents());
  Command& command = list.append(CommandType::CopyBuffer);
  predicate(command, predication);
  command.copyBuffer.destination = &destination;
  command.copyBuffer.source = &source;
  command.copyBuffer.sourceOffset = sourceOffset;
  command.copyBuffer.offset = offset;
  command.copyBuffer.size = size;
}

void recordTextureCopy(CommandList& list, const Predication& predication, const CopyTextureCommand& copy) {
  TextureResource& destination = *copy.destination;
  TextureResource& source = *copy.source;
  list.reads(source.contents());
  if (source.format().stencil) list.reads(source.stencilContents());
  // The rest of the destination keeps what it had.
  list.reads(destination.contents());
  list.writes(destination.contents());
  if (destination.format().stencil) list.writes(destination.stencilContents());
  Command& command = list.append(CommandType::CopyTexture);
  predicate(command, predication);
  // Member by member, so padding stays zero and lists compare bytes.
  command.copyTexture.destination = copy.destination;
  command.copyTexture.source = copy.source;
  command.copyTexture.destinationSubresource = copy.destinationSubresource;
  command.copyTexture.sourceSubresource = copy.sourceSubresource;
  command.copyTexture.x = copy.x;
  command.copyTexture.y = copy.y;
  command.copyTexture.z = copy.z;
  command.copyTexture.box = copy.box;
}

void recordTextureResolve(CommandList& list, const Predication& predication, const ResolveTextureCommand& resolve) {
  list.reads(resolve.source->contents());
  // The destination's other subresources keep what they had.
  list.reads(resolve.destination->contents());
  list.writes(resolve.destination->contents());
  Command& command = list.append(CommandType::ResolveTexture);
  predicate(command, predication);
  command.resolveTexture.destination = resolve.destination;
  command.resolveTexture.source = resolve.source;
  command.resolveTexture.destinationSubresource = resolve.destinationSubresource;
  command.resolveTexture.sourceSubresource = resolve.sourceSubresource;
}

void recordGenerateMips(CommandList& list, const Predication& predication, ShaderResourceView& view) {
  list.reads(view.texture().contents());
  list.writes(view.texture().contents());
  Command& command = list.append(CommandType::GenerateMips);
  predicate(command, predication);
  command.generateMips.view = &view;
}

void recordStreamOutTargets(CommandList& list, const StreamOutTargetsCommand& targets) {
  list.append(CommandType::StreamOutTargets).streamOutTargets = targets;
}

void recordQuery(CommandList& list, CommandType type, GlQuery& query) { list.append(type).query.query = &query; }

}  // namespace platform
