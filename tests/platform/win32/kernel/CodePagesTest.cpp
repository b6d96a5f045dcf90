#include <windows.h>

#include <gtest/gtest.h>

#include "CaseName.h"

#include <string>

namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::wstring expected;  // with U+FFFD for what is ill-formed
};

class Utf8ToWide : public testing::TestWithParam<DecodeCase> {};

// Every ill-formed input decodes with U+FFFD for each maximal ill-formed part by default, and
// is refused with ERROR_NO_UNICODE_TRANSLATION under MB_ERR_INVALID_CHARS.
TEST_P(Utf8ToWide, DecodesReplacingOrRefusingIllFormedInput) {
  const DecodeCase& scenario = GetParam();
  const int size = static_cast<int>(scenario.bytes.size());
  const int needed = MultiByteToWideChar(CP_UTF8, 0, scenario.bytes.data(), size, nullptr, 0);
  ASSERT_EQ(needed, static_cast<int>(scenario.expected.size()));
  std::wstring out(needed, L'x');
  ASSERT_EQ(MultiByteToWideChar(CP_UTF8, 0, scenario.bytes.data(), size, out.data(), needed), needed);
  EXPECT_EQ(out, scenario.expected);
  // The system code page is UTF-8 here.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, scenario.bytes.data(), size, nullptr, 0), needed);

  const bool wellFormed = scenario.expected.find(L'\uFFFD') == std::wstring::npos;
  SetLastError(ERROR_SUCCESS);
  const int strict = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, scenario.bytes.data(), size, nullptr, 0);
  if (wellFormed) {
    EXPECT_EQ(strict, needed);
  } else {
    EXPECT_EQ(strict, 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Utf8ToWide,
    testing::Values(DecodeCase{"Ascii", "Tavrin", L"Tavrin"},
                    DecodeCase{"TwoThreeAndFourByteSequences", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xAE",
                               L"\u00E9\u20AC\U0001F3AE"},
                    DecodeCase{"EmbeddedNulIsText", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
                    DecodeCase{"TruncatedAtTheEnd", "ab\xE2\x82", L"ab\uFFFD"},
                    DecodeCase{"LoneContinuationByte", "a\x80z", L"a\uFFFDz"},
                    DecodeCase{"OverlongSlash", "\xC0\xAF", L"\uFFFD\uFFFD"},
                    DecodeCase{"EncodedSurrogate", "\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},
                    DecodeCase{"BeyondU10FFFF", "\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    DecodeCase{"InterruptedSequenceKeepsTheNextCharacter", "\xE2\x82Z", L"\uFFFDZ"},
                    DecodeCase{"InvalidLeadByte", "\xFF", L"\uFFFD"}),
    tavrin::test::caseName<DecodeCase>);

struct EncodeCase {
  const char* name;
  std::wstring text;
  std::string expected;  // with EF BF BD for what is ill-formed
};

class WideToUtf8 : public testing::TestWithParam<EncodeCase> {};

TEST_P(WideToUtf8, EncodesReplacingOrRefusingIllFormedInput) {
  const EncodeCase& scenario = GetParam();
  const int count = static_cast<int>(scenario.text.size());
  const int needed = WideCharToMultiByte(CP_UTF8, 0, scenario.text.data(), count, nullptr, 0, nullptr, nullptr);
  ASSERT_EQ(needed, static_cast<int>(scenario.expected.size()));
  std::string out(needed, 'x');
  ASSERT_EQ(WideCharToMultiByte(CP_UTF8, 0, scenario.text.data(), count, out.data(), needed, nullptr, nullptr), needed);
  EXPECT_EQ(out, scenario.expected);

  const bool wellFormed = scenario.expected.find("\xEF\xBF\xBD") == std::string::npos;
  const int strict =
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, scenario.text.data(), count, nullptr, 0, nullptr, nullptr);
  if (wellFormed) {
    EXPECT_EQ(strict, needed);
  } else {
    EXPECT_EQ(strict, 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WideToUtf8,
    testing::Values(EncodeCase{"Ascii", L"Tavrin", "Tavrin"},
                    EncodeCase{"BeyondTheBasicPlane", L"\u00E9\U0001F3AE", "\xC3\xA9\xF0\x9F\x8E\xAE"},
                    EncodeCase{"Utf16PairInTwoUnitsIsOneCharacter", std::wstring{0xD83C, 0xDFAE}, "\xF0\x9F\x8E\xAE"},
                    EncodeCase{"LoneHighSurrogate", std::wstring{L'a', 0xD83C}, "a\xEF\xBF\xBD"},
                    EncodeCase{"LoneLowSurrogate", std::wstring{0xDFAE, L'b'}, "\xEF\xBF\xBD" "b"},
                    EncodeCase{"BeyondU10FFFF", std::wstring{static_cast<wchar_t>(0x110000)}, "\xEF\xBF\xBD"}),
    tavrin::test::caseName<EncodeCase>);

TEST(CodePageSizes, MinusOneCountsTheTerminatorAndASmallBufferFails) {
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "\xC3\xA9t\xC3\xA9", -1, nullptr, 0), 4);
  wchar_t wide[4];
  ASSERT_EQ(MultiByteToWideChar(CP_UTF8, 0, "\xC3\xA9t\xC3\xA9", -1, wide, 4), 4);
  EXPECT_STREQ(wide, L"\u00E9t\u00E9");
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "\xC3\xA9t\xC3\xA9", -1, wide, 3), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));

  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"\u00E9t", -1, nullptr, 0, nullptr, nullptr), 4);
  char narrow[4];
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"\u00E9t", -1, narrow, 3, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

// What the refused calls write to.
struct Buffers {
  wchar_t wide[8];
  char narrow[8];
  BOOL usedDefault = TRUE;
};

struct RefusedCallCase {
  const char* name;
  int (*call)(Buffers& buffers);
  DWORD error;
};

class RefusedConversion : public testing::TestWithParam<RefusedCallCase> {};

TEST_P(RefusedConversion, FailsWithTheDocumentedError) {
  const RefusedCallCase& refused = GetParam();
  Buffers buffers;
  SetLastError(ERROR_SUCCESS);
  const int result = refused.call(buffers);
  const DWORD error = GetLastError();
  EXPECT_EQ(result, 0);
  EXPECT_EQ(error, refused.error);
}

INSTANTIATE_TEST_SUITE_P(
    BadArguments, RefusedConversion,
    testing::Values(
        RefusedCallCase{"NullBytes", [](Buffers& b) { return MultiByteToWideChar(CP_UTF8, 0, nullptr, 1, b.wide, 8); },
                        ERROR_INVALID_PARAMETER},
        RefusedCallCase{"NoBytes", [](Buffers& b) { return MultiByteToWideChar(CP_UTF8, 0, "a", 0, b.wide, 8); },
                        ERROR_INVALID_PARAMETER},
        RefusedCallCase{"ByteCountBelowMinusOne",
                        [](Buffers& b) { return MultiByteToWideChar(CP_UTF8, 0, "a", -2, b.wide, 8); },
                        ERROR_INVALID_PARAMETER},
        RefusedCallCase{"NullWideBufferWithASize",
                        [](Buffers&) { return MultiByteToWideChar(CP_UTF8, 0, "a", 1, nullptr, 8); },
                        ERROR_INVALID_PARAMETER},
        RefusedCallCase{"NegativeWideSize", [](Buffers& b) { return MultiByteToWideChar(CP_UTF8, 0, "a", 1, b.wide, -1); },
                        ERROR_INVALID_PARAMETER},
        RefusedCallCase{"AnotherCodePageToWide",
                        [](Buffers& b) { return MultiByteToWideChar(1252, 0, "a", 1, b.wide, 8); },
                        ERROR_INVALID_PARAMETER},
        RefusedCallCase{"NullText",
                        [](Buffers& b) {
                          return WideCharToMultiByte(CP_UTF8, 0, nullptr, 1, b.narrow, 8, nullptr, nullptr);
                        },
                        ERROR_INVALID_PARAMETER},
        RefusedCallCase{"NoText",
                        [](Buffers& b) { return WideCharToMultiByte(CP_UTF8, 0, L"a", 0, b.narrow, 8, nullptr, nullptr); },
                        ERROR_INVALID_PARAMETER},
        RefusedCallCase{"NullNarrowBufferWithASize",
                        [](Buffers&) { return WideCharToMultiByte(CP_UTF8, 0, L"a", 1, nullptr, 8, nullptr, nullptr); },
                        ERROR_INVALID_PARAMETER},
        RefusedCallCase{"DefaultCharacterForUtf8",
                        [](Buffers& b) { return WideCharToMultiByte(CP_UTF8, 0, L"a", 1, b.narrow, 8, "?", nullptr); },
                        ERROR_INVALID_PARAMETER},
        RefusedCallCase{"DefaultCharacterUsedForUtf8",
                        [](Buffers& b) {
                          return WideCharToMultiByte(CP_UTF8, 0, L"a", 1, b.narrow, 8, nullptr, &b.usedDefault);
                        },
                        ERROR_INVALID_PARAMETER},
        RefusedCallCase{"PrecomposedForUtf8",
                        [](Buffers& b) { return MultiByteToWideChar(CP_UTF8, MB_PRECOMPOSED, "a", 1, b.wide, 8); },
                        ERROR_INVALID_FLAGS},
        RefusedCallCase{"NoBestFitForUtf8",
                        [](Buffers& b) {
                          return WideCharToMultiByte(CP_UTF8, WC_NO_BEST_FIT_CHARS, L"a", 1, b.narrow, 8, nullptr,
                                                     nullptr);
                        },
                        ERROR_INVALID_FLAGS}),
    tavrin::test::caseName<RefusedCallCase>);

TEST(CodePageArguments, TheSystemCodePageTakesItsOwnFlagsAndReportsNoDefaultCharacterUsed) {
  wchar_t wide[2];
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, "a", 1, wide, 2), 1);
  char narrow[4];
  BOOL usedDefault = TRUE;
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, L"\u00E9", 1, narrow, 4, "?", &usedDefault), 2);
  EXPECT_FALSE(usedDefault);
}

}  // namespace
