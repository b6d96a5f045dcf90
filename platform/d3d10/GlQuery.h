// The GL side of one Direct3D 10 query or predicate: the GL objects its kind needs, started and
// ended when the command list runs, and its result once the driver has it.
#pragma once

#include <array>
#include <cstdint>

#include <epoxy/gl.h>

#include <d3d10.h>

#include "d3d10/StreamOutput.h"

namespace platform {

class GlContext;

class GlQuery {
 public:
  GlQuery(GlContext& context, D3D10_QUERY kind);
  ~GlQuery();
  GlQuery(const GlQuery&) = delete;
  GlQuery& operator=(const GlQuery&) = delete;

  // The bytes GetData hands back for `kind`.
  static UINT dataSize(D3D10_QUERY kind);
  // Kinds whose End alone takes the measurement: Begin is invalid for them.
  static bool endOnly(D3D10_QUERY kind);

  void begin();
  void end();
  // An End is on the command list and has not run yet.
  void endRecorded() { endPending_ = true; }
  bool endPending() const { return endPending_; }
  // An End has run since the query was made, so its GL objects hold a measurement.
  bool measured() const { return measured_; }
  // Writes the result into `data` (dataSize bytes) and says true when it is ready; false, writing
  // nothing, while the driver is still at work. `wait` blocks until it is ready.
  bool result(void* data, bool wait);
  // Whether a command predicated on this predicate and `value` is skipped, from the result,
  // waiting for it. A predicate never measured skips nothing.
  bool skips(BOOL value);
  enum class Condition { Skip, Run, RunConditionally };
  // Before a draw or clear predicated on this predicate and `value`: whether to skip it, run it,
  // or run it inside a GL conditional render this call began (end it with endCondition).
  Condition beginCondition(BOOL value);
  static void endCondition();

 private:
  // The GL query targets `kind_` measures with, 0 where unused.
  std::array<GLenum, 8> targets() const;
  bool available(bool wait);
  std::uint64_t value(std::size_t index);

  GlContext& context_;
  D3D10_QUERY kind_;
  std::array<GLuint, 8> queries_{};
  GLsync fence_ = nullptr;
  // Stream-output kinds count the captures run between their Begin and End.
  StreamOutCounts begun_;
  StreamOutCounts ended_;
  bool endPending_ = false;
  bool measured_ = false;
};

}  // namespace platform
