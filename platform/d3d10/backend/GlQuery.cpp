#include "d3d10/backend/GlQuery.h"

#include <cstring>

#include "gl/GlCall.h"
#include "gl/GlContext.h"

namespace platform {
namespace {

// GL times in nanoseconds.
constexpr UINT64 timestampFrequency = 1000000000;

template <typename Value>
void write(void* data, const Value& value) {
  std::memcpy(data, &value, sizeof value);
}

}  // namespace

GlQuery::GlQuery(GlContext& context, QuerySegments* segments, D3D10_QUERY kind)
    : context_(context), segments_(segments), kind_(kind) {
  if (kind_ == D3D10_QUERY_TIMESTAMP && context_.makeCurrent()) gl(glGenQueries, 1, &timestamp_);
}

GlQuery::~GlQuery() {
  if (segments_ != nullptr) segments_->release(span_);
  if (!context_.makeCurrent()) return;
  if (timestamp_ != 0) gl(glDeleteQueries, 1, &timestamp_);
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

void GlQuery::begin() {
  resolved_ = false;
  begun_ = streamOutCounts();
  if (segments_ != nullptr) segments_->begin(span_);
}

void GlQuery::end() {
  endPending_ = false;
  resolved_ = false;
  ended_ = streamOutCounts();
  if (segments_ != nullptr) segments_->end(span_);
  if (!context_.makeCurrent()) return;
  measured_ = true;
  if (segments_ != nullptr) return;
  if (timestamp_ != 0) {
    gl(glQueryCounter, timestamp_, GL_TIMESTAMP);
    return;
  }
  // Kinds without GL queries are done when the work before their End is.
  if (fence_ != nullptr) gl(glDeleteSync, fence_);
  fence_ = gl(glFenceSync, GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

bool GlQuery::resolve(bool wait) {
  if (resolved_) return true;
  if (segments_ != nullptr) {
    if (!segments_->sum(span_, totals_, wait)) return false;
    // The sums are all the query needs: its segments can serve others.
    segments_->release(span_);
  } else if (timestamp_ != 0) {
    if (!timestampRead(wait)) return false;
  } else if (!fenceSignalled(wait)) {
    return false;
  }
  resolved_ = true;
  return true;
}

bool GlQuery::timestampRead(bool wait) {
  totals_.fill(0);
  if (!context_.makeCurrent()) return true;
  if (!wait) {
    GLuint ready = GL_FALSE;
    gl(glGetQueryObjectuiv, timestamp_, GL_QUERY_RESULT_AVAILABLE, &ready);
    if (ready == GL_FALSE) return false;
  }
  GLuint64 time = 0;
  gl(glGetQueryObjectui64v, timestamp_, GL_QUERY_RESULT, &time);
  totals_[0] = time;
  return true;
}

bool GlQuery::fenceSignalled(bool wait) {
  if (fence_ == nullptr || !context_.makeCurrent()) return true;
  const GLuint64 timeout = wait ? ~GLuint64{0} : 0;
  const GLenum status = gl(glClientWaitSync, fence_, GL_SYNC_FLUSH_COMMANDS_BIT, timeout);
  return status == GL_ALREADY_SIGNALED || status == GL_CONDITION_SATISFIED;
}

bool GlQuery::result(void* data, bool wait) {
  if (!resolve(wait)) return false;
  switch (kind_) {
    case D3D10_QUERY_EVENT:
      write(data, BOOL{TRUE});
      break;
    case D3D10_QUERY_OCCLUSION:
    case D3D10_QUERY_TIMESTAMP:
      write(data, UINT64{totals_[0]});
      break;
    case D3D10_QUERY_OCCLUSION_PREDICATE:
      write(data, BOOL{totals_[0] != 0 ? TRUE : FALSE});
      break;
    case D3D10_QUERY_TIMESTAMP_DISJOINT:
      write(data, D3D10_QUERY_DATA_TIMESTAMP_DISJOINT{timestampFrequency, FALSE});
      break;
    case D3D10_QUERY_PIPELINE_STATISTICS:
      // The segments' targets are in the order of the structure's members.
      write(data, D3D10_QUERY_DATA_PIPELINE_STATISTICS{totals_[0], totals_[1], totals_[2], totals_[3], totals_[4],
                                                       totals_[5], totals_[6], totals_[7]});
      break;
    case D3D10_QUERY_SO_STATISTICS:
      write(data, D3D10_QUERY_DATA_SO_STATISTICS{ended_.written - begun_.written, ended_.needed - begun_.needed});
      break;
    case D3D10_QUERY_SO_OVERFLOW_PREDICATE:
      write(data, BOOL{ended_.needed - begun_.needed > ended_.written - begun_.written ? TRUE : FALSE});
      break;
  }
  return true;
}

bool GlQuery::skips(BOOL value) {
  if (!measured_ || span_.active || !context_.makeCurrent()) return false;
  BOOL predicate = FALSE;
  result(&predicate, true);
  return (predicate != FALSE) == (value != FALSE);
}

GlQuery::Condition GlQuery::beginCondition(BOOL value) {
  if (!measured_ || span_.active || !context_.makeCurrent()) return Condition::Run;
  // The driver decides an occlusion predicate of one segment itself, without a read-back; the
  // inverted condition needs an extension.
  const bool inverted = value != FALSE;
  const GLuint single = segments_ != nullptr && !resolved_ ? segments_->single(span_) : 0;
  if (kind_ == D3D10_QUERY_OCCLUSION_PREDICATE && single != 0 &&
      (!inverted || epoxy_has_gl_extension("GL_ARB_conditional_render_inverted"))) {
    gl(glBeginConditionalRender, single, static_cast<GLenum>(inverted ? GL_QUERY_WAIT_INVERTED : GL_QUERY_WAIT));
    return Condition::RunConditionally;
  }
  return skips(value) ? Condition::Skip : Condition::Run;
}

void GlQuery::endCondition() { gl(glEndConditionalRender); }

}  // namespace platform
