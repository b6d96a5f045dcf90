// The four entries a Windows program may have, each in a small program of its own built on
// Tavrin::platform, run with the same arguments: each sees its command line or arguments as
// Windows would hand them over, the show command and its instances, runs with the platform
// started before it and ended after it, and ends with the exit code it returns. A program with a
// test framework's main keeps that main; one with no entry is told so.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CaseName.h"
#include "ProgramRun.h"

namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsSupersetOf;

const std::vector<std::string> arguments = {"plain", "two words", "", "say \"hi\"", "trailing\\", "grüße"};

const std::vector<std::string> windowsEntryLines = {
    "compile server: running", R"(command line: [plain "two words" "" "say \"hi\"" trailing\ grüße])", "show: 10",
    "instances: module, none", "compile server after exit: none"};
const std::vector<std::string> mainLines = {"compile server: running", "argument: [plain]", "argument: [two words]",
                                            "argument: []", R"(argument: [say "hi"])", R"(argument: [trailing\])",
                                            "argument: [grüße]", "program name: given",
                                            "compile server after exit: none"};

struct Entry {
  const char* name;
  const char* program;
  std::vector<std::string> lines;  // what the program prints, or some of it
  bool onlyThose;
  int exitCode;
  const char* error;  // in its standard error; "" for nothing there
};

void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.name; }

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  for (std::string::size_type end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

class EntryPoint : public testing::TestWithParam<Entry> {};

TEST_P(EntryPoint, HandsTheProgramWhatWindowsWouldAndReturnsItsExitCode) {
  const Entry& entry = GetParam();
  tavrin::test::ProgramRun run;
  ASSERT_TRUE(run.start(entry.program, ENTRY_PROGRAM_DIRECTORY, {}, arguments)) << run.error();
  const auto exit = run.waitForExit(30000);
  ASSERT_TRUE(exit.has_value()) << "the program did not end";
  ASSERT_TRUE(exit->exited) << "killed by signal " << exit->signal;
  EXPECT_EQ(exit->exitCode, entry.exitCode) << run.standardError();
  const std::vector<std::string> lines = linesOf(run.standardOutput());
  if (entry.onlyThose) {
    EXPECT_THAT(lines, ElementsAreArray(entry.lines));
  } else {
    EXPECT_THAT(lines, IsSupersetOf(entry.lines));
  }
  if (*entry.error == '\0') {
    EXPECT_EQ(run.standardError(), "");
  } else {
    EXPECT_THAT(run.standardError(), HasSubstr(entry.error));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, EntryPoint,
    testing::Values(Entry{"WinMain", WINMAIN_PROGRAM, windowsEntryLines, true, 21, ""},
                    Entry{"wWinMain", WIDE_WINMAIN_PROGRAM, windowsEntryLines, true, 22, ""},
                    Entry{"main", MAIN_PROGRAM, mainLines, true, 23, ""},
                    Entry{"wmain", WIDE_MAIN_PROGRAM, mainLines, true, 24, ""},
                    Entry{"GoogleTestMain", GOOGLE_TEST_PROGRAM,
                          {"compile server: running", "[  PASSED  ] 1 test.", "compile server after exit: none"}, false,
                          0, ""},
                    Entry{"None", NO_ENTRY_PROGRAM, {}, true, 1,
                          "the program defines none of WinMain, wWinMain, main and wmain"}),
    tavrin::test::caseName<Entry>);

}  // namespace
