#include <strsafe.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cwchar>

#include "CaseName.h"

namespace {

enum class Operation { Copy, Append, Print };

struct StrSafeCase {
  const char* name;
  Operation operation;
  const wchar_t* initial;
  size_t cchDest;
  const wchar_t* source;  // what is copied or appended, or the format printed with L"ab"
  HRESULT result;
  const wchar_t* stored;
};

class StrSafe : public testing::TestWithParam<StrSafeCase> {};

HRESULT apply(const StrSafeCase& scenario, wchar_t* buffer) {
  switch (scenario.operation) {
    case Operation::Copy:
      return StringCchCopyW(buffer, scenario.cchDest, scenario.source);
    case Operation::Append:
      return StringCchCatW(buffer, scenario.cchDest, scenario.source);
    case Operation::Print:
      return StringCchPrintfW(buffer, scenario.cchDest, scenario.source, L"ab");
  }
  return E_FAIL;
}

TEST_P(StrSafe, KeepsWhatFitsTerminated) {
  wchar_t buffer[8];
  std::wmemset(buffer, L'x', 8);
  std::wcscpy(buffer, GetParam().initial);
  EXPECT_EQ(apply(GetParam(), buffer), GetParam().result);
  EXPECT_STREQ(buffer, GetParam().stored);
  EXPECT_EQ(buffer[7], L'x');
}

INSTANTIATE_TEST_SUITE_P(
    Table, StrSafe,
    testing::Values(StrSafeCase{"CopyFits", Operation::Copy, L"", 7, L"abc", S_OK, L"abc"},
                    StrSafeCase{"CopyTruncates", Operation::Copy, L"", 3, L"abcd", STRSAFE_E_INSUFFICIENT_BUFFER, L"ab"},
                    StrSafeCase{"CopyIntoNothing", Operation::Copy, L"zz", 0, L"a", STRSAFE_E_INVALID_PARAMETER, L"zz"},
                    StrSafeCase{"CopyFromNull", Operation::Copy, L"zz", 7, nullptr, STRSAFE_E_INVALID_PARAMETER, L""},
                    StrSafeCase{"AppendFits", Operation::Append, L"ab", 7, L"cd", S_OK, L"abcd"},
                    StrSafeCase{"AppendTruncates", Operation::Append, L"ab", 4, L"cd", STRSAFE_E_INSUFFICIENT_BUFFER,
                                L"abc"},
                    StrSafeCase{"AppendToUnterminated", Operation::Append, L"abcd", 3, L"e",
                                STRSAFE_E_INVALID_PARAMETER, L"abcd"},
                    StrSafeCase{"PrintWideString", Operation::Print, L"", 7, L"[%s]", S_OK, L"[ab]"},
                    StrSafeCase{"PrintTruncates", Operation::Print, L"", 3, L"[%s]", STRSAFE_E_INSUFFICIENT_BUFFER,
                                L"[a"}),
    tavrin::test::caseName<StrSafeCase>);

TEST(StrSafeLength, CountsWithinTheLimitOrFails) {
  size_t length = 99;
  EXPECT_EQ(StringCchLengthW(L"abc", 4, &length), S_OK);
  EXPECT_EQ(length, 3u);
  EXPECT_EQ(StringCchLengthW(L"abc", 3, &length), STRSAFE_E_INVALID_PARAMETER);
  EXPECT_EQ(length, 0u);
  EXPECT_EQ(StringCchLengthA(nullptr, 4, &length), STRSAFE_E_INVALID_PARAMETER);
  EXPECT_EQ(StringCbLengthW(L"abc", 16, &length), S_OK);
  EXPECT_EQ(length, 3 * sizeof(wchar_t));
}

TEST(StrSafeBytes, CountWholeCharacters) {
  wchar_t wide[4];
  EXPECT_EQ(StringCbCopyW(wide, sizeof wide - 1, L"abcd"), STRSAFE_E_INSUFFICIENT_BUFFER);
  EXPECT_STREQ(wide, L"ab");
  char narrow[4];
  EXPECT_EQ(StringCbPrintfA(narrow, sizeof narrow, "%S", L"xy"), S_OK);
  EXPECT_STREQ(narrow, "xy");
  EXPECT_EQ(StringCbCatA(narrow, sizeof narrow, "z"), S_OK);
  EXPECT_STREQ(narrow, "xyz");
}

}  // namespace
