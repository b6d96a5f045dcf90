// GetKeyState and GetKeyboardState as the thread reads key and button messages: the down bit,
// the toggle bit that flips on each press, the sided Shift, Ctrl and Alt keys behind the
// generic ones; and MapVirtualKey's translations.
#include "win32/KeyStates.h"

#include <gtest/gtest.h>

#include <vector>

#include "CaseName.h"

namespace {

using platform::KeyStates;

MSG key(UINT message, UINT virtualKey, UINT scanCode, bool extended) {
  const DWORD flags = 1u | (scanCode << 16) | (extended ? 1u << 24 : 0u);
  return MSG{nullptr, message, virtualKey, static_cast<LPARAM>(flags), 0, POINT{0, 0}};
}

struct KeyStateCase {
  const char* name;
  std::vector<MSG> messages;
  std::vector<std::pair<int, SHORT>> states;  // virtual key, GetKeyState
};

class KeyStateBits : public testing::TestWithParam<KeyStateCase> {
 protected:
  void SetUp() override { KeyStates::reset(); }
  void TearDown() override { KeyStates::reset(); }
};

TEST_P(KeyStateBits, FollowTheMessagesRead) {
  for (const MSG& message : GetParam().messages) KeyStates::noteMessage(message);
  BYTE all[256];
  ASSERT_TRUE(GetKeyboardState(all));
  for (const auto& [virtualKey, expected] : GetParam().states) {
    EXPECT_EQ(GetKeyState(virtualKey), expected) << "virtual key 0x" << std::hex << virtualKey;
    EXPECT_EQ(all[virtualKey], static_cast<BYTE>(((expected & 0x8000) != 0 ? 0x80 : 0) | (expected & 1)));
  }
}

constexpr SHORT down = static_cast<SHORT>(0xFF80);
constexpr SHORT toggled = 1;
constexpr SHORT downToggled = static_cast<SHORT>(0xFF81);

INSTANTIATE_TEST_SUITE_P(
    Table, KeyStateBits,
    testing::Values(
        KeyStateCase{"NothingRead", {}, {{'A', 0}, {VK_SHIFT, 0}}},
        KeyStateCase{"PressedLetter", {key(WM_KEYDOWN, 'A', 0x1E, false)}, {{'A', downToggled}, {'B', 0}}},
        KeyStateCase{"ReleasedLetterStaysToggled",
                     {key(WM_KEYDOWN, 'A', 0x1E, false), key(WM_KEYUP, 'A', 0x1E, false)},
                     {{'A', toggled}}},
        KeyStateCase{"SecondPressUntoggles",
                     {key(WM_KEYDOWN, VK_CAPITAL, 0x3A, false), key(WM_KEYUP, VK_CAPITAL, 0x3A, false),
                      key(WM_KEYDOWN, VK_CAPITAL, 0x3A, false)},
                     {{VK_CAPITAL, down}}},
        KeyStateCase{"AutoRepeatDoesNotToggle",
                     {key(WM_KEYDOWN, 'A', 0x1E, false), key(WM_KEYDOWN, 'A', 0x1E, false)},
                     {{'A', downToggled}}},
        KeyStateCase{"RightShiftByItsScanCode",
                     {key(WM_KEYDOWN, VK_SHIFT, 0x36, false)},
                     {{VK_SHIFT, downToggled}, {VK_RSHIFT, downToggled}, {VK_LSHIFT, 0}}},
        KeyStateCase{"RightControlByTheExtendedBit",
                     {key(WM_KEYDOWN, VK_CONTROL, 0x1D, true)},
                     {{VK_CONTROL, downToggled}, {VK_RCONTROL, downToggled}, {VK_LCONTROL, 0}}},
        KeyStateCase{"LeftAltAsASystemKey",
                     {key(WM_SYSKEYDOWN, VK_MENU, 0x38, false)},
                     {{VK_MENU, downToggled}, {VK_LMENU, downToggled}, {VK_RMENU, 0}}},
        KeyStateCase{"ShiftStaysDownWhileEitherSideIs",
                     {key(WM_KEYDOWN, VK_SHIFT, 0x2A, false), key(WM_KEYDOWN, VK_SHIFT, 0x36, false),
                      key(WM_KEYUP, VK_SHIFT, 0x2A, false)},
                     {{VK_SHIFT, downToggled}, {VK_LSHIFT, toggled}, {VK_RSHIFT, downToggled}}},
        KeyStateCase{"MouseButtons",
                     {MSG{nullptr, WM_LBUTTONDOWN, MK_LBUTTON, 0, 0, {}},
                      MSG{nullptr, WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON2, XBUTTON2), 0, 0, {}},
                      MSG{nullptr, WM_LBUTTONUP, 0, 0, 0, {}}},
                     {{VK_LBUTTON, toggled}, {VK_XBUTTON2, downToggled}, {VK_XBUTTON1, 0}}},
        KeyStateCase{"OtherMessagesChangeNothing",
                     {MSG{nullptr, WM_CHAR, 'A', 0, 0, {}}, MSG{nullptr, WM_MOUSEMOVE, MK_LBUTTON, 0, 0, {}}},
                     {{'A', 0}, {VK_LBUTTON, 0}}}),
    tavrin::test::caseName<KeyStateCase>);

TEST(KeyState, OutOfRangeKeysAndANullArrayGetNothing) {
  EXPECT_EQ(GetKeyState(-1), 0);
  EXPECT_EQ(GetKeyState(0x100), 0);
  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(GetKeyboardState(nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOACCESS));
}

struct MapCase {
  const char* name;
  UINT code;
  UINT mapType;
  UINT result;
};

class VirtualKeyMaps : public testing::TestWithParam<MapCase> {};

TEST_P(VirtualKeyMaps, TranslateBetweenKeysScanCodesAndCharacters) {
  EXPECT_EQ(MapVirtualKeyW(GetParam().code, GetParam().mapType), GetParam().result);
  EXPECT_EQ(MapVirtualKeyA(GetParam().code, GetParam().mapType), GetParam().result);
  EXPECT_EQ(MapVirtualKeyExW(GetParam().code, GetParam().mapType, nullptr), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VirtualKeyMaps,
    testing::Values(MapCase{"LetterToScanCode", 'A', MAPVK_VK_TO_VSC, 0x1E},
                    MapCase{"EscapeToScanCode", VK_ESCAPE, MAPVK_VK_TO_VSC, 0x01},
                    MapCase{"RightShiftToScanCode", VK_RSHIFT, MAPVK_VK_TO_VSC, 0x36},
                    MapCase{"ArrowToScanCodeWithPrefix", VK_LEFT, MAPVK_VK_TO_VSC_EX, 0xE04B},
                    MapCase{"RightControlWithPrefix", VK_RCONTROL, MAPVK_VK_TO_VSC_EX, 0xE01D},
                    MapCase{"ScanCodeToLetter", 0x1E, MAPVK_VSC_TO_VK, 'A'},
                    MapCase{"ScanCodeToGenericShift", 0x36, MAPVK_VSC_TO_VK, VK_SHIFT},
                    MapCase{"ScanCodeToRightShift", 0x36, MAPVK_VSC_TO_VK_EX, VK_RSHIFT},
                    MapCase{"PrefixedScanCodeToRightAlt", 0xE038, MAPVK_VSC_TO_VK_EX, VK_RMENU},
                    MapCase{"PrefixedScanCodeToArrow", 0xE048, MAPVK_VSC_TO_VK_EX, VK_UP},
                    MapCase{"LetterToItsCapital", 'Q', MAPVK_VK_TO_CHAR, 'Q'},
                    MapCase{"DigitToCharacter", '4', MAPVK_VK_TO_CHAR, '4'},
                    MapCase{"FunctionKeyHasNoCharacter", VK_F1, MAPVK_VK_TO_CHAR, 0},
                    MapCase{"UnknownScanCode", 0x7F, MAPVK_VSC_TO_VK, 0},
                    MapCase{"UnknownMapType", 'A', 9, 0}),
    tavrin::test::caseName<MapCase>);

TEST(ToUnicode, TypesWhatTheKeyStateArraySays) {
  BYTE state[256] = {};
  WCHAR typed[4] = {};
  EXPECT_EQ(ToUnicode('A', 0x1E, state, typed, 4, 0), 1);
  EXPECT_EQ(typed[0], L'a');
  state[VK_SHIFT] = 0x80;
  EXPECT_EQ(ToUnicode('A', 0x1E, state, typed, 4, 0), 1);
  EXPECT_EQ(typed[0], L'A');
  WORD ascii = 0;
  EXPECT_EQ(ToAscii('A', 0x1E, state, &ascii, 0), 1);
  EXPECT_EQ(ascii, 'A');
  EXPECT_EQ(ToUnicode(VK_F1, 0x3B, state, typed, 4, 0), 0);
  EXPECT_EQ(ToUnicode('A', 0x1E, nullptr, typed, 4, 0), 0);
  EXPECT_EQ(ToAscii('A', 0x1E, state, nullptr, 0), 0);
}

}  // namespace
