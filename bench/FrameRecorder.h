// The figures of a run of presented frames, taken at the end of each present: start-up,
// frame times, CPU time, heap allocations and driver calls per frame. Both the program's
// benchmark build and the raw GL program record through this, so their figures mean the same.
#pragma once

#include <cstdint>
#include <vector>

namespace tavrin::bench {

// The launcher puts the CLOCK_MONOTONIC time at which it started the process, in
// nanoseconds, into this variable; start-up is measured from there.
inline constexpr const char* launchTimeVariable = "TAVRIN_BENCH_LAUNCH_NS";
// How many frames to record (a positive integer); absent, `defaultFrames`.
inline constexpr const char* frameCountVariable = "TAVRIN_BENCH_FRAMES";
inline constexpr int defaultFrames = 600;

// The frame count asked for through frameCountVariable, or defaultFrames.
int requestedFrames();

class FrameRecorder {
 public:
  // Room for every sample is taken here, so recording allocates nothing.
  explicit FrameRecorder(int frames);

  // Right after each present; `driverCalls` is the running count of GL calls so far.
  void presented(unsigned long driverCalls);
  bool complete() const { return static_cast<int>(samples_.size()) >= frames_; }
  // name=value lines on standard output. Frames after the first are the steady state.
  void print() const;

 private:
  struct Sample {
    std::int64_t timeNs;
    unsigned long driverCalls;
    unsigned long long heapAllocations;
    unsigned long long cxxAllocations;
  };

  int frames_;
  std::vector<Sample> samples_;
  std::int64_t cpuAtFirstNs_ = 0;
  std::int64_t cpuAtLastNs_ = 0;
};

}  // namespace tavrin::bench
