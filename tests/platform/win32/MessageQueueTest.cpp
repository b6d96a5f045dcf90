// The queue through thread messages (no window, no display): order, one message per call,
// WM_QUIT after the posted messages and before input, filters and the limit of waiting messages.
#include <windows.h>

#include <gtest/gtest.h>

#include "CaseName.h"
#include "win32/MessageQueue.h"

#include <cstring>
#include <vector>

namespace {

const HWND threadMessagesOnly = reinterpret_cast<HWND>(-1);

class MessageQueue : public testing::Test {
 protected:
  void SetUp() override { drain(); }
  void TearDown() override { drain(); }

  static void drain() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
  }

  static std::vector<UINT> takeAll() {
    std::vector<UINT> taken;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) taken.push_back(msg.message);
    return taken;
  }
};

TEST_F(MessageQueue, EachCallTakesOneMessageInPostingOrder) {
  ASSERT_TRUE(PostMessageW(nullptr, WM_APP + 1, 10, 20));
  ASSERT_TRUE(PostMessageW(nullptr, WM_APP + 2, 11, 21));
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_APP + 1));
  EXPECT_EQ(msg.wParam, 10u);
  EXPECT_EQ(msg.lParam, 20);
  EXPECT_EQ(msg.hwnd, nullptr);
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_APP + 2));
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueue, PostedMessagesAndQuitComeBeforeInputThatWaitedLonger) {
  ASSERT_TRUE(platform::MessageQueue::postInput(nullptr, WM_KEYDOWN, 'A', 0x001E0001, 5, POINT{1, 2}));
  ASSERT_TRUE(PostMessageW(nullptr, WM_APP, 0, 0));
  PostQuitMessage(0);
  EXPECT_EQ(takeAll(), (std::vector<UINT>{WM_APP, WM_QUIT, WM_KEYDOWN}));
  EXPECT_EQ(GetMessageTime(), 5) << "the time of the last message taken";
  EXPECT_EQ(GetMessagePos(), static_cast<DWORD>(MAKELONG(1, 2)));
}

TEST_F(MessageQueue, EmptyQueueLeavesTheRecordAsItWas) {
  MSG msg;
  std::memset(&msg, 0xA5, sizeof msg);
  MSG before = msg;
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(std::memcmp(&msg, &before, sizeof msg), 0);
}

TEST_F(MessageQueue, QuitComesOnlyOncePostedMessagesAreTaken) {
  ASSERT_TRUE(PostMessageW(nullptr, WM_APP, 0, 0));
  PostQuitMessage(3);
  ASSERT_TRUE(PostMessageW(nullptr, WM_APP + 1, 0, 0));
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_APP));
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_APP + 1));
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 3u);
  EXPECT_EQ(msg.hwnd, nullptr);
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) << "a quit is taken once";
}

TEST_F(MessageQueue, NoRemoveLeavesTheMessageWaiting) {
  PostQuitMessage(0);
  ASSERT_TRUE(PostMessageW(nullptr, WM_APP, 0, 0));
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_APP));
  EXPECT_EQ(takeAll(), (std::vector<UINT>{WM_APP, WM_QUIT}));
}

TEST_F(MessageQueue, FiltersSelectByRangeAndLeaveTheRestInOrder) {
  ASSERT_TRUE(PostMessageW(nullptr, WM_USER, 0, 0));
  ASSERT_TRUE(PostMessageW(nullptr, WM_APP, 0, 0));
  ASSERT_TRUE(PostMessageW(nullptr, WM_USER + 1, 0, 0));
  PostQuitMessage(0);
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, threadMessagesOnly, WM_APP, WM_APP, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_APP));
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_APP, WM_APP + 10, PM_REMOVE)) << "the quit lies outside the range";
  EXPECT_EQ(takeAll(), (std::vector<UINT>{WM_USER, WM_USER + 1, WM_QUIT}));
}

TEST_F(MessageQueue, PostingToAnUnknownWindowFails) {
  EXPECT_FALSE(PostMessageW(reinterpret_cast<HWND>(0x4321), WM_APP, 0, 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  EXPECT_TRUE(takeAll().empty());
}

TEST_F(MessageQueue, AFullQueueRefusesFurtherPosts) {
  for (int index = 0; index < 10000; ++index) ASSERT_TRUE(PostMessageW(nullptr, WM_APP, 0, 0)) << index;
  EXPECT_FALSE(PostMessageW(nullptr, WM_APP, 0, 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_QUOTA));
  EXPECT_EQ(takeAll().size(), 10000u);
}

TEST_F(MessageQueue, DispatchingAThreadMessageCallsNoProcedure) {
  const MSG msg{nullptr, WM_APP, 1, 2, 0, POINT{0, 0}};
  EXPECT_EQ(DispatchMessageW(&msg), 0);
  EXPECT_EQ(DispatchMessageW(nullptr), 0);
}

struct TranslationCase {
  const char* name;
  UINT message;
  WPARAM virtualKey;
  BOOL result;
  UINT typedMessage;  // 0: nothing typed
  WPARAM character;
};

class Translation : public MessageQueue, public testing::WithParamInterface<TranslationCase> {};

// Without a display no modifier is held: letters type in lower case.
TEST_P(Translation, TypesTheKeysCharacterAheadOfWaitingMessages) {
  const TranslationCase& scenario = GetParam();
  ASSERT_TRUE(PostMessageW(nullptr, WM_APP, 0, 0));
  const MSG key{nullptr, scenario.message, scenario.virtualKey, 0x00010001, 0, POINT{0, 0}};
  EXPECT_EQ(TranslateMessage(&key), scenario.result);
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  if (scenario.typedMessage == 0) {
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_APP));
    return;
  }
  EXPECT_EQ(msg.message, scenario.typedMessage);
  EXPECT_EQ(msg.wParam, scenario.character);
  EXPECT_EQ(msg.lParam, 0x00010001);
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_APP));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Translation,
    testing::Values(TranslationCase{"Letter", WM_KEYDOWN, 'A', TRUE, WM_CHAR, L'a'},
                    TranslationCase{"Digit", WM_KEYDOWN, '7', TRUE, WM_CHAR, L'7'},
                    TranslationCase{"Escape", WM_KEYDOWN, VK_ESCAPE, TRUE, WM_CHAR, 0x1B},
                    TranslationCase{"SystemKeyTypesASystemCharacter", WM_SYSKEYDOWN, 'X', TRUE, WM_SYSCHAR, L'x'},
                    TranslationCase{"KeyWithoutCharacter", WM_KEYDOWN, VK_F1, TRUE, 0, 0},
                    TranslationCase{"KeyUpTypesNothing", WM_KEYUP, 'A', TRUE, 0, 0},
                    TranslationCase{"OtherMessagesAreNotTranslated", WM_APP + 5, 'A', FALSE, 0, 0}),
    tavrin::test::caseName<TranslationCase>);

}  // namespace
