// Windows under a real (virtual) display: the messages their creation, showing, focusing
// and destruction send, input and close requests as messages, display settings, the cursor.
#include <SDL.h>
#include <signal.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

#include "CaseName.h"
#include "WindowFixture.h"
#include "platform/Testing.h"
#include "win32/Window.h"

namespace {

using platform::Window;
using tavrin::test::caseName;
using tavrin::test::containsInOrder;
using tavrin::test::RecordingWindows;

using Windows = RecordingWindows;

Uint32 sdlFlags(HWND window) { return SDL_GetWindowFlags(Window::fromHandle(window)->sdlWindow()); }

TEST_F(Windows, CreationSendsItsMessagesBeforeItReturns) {
  const HWND window = create(WS_POPUP, 10, 20, 320, 200);
  ASSERT_NE(window, nullptr);
  const std::vector<UINT> seen = messagesTo(window);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), static_cast<UINT>(WM_NCCREATE));
  EXPECT_TRUE(containsInOrder(seen, {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}));
  const auto creation = received(window, WM_CREATE);
  ASSERT_EQ(creation.size(), 1u);
  EXPECT_EQ(creation[0].creation.cx, 320);
  EXPECT_EQ(creation[0].creation.cy, 200);
  EXPECT_EQ(received(window, WM_SIZE).at(0).lParam, MAKELPARAM(320, 200));
  EXPECT_EQ(received(window, WM_MOVE).at(0).lParam, MAKELPARAM(10, 20));
  EXPECT_FALSE(IsWindowVisible(window));
}

TEST_F(Windows, ShowingActivatesAndFocusesTheWindow) {
  const HWND window = create(WS_POPUP, 0, 0, 200, 100);
  forget();
  EXPECT_FALSE(ShowWindow(window, SW_SHOW)) << "it was hidden";
  EXPECT_TRUE(containsInOrder(messagesTo(window), {WM_SHOWWINDOW, WM_ACTIVATEAPP, WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS}));
  EXPECT_EQ(received(window, WM_SHOWWINDOW).at(0).wParam, static_cast<WPARAM>(TRUE));
  EXPECT_EQ(LOWORD(received(window, WM_ACTIVATE).at(0).wParam), WA_ACTIVE);
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_NE(sdlFlags(window) & SDL_WINDOW_SHOWN, 0u);
  EXPECT_EQ(GetActiveWindow(), window);
  EXPECT_EQ(GetFocus(), window);

  forget();
  EXPECT_TRUE(ShowWindow(window, SW_SHOW)) << "it was visible";
  EXPECT_TRUE(SetForegroundWindow(window));
  EXPECT_EQ(SetFocus(window), window);
  EXPECT_TRUE(messagesTo(window).empty()) << "nothing changed, so nothing is sent";
}

TEST_F(Windows, ActivationAndFocusMoveBetweenWindows) {
  const HWND first = createShown(0, 0, 100, 100);
  const HWND second = createShown(200, 0, 100, 100);
  EXPECT_EQ(GetFocus(), second);
  const auto deactivation = received(first, WM_ACTIVATE);
  ASSERT_EQ(deactivation.size(), 2u);
  EXPECT_EQ(LOWORD(deactivation[1].wParam), WA_INACTIVE);
  EXPECT_EQ(deactivation[1].lParam, reinterpret_cast<LPARAM>(second));
  EXPECT_EQ(received(first, WM_KILLFOCUS).at(0).wParam, reinterpret_cast<WPARAM>(second));

  forget();
  EXPECT_EQ(SetFocus(first), second);
  EXPECT_EQ(GetActiveWindow(), first);
  EXPECT_EQ(GetFocus(), first);
  EXPECT_EQ(received(first, WM_SETFOCUS).at(0).wParam, reinterpret_cast<WPARAM>(second));
  EXPECT_TRUE(containsInOrder(messagesTo(second), {WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS}));
}

TEST_F(Windows, DestructionSendsDestroyThenNcDestroyWhileTheHandleStillWorks) {
  const HWND window = createShown();
  forget();
  ASSERT_TRUE(DestroyWindow(window));
  const std::vector<UINT> seen = messagesTo(window);
  EXPECT_TRUE(containsInOrder(seen, {WM_ACTIVATE, WM_KILLFOCUS, WM_DESTROY, WM_NCDESTROY}));
  EXPECT_EQ(seen.back(), static_cast<UINT>(WM_NCDESTROY));
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(Window::fromHandle(window), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_FALSE(DestroyWindow(window));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

struct RefusalCase {
  const char* name;
  LRESULT ncCreateResult;
  LRESULT createResult;
  std::vector<UINT> messages;
};

class RefusedCreation : public RecordingWindows, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedCreation, ReturnsNullAndTearsDownWhatWasMade) {
  ncCreateResult = GetParam().ncCreateResult;
  createResult = GetParam().createResult;
  const std::size_t windowsBefore = Window::all().size();
  EXPECT_EQ(create(WS_POPUP, 0, 0, 50, 50), nullptr);
  EXPECT_EQ(allMessages(), GetParam().messages);
  EXPECT_EQ(Window::all().size(), windowsBefore);
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedCreation,
                         testing::Values(RefusalCase{"NcCreateFalse", FALSE, 0, {WM_NCCREATE, WM_NCDESTROY}},
                                         RefusalCase{"CreateMinusOne", TRUE, -1,
                                                     {WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}}),
                         caseName<RefusalCase>);

TEST_F(Windows, AClassWithWindowsStaysRegistered) {
  const HWND window = create(WS_POPUP, 0, 0, 50, 50);
  EXPECT_FALSE(UnregisterClassW(className, GetModuleHandleW(nullptr)));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
  DestroyWindow(window);
}

TEST_F(Windows, HandlesLeadToTheirOpenGlCapableSdlWindows) {
  const HWND popup = create(WS_POPUP | WS_VISIBLE, 30, 40, 64, 48);
  const HWND framed = create(WS_OVERLAPPEDWINDOW, 0, 0, 64, 48);
  ASSERT_NE(Window::fromHandle(popup), nullptr);
  SDL_Window* sdlWindow = Window::fromHandle(popup)->sdlWindow();
  ASSERT_NE(sdlWindow, nullptr);
  EXPECT_NE(sdlFlags(popup) & SDL_WINDOW_OPENGL, 0u);
  EXPECT_NE(sdlFlags(framed) & SDL_WINDOW_OPENGL, 0u);
  EXPECT_NE(sdlFlags(popup) & SDL_WINDOW_BORDERLESS, 0u);
  EXPECT_EQ(sdlFlags(framed) & SDL_WINDOW_BORDERLESS, 0u);
  EXPECT_TRUE(IsWindowVisible(popup)) << "WS_VISIBLE shows the window as it is created";
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(sdlWindow, &width, &height);
  EXPECT_EQ(width, 64);
  EXPECT_EQ(height, 48);
  RECT rect{};
  ASSERT_TRUE(GetWindowRect(popup, &rect));
  EXPECT_EQ(rect.left, 30);
  EXPECT_EQ(rect.top, 40);
  EXPECT_EQ(rect.right, 94);
  EXPECT_EQ(rect.bottom, 88);
  ASSERT_TRUE(GetClientRect(popup, &rect));
  EXPECT_EQ(rect.right, 64);
  EXPECT_EQ(rect.bottom, 48);

  EXPECT_EQ(Window::fromHandle(nullptr), nullptr);
  EXPECT_EQ(Window::fromHandle(reinterpret_cast<HWND>(0x1234)), nullptr);
  DestroyWindow(popup);
  EXPECT_EQ(Window::fromHandle(popup), nullptr);
}

TEST_F(Windows, KeysArePostedToTheFocusWindowOnePerCall) {
  const HWND window = createShown();
  drainQueue();
  pushKey(window, SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0);
  pushKey(window, SDL_KEYUP, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, window);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_KEYDOWN));
  EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_ESCAPE));
  EXPECT_EQ(msg.lParam, 0x00010001);
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_KEYUP));
  EXPECT_EQ(msg.lParam, static_cast<LPARAM>(0xC0010001u));
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(Windows, AltF4ThroughDefaultProcessingClosesAndDestroysTheWindow) {
  const HWND window = createShown();
  drainQueue();
  forget();
  pushKey(window, SDL_KEYDOWN, SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT);
  pushKey(window, SDL_KEYDOWN, SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT);
  dispatchAll();
  EXPECT_TRUE(containsInOrder(messagesTo(window),
                              {WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY, WM_NCDESTROY}));
  EXPECT_EQ(received(window, WM_SYSCOMMAND).at(0).wParam, static_cast<WPARAM>(SC_CLOSE));
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(Windows, F10AloneArrivesAsASystemKey) {
  const HWND window = createShown();
  drainQueue();
  pushKey(window, SDL_KEYDOWN, SDL_SCANCODE_F10, SDLK_F10, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_SYSKEYDOWN));
  EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_F10));
  EXPECT_EQ(msg.lParam & (1 << 29), 0) << "Alt is not held";
}

TEST_F(Windows, ACloseRequestArrivesAsWmClose) {
  const HWND window = createShown();
  drainQueue();
  SDL_Event event{};
  event.window.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  event.window.windowID = SDL_GetWindowID(Window::fromHandle(window)->sdlWindow());
  ASSERT_EQ(SDL_PushEvent(&event), 1);
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, window);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_CLOSE));
  EXPECT_TRUE(IsWindow(window)) << "a request destroys nothing by itself";
}

class CloseSignals : public RecordingWindows, public testing::WithParamInterface<int> {};

TEST_P(CloseSignals, BecomeOneCloseRequestPerWindow) {
  const HWND first = createShown(0, 0, 50, 50);
  const HWND second = createShown(100, 0, 50, 50);
  drainQueue();
  ASSERT_EQ(raise(GetParam()), 0);
  std::vector<HWND> closed;
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_CLOSE) closed.push_back(msg.hwnd);
    if (msg.message == WM_PAINT) ValidateRect(msg.hwnd, nullptr);
  }
  EXPECT_EQ(closed, (std::vector<HWND>{first, second}));
}

INSTANTIATE_TEST_SUITE_P(Table, CloseSignals, testing::Values(SIGINT, SIGTERM));

TEST_F(Windows, ASignalTakesItsDefaultCourseWhenNoRequestCanBeDelivered) {
  const HWND window = createShown();
  drainQueue();
  // A close request nobody takes (the program stopped reading messages): the second signal ends it.
  EXPECT_EXIT(
      {
        raise(SIGTERM);
        raise(SIGTERM);
        _exit(0);
      },
      testing::KilledBySignal(SIGTERM), "");
  // The request was taken, but the program goes on (its loop is held somewhere): the second
  // signal still ends it.
  EXPECT_EXIT(
      {
        raise(SIGTERM);
        drainQueue();
        if (!IsWindow(window)) _exit(2);
        raise(SIGINT);
        _exit(0);
      },
      testing::KilledBySignal(SIGINT), "");
  DestroyWindow(window);
  EXPECT_EXIT(
      {
        raise(SIGTERM);
        _exit(0);
      },
      testing::KilledBySignal(SIGTERM), "")
      << "with no window a signal ends the program";
}

DEVMODEW desktopMode() {
  DEVMODEW mode;
  std::memset(&mode, 0, sizeof mode);
  mode.dmSize = sizeof mode;
  mode.dmPelsWidth = 1920;
  mode.dmPelsHeight = 1080;
  mode.dmBitsPerPel = 32;
  mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
  return mode;
}

struct ModeCase {
  const char* name;
  void (*change)(DEVMODEW& mode, DWORD& flags);
  LONG result;
  bool fullScreen;  // whether a window covering the display is full screen afterwards
};

class DisplaySettings : public RecordingWindows, public testing::WithParamInterface<ModeCase> {};

TEST_P(DisplaySettings, OnlyTheDesktopModeIsAppliedAndOnlyToCoveringWindows) {
  const HWND covering = createShown(0, 0, 1920, 1080);
  const HWND small = createShown(100, 100, 800, 600);
  DEVMODEW mode = desktopMode();
  DWORD flags = CDS_FULLSCREEN;
  GetParam().change(mode, flags);
  EXPECT_EQ(ChangeDisplaySettingsW(&mode, flags), GetParam().result);
  EXPECT_EQ((sdlFlags(covering) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP,
            GetParam().fullScreen);
  EXPECT_EQ(sdlFlags(small) & SDL_WINDOW_FULLSCREEN, 0u);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);

  EXPECT_EQ(ChangeDisplaySettingsW(nullptr, 0), DISP_CHANGE_SUCCESSFUL);
  EXPECT_EQ(sdlFlags(covering) & SDL_WINDOW_FULLSCREEN, 0u) << "restoring leaves full screen";
}

INSTANTIATE_TEST_SUITE_P(
    Table, DisplaySettings,
    testing::Values(ModeCase{"DesktopMode", [](DEVMODEW&, DWORD&) {}, DISP_CHANGE_SUCCESSFUL, true},
                    ModeCase{"OnlySomeFields", [](DEVMODEW& m, DWORD&) { m.dmFields = DM_PELSWIDTH; },
                             DISP_CHANGE_SUCCESSFUL, true},
                    ModeCase{"TestOnly", [](DEVMODEW&, DWORD& f) { f = CDS_TEST; }, DISP_CHANGE_SUCCESSFUL, false},
                    ModeCase{"WrongSize", [](DEVMODEW& m, DWORD&) { m.dmSize = 220; }, DISP_CHANGE_BADPARAM, false},
                    ModeCase{"OtherWidth", [](DEVMODEW& m, DWORD&) { m.dmPelsWidth = 1280; }, DISP_CHANGE_BADMODE,
                             false},
                    ModeCase{"OtherDepth", [](DEVMODEW& m, DWORD&) { m.dmBitsPerPel = 16; }, DISP_CHANGE_BADMODE,
                             false},
                    ModeCase{"OtherRefreshRate",
                             [](DEVMODEW& m, DWORD&) {
                               m.dmFields |= DM_DISPLAYFREQUENCY;
                               m.dmDisplayFrequency = 7;
                             },
                             DISP_CHANGE_BADMODE, false},
                    ModeCase{"UnknownFlag", [](DEVMODEW&, DWORD& f) { f = 0x100; }, DISP_CHANGE_BADFLAGS, false}),
    caseName<ModeCase>);

TEST_F(Windows, AWindowCreatedToCoverTheChangedDisplayIsFullScreen) {
  DEVMODEW mode = desktopMode();
  ASSERT_EQ(ChangeDisplaySettingsW(&mode, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
  const HWND covering = createShown(0, 0, 1920, 1080);
  const HWND offset = createShown(1, 0, 1920, 1080);
  EXPECT_EQ(sdlFlags(covering) & SDL_WINDOW_FULLSCREEN_DESKTOP, static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP));
  EXPECT_EQ(sdlFlags(offset) & SDL_WINDOW_FULLSCREEN, 0u);
  ChangeDisplaySettingsW(nullptr, 0);
  EXPECT_EQ(sdlFlags(covering) & SDL_WINDOW_FULLSCREEN, 0u);
}

TEST_F(Windows, TheCursorShowsWhileItsCounterIsNotNegative) {
  createShown();
  EXPECT_EQ(ShowCursor(FALSE), -1);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  EXPECT_EQ(ShowCursor(FALSE), -2);
  EXPECT_EQ(ShowCursor(TRUE), -1);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  EXPECT_EQ(ShowCursor(TRUE), 0);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  EXPECT_EQ(ShowCursor(TRUE), 1);
  EXPECT_EQ(ShowCursor(FALSE), 0);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST_F(Windows, InjectedFailuresComeBackAsTheCallsOwnFailure) {
  platform::testing::failCall("CreateWindowExW", 1, E_FAIL);
  EXPECT_EQ(create(WS_POPUP, 0, 0, 10, 10), nullptr);
  EXPECT_TRUE(allMessages().empty());
  EXPECT_NE(create(WS_POPUP, 0, 0, 10, 10), nullptr) << "only the armed call fails";
  platform::testing::resetFaults();
}

}  // namespace
