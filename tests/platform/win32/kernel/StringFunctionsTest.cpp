#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CaseName.h"

namespace {

TEST(StringFunctions, LengthCopyAndConcatenationInBothWidths) {
  EXPECT_EQ(lstrlenA("Tavrin"), 6);
  EXPECT_EQ(lstrlenW(L"Tavrin"), 6);
  EXPECT_EQ(lstrlenA(nullptr), 0);
  EXPECT_EQ(lstrlenW(nullptr), 0);

  char narrow[16];
  EXPECT_EQ(lstrcpyA(narrow, "seafloor"), narrow);
  EXPECT_EQ(lstrcatA(narrow, ".dds"), narrow);
  EXPECT_STREQ(narrow, "seafloor.dds");
  wchar_t wide[16];
  EXPECT_EQ(lstrcpyW(wide, L"sea"), wide);
  EXPECT_EQ(lstrcatW(wide, L"floor"), wide);
  EXPECT_STREQ(wide, L"seafloor");
  EXPECT_EQ(lstrcpyA(nullptr, "x"), nullptr);
  EXPECT_EQ(lstrcpyW(wide, nullptr), nullptr);
}

TEST(StringFunctions, BoundedCopyKeepsRoomForTheTerminator) {
  char narrow[8] = "xxxxxxx";
  EXPECT_EQ(lstrcpynA(narrow, "texture", 4), narrow);
  EXPECT_STREQ(narrow, "tex");
  wchar_t wide[8];
  lstrcpynW(wide, L"ab", 8);
  EXPECT_STREQ(wide, L"ab");
  EXPECT_EQ(lstrcpynA(narrow, "texture", 0), nullptr);
}

struct CompareCase {
  const char* first;
  const char* second;
  int exact;
  int ignoringCase;
};

class StringComparison : public testing::TestWithParam<CompareCase> {};

TEST_P(StringComparison, GivesTheSignAndFoldsCaseWhenAsked) {
  const CompareCase& each = GetParam();
  EXPECT_EQ(lstrcmpA(each.first, each.second), each.exact) << each.first << " " << each.second;
  EXPECT_EQ(lstrcmpiA(each.first, each.second), each.ignoringCase) << each.first << " " << each.second;
  const std::wstring first(each.first, each.first + std::strlen(each.first));
  const std::wstring second(each.second, each.second + std::strlen(each.second));
  EXPECT_EQ(lstrcmpW(first.c_str(), second.c_str()), each.exact);
  EXPECT_EQ(lstrcmpiW(first.c_str(), second.c_str()), each.ignoringCase);
}

INSTANTIATE_TEST_SUITE_P(Pairs, StringComparison,
                         testing::Values(CompareCase{"abc", "abc", 0, 0}, CompareCase{"abc", "abd", -1, -1},
                                         CompareCase{"b", "a", 1, 1}, CompareCase{"ABC", "abc", -1, 0},
                                         CompareCase{"ab", "abc", -1, -1}, CompareCase{"Shader.FX", "shader.fx", -1, 0}),
                         [](const testing::TestParamInfo<CompareCase>& pair) {
                           return tavrin::test::testName(std::string(pair.param.first) + "_" + pair.param.second);
                         });

TEST(StringFunctions, WideComparisonsFoldEveryLetterAnsiOnesOnlyAsciiAndNullComesFirst) {
  // Wide strings fold every letter; the ANSI forms only ASCII, their other bytes being UTF-8.
  EXPECT_EQ(lstrcmpiW(L"\u00C9T\u00C9 \u0394", L"\u00E9t\u00E9 \u03B4"), 0);
  EXPECT_NE(lstrcmpiA("\xC3\x89", "\xC3\xA9"), 0);
  EXPECT_EQ(lstrcmpA(nullptr, "a"), -1);
  EXPECT_EQ(lstrcmpiW(L"a", nullptr), 1);
  EXPECT_EQ(lstrcmpA(nullptr, nullptr), 0);
}

}  // namespace
