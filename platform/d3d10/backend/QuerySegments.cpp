#include "d3d10/backend/QuerySegments.h"

#include "gl/GlCall.h"
#include "gl/GlContext.h"

namespace platform {
namespace {

// Segments an active span holds before it folds: far more than a frame's queries nest in.
constexpr std::uint32_t foldAbove = 1024;

void add(QuerySegments::Totals& totals, const QuerySegments::Totals& counts) {
  for (std::size_t target = 0; target < totals.size(); ++target) totals[target] += counts[target];
}

}  // namespace

QuerySegments::QuerySegments(GlContext& context, std::initializer_list<GLenum> targets) : context_(context) {
  // The device's two lists fit: one target for samples, eight for the statistics.
  for (GLenum target : targets) targets_[targetCount_++] = target;
}

QuerySegments::~QuerySegments() {
  if (!context_.makeCurrent()) return;
  for (Segment& segment : segments_) {
    if (segment.queries[0] != 0) gl(glDeleteQueries, static_cast<GLsizei>(targetCount_), segment.queries.data());
  }
}

void QuerySegments::begin(Span& span) {
  if (span.active) {
    // Starting again: what the span measured so far ends here, and goes.
    span.last = open_;
  } else {
    ++active_;
    span.nextActive = activeSpans_;
    activeSpans_ = &span;
  }
  cut();
  letGo(span);
  span.first = open_;
  span.active = true;
  holdOpen();
}

void QuerySegments::end(Span& span) {
  if (!span.active) return;
  span.last = open_;
  span.active = false;
  unlink(span);
  --active_;
  cut();
  holdOpen();
}

void QuerySegments::release(Span& span) {
  end(span);
  letGo(span);
}

bool QuerySegments::sum(const Span& span, Totals& totals, bool wait) {
  totals = span.folded;
  if (span.active) return false;
  if (span.first == none) return true;
  for (std::uint32_t index = span.first;; index = segments_[index].next) {
    Segment& segment = segments_[index];
    if (!count(segment, wait)) return false;
    add(totals, segment.counts);
    if (index == span.last) return true;
  }
}

GLuint QuerySegments::single(const Span& span) const {
  const bool one = !span.active && span.first != none && span.first == span.last && span.folded == Totals{};
  return one ? segments_[span.first].queries[0] : 0;
}

void QuerySegments::cut() {
  const bool current = context_.makeCurrent();
  const std::uint32_t previous = open_;
  if (previous != none && current && segments_[previous].queries[0] != 0) {
    for (std::size_t target = 0; target < targetCount_; ++target) gl(glEndQuery, targets_[target]);
  }
  open_ = none;
  if (active_ == 0) return;
  const std::uint32_t next = take(current);
  if (previous != none) segments_[previous].next = next;
  Segment& segment = segments_[next];
  segment.next = none;
  segment.holders = active_;
  if (current && segment.queries[0] != 0) {
    for (std::size_t target = 0; target < targetCount_; ++target) {
      gl(glBeginQuery, targets_[target], segment.queries[target]);
    }
  }
  open_ = next;
}

void QuerySegments::holdOpen() {
  for (Span* span = activeSpans_; span != nullptr; span = span->nextActive) {
    if (++span->held > foldAbove) fold(*span);
  }
}

void QuerySegments::fold(Span& span) {
  // The open segment is still counting.
  while (span.first != open_ && count(segments_[span.first], false)) {
    add(span.folded, segments_[span.first].counts);
    const std::uint32_t next = segments_[span.first].next;
    drop(span.first);
    span.first = next;
    --span.held;
  }
}

void QuerySegments::unlink(Span& span) {
  Span** link = &activeSpans_;
  while (*link != &span) link = &(*link)->nextActive;
  *link = span.nextActive;
  span.nextActive = nullptr;
}

std::uint32_t QuerySegments::take(bool current) {
  std::uint32_t index = pooled_;
  if (index != none) {
    pooled_ = segments_[index].next;
  } else {
    index = static_cast<std::uint32_t>(segments_.size());
    segments_.emplace_back();
  }
  Segment& segment = segments_[index];
  if (current && segment.queries[0] == 0) {
    gl(glGenQueries, static_cast<GLsizei>(targetCount_), segment.queries.data());
  }
  return index;
}

void QuerySegments::letGo(Span& span) {
  for (std::uint32_t index = span.first; index != none;) {
    // Read before drop, which may pool the segment and reuse its link.
    const std::uint32_t next = index == span.last ? none : segments_[index].next;
    drop(index);
    index = next;
  }
  span.first = none;
  span.last = none;
  span.held = 0;
  span.folded = Totals{};
}

void QuerySegments::drop(std::uint32_t index) {
  Segment& segment = segments_[index];
  if (--segment.holders > 0) return;
  segment.counted = false;
  segment.next = pooled_;
  pooled_ = index;
}

bool QuerySegments::count(Segment& segment, bool wait) {
  if (segment.counted) return true;
  // Without a context (its window gone) there is nothing to read: the segment counted nothing.
  if (segment.queries[0] == 0 || !context_.makeCurrent()) {
    segment.counts.fill(0);
    segment.counted = true;
    return true;
  }
  for (std::size_t target = 0; target < targetCount_ && !wait; ++target) {
    GLuint ready = GL_FALSE;
    gl(glGetQueryObjectuiv, segment.queries[target], GL_QUERY_RESULT_AVAILABLE, &ready);
    if (ready == GL_FALSE) return false;
  }
  for (std::size_t target = 0; target < targetCount_; ++target) {
    GLuint64 value = 0;
    gl(glGetQueryObjectui64v, segment.queries[target], GL_QUERY_RESULT, &value);
    segment.counts[target] = value;
  }
  segment.counted = true;
  return true;
}

std::unique_ptr<QuerySegments> sampleSegments(GlContext& context) {
  return std::make_unique<QuerySegments>(context, std::initializer_list<GLenum>{GL_SAMPLES_PASSED});
}

std::unique_ptr<QuerySegments> statisticsSegments(GlContext& context) {
  if (!context.makeCurrent() || !epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query")) return nullptr;
  return std::make_unique<QuerySegments>(
      context, std::initializer_list<GLenum>{GL_VERTICES_SUBMITTED_ARB, GL_PRIMITIVES_SUBMITTED_ARB,
                                             GL_VERTEX_SHADER_INVOCATIONS_ARB, GL_GEOMETRY_SHADER_INVOCATIONS,
                                             GL_GEOMETRY_SHADER_PRIMITIVES_EMITTED_ARB, GL_CLIPPING_INPUT_PRIMITIVES_ARB,
                                             GL_CLIPPING_OUTPUT_PRIMITIVES_ARB, GL_FRAGMENT_SHADER_INVOCATIONS_ARB});
}

}  // namespace platform
