// Stream output at draw time: a draw whose geometry shader streams, with targets bound, runs
// inside GL transform feedback into them at their current ends, and moves the ends on by what
// it wrote (so the next draw appends, and DrawAuto knows how much there is). Every capture adds
// to the totals the stream-output queries read.
#pragma once

#include <array>

#include <epoxy/gl.h>

#include <d3d10.h>

namespace platform {

class Buffer;
struct PipelineState;
struct StreamOutputLayout;

struct StreamOutCounts {
  UINT64 written = 0;  // primitives written into the targets
  UINT64 needed = 0;   // primitives the shader streamed, written or not
};

// The totals of every capture the process has run.
StreamOutCounts& streamOutCounts();

class StreamOutput {
 public:
  StreamOutput() = default;
  ~StreamOutput();
  StreamOutput(const StreamOutput&) = delete;
  StreamOutput& operator=(const StreamOutput&) = delete;

  // With the draw's program in use, before a draw of GL primitives `mode`: starts the capture
  // when the state asks for one; false when it does not.
  bool begin(const PipelineState& state, GLenum mode);
  // After the draw begin started a capture for.
  void end(const PipelineState& state);

 private:
  GLuint written_ = 0;
  GLuint needed_ = 0;
  GLenum primitive_ = GL_POINTS;
};

}  // namespace platform
