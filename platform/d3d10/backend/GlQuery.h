// The GL side of one Direct3D 10 query or predicate, started and ended when the command list
// runs, and its result once the driver has it. Occlusion kinds and the pipeline statistics
// measure with the device's shared segments (QuerySegments), so any number of them may overlap;
// a timestamp has a GL query of its own; the rest are done when a fence after their End is.
#pragma once

#include <epoxy/gl.h>

#include <d3d10.h>

#include "d3d10/backend/QuerySegments.h"
#include "d3d10/backend/StreamOutput.h"

namespace platform {

class GlContext;

class GlQuery {
 public:
  // `segments` are the device's for `kind`, or null for a kind that measures without them.
  GlQuery(GlContext& context, QuerySegments* segments, D3D10_QUERY kind);
  ~GlQuery();
  GlQuery(const GlQuery&) = delete;
  GlQuery& operator=(const GlQuery&) = delete;

  // The bytes GetData hands back for `kind`.
  static UINT dataSize(D3D10_QUERY kind);
  // Kinds whose End alone takes the measurement: Begin is invalid for them.
  static bool endOnly(D3D10_QUERY kind);

  // A Begin while begun starts the measurement again.
  void begin();
  void end();
  // An End is on the command list and has not run yet.
  void endRecorded() { endPending_ = true; }
  bool endPending() const { return endPending_; }
  // Writes the result into `data` (dataSize bytes) and says true when it is ready; false, writing
  // nothing, while the driver is still at work. `wait` blocks until it is ready.
  bool result(void* data, bool wait);
  // Whether a command predicated on this predicate and `value` is skipped, from the result,
  // waiting for it. A predicate never measured skips nothing.
  bool skips(BOOL value);
  enum class Condition { Skip, Run, RunConditionally };
  // Before a draw or clear predicated on this predicate and `value`: whether to skip it, run it,
  // or run it inside a GL conditional render this call began (end it with endCondition). A
  // predicate never measured, or measuring now, lets them run.
  Condition beginCondition(BOOL value);
  static void endCondition();

 private:
  // Takes what the driver measured into totals_ once; false while it is not ready.
  bool resolve(bool wait);
  bool timestampRead(bool wait);
  bool fenceSignalled(bool wait);

  GlContext& context_;
  QuerySegments* segments_;
  D3D10_QUERY kind_;
  QuerySegments::Span span_;
  GLuint timestamp_ = 0;
  GLsync fence_ = nullptr;
  // Per GL target of the segments (the timestamp in the first), once resolved.
  QuerySegments::Totals totals_{};
  // Stream-output kinds count the captures run between their Begin and End.
  StreamOutCounts begun_;
  StreamOutCounts ended_;
  bool endPending_ = false;
  // An End has run since the query was made, so there is a measurement to take.
  bool measured_ = false;
  bool resolved_ = false;
};

}  // namespace platform
