#include "d3d10/backend/StreamOutput.h"

#include "d3d10/Buffer.h"
#include "d3d10/backend/BufferStorage.h"
#include "d3d10/backend/CompiledShader.h"
#include "d3d10/GeometryShader.h"
#include "d3d10/backend/Pipeline.h"
#include "gl/GlCall.h"

namespace platform {
namespace {

// What transform feedback records for a draw of `mode` streamed with no geometry stage; false
// for modes it cannot record (adjacency).
bool capturedPrimitive(GLenum mode, GLenum& primitive) {
  switch (mode) {
    case GL_POINTS:
      primitive = GL_POINTS;
      return true;
    case GL_LINES:
    case GL_LINE_STRIP:
      primitive = GL_LINES;
      return true;
    case GL_TRIANGLES:
    case GL_TRIANGLE_STRIP:
      primitive = GL_TRIANGLES;
      return true;
    default:
      return false;
  }
}

GLuint verticesPer(GLenum primitive) { return primitive == GL_TRIANGLES ? 3 : primitive == GL_LINES ? 2 : 1; }

// Without a pixel shader or a view to write, a streaming draw only captures.
bool discardsRasterization(const PipelineState& state) {
  return state.pixelShader == nullptr || !bindsTarget(state);
}

}  // namespace

StreamOutCounts& streamOutCounts() {
  static StreamOutCounts counts;
  return counts;
}

StreamOutput::~StreamOutput() {
  if (written_ != 0) gl(glDeleteQueries, 1, &written_);
  if (needed_ != 0) gl(glDeleteQueries, 1, &needed_);
}

bool StreamOutput::begin(const PipelineState& state, GLenum mode) {
  if (state.geometryShader == nullptr || !state.geometryShader->compiled().streamOutput().streams) return false;
  const StreamOutputLayout& layout = state.geometryShader->compiled().streamOutput();
  primitive_ = layout.primitive;
  if (layout.vertexStage && !capturedPrimitive(mode, primitive_)) return false;
  for (UINT slot = 0; slot < D3D10_SO_BUFFER_SLOT_COUNT; ++slot) {
    if (layout.strides[slot] == 0) continue;
    Buffer* target = state.streamOutTargets[slot];
    // Every buffer the declaration writes must be bound with room left, in the whole words GL
    // writes transform feedback in.
    if (target == nullptr || target->streamOutEnd() >= target->desc().ByteWidth ||
        target->desc().ByteWidth - target->streamOutEnd() < 4 || target->streamOutEnd() % 4 != 0) {
      return false;
    }
  }
  for (UINT slot = 0; slot < D3D10_SO_BUFFER_SLOT_COUNT; ++slot) {
    if (layout.strides[slot] == 0) continue;
    Buffer& target = *state.streamOutTargets[slot];
    gl(glBindBufferRange, GL_TRANSFORM_FEEDBACK_BUFFER, slot, target.storage().name(),
       static_cast<GLintptr>(target.streamOutEnd()),
       static_cast<GLsizeiptr>((target.desc().ByteWidth - target.streamOutEnd()) & ~3u));
  }
  if (written_ == 0) gl(glGenQueries, 1, &written_);
  if (needed_ == 0) gl(glGenQueries, 1, &needed_);
  gl(glBeginQuery, GL_TRANSFORM_FEEDBACK_PRIMITIVES_WRITTEN, written_);
  gl(glBeginQuery, GL_PRIMITIVES_GENERATED, needed_);
  // With no pixel shader a stream-output pass only streams: GL would write undefined colours.
  if (discardsRasterization(state)) gl(glEnable, GL_RASTERIZER_DISCARD);
  gl(glBeginTransformFeedback, primitive_);
  return true;
}

void StreamOutput::end(const PipelineState& state) {
  gl(glEndTransformFeedback);
  if (discardsRasterization(state)) gl(glDisable, GL_RASTERIZER_DISCARD);
  gl(glEndQuery, GL_TRANSFORM_FEEDBACK_PRIMITIVES_WRITTEN);
  gl(glEndQuery, GL_PRIMITIVES_GENERATED);
  GLuint64 written = 0, needed = 0;
  gl(glGetQueryObjectui64v, written_, GL_QUERY_RESULT, &written);
  gl(glGetQueryObjectui64v, needed_, GL_QUERY_RESULT, &needed);
  streamOutCounts().written += written;
  streamOutCounts().needed += needed;
  const StreamOutputLayout& layout = state.geometryShader->compiled().streamOutput();
  for (UINT slot = 0; slot < D3D10_SO_BUFFER_SLOT_COUNT; ++slot) {
    if (layout.strides[slot] == 0) continue;
    Buffer& target = *state.streamOutTargets[slot];
    target.streamOutEnd() += static_cast<UINT>(written * verticesPer(primitive_)) * layout.strides[slot];
    target.contents().bump();
  }
}

}  // namespace platform
