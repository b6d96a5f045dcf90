// How each recorded call goes into a command list: the command with what it captures, and
// records of what it reads and writes, so a frame's list says everything its picture depends on.
// Draws, clears, uploads and copies carry the predication they were recorded under. Arguments
// have passed the device's validation.
#pragma once

#include "d3d10/CommandList.h"

namespace platform {

void recordClearColour(CommandList& list, const Predication& predication, RenderTargetView& view,
                       const FLOAT colour[4]);
void recordClearDepthStencil(CommandList& list, const Predication& predication, const PipelineState& state,
                             DepthStencilView& view, UINT flags, FLOAT depth, UINT8 stencil);
void recordDraw(CommandList& list, const Predication& predication, const PipelineState& state, CommandType type,
                const DrawCommand& draw);
void recordBufferUpdate(CommandList& list, const Predication& predication, Buffer& buffer, UINT offset, UINT size,
                        const void* data);
// `box` null means the whole subresource.
void recordTextureUpdate(CommandList& list, const Predication& predication, TextureResource& texture,
                         UINT subresource, const D3D10_BOX* box, const void* data, UINT rowPitch, UINT depthPitch);
void recordBufferCopy(CommandList& list, const Predication& predication, Buffer& destination, Buffer& source,
                      UINT sourceOffset, UINT offset, UINT size);
// `copy` passed the device's checks: its box lies in the source level, its image in the destination's.
void recordTextureCopy(CommandList& list, const Predication& predication, const CopyTextureCommand& copy);
// `resolve` passed the device's checks (resolves()).
void recordTextureResolve(CommandList& list, const Predication& predication, const ResolveTextureCommand& resolve);
void recordGenerateMips(CommandList& list, const Predication& predication, ShaderResourceView& view);
void recordStreamOutTargets(CommandList& list, const StreamOutTargetsCommand& targets);
// `type` is BeginQuery or EndQuery.
void recordQuery(CommandList& list, CommandType type, GlQuery& query);

}  // namespace platform
