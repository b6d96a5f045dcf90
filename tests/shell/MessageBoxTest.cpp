// Message boxes are modal and owned: the owner turns inactive while one is open and still
// gets the thread's posted messages. Real boxes are found on the display by their caption
// and answered with a key, as a user would.
#include <signal.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "CaseName.h"
#include "WindowFixture.h"
#include "XSession.h"
#include "platform/Win32Testing.h"

namespace {

using tavrin::test::caseName;
using tavrin::test::containsInOrder;
using tavrin::test::RecordingWindows;

constexpr int boxTimeoutMs = 20000;

class CapturedBoxes : public RecordingWindows {
 protected:
  void SetUp() override {
    RecordingWindows::SetUp();
    platform::testing::captureMessageBoxes();
  }
  void TearDown() override {
    platform::testing::stopCapturingMessageBoxes();
    RecordingWindows::TearDown();
  }
};

TEST_F(CapturedBoxes, RecordOwnerTextCaptionAndTypeAndAnswerOk) {
  const HWND owner = createShown();
  EXPECT_EQ(MessageBoxW(owner, L"Could not initialize the bitmap object.", L"Error", MB_OK), IDOK);
  EXPECT_EQ(MessageBoxW(nullptr, L"../Tavrin/texture.fx", L"Missing Shader File", MB_OK | MB_ICONERROR), IDOK);
  const auto& boxes = platform::testing::capturedMessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].owner, owner);
  EXPECT_EQ(boxes[0].text, L"Could not initialize the bitmap object.");
  EXPECT_EQ(boxes[0].caption, L"Error");
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK));
  EXPECT_EQ(boxes[1].owner, nullptr);
  EXPECT_EQ(boxes[1].caption, L"Missing Shader File");
  EXPECT_EQ(boxes[1].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
}

TEST_F(CapturedBoxes, TheOwnerIsDeactivatedAndStillGetsPostedMessages) {
  const HWND owner = createShown();
  ASSERT_TRUE(PostMessageW(owner, WM_APP, 7, 0));
  forget();
  MessageBoxW(owner, L"text", L"caption", MB_OK);
  EXPECT_TRUE(containsInOrder(messagesTo(owner), {WM_ACTIVATE, WM_KILLFOCUS, WM_APP, WM_ACTIVATE, WM_SETFOCUS}));
  const auto activations = received(owner, WM_ACTIVATE);
  ASSERT_EQ(activations.size(), 2u);
  EXPECT_EQ(LOWORD(activations[0].wParam), WA_INACTIVE);
  EXPECT_EQ(LOWORD(activations[1].wParam), WA_ACTIVE);
  EXPECT_EQ(GetFocus(), owner);
}

TEST_F(CapturedBoxes, AQuitPostedBeforeTheBoxWaitsForTheMainLoop) {
  const HWND owner = createShown();
  PostQuitMessage(5);
  MessageBoxW(owner, L"text", L"caption", MB_OK);
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 5u);
}

// What a real box saw while it was open; written by the test's X thread.
struct Observed {
  std::atomic<bool> boxFound{false};
  std::atomic<bool> postedMessageArrived{false};
  std::atomic<bool> closeRequestArrived{false};
};
Observed* observed = nullptr;

LRESULT CALLBACK ownerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_APP) observed->postedMessageArrived = true;
  if (message == WM_CLOSE) {
    observed->closeRequestArrived = true;
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

bool waitFor(const std::atomic<bool>& flag) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(boxTimeoutMs);
  while (!flag && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return flag;
}

struct RealBoxCase {
  const char* name;
  UINT type;
  const char* key;
  int answer;
};

class RealBoxes : public testing::TestWithParam<RealBoxCase> {
 protected:
  void SetUp() override {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = ownerProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"BoxOwner";
    ASSERT_NE(RegisterClassExW(&windowClass), 0);
    owner_ = CreateWindowExW(0, L"BoxOwner", L"Owner", WS_POPUP | WS_VISIBLE, 0, 0, 1920, 1080, nullptr, nullptr,
                             windowClass.hInstance, nullptr);
    ASSERT_NE(owner_, nullptr);
    observed = &observed_;
  }
  void TearDown() override {
    DestroyWindow(owner_);
    UnregisterClassW(L"BoxOwner", GetModuleHandleW(nullptr));
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    observed = nullptr;
  }

  HWND owner_ = nullptr;
  Observed observed_;
};

TEST_P(RealBoxes, AreShownOverTheOwnerWhileItKeepsGettingMessages) {
  const RealBoxCase& scenario = GetParam();
  const char* display = std::getenv("DISPLAY");
  ASSERT_NE(display, nullptr);
  ASSERT_TRUE(PostMessageW(owner_, WM_APP, 0, 0));

  // Opened here, not on the user's thread: SDL forks the box's process, and a fork while
  // another thread is inside XOpenDisplay would leave the box's Xlib locked.
  tavrin::test::XSession session;
  ASSERT_TRUE(session.open(display)) << session.error();

  // A user looks at the box, the system asks the program to end meanwhile, the user answers.
  std::thread user([&] {
    if (session.waitForWindow("Tavrin Test Box", boxTimeoutMs) == 0) return;
    observed_.boxFound = true;
    waitFor(observed_.postedMessageArrived);
    kill(getpid(), SIGTERM);
    waitFor(observed_.closeRequestArrived);
    session.dismissWindow("Tavrin Test Box", scenario.key, boxTimeoutMs);
  });
  const int answer = MessageBoxW(owner_, L"Shown by a test.", L"Tavrin Test Box", scenario.type);
  user.join();

  EXPECT_TRUE(observed_.boxFound) << "no window titled with the caption";
  EXPECT_TRUE(observed_.postedMessageArrived);
  EXPECT_TRUE(observed_.closeRequestArrived);
  EXPECT_EQ(answer, scenario.answer);
  EXPECT_TRUE(IsWindow(owner_));
}

INSTANTIATE_TEST_SUITE_P(Table, RealBoxes,
                         testing::Values(RealBoxCase{"OkWithReturn", MB_OK | MB_ICONERROR, "Return", IDOK},
                                         RealBoxCase{"OkWithEscape", MB_OK, "Escape", IDOK},
                                         RealBoxCase{"OkCancelWithEscape", MB_OKCANCEL, "Escape", IDCANCEL},
                                         RealBoxCase{"YesNoSecondDefault", MB_YESNO | MB_DEFBUTTON2, "Return", IDNO}),
                         caseName<RealBoxCase>);

}  // namespace
