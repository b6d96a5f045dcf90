#include "FrameRecorder.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "AllocationCounter.h"

namespace tavrin::bench {
namespace {

std::int64_t nanoseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return std::int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

double milliseconds(std::int64_t nanos) { return static_cast<double>(nanos) / 1e6; }

}  // namespace

int requestedFrames() {
  const char* text = std::getenv(frameCountVariable);
  if (text == nullptr) return defaultFrames;
  const long frames = std::strtol(text, nullptr, 10);
  return frames >= 2 ? static_cast<int>(frames) : defaultFrames;
}

FrameRecorder::FrameRecorder(int frames) : frames_(std::max(frames, 2)) {
  samples_.reserve(static_cast<std::size_t>(frames_));
}

void FrameRecorder::presented(unsigned long driverCalls) {
  if (complete()) return;
  const AllocationCounts allocations = allocationCounts();
  samples_.push_back({nanoseconds(CLOCK_MONOTONIC), driverCalls, allocations.heap, allocations.cxx});
  if (samples_.size() == 1) cpuAtFirstNs_ = nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
  if (complete()) cpuAtLastNs_ = nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
}

void FrameRecorder::print() const {
  if (samples_.size() < 2) return;
  const Sample& first = samples_.front();
  const Sample& last = samples_.back();
  const std::size_t steadyFrames = samples_.size() - 1;

  std::vector<std::int64_t> frameTimes;
  unsigned long driverCallsMax = 0;
  unsigned long driverCallsMin = ~0ul;
  std::size_t allocatingFrames = 0;
  for (std::size_t index = 1; index < samples_.size(); ++index) {
    const Sample& before = samples_[index - 1];
    const Sample& after = samples_[index];
    frameTimes.push_back(after.timeNs - before.timeNs);
    driverCallsMax = std::max(driverCallsMax, after.driverCalls - before.driverCalls);
    driverCallsMin = std::min(driverCallsMin, after.driverCalls - before.driverCalls);
    if (after.heapAllocations != before.heapAllocations) ++allocatingFrames;
  }
  std::nth_element(frameTimes.begin(), frameTimes.begin() + frameTimes.size() / 2, frameTimes.end());
  const std::int64_t median = frameTimes[frameTimes.size() / 2];
  const std::int64_t span = last.timeNs - first.timeNs;
  const double steady = static_cast<double>(steadyFrames);

  if (const char* launch = std::getenv(launchTimeVariable)) {
    std::printf("startup_ms=%.2f\n", milliseconds(first.timeNs - std::strtoll(launch, nullptr, 10)));
  }
  std::printf("frames=%zu\n", samples_.size());
  std::printf("frame_ms_median=%.4f\n", milliseconds(median));
  std::printf("fps=%.1f\n", steady / (static_cast<double>(span) / 1e9));
  std::printf("cpu_ms_per_frame=%.4f\n", milliseconds(cpuAtLastNs_ - cpuAtFirstNs_) / steady);
  std::printf("cpu_percent_of_one_core=%.1f\n",
              100.0 * static_cast<double>(cpuAtLastNs_ - cpuAtFirstNs_) / static_cast<double>(span));
  std::printf("heap_allocations_per_frame=%.3f\n", static_cast<double>(last.heapAllocations - first.heapAllocations) / steady);
  std::printf("cxx_allocations_per_frame=%.3f\n", static_cast<double>(last.cxxAllocations - first.cxxAllocations) / steady);
  std::printf("allocating_frames=%zu\n", allocatingFrames);
  std::printf("gl_calls_per_frame=%lu\n", driverCallsMax);
  std::printf("gl_calls_per_frame_min=%lu\n", driverCallsMin);
  std::fflush(stdout);
}

}  // namespace tavrin::bench
