// The probe example run as built on a display of its own: every line it prints is a check's
// PASS or FAIL, none fails, and it ends by itself with exit code 0.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramOnDisplay.h"

namespace {

using tavrin::test::ProgramOnDisplay;

constexpr int timeoutMs = 60000;

bool startsWith(const std::string& line, const std::string& prefix) { return line.compare(0, prefix.size(), prefix) == 0; }

TEST(ProbeExample, EveryCheckPassesAndTheProbeEndsWithExitCodeZero) {
  ProgramOnDisplay run;
  ASSERT_TRUE(run.startDisplay(1024, 768)) << run.error();
  ASSERT_TRUE(run.startProgram(PROBE_PROGRAM, PROBE_DIRECTORY)) << run.error();
  const auto exit = run.program().waitForExit(timeoutMs);
  ASSERT_TRUE(exit.has_value()) << "the probe did not end; it printed:\n" << run.program().standardOutput();
  ASSERT_TRUE(exit->exited) << "killed by signal " << exit->signal << "; it printed:\n"
                            << run.program().standardOutput();

  std::istringstream output(run.program().standardOutput());
  std::vector<std::string> failed, malformed;
  int passed = 0;
  for (std::string line; std::getline(output, line);) {
    if (startsWith(line, "PASS ")) {
      ++passed;
    } else if (startsWith(line, "FAIL ")) {
      failed.push_back(line);
    } else {
      malformed.push_back(line);
    }
  }
  std::string failures;
  for (const std::string& line : failed) failures += line + "\n";
  EXPECT_TRUE(failed.empty()) << failed.size() << " checks failed:\n" << failures;
  EXPECT_TRUE(malformed.empty()) << "a line that is no check's: " << (malformed.empty() ? "" : malformed.front());
  EXPECT_GT(passed, 0) << "no check passed";
  EXPECT_EQ(exit->exitCode, 0) << run.program().standardError();
}

}  // namespace
