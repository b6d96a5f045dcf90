// The frame figures: steady frames are those after the first, driver calls and heap
// allocations are counted between presents, and the run stops at the frame count asked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "CaseName.h"
#include "FrameRecorder.h"

namespace {

using tavrin::bench::FrameRecorder;

void keep(void* memory) { asm volatile("" : : "g"(memory) : "memory"); }

std::map<std::string, std::string> printed(const FrameRecorder& recorder) {
  ::testing::internal::CaptureStdout();
  recorder.print();
  std::istringstream lines(::testing::internal::GetCapturedStdout());
  std::map<std::string, std::string> figures;
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos) figures[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return figures;
}

TEST(FrameRecorder, SteadyFramesCountDriverCallsAndAllocationsBetweenPresents) {
  unsetenv(tavrin::bench::launchTimeVariable);
  FrameRecorder recorder(4);
  keep(std::malloc(1));  // the first frame's allocations are start-up, not steady state
  recorder.presented(100);
  for (int allocation = 0; allocation < 3; ++allocation) {
    void* memory = std::malloc(32);
    keep(memory);
    std::free(memory);
  }
  recorder.presented(104);
  recorder.presented(107);
  EXPECT_FALSE(recorder.complete());
  recorder.presented(112);
  ASSERT_TRUE(recorder.complete());
  recorder.presented(200);  // past the count: not recorded

  const auto figures = printed(recorder);
  EXPECT_EQ(figures.at("frames"), "4");
  EXPECT_EQ(figures.at("gl_calls_per_frame"), "5") << "the largest steady frame";
  EXPECT_EQ(figures.at("gl_calls_per_frame_min"), "3");
  EXPECT_EQ(figures.at("heap_allocations_per_frame"), "1.000") << "three allocations over three steady frames";
  EXPECT_EQ(figures.at("cxx_allocations_per_frame"), "0.000");
  EXPECT_EQ(figures.at("allocating_frames"), "1");
  EXPECT_EQ(figures.count("startup_ms"), 0u) << "no launch time, no start-up figure";
  for (const char* name : {"frame_ms_median", "fps", "cpu_ms_per_frame", "cpu_percent_of_one_core"}) {
    EXPECT_EQ(figures.count(name), 1u) << name;
  }
}

TEST(FrameRecorder, StartUpIsMeasuredFromTheLaunchTime) {
  setenv(tavrin::bench::launchTimeVariable, "0", 1);
  FrameRecorder recorder(2);
  recorder.presented(0);
  recorder.presented(0);
  const auto figures = printed(recorder);
  unsetenv(tavrin::bench::launchTimeVariable);
  ASSERT_EQ(figures.count("startup_ms"), 1u);
  EXPECT_GT(std::strtod(figures.at("startup_ms").c_str(), nullptr), 0.0);
}

TEST(FrameRecorder, AFrameCountBelowTwoStillRecordsASteadyFrame) {
  FrameRecorder recorder(1);
  recorder.presented(0);
  EXPECT_FALSE(recorder.complete());
  recorder.presented(3);
  EXPECT_TRUE(recorder.complete());
  EXPECT_EQ(printed(recorder).at("gl_calls_per_frame"), "3");
}

struct FramesCase {
  const char* name;
  const char* value;  // nullptr: unset
  int frames;
};

class RequestedFrames : public testing::TestWithParam<FramesCase> {
 protected:
  void TearDown() override { unsetenv(tavrin::bench::frameCountVariable); }
};

TEST_P(RequestedFrames, ComeFromTheVariableWhenItNamesTwoOrMore) {
  const FramesCase& testCase = GetParam();
  if (testCase.value == nullptr) {
    unsetenv(tavrin::bench::frameCountVariable);
  } else {
    setenv(tavrin::bench::frameCountVariable, testCase.value, 1);
  }
  EXPECT_EQ(tavrin::bench::requestedFrames(), testCase.frames) << (testCase.value ? testCase.value : "unset");
}

INSTANTIATE_TEST_SUITE_P(Values, RequestedFrames,
                         testing::Values(FramesCase{"Unset", nullptr, tavrin::bench::defaultFrames},
                                         FramesCase{"OneHundredAndTwenty", "120", 120}, FramesCase{"Two", "2", 2},
                                         FramesCase{"One", "1", tavrin::bench::defaultFrames},
                                         FramesCase{"Negative", "-5", tavrin::bench::defaultFrames},
                                         FramesCase{"NotANumber", "many", tavrin::bench::defaultFrames}),
                         tavrin::test::caseName<FramesCase>);

}  // namespace
