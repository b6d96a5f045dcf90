// A test program of one's own on the platform: gtest's main runs, with the platform around it.
#include <windows.h>

#include <gtest/gtest.h>

#include "EntryReport.h"

TEST(GoogleTestProgram, RunsUnderTheFrameworksMain) {
  entry_report::compileServer();
  EXPECT_NE(GetModuleHandleW(nullptr), nullptr);
}
