// ANSI strings are UTF-8 here: what is not UTF-8 becomes U+FFFD; characters beyond the BMP
// reach a wide window as a surrogate pair in two WM_CHAR messages. Global memory blocks, which
// the clipboard uses, and their failures on bad handles.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "common/Utf8.h"
#include "win32/MessageQueue.h"
#include "win32/TypedText.h"

namespace {

struct Utf8Case {
  const char* name;
  std::string utf8;
  std::wstring wide;
};

class AnsiText : public testing::TestWithParam<Utf8Case> {};

TEST_P(AnsiText, DecodesAsUtf8WithReplacementCharacters) {
  EXPECT_EQ(platform::fromUtf8(GetParam().utf8), GetParam().wide);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnsiText,
    testing::Values(Utf8Case{"Ascii", "Tavrin", L"Tavrin"}, Utf8Case{"TwoBytes", "caf\xC3\xA9", L"caf\u00E9"},
                    Utf8Case{"ThreeBytes", "\xE2\x82\xAC", L"\u20AC"},
                    Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", std::wstring(1, static_cast<wchar_t>(0x1F600))},
                    Utf8Case{"LoneContinuation", "a\x80z", L"a\uFFFDz"},
                    Utf8Case{"TruncatedAtTheEnd", "a\xE2\x82", L"a\uFFFD"},
                    Utf8Case{"Overlong", "\xC0\xAF", L"\uFFFD\uFFFD"},
                    Utf8Case{"EncodedSurrogate", "\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},
                    Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    Utf8Case{"InvalidLeadByte", "\xFF", L"\uFFFD"}, Utf8Case{"Empty", "", L""}),
    tavrin::test::caseName<Utf8Case>);

TEST(AnsiText, NullIsEmpty) { EXPECT_EQ(platform::fromUtf8(static_cast<const char*>(nullptr)), L""); }

struct Utf16Case {
  const char* name;
  char32_t codePoint;
  std::u16string units;
};

class Utf16Units : public testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16Units, AreOneUnitOrASurrogatePair) {
  char16_t units[2];
  const int count = platform::toUtf16(GetParam().codePoint, units);
  EXPECT_EQ(std::u16string(units, static_cast<std::size_t>(count)), GetParam().units);
}

INSTANTIATE_TEST_SUITE_P(Table, Utf16Units,
                         testing::Values(Utf16Case{"Ascii", U'a', u"a"}, Utf16Case{"LastOfTheBmp", 0xFFFD, u"\uFFFD"},
                                         Utf16Case{"Emoji", 0x1F600, u"\U0001F600"},
                                         Utf16Case{"LastScalar", 0x10FFFF, u"\U0010FFFF"},
                                         Utf16Case{"LoneSurrogate", 0xD800, u"\uFFFD"},
                                         Utf16Case{"BeyondUnicode", 0x110000, u"\uFFFD"}),
                         tavrin::test::caseName<Utf16Case>);

// No display here: the key-down and the text SDL would report for it are queued by hand.
TEST(TypedCharacters, BeyondTheBmpReachAWideWindowAsASurrogatePair) {
  const HWND window = reinterpret_cast<HWND>(0x1234);
  ASSERT_TRUE(platform::MessageQueue::postInput(window, WM_KEYDOWN, 'A', 0x001E0001, 77, POINT{0, 0}));
  platform::TypedText::report("\xF0\x9F\x98\x80!", window, 77);
  MSG keyDown;
  ASSERT_TRUE(PeekMessageW(&keyDown, nullptr, 0, 0, PM_REMOVE));
  ASSERT_EQ(keyDown.message, static_cast<UINT>(WM_KEYDOWN));
  EXPECT_TRUE(TranslateMessage(&keyDown));
  std::vector<WPARAM> characters;
  MSG typed;
  while (PeekMessageW(&typed, nullptr, 0, 0, PM_REMOVE)) {
    EXPECT_EQ(typed.message, static_cast<UINT>(WM_CHAR));
    EXPECT_EQ(typed.hwnd, window);
    characters.push_back(typed.wParam);
  }
  EXPECT_EQ(characters, (std::vector<WPARAM>{0xD83D, 0xDE00, '!'})) << "the text SDL reported, not the key's 'a'";
}

TEST(TypedCharacters, WithoutAWaitingKeyGoToTheFocusAtOnce) {
  const HWND focus = reinterpret_cast<HWND>(0x5678);
  platform::TypedText::report("\xC3\xA9", focus, 5);
  MSG typed;
  ASSERT_TRUE(PeekMessageW(&typed, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(typed.hwnd, focus);
  EXPECT_EQ(typed.message, static_cast<UINT>(WM_CHAR));
  EXPECT_EQ(typed.wParam, static_cast<WPARAM>(0xE9));
  EXPECT_FALSE(PeekMessageW(&typed, nullptr, 0, 0, PM_REMOVE));
}

TEST(GlobalMemory, MovableBlocksAreLockedToBeReached) {
  const HGLOBAL block = GlobalAlloc(GHND, 16);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalSize(block), 16u);
  auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
  ASSERT_NE(bytes, nullptr);
  EXPECT_NE(static_cast<void*>(bytes), block) << "a movable block's handle is not its address";
  EXPECT_EQ(bytes[15], 0) << "GHND zeroes the block";
  ASSERT_EQ(GlobalLock(block), bytes) << "a block stays where it is";
  EXPECT_TRUE(GlobalUnlock(block)) << "locked twice, unlocked once";
  SetLastError(ERROR_INVALID_DATA);
  EXPECT_FALSE(GlobalUnlock(block));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS)) << "the last unlock";
  EXPECT_FALSE(GlobalUnlock(block));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_LOCKED));
  EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(GlobalMemory, AFixedBlocksHandleIsItsAddress) {
  const HGLOBAL block = GlobalAlloc(GMEM_FIXED, 4);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalLock(block), block);
  EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(GlobalMemory, BadHandlesAndFlagsFailCleanly) {
  int notABlock = 0;
  const HGLOBAL bad = &notABlock;
  EXPECT_EQ(GlobalLock(bad), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(GlobalSize(bad), 0u);
  EXPECT_EQ(GlobalFree(bad), bad) << "GlobalFree gives back a handle it could not free";
  EXPECT_EQ(GlobalFree(nullptr), nullptr);
  EXPECT_EQ(GlobalAlloc(0x8000, 4), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  const HGLOBAL freed = GlobalAlloc(GMEM_MOVEABLE, 4);
  GlobalFree(freed);
  EXPECT_EQ(GlobalLock(freed), nullptr) << "a freed handle is no block";
}

}  // namespace
