#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include "CaseName.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct SplitCase {
  const char* name;
  const wchar_t* line;
  std::vector<std::wstring> arguments;
};

class Splitting : public testing::TestWithParam<SplitCase> {};

std::vector<std::wstring> split(const wchar_t* line) {
  int count = -1;
  LPWSTR* arguments = CommandLineToArgvW(line, &count);
  EXPECT_NE(arguments, nullptr);
  if (arguments == nullptr) return {};
  std::vector<std::wstring> result(arguments, arguments + count);
  EXPECT_EQ(arguments[count], nullptr);
  EXPECT_EQ(LocalFree(arguments), nullptr);
  return result;
}

TEST_P(Splitting, FollowsTheRulesOfQuotesAndBackslashes) { EXPECT_EQ(split(GetParam().line), GetParam().arguments); }

INSTANTIATE_TEST_SUITE_P(
    Table, Splitting,
    testing::Values(
        SplitCase{"Words", L"game.exe -w 640  -h\t480", {L"game.exe", L"-w", L"640", L"-h", L"480"}},
        SplitCase{"QuotedProgramKeepsBackslashes", L"\"C:\\Games\\My Game.exe\" x", {L"C:\\Games\\My Game.exe", L"x"}},
        SplitCase{"QuotedArgument", L"p \"two words\" end", {L"p", L"two words", L"end"}},
        SplitCase{"QuotesInsideAWord", L"p a\"b c\"d", {L"p", L"ab cd"}},
        SplitCase{"BackslashesBeforeNoQuoteAreLiteral", L"p C:\\data\\file.dds", {L"p", L"C:\\data\\file.dds"}},
        SplitCase{"EvenBackslashesThenAQuote", L"p a\\\\\"b c\"", {L"p", L"a\\b c"}},
        SplitCase{"OddBackslashesThenAQuote", L"p a\\\"b", {L"p", L"a\"b"}},
        SplitCase{"DoubledQuoteInsideQuotes", L"p \"say \"\"hi\"\"\"", {L"p", L"say \"hi\""}},
        SplitCase{"EmptyQuotedArgument", L"p \"\" x", {L"p", L"", L"x"}},
        SplitCase{"TrailingBlanks", L"p a   ", {L"p", L"a"}}),
    tavrin::test::caseName<SplitCase>);

TEST(CommandLine, AnEmptyLineIsTheProgramAndANullCountIsRefused) {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  EXPECT_EQ(split(L""), std::vector<std::wstring>{path});
  EXPECT_EQ(CommandLineToArgvW(L"p", nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

std::vector<std::wstring> processArguments() {
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::wstring> arguments;
  for (std::size_t start = 0; start < all.size();) {
    const std::size_t end = all.find('\0', start);
    arguments.emplace_back(all.begin() + static_cast<long>(start), all.begin() + static_cast<long>(end));
    start = end + 1;
  }
  return arguments;
}

TEST(CommandLine, TheProcesssLineSplitsBackIntoItsArguments) {
  EXPECT_EQ(split(GetCommandLineW()), processArguments());
  const std::string narrow = GetCommandLineA();
  EXPECT_EQ(std::wstring(narrow.begin(), narrow.end()), std::wstring(GetCommandLineW()));
}

TEST(Shell, ExecutingFindsNoAssociationAndDroppedFilesNeverCome) {
  EXPECT_EQ(reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", L"https://example.org", nullptr, nullptr,
                                                    SW_SHOWNORMAL)),
            SE_ERR_NOASSOC);
  DragAcceptFiles(nullptr, TRUE);
}

}  // namespace
