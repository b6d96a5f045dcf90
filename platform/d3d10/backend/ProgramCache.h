// GL programs linked from (vertex, geometry, pixel) shader triples at draw time, cached for
// the device's life. Each remembers where its constant buffers and samplers go.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "common/ShaderBytecode.h"
#include "d3d10/ShaderTypes.h"

namespace platform {

class GlState;

// A constant buffer the program reads: the stage slot whose buffer backs it, the binding
// point it was given at link time, and its size.
struct UniformBlock {
  ShaderStage stage;
  UINT slot;
  GLuint binding;
  GLuint index;
  GLsizeiptr bytes;
};

struct SamplerUnit {
  ShaderStage stage;
  UINT textureSlot;
  UINT samplerSlot;
  int unit;
  GLenum target;  // of the sampler uniform, for the empty texture of an empty slot
};

struct Program {
  const VertexShader* vertexShader = nullptr;
  const GeometryShader* geometryShader = nullptr;
  const PixelShader* pixelShader = nullptr;
  GLuint program = 0;
  bool linked = false;
  std::string log;  // the driver's, when the link failed
  std::vector<UniformBlock> blocks;
  std::vector<SamplerUnit> samplers;
  GLint vertexClip = -1;
  GLint geometryFlip = -1;
  float flip = 0.0f;  // the clip-space y factor last set; 0 before the first draw
  GLint pixelPosition = -1;
  float pixelOrigin = -1.0f;  // what pixelPosition was last set for; -1 before the first draw
  bool pixelWindow = false;
  std::uint32_t clipDistances = 0;  // the gl_ClipDistance[] the stage before the rasterizer writes
};

class ProgramCache {
 public:
  ProgramCache() = default;
  ProgramCache(const ProgramCache&) = delete;
  ProgramCache& operator=(const ProgramCache&) = delete;

  // The program of the triple, linked on first use. A triple that fails to link stays
  // cached as unlinked, so it is not retried every frame.
  Program& find(const VertexShader* vertexShader, const GeometryShader* geometryShader,
                const PixelShader* pixelShader, GlState& state);
  // Drops the programs that use `shader` (which is going away).
  void forget(const ID3D10DeviceChild* shader, GlState& state);
  void clear(GlState& state);

 private:
  void link(Program& program, GlState& state);

  std::vector<std::unique_ptr<Program>> programs_;
};

}  // namespace platform
