#include <windows.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// What the calls in `write` put on standard error, caught in a file.
template <class Write>
std::string standardErrorOf(Write write) {
  const std::string path = testing::TempDir() + "debug-output.txt";
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  std::FILE* capture = std::fopen(path.c_str(), "w");
  dup2(fileno(capture), STDERR_FILENO);
  write();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::fclose(capture);
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  std::remove(path.c_str());
  return text.str();
}

TEST(DebugOutput, GoesToStandardErrorAsGivenInEitherWidth) {
  EXPECT_EQ(standardErrorOf([] {
              OutputDebugStringA("narrow\n");
              OutputDebugStringW(L"wide \u00E9\n");
              OutputDebugStringA(nullptr);
              OutputDebugStringW(nullptr);
            }),
            "narrow\nwide \xC3\xA9\n");
}

}  // namespace
