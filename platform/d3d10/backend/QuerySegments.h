// The GL queries of one kind of measurement (samples passed, or the pipeline statistics) that
// every Direct3D query of that kind on a device shares. GL lets one query per target be active
// at a time, while Direct3D queries nest and overlap; so while any of them is active the device
// keeps one GL query per target open, a segment, and ends it and opens the next at every Begin
// and End. Each Direct3D query then holds the run of segments between its own Begin and End
// and adds them up. Segments are pooled: once no query holds one, its GL objects serve again.
// A query that stays active through a great many segments folds the counts of its oldest ones
// into its own totals as the driver delivers them, so the pool stays bounded.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include <epoxy/gl.h>

namespace platform {

class GlContext;

class QuerySegments {
 public:
  static constexpr std::size_t maxTargets = 8;
  static constexpr std::uint32_t none = ~0u;
  using Totals = std::array<std::uint64_t, maxTargets>;

  // A Direct3D query's run of segments, first to last, kept by QuerySegments. While the query
  // is active its last segment is the open one, `last` is none, and the span is on the list of
  // active spans; `first` is none while it holds nothing.
  struct Span {
    std::uint32_t first = none;
    std::uint32_t last = none;
    std::uint32_t held = 0;  // segments from first on
    bool active = false;
    Totals folded{};  // what the segments before first counted
    Span* nextActive = nullptr;
  };

  QuerySegments(GlContext& context, std::initializer_list<GLenum> targets);
  ~QuerySegments();
  QuerySegments(const QuerySegments&) = delete;
  QuerySegments& operator=(const QuerySegments&) = delete;

  // Starts measuring into `span`: a span still active starts again here, and whatever it held
  // before is let go.
  void begin(Span& span);
  // Stops measuring: `span` keeps its segments until release.
  void end(Span& span);
  // Lets go of `span`'s segments, ending it first if it is active.
  void release(Span& span);
  // Adds up an ended span's segments per target into `totals`; false while the driver has not
  // counted them all. `wait` blocks until it has.
  bool sum(const Span& span, Totals& totals, bool wait);
  // The GL query of an ended span of a single segment, which a conditional render can wait on;
  // 0 for any other span.
  GLuint single(const Span& span) const;

 private:
  struct Segment {
    std::array<GLuint, maxTargets> queries{};
    Totals counts{};
    std::uint32_t next = none;  // the segment after it, or, while pooled, the next pooled one
    std::uint32_t holders = 0;  // spans that include it
    bool counted = false;       // counts holds what the driver counted
  };

  // Ends the open segment, and opens the next while any span is active.
  void cut();
  // Every active span holds the segment just opened; one that holds very many folds.
  void holdOpen();
  // Moves what the driver has counted of a long span's oldest segments into its totals.
  void fold(Span& span);
  void unlink(Span& span);
  // A segment to open, from the pool when one is there; its GL queries made when `current`.
  std::uint32_t take(bool current);
  // One holder fewer for each of `span`'s segments; it holds nothing after.
  void letGo(Span& span);
  void drop(std::uint32_t index);
  // Reads what the driver counted into the segment, once; false while it is not ready.
  bool count(Segment& segment, bool wait);

  GlContext& context_;
  std::array<GLenum, maxTargets> targets_{};
  std::size_t targetCount_ = 0;
  std::vector<Segment> segments_;
  std::uint32_t pooled_ = none;
  std::uint32_t open_ = none;
  std::uint32_t active_ = 0;
  Span* activeSpans_ = nullptr;
};

// Occlusion queries and predicates count samples passed.
std::unique_ptr<QuerySegments> sampleSegments(GlContext& context);
// The pipeline statistics, in the order of D3D10_QUERY_DATA_PIPELINE_STATISTICS's members; null
// where the driver counts none of them.
std::unique_ptr<QuerySegments> statisticsSegments(GlContext& context);

}  // namespace platform
