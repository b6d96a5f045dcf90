// One recorded device call, a fixed-size plain record: objects by pointer (a child that dies
// makes the device run its list first), bytes and bindings by offset into the list's arena.
// Reads and Writes records run nothing; they say what the commands before them depend on, so
// two frames with equal records show the same picture.
#pragma once

#include <cstdint>

#include <d3d10.h>

namespace platform {

class Buffer;
class GlQuery;
class DepthStencilView;
class RenderTargetView;
class ShaderResourceView;
class TextureResource;
struct ResourceVersion;

enum class CommandType : std::uint32_t {
  ClearColour,
  ClearDepthStencil,
  Draw,
  DrawIndexed,
  UpdateBuffer,
  UpdateTexture,
  CopyBuffer,
  CopyTexture,
  GenerateMips,
  BeginQuery,
  EndQuery,
  StreamOutTargets,  // where the bound stream-output targets write next
  DrawAuto,
  ResolveTexture,
  Reads,           // a resource's version as the list found it
  ReadsConstants,  // a constant buffer's bytes as the list found them
  Writes,          // a resource the list writes; after a run, its version as the run left it
};

struct ClearColourCommand {
  RenderTargetView* view;
  FLOAT colour[4];
};

struct ClearDepthStencilCommand {
  DepthStencilView* view;
  UINT flags;
  FLOAT depth;
  UINT stencil;
};

struct DrawCommand {
  UINT count;
  UINT start;
  INT baseVertex;
  UINT instances;
  UINT startInstance;  // the first instance's element of per-instance data
};

struct UpdateBufferCommand {
  Buffer* buffer;
  UINT offset;
  UINT size;
};

struct UpdateTextureCommand {
  TextureResource* texture;
  UINT subresource;
  UINT rowPitch;
  UINT depthPitch;
  UINT hasBox;
  D3D10_BOX box;
};

struct CopyBufferCommand {
  Buffer* destination;
  Buffer* source;
  UINT sourceOffset;
  UINT offset;
  UINT size;
};

// One subresource's box of `source` to (x, y, z) of a subresource of `destination`.
struct CopyTextureCommand {
  TextureResource* destination;
  TextureResource* source;
  UINT destinationSubresource;
  UINT sourceSubresource;
  UINT x;
  UINT y;
  UINT z;
  D3D10_BOX box;
};

// A multisampled subresource of `source` averaged into a single-sampled one of `destination`
// of the same size and format.
struct ResolveTextureCommand {
  TextureResource* destination;
  TextureResource* source;
  UINT destinationSubresource;
  UINT sourceSubresource;
};

struct GenerateMipsCommand {
  ShaderResourceView* view;
};

struct StreamOutTargetsCommand {
  Buffer* buffers[D3D10_SO_BUFFER_SLOT_COUNT];
  UINT offsets[D3D10_SO_BUFFER_SLOT_COUNT];  // ~0u: where the last capture left off
};

struct QueryCommand {
  GlQuery* query;
};

struct VersionCommand {
  ResourceVersion* resource;
  std::uint64_t version;
};

// The predicate a draw, clear, upload, copy or mip generation was recorded under, if any: it is skipped
// when the predicate's result equals `value`.
struct Predication {
  GlQuery* predicate;
  BOOL value;
};

struct Command {
  static constexpr std::uint32_t noBindings = ~0u;

  CommandType type;
  std::uint32_t bindings;  // arena offset of the PipelineState a clear or draw runs with
  std::uint32_t data;      // arena offset of captured bytes
  std::uint32_t size;      // their count
  Predication predication;
  union {
    ClearColourCommand clearColour;
    ClearDepthStencilCommand clearDepthStencil;
    DrawCommand draw;
    UpdateBufferCommand updateBuffer;
    UpdateTextureCommand updateTexture;
    CopyBufferCommand copyBuffer;
    CopyTextureCommand copyTexture;
    ResolveTextureCommand resolveTexture;
    GenerateMipsCommand generateMips;
    QueryCommand query;
    StreamOutTargetsCommand streamOutTargets;
    VersionCommand version;
  };
};

}  // namespace platform
