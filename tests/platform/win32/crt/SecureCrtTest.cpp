#include <windows.h>

#include <gtest/gtest.h>

#include "CaseName.h"

#include <clocale>
#include <cstring>
#include <string>

namespace {

struct ConversionCase {
  const char* name;
  const wchar_t* source;
  std::size_t bufferSize;
  std::size_t count;
  errno_t result;
  const char* converted;  // the buffer's contents afterwards
  std::size_t reported;   // *pReturnValue
};

class WideToMultibyte : public testing::TestWithParam<ConversionCase> {
 protected:
  void SetUp() override { ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr); }
};

TEST_P(WideToMultibyte, ConvertsWithinTheDocumentedBounds) {
  const ConversionCase& scenario = GetParam();
  char buffer[16];
  std::memset(buffer, 'x', sizeof buffer);
  std::size_t reported = 12345;
  EXPECT_EQ(wcstombs_s(&reported, buffer, scenario.bufferSize, scenario.source, scenario.count), scenario.result);
  EXPECT_STREQ(buffer, scenario.converted);
  EXPECT_EQ(reported, scenario.reported);
  // Nothing is written past the size the caller gave.
  for (std::size_t index = scenario.bufferSize; index < sizeof buffer; ++index) EXPECT_EQ(buffer[index], 'x');
}

INSTANTIATE_TEST_SUITE_P(
    Table, WideToMultibyte,
    testing::Values(ConversionCase{"Fits", L"GPU name", 16, 16, 0, "GPU name", 9},
                    ConversionCase{"ExactlyFillsTheBuffer", L"abc", 4, 4, 0, "abc", 4},
                    ConversionCase{"OneByteTooManyFails", L"abcd", 4, 4, ERANGE, "", 0},
                    ConversionCase{"CountLimitsTheConversion", L"abcdef", 8, 3, 0, "abc", 4},
                    ConversionCase{"CountBeyondTheBufferStillFails", L"abcdef", 4, 100, ERANGE, "", 0},
                    ConversionCase{"TruncateKeepsWhatFits", L"abcdef", 4, _TRUNCATE, STRUNCATE, "abc", 4},
                    ConversionCase{"TruncateWithRoomIsNoTruncation", L"ab", 4, _TRUNCATE, 0, "ab", 3},
                    ConversionCase{"EmptySource", L"", 4, 4, 0, "", 1},
                    ConversionCase{"NonAsciiFailsInTheCLocale", L"caf\u00e9", 16, 16, EILSEQ, "", 0}),
    tavrin::test::caseName<ConversionCase>);

TEST(WideToMultibyteArguments, InvalidCombinationsFailWithoutWriting) {
  std::size_t reported = 7;
  char buffer[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(wcstombs_s(&reported, nullptr, 4, L"a", 1), EINVAL);
  EXPECT_EQ(wcstombs_s(&reported, buffer, 0, L"a", 1), EINVAL);
  EXPECT_EQ(buffer[0], 'x');
  EXPECT_EQ(wcstombs_s(&reported, buffer, 4, nullptr, 1), EINVAL);
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(errno, EINVAL);
}

TEST(WideToMultibyteArguments, NullBufferReportsTheSizeNeeded) {
  std::size_t reported = 0;
  EXPECT_EQ(wcstombs_s(&reported, nullptr, 0, L"Adapter", 0), 0);
  EXPECT_EQ(reported, 8u);
}

TEST(WideToMultibyteArguments, ArrayOverloadTakesTheArraySize) {
  char small[3];
  std::size_t reported = 0;
  EXPECT_EQ(wcstombs_s(&reported, small, L"abc", 3), ERANGE);
  EXPECT_EQ(wcstombs_s(&reported, small, L"ab", 3), 0);
  EXPECT_STREQ(small, "ab");
}

TEST(WideToMultibyteLocale, MultibyteCharactersMustFitWhole) {
  if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
  char buffer[4];
  std::size_t reported = 0;
  EXPECT_EQ(wcstombs_s(&reported, buffer, sizeof buffer, L"\u00e4\u00e4", sizeof buffer), ERANGE);
  EXPECT_EQ(wcstombs_s(&reported, buffer, sizeof buffer, L"a\u00e4", sizeof buffer), 0);
  EXPECT_STREQ(buffer, "a\xC3\xA4");
  EXPECT_EQ(wcstombs_s(&reported, buffer, sizeof buffer, L"a\u00e4\u00e4", _TRUNCATE), STRUNCATE);
  EXPECT_STREQ(buffer, "a\xC3\xA4");
  std::setlocale(LC_ALL, "C");
}

struct CopyCase {
  const char* name;
  char* (*destination)(char* buffer);
  rsize_t size;
  const char* source;
  errno_t result;
  const char* copied;
};

char* theBuffer(char* buffer) { return buffer; }
char* noBuffer(char*) { return nullptr; }

class BoundedCopy : public testing::TestWithParam<CopyCase> {};

TEST_P(BoundedCopy, CopiesOnlyWhatFits) {
  const CopyCase& scenario = GetParam();
  char buffer[8];
  std::memset(buffer, 'x', sizeof buffer);
  buffer[sizeof buffer - 1] = '\0';
  EXPECT_EQ(strcpy_s(scenario.destination(buffer), scenario.size, scenario.source), scenario.result);
  EXPECT_STREQ(buffer, scenario.copied);
}

INSTANTIATE_TEST_SUITE_P(Table, BoundedCopy,
                         testing::Values(CopyCase{"Fits", theBuffer, 8, "Tavrin", 0, "Tavrin"},
                                         CopyCase{"ExactlyFits", theBuffer, 4, "abc", 0, "abc"},
                                         CopyCase{"TooLong", theBuffer, 3, "abc", ERANGE, ""},
                                         CopyCase{"NullSource", theBuffer, 8, nullptr, EINVAL, ""},
                                         CopyCase{"ZeroSizeWritesNothing", theBuffer, 0, "a", ERANGE, "xxxxxxx"},
                                         CopyCase{"NullDestination", noBuffer, 8, "a", EINVAL, "xxxxxxx"}),
                         tavrin::test::caseName<CopyCase>);

TEST(BoundedCopyOverload, TakesTheArraySize) {
  char name[4];
  EXPECT_EQ(strcpy_s(name, "toolong"), ERANGE);
  EXPECT_EQ(strcpy_s(name, "abc"), 0);
  EXPECT_STREQ(name, "abc");
}

}  // namespace
