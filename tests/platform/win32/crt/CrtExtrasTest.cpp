#include <process.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "CaseName.h"
#include "win32/crt/CrtFormat.h"

namespace {

struct FormatCase {
  const char* name;
  const wchar_t* wide;    // a format as the runtime reads it, in a wide function
  const wchar_t* glibc;   // the same format for glibc's wide functions
};

class WideFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(WideFormat, TakesTheRuntimesMeaning) {
  EXPECT_EQ(platform::glibcFormat(GetParam().wide), GetParam().glibc);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WideFormat,
    testing::Values(FormatCase{"PlainS", L"%s", L"%ls"}, FormatCase{"UpperS", L"%S", L"%s"},
                    FormatCase{"PlainC", L"%c", L"%lc"}, FormatCase{"UpperC", L"%C", L"%c"},
                    FormatCase{"ShortIsNarrow", L"%hs %hc %hS", L"%s %c %s"},
                    FormatCase{"LongIsWide", L"%ls %ws %lS %wc", L"%ls %ls %ls %lc"},
                    FormatCase{"WidthAndPrecisionKept", L"%-10.3s|%*S", L"%-10.3ls|%*s"},
                    FormatCase{"SizedIntegers", L"%I64d %I64x %I32u %Iu %lld", L"%lld %llx %u %zu %lld"},
                    FormatCase{"PercentAndNumbersUntouched", L"100%% %d %5.2f %p", L"100%% %d %5.2f %p"},
                    FormatCase{"TrailingPercentEnds", L"abc%", L"abc%"}),
    tavrin::test::caseName<FormatCase>);

TEST(NarrowFormat, KeepsNarrowStringsAndSizesIntegers) {
  EXPECT_EQ(platform::glibcFormat("%s %S %C %hs %ws %I64u"), "%s %ls %lc %s %ls %llu");
}

TEST(WideFormatting, FormatsWideAndNarrowArgumentsAsTheRuntime) {
  wchar_t buffer[64];
  const int length = swprintf_s(buffer, 64, L"%s|%S|%c|%C|%I64d|%hs|%ws", L"wide", "narrow", L'w', 'n',
                                static_cast<long long>(1) << 40, "h", L"w");
  EXPECT_STREQ(buffer, L"wide|narrow|w|n|1099511627776|h|w");
  EXPECT_EQ(length, static_cast<int>(std::wcslen(buffer)));
  char narrow[32];
  EXPECT_EQ(_snprintf(narrow, sizeof narrow, "%s/%S/%I64x", "a", L"b", static_cast<unsigned long long>(255)), 6);
  EXPECT_STREQ(narrow, "a/b/ff");
}

struct BoundedCase {
  const char* name;
  size_t count;
  int result;
  const char* stored;  // the characters written
  bool terminated;     // whether a terminator follows them
};

class BoundedPrint : public testing::TestWithParam<BoundedCase> {};

TEST_P(BoundedPrint, TerminatesOnlyWhatIsShorterThanTheCount) {
  char buffer[16];
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(_snprintf(buffer, GetParam().count, "%s", "abcd"), GetParam().result);
  const size_t length = std::strlen(GetParam().stored);
  EXPECT_EQ(std::string(buffer, length), GetParam().stored);
  EXPECT_EQ(buffer[length], GetParam().terminated ? '\0' : 'x');
  wchar_t wide[16];
  std::wmemset(wide, L'x', 16);
  EXPECT_EQ(_snwprintf(wide, GetParam().count, L"%s", L"abcd"), GetParam().result);
  for (size_t index = 0; index < sizeof buffer; ++index) EXPECT_EQ(wide[index], static_cast<wchar_t>(buffer[index]));
}

INSTANTIATE_TEST_SUITE_P(Table, BoundedPrint,
                         testing::Values(BoundedCase{"Shorter", 8, 4, "abcd", true},
                                         BoundedCase{"ExactlyTheCount", 4, 4, "abcd", false},
                                         BoundedCase{"Longer", 2, -1, "ab", false},
                                         BoundedCase{"ZeroCount", 0, -1, "", false}),
                         tavrin::test::caseName<BoundedCase>);

TEST(BoundedPrintArguments, ReportTheLengthOrTheError) {
  EXPECT_EQ(_snprintf(nullptr, 0, "%d", 12345), 5);
  EXPECT_EQ(_snwprintf(nullptr, 0, L"%s", L"abc"), 3);
  errno = 0;
  char buffer[4];
  EXPECT_EQ(_snprintf(buffer, 4, nullptr), -1);
  EXPECT_EQ(errno, EINVAL);
}

TEST(SecureWideFormatting, ShortOrMissingBuffersGetTheDocumentedErrors) {
  wchar_t buffer[4] = {L'x', L'x', L'x', L'x'};
  errno = 0;
  EXPECT_EQ(swprintf_s(buffer, 4, L"%s", L"abcd"), -1);
  EXPECT_EQ(buffer[0], L'\0');
  EXPECT_EQ(errno, ERANGE);
  EXPECT_EQ(swprintf_s(buffer, 4, L"%s", L"abc"), 3);
  EXPECT_STREQ(buffer, L"abc");
  errno = 0;
  EXPECT_EQ(swprintf_s(nullptr, 4, L"a"), -1);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(swprintf_s(buffer, 0, L"a"), -1);
  EXPECT_EQ(swprintf_s(buffer, 4, nullptr), -1);
}

struct WideCopyCase {
  const char* name;
  bool concatenate;
  const wchar_t* initial;
  size_t size;
  const wchar_t* source;
  errno_t result;
  const wchar_t* stored;
};

class WideCopy : public testing::TestWithParam<WideCopyCase> {};

TEST_P(WideCopy, CopiesWithinTheBufferOrEmptiesIt) {
  const WideCopyCase& scenario = GetParam();
  wchar_t buffer[8];
  std::wmemset(buffer, L'x', 8);
  std::wcscpy(buffer, scenario.initial);
  const errno_t result = scenario.concatenate ? wcscat_s(buffer, scenario.size, scenario.source)
                                              : wcscpy_s(buffer, scenario.size, scenario.source);
  EXPECT_EQ(result, scenario.result);
  EXPECT_STREQ(buffer, scenario.stored);
  EXPECT_EQ(buffer[7], L'x');
}

INSTANTIATE_TEST_SUITE_P(
    Table, WideCopy,
    testing::Values(WideCopyCase{"CopyFits", false, L"", 7, L"abc", 0, L"abc"},
                    WideCopyCase{"CopyFillsTheBuffer", false, L"", 4, L"abc", 0, L"abc"},
                    WideCopyCase{"CopyTooLong", false, L"zz", 3, L"abc", ERANGE, L""},
                    WideCopyCase{"CopyFromNull", false, L"zz", 7, nullptr, EINVAL, L""},
                    WideCopyCase{"AppendFits", true, L"ab", 7, L"cd", 0, L"abcd"},
                    WideCopyCase{"AppendFillsTheBuffer", true, L"ab", 5, L"cd", 0, L"abcd"},
                    WideCopyCase{"AppendTooLong", true, L"ab", 4, L"cd", ERANGE, L""},
                    WideCopyCase{"AppendFromNull", true, L"ab", 7, nullptr, EINVAL, L""},
                    WideCopyCase{"AppendToUnterminated", true, L"abcd", 3, L"e", EINVAL, L"abcd"}),
    tavrin::test::caseName<WideCopyCase>);

TEST(WideCopyArguments, NullOrEmptyDestinationsAreRefused) {
  wchar_t buffer[2] = {L'x', L'x'};
  EXPECT_EQ(wcscpy_s(nullptr, 4, L"a"), EINVAL);
  EXPECT_EQ(wcscat_s(nullptr, 4, L"a"), EINVAL);
  EXPECT_EQ(wcscpy_s(buffer, 0, L"a"), ERANGE);
  EXPECT_EQ(wcscat_s(buffer, 0, L"a"), ERANGE);
  EXPECT_EQ(buffer[0], L'x');
}

struct CompareCase {
  const char* name;
  const char* first;
  const char* second;
  size_t count;  // for _strnicmp
  int sign;      // of _stricmp
  int boundedSign;
};

class CaseBlindCompare : public testing::TestWithParam<CompareCase> {};

int sign(int value) { return (value > 0) - (value < 0); }

TEST_P(CaseBlindCompare, ComparesLettersAsLowercase) {
  EXPECT_EQ(sign(_stricmp(GetParam().first, GetParam().second)), GetParam().sign);
  EXPECT_EQ(sign(_strnicmp(GetParam().first, GetParam().second, GetParam().count)), GetParam().boundedSign);
}

INSTANTIATE_TEST_SUITE_P(Table, CaseBlindCompare,
                         testing::Values(CompareCase{"SameButCase", "Texture.FX", "texture.fx", 3, 0, 0},
                                         CompareCase{"Before", "apple", "BANANA", 1, -1, -1},
                                         CompareCase{"PrefixIsLess", "abc", "ABCD", 3, -1, 0},
                                         CompareCase{"DiffersPastTheCount", "abcX", "ABCy", 3, -1, 0},
                                         // '_' lies between the cases: lowercase letters sort after it
                                         CompareCase{"LettersSortAsLowercase", "a", "_", 1, 1, 1},
                                         CompareCase{"ZeroCount", "a", "b", 0, -1, 0}),
                         tavrin::test::caseName<CompareCase>);

TEST(CaseBlindCompare, WideStringsCompareAsNarrowOnes) {
  EXPECT_EQ(_wcsicmp(L"Texture.FX", L"texture.fx"), 0);
  EXPECT_LT(_wcsicmp(L"abc", L"ABCD"), 0);
  EXPECT_GT(_wcsicmp(L"a", L"_"), 0);
  EXPECT_EQ(_wcsnicmp(L"abcX", L"ABCy", 3), 0);
}

TEST(CaseBlindCompareArguments, NullIsAnError) {
  errno = 0;
  EXPECT_EQ(_stricmp(nullptr, "a"), INT_MAX);
  EXPECT_EQ(errno, EINVAL);
}

TEST(Duplicate, CopiesIntoNewMemory) {
  const char source[] = "seafloor";
  char* copy = _strdup(source);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, source);
  EXPECT_STREQ(copy, source);
  std::free(copy);
  EXPECT_EQ(_strdup(nullptr), nullptr);
  wchar_t* wide = _wcsdup(L"seafloor");
  ASSERT_NE(wide, nullptr);
  EXPECT_STREQ(wide, L"seafloor");
  std::free(wide);
}

TEST(WideToInteger, ReadsAsAtoiAndClamps) {
  EXPECT_EQ(_wtoi(L"  -42xyz"), -42);
  EXPECT_EQ(_wtoi(L"none"), 0);
  EXPECT_EQ(_wtoi(L"99999999999"), INT_MAX);
  EXPECT_EQ(_wtoi(nullptr), 0);
}

TEST(NarrowSecureFunctions, AppendAndFormatWithinTheBuffer) {
  char buffer[6] = "ab";
  EXPECT_EQ(strcat_s(buffer, "cd"), 0);
  EXPECT_STREQ(buffer, "abcd");
  EXPECT_EQ(strcat_s(buffer, "ef"), ERANGE);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(sprintf_s(buffer, "%S%d", L"x", 42), 3);
  EXPECT_STREQ(buffer, "x42");
  EXPECT_EQ(sprintf_s(buffer, "%s", "toolong"), -1);
  EXPECT_STREQ(buffer, "");
}

unsigned __stdcall doubleTheValue(void* argument) {
  int* value = static_cast<int*>(argument);
  *value *= 2;
  return 7;
}

TEST(BeginThread, RunsTheRoutineAndHandsOutAWaitableHandle) {
  int value = 21;
  unsigned id = 0;
  const uintptr_t handle = _beginthreadex(nullptr, 0, doubleTheValue, &value, CREATE_SUSPENDED, &id);
  ASSERT_NE(handle, 0u);
  HANDLE thread = reinterpret_cast<HANDLE>(handle);
  EXPECT_NE(id, 0u);
  EXPECT_EQ(value, 21);  // suspended until resumed
  EXPECT_EQ(ResumeThread(thread), 1u);
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  DWORD exitCode = 0;
  EXPECT_TRUE(GetExitCodeThread(thread, &exitCode));
  EXPECT_EQ(exitCode, 7u);
  EXPECT_EQ(value, 42);
  EXPECT_TRUE(CloseHandle(thread));
}

TEST(BeginThread, WithoutARoutineFails) {
  errno = 0;
  EXPECT_EQ(_beginthreadex(nullptr, 0, nullptr, nullptr, 0, nullptr), 0u);
  EXPECT_EQ(errno, EINVAL);
}

class FloatControl : public testing::Test {
 protected:
  void TearDown() override { _controlfp(_CW_DEFAULT, _MCW_EM | _MCW_RC | _MCW_DN); }
};

TEST_F(FloatControl, StartsAsTheRuntimeDoesAndReadsWithAZeroMask) {
  EXPECT_EQ(_controlfp(0, 0), static_cast<unsigned int>(_CW_DEFAULT));
}

TEST_F(FloatControl, RoundingFollowsTheWord) {
  volatile double half = 2.5;
  EXPECT_EQ(_controlfp(_RC_CHOP, _MCW_RC) & _MCW_RC, _RC_CHOP);
  EXPECT_EQ(std::nearbyint(half), 2.0);
  EXPECT_EQ(std::nearbyint(-half), -2.0);
  _controlfp(_RC_UP, _MCW_RC);
  EXPECT_EQ(std::nearbyint(half), 3.0);
  _controlfp(_RC_DOWN, _MCW_RC);
  EXPECT_EQ(std::nearbyint(-half), -3.0);
  EXPECT_EQ(fegetround(), FE_DOWNWARD);
}

TEST_F(FloatControl, UnmaskedExceptionsTrapAndOnlyTheMaskedBitsChange) {
  const unsigned int word = _controlfp(_EM_INEXACT | _EM_UNDERFLOW | _EM_OVERFLOW | _EM_INVALID, _MCW_EM);
  EXPECT_EQ(word & _MCW_EM, _EM_INEXACT | _EM_UNDERFLOW | _EM_OVERFLOW | _EM_INVALID | _EM_DENORMAL);
  EXPECT_EQ(fegetexcept(), FE_DIVBYZERO);
  EXPECT_EQ(word & _MCW_RC, _RC_NEAR);
}

TEST_F(FloatControl, FlushesDenormalsWhenAsked) {
  volatile float tiny = 1e-38f;
  EXPECT_EQ(_controlfp(_DN_FLUSH, _MCW_DN) & _MCW_DN, _DN_FLUSH);
  EXPECT_EQ(tiny / 10.0f, 0.0f);
  _controlfp(_DN_SAVE, _MCW_DN);
  EXPECT_GT(tiny / 10.0f, 0.0f);
}

}  // namespace
