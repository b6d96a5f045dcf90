#include "d3d10/GlQuery.h"

#include <cstring>

#include "gl/GlCall.h"
#include "gl/GlContext.h"

namespace platform {
namespace {

// GL times in nanoseconds.
constexpr UINT64 timestampFrequency = 1000000000;

bool hasPipelineStatistics() { return epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query"); }

}  // namespace

GlQuery::GlQuery(GlContext& context, D3D10_QUERY kind) : context_(context), kind_(kind) {
  if (!context_.makeCurrent()) return;
  for (std::size_t index = 0; index < queries_.size(); ++index) {
    if (targets()[index] != 0) gl(glGenQueries, 1, &queries_[index]);
  }
}

GlQuery::~GlQuery() {
  if (!context_.makeCurrent()) return;
  for (GLuint& query : queries_) {
    if (query != 0) gl(glDeleteQueries, 1, &query);
  }
  if (fence_ != nullptr) gl(glDeleteSync, fence_);
}

UINT GlQuery::dataSize(D3D10_QUERY kind) {
  switch (kind) {
    case D3D10_QUERY_EVENT:
    case D3D10_QUERY_OCCLUSION_PREDICATE:
    case D3D10_QUERY_SO_OVERFLOW_PREDICATE:
      return sizeof(BOOL);
    case D3D10_QUERY_OCCLUSION:
    case D3D10_QUERY_TIMESTAMP:
      return sizeof(UINT64);
    case D3D10_QUERY_TIMESTAMP_DISJOINT:
      return sizeof(D3D10_QUERY_DATA_TIMESTAMP_DISJOINT);
    case D3D10_QUERY_PIPELINE_STATISTICS:
      return sizeof(D3D10_QUERY_DATA_PIPELINE_STATISTICS);
    case D3D10_QUERY_SO_STATISTICS:
      return sizeof(D3D10_QUERY_DATA_SO_STATISTICS);
  }
  return 0;
}

bool GlQuery::endOnly(D3D10_QUERY kind) { return kind == D3D10_QUERY_EVENT || kind == D3D10_QUERY_TIMESTAMP; }

std::array<GLenum, 8> GlQuery::targets() const {
  switch (kind_) {
    case D3D10_QUERY_OCCLUSION:
      return {GL_SAMPLES_PASSED};
    case D3D10_QUERY_OCCLUSION_PREDICATE:
      return {GL_ANY_SAMPLES_PASSED};
    case D3D10_QUERY_TIMESTAMP:
      return {GL_TIMESTAMP};
    case D3D10_QUERY_PIPELINE_STATISTICS:
      // In the order of D3D10_QUERY_DATA_PIPELINE_STATISTICS's members. Without the extension
      // GL 3.3 counts none of them, and every count reads zero.
      if (!hasPipelineStatistics()) return {};
      return {GL_VERTICES_SUBMITTED_ARB,
              GL_PRIMITIVES_SUBMITTED_ARB,
              GL_VERTEX_SHADER_INVOCATIONS_ARB,
              GL_GEOMETRY_SHADER_INVOCATIONS,
              GL_GEOMETRY_SHADER_PRIMITIVES_EMITTED_ARB,
              GL_CLIPPING_INPUT_PRIMITIVES_ARB,
              GL_CLIPPING_OUTPUT_PRIMITIVES_ARB,
              GL_FRAGMENT_SHADER_INVOCATIONS_ARB};
    default:
      return {};
  }
}

void GlQuery::begin() {
  begun_ = streamOutCounts();
  if (!context_.makeCurrent()) return;
  const std::array<GLenum, 8> kinds = targets();
  for (std::size_t index = 0; index < queries_.size(); ++index) {
    if (kinds[index] != 0 && kinds[index] != GL_TIMESTAMP) gl(glBeginQuery, kinds[index], queries_[index]);
  }
}

void GlQuery::end() {
  endPending_ = false;
  ended_ = streamOutCounts();
  if (!context_.makeCurrent()) return;
  measured_ = true;
  const std::array<GLenum, 8> kinds = targets();
  for (std::size_t index = 0; index < queries_.size(); ++index) {
    if (kinds[index] == GL_TIMESTAMP) {
      gl(glQueryCounter, queries_[index], GL_TIMESTAMP);
    } else if (kinds[index] != 0) {
      gl(glEndQuery, kinds[index]);
    }
  }
  // Kinds without a GL query of their own are done when the work before them is.
  if (queries_[0] != 0) return;
  if (fence_ != nullptr) gl(glDeleteSync, fence_);
  fence_ = gl(glFenceSync, GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

bool GlQuery::available(bool wait) {
  if (!context_.makeCurrent()) return true;
  if (fence_ != nullptr) {
    const GLuint64 timeout = wait ? ~GLuint64{0} : 0;
    const GLenum status = gl(glClientWaitSync, fence_, GL_SYNC_FLUSH_COMMANDS_BIT, timeout);
    return status == GL_ALREADY_SIGNALED || status == GL_CONDITION_SATISFIED;
  }
  for (GLuint query : queries_) {
    if (query == 0) continue;
    if (wait) return true;
    GLuint ready = GL_FALSE;
    gl(glGetQueryObjectuiv, query, GL_QUERY_RESULT_AVAILABLE, &ready);
    if (ready == GL_FALSE) return false;
  }
  return true;
}

std::uint64_t GlQuery::value(std::size_t index) {
  GLuint64 result = 0;
  if (queries_[index] != 0 && context_.makeCurrent()) {
    gl(glGetQueryObjectui64v, queries_[index], GL_QUERY_RESULT, &result);
  }
  return result;
}

bool GlQuery::result(void* data, bool wait) {
  if (!available(wait)) return false;
  switch (kind_) {
    case D3D10_QUERY_EVENT: {
      const BOOL done = TRUE;
      std::memcpy(data, &done, sizeof done);
      break;
    }
    case D3D10_QUERY_OCCLUSION:
    case D3D10_QUERY_TIMESTAMP: {
      const UINT64 count = value(0);
      std::memcpy(data, &count, sizeof count);
      break;
    }
    case D3D10_QUERY_OCCLUSION_PREDICATE: {
      const BOOL passed = value(0) != 0 ? TRUE : FALSE;
      std::memcpy(data, &passed, sizeof passed);
      break;
    }
    case D3D10_QUERY_TIMESTAMP_DISJOINT: {
      const D3D10_QUERY_DATA_TIMESTAMP_DISJOINT disjoint{timestampFrequency, FALSE};
      std::memcpy(data, &disjoint, sizeof disjoint);
      break;
    }
    case D3D10_QUERY_PIPELINE_STATISTICS: {
      const D3D10_QUERY_DATA_PIPELINE_STATISTICS statistics{value(0), value(1), value(2), value(3),
                                                            value(4), value(5), value(6), value(7)};
      std::memcpy(data, &statistics, sizeof statistics);
      break;
    }
    case D3D10_QUERY_SO_STATISTICS: {
      const D3D10_QUERY_DATA_SO_STATISTICS statistics{ended_.written - begun_.written, ended_.needed - begun_.needed};
      std::memcpy(data, &statistics, sizeof statistics);
      break;
    }
    case D3D10_QUERY_SO_OVERFLOW_PREDICATE: {
      const BOOL overflowed = ended_.needed - begun_.needed > ended_.written - begun_.written ? TRUE : FALSE;
      std::memcpy(data, &overflowed, sizeof overflowed);
      break;
    }
  }
  return true;
}

bool GlQuery::skips(BOOL value) {
  if (!measured_ || !context_.makeCurrent()) return false;
  BOOL predicate = FALSE;
  result(&predicate, true);
  return (predicate != FALSE) == (value != FALSE);
}

GlQuery::Condition GlQuery::beginCondition(BOOL value) {
  if (!measured_ || !context_.makeCurrent()) return Condition::Run;
  // The driver decides an occlusion predicate itself, without a read-back; the inverted
  // condition needs an extension.
  const bool inverted = value != FALSE;
  if (kind_ == D3D10_QUERY_OCCLUSION_PREDICATE &&
      (!inverted || epoxy_has_gl_extension("GL_ARB_conditional_render_inverted"))) {
    gl(glBeginConditionalRender, queries_[0], static_cast<GLenum>(inverted ? GL_QUERY_WAIT_INVERTED : GL_QUERY_WAIT));
    return Condition::RunConditionally;
  }
  return skips(value) ? Condition::Skip : Condition::Run;
}

void GlQuery::endCondition() { gl(glEndConditionalRender); }

}  // namespace platform
