// The whole program from WinMain, full-screen build, against the scripted Renderer: the
// main loop, the window and display it sets up and undoes, and each way initialisation fails.
#include <SDL.h>
#include <signal.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <new>
#include <vector>

#include "CaseName.h"
#include "RendererScript.h"
#include "platform/Testing.h"
#include "win32/Window.h"

namespace {

using tavrin::test::caseName;
using tavrin::test::rendererScript;

// Counts down the program's nothrow allocations (Application, KeyboardState, Renderer);
// the one that reaches zero fails.
int nothrowAllocationsUntilFailure = 0;

char commandLine[] = "";

class Program : public testing::Test {
 protected:
  void SetUp() override {
    rendererScript() = tavrin::test::RendererScript{};
    platform::testing::resetFaults();
    nothrowAllocationsUntilFailure = 0;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
  void TearDown() override { platform::testing::resetFaults(); }

  static int runProgram() { return WinMain(GetModuleHandleW(nullptr), nullptr, commandLine, SW_SHOWDEFAULT); }

  // Everything the program set up is gone: window, class, hidden cursor, display change.
  static void expectEverythingUndone() {
    EXPECT_FALSE(IsWindow(rendererScript().window));
    EXPECT_FALSE(UnregisterClassW(L"Tavrin", GetModuleHandleW(nullptr)));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST));
    EXPECT_EQ(ShowCursor(TRUE), 1) << "the cursor counter is back at zero";
    ShowCursor(FALSE);
    EXPECT_EQ(platform::testing::callCount("ChangeDisplaySettingsW"), 2) << "changed once, restored once";
  }
};

void post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ASSERT_TRUE(PostMessageW(window, message, wParam, lParam));
}

struct LoopCase {
  const char* name;
  void (*queue)(HWND window);
  int lastFrame;  // the frame whose runFrame returns false (0: none)
  int frames;     // frames the renderer runs
};

class MainLoop : public Program, public testing::WithParamInterface<LoopCase> {};

TEST_P(MainLoop, RunsOneFramePerIterationUntilEscapeQuitOrAFailedFrame) {
  const LoopCase& scenario = GetParam();
  rendererScript().onInitialize = scenario.queue;
  rendererScript().lastFrame = scenario.lastFrame;
  EXPECT_EQ(runProgram(), 0);
  EXPECT_FALSE(rendererScript().ranAway) << "the loop did not end";
  EXPECT_EQ(rendererScript().frames, scenario.frames);
  EXPECT_EQ(rendererScript().initializeCalls, 1);
  EXPECT_EQ(rendererScript().shutdownCalls, 1);
  EXPECT_EQ(rendererScript().destroyed, 1);
  expectEverythingUndone();
}

constexpr LPARAM escapeDown = 0x00010001;
constexpr LPARAM escapeUp = static_cast<LPARAM>(0xC0010001u);
constexpr LPARAM altEscapeDown = 0x20010001;

INSTANTIATE_TEST_SUITE_P(
    Table, MainLoop,
    testing::Values(
        LoopCase{"EmptyQueueRunsAFrame", [](HWND) {}, 1, 1},
        LoopCase{"AFailedFrameEndsTheLoop", [](HWND) {}, 5, 5},
        LoopCase{"EscapeDownRunsNoFrame", [](HWND w) { post(w, WM_KEYDOWN, VK_ESCAPE, escapeDown); }, 0, 0},
        LoopCase{"QueuedTapStillEnds",
                 [](HWND w) {
                   post(w, WM_KEYDOWN, VK_ESCAPE, escapeDown);
                   post(w, WM_KEYUP, VK_ESCAPE, escapeUp);
                 },
                 0, 0},
        LoopCase{"AltEscapeDoesNotEnd", [](HWND w) { post(w, WM_SYSKEYDOWN, VK_ESCAPE, altEscapeDown); }, 3, 3},
        LoopCase{"OtherKeysDoNotEnd", [](HWND w) { post(w, WM_KEYDOWN, 'A', 0x001E0001); }, 3, 3},
        LoopCase{"CodeBeyondTheTableIsNoEscape", [](HWND w) { post(w, WM_KEYDOWN, 256 + VK_ESCAPE, 0); }, 3, 3},
        LoopCase{"WideCodeDoesNotWrapOntoEscape",
                 [](HWND w) { post(w, WM_KEYDOWN, (WPARAM{1} << 32) | VK_ESCAPE, 0); }, 3, 3},
        LoopCase{"CloseRequestEndsAfterItsFrame", [](HWND w) { post(w, WM_CLOSE, 0, 0); }, 0, 1},
        LoopCase{"QuitMessageRunsNoFrame", [](HWND) { PostQuitMessage(0); }, 0, 0}),
    caseName<LoopCase>);

void pushKey(HWND window, Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, Uint16 modifiers) {
  SDL_Event event{};
  event.key.type = type;
  event.key.windowID = SDL_GetWindowID(platform::Window::fromHandle(window)->sdlWindow());
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = sym;
  event.key.keysym.mod = modifiers;
  ASSERT_EQ(SDL_PushEvent(&event), 1);
}

TEST_F(Program, TheEscapeKeyEndsItAndWithAltHeldDoesNot) {
  rendererScript().onInitialize = [](HWND window) {
    pushKey(window, SDL_KEYDOWN, SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT);
    pushKey(window, SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_LALT);
    pushKey(window, SDL_KEYUP, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_LALT);
    pushKey(window, SDL_KEYUP, SDL_SCANCODE_LALT, SDLK_LALT, 0);
  };
  // Four key messages and the system character of Alt+Escape, a frame after each.
  rendererScript().onFrame = [](int frame) {
    if (frame == 10) pushKey(rendererScript().window, SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0);
  };
  EXPECT_EQ(runProgram(), 0);
  EXPECT_FALSE(rendererScript().ranAway);
  EXPECT_EQ(rendererScript().frames, 10) << "Alt+Escape ended nothing, Escape ended the loop before frame 11";
}

TEST_F(Program, MessagesAreTakenOnePerIterationEachFollowedByAFrame) {
  rendererScript().onInitialize = [](HWND window) {
    for (UINT message : {WM_APP + 1, WM_APP + 2, WM_APP + 3}) post(window, message, 0, 0);
  };
  std::vector<UINT> waitingAtFrame;
  rendererScript().onFrame = [&waitingAtFrame](int) {
    MSG next{};
    // Only the posted ones: the mouse and painting may add messages of their own.
    waitingAtFrame.push_back(PeekMessageW(&next, nullptr, WM_APP, 0xBFFF, PM_NOREMOVE) ? next.message : 0);
  };
  rendererScript().lastFrame = 4;
  EXPECT_EQ(runProgram(), 0);
  EXPECT_EQ(waitingAtFrame, (std::vector<UINT>{WM_APP + 2, WM_APP + 3, 0, 0}));
}

TEST_F(Program, ACloseRequestLeavesTheWindowToShutdown) {
  rendererScript().onInitialize = [](HWND window) { post(window, WM_CLOSE, 0, 0); };
  bool windowAliveInFrame = false;
  rendererScript().onFrame = [&windowAliveInFrame](int) { windowAliveInFrame = IsWindow(rendererScript().window); };
  EXPECT_EQ(runProgram(), 0);
  EXPECT_TRUE(windowAliveInFrame);
  EXPECT_EQ(rendererScript().frames, 1);
  expectEverythingUndone();
}

TEST_F(Program, ATerminationSignalEndsItThroughItsShutdown) {
  rendererScript().onFrame = [](int frame) {
    if (frame == 1) raise(SIGTERM);
  };
  EXPECT_EQ(runProgram(), 0);
  EXPECT_FALSE(rendererScript().ranAway);
  EXPECT_EQ(rendererScript().frames, 2) << "the frame after WM_CLOSE runs, the one after WM_QUIT does not";
  EXPECT_EQ(rendererScript().shutdownCalls, 1);
  expectEverythingUndone();
}

TEST_F(Program, FullScreenCoversTheDesktopWithAFocusedBorderlessWindowAndHidesTheCursor) {
  struct Seen {
    RECT rect{};
    bool visible = false;
    HWND focus = nullptr;
    HWND foreground = nullptr;
    Uint32 sdlFlags = 0;
    int cursorCounter = 0;
    long displayChanges = 0;
  } seen;
  rendererScript().onInitialize = [&seen](HWND window) {
    GetWindowRect(window, &seen.rect);
    seen.visible = IsWindowVisible(window);
    seen.focus = GetFocus();
    seen.foreground = GetForegroundWindow();
    seen.sdlFlags = SDL_GetWindowFlags(platform::Window::fromHandle(window)->sdlWindow());
    seen.cursorCounter = ShowCursor(TRUE) - 1;
    ShowCursor(FALSE);
    seen.displayChanges = platform::testing::callCount("ChangeDisplaySettingsW");
  };
  rendererScript().lastFrame = 1;
  EXPECT_EQ(runProgram(), 0);

  EXPECT_EQ(rendererScript().screenWidth, 1920);
  EXPECT_EQ(rendererScript().screenHeight, 1080);
  EXPECT_EQ(seen.rect.left, 0);
  EXPECT_EQ(seen.rect.top, 0);
  EXPECT_EQ(seen.rect.right, 1920);
  EXPECT_EQ(seen.rect.bottom, 1080);
  EXPECT_TRUE(seen.visible);
  EXPECT_EQ(seen.focus, rendererScript().window);
  EXPECT_EQ(seen.foreground, rendererScript().window);
  EXPECT_NE(seen.sdlFlags & SDL_WINDOW_BORDERLESS, 0u);
  EXPECT_EQ(seen.sdlFlags & SDL_WINDOW_FULLSCREEN_DESKTOP, static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP))
      << "the display change was accepted and applied to the window";
  EXPECT_EQ(seen.cursorCounter, -1);
  EXPECT_EQ(seen.displayChanges, 1);
  expectEverythingUndone();
}

TEST_F(Program, AFailedRendererInitializeSkipsTheLoopAndStillShutsDown) {
  rendererScript().initializeResult = false;
  EXPECT_EQ(runProgram(), 0);
  EXPECT_EQ(rendererScript().initializeCalls, 1);
  EXPECT_EQ(rendererScript().frames, 0);
  EXPECT_EQ(rendererScript().shutdownCalls, 1);
  EXPECT_EQ(rendererScript().destroyed, 1);
  expectEverythingUndone();
}

TEST_F(Program, AWindowThatCannotBeCreatedReachesTheRendererAsNull) {
  platform::testing::failCall("CreateWindowExW", 1, E_FAIL);
  rendererScript().initializeResult = false;
  EXPECT_EQ(runProgram(), 0);
  EXPECT_EQ(rendererScript().initializeCalls, 1);
  EXPECT_EQ(rendererScript().window, nullptr);
  EXPECT_EQ(rendererScript().screenWidth, 1920);
  EXPECT_EQ(rendererScript().shutdownCalls, 1);
  EXPECT_EQ(ShowCursor(TRUE), 1);
  ShowCursor(FALSE);
  EXPECT_FALSE(UnregisterClassW(L"Tavrin", GetModuleHandleW(nullptr))) << "the class was unregistered";
}

struct AllocationCase {
  const char* name;
  int failingAllocation;  // 1: Application, 2: KeyboardState, 3: Renderer
  long windowsCreated;
};

class FailedAllocation : public Program, public testing::WithParamInterface<AllocationCase> {};

TEST_P(FailedAllocation, EndsTheProgramCleanlyWithExitCodeZero) {
  nothrowAllocationsUntilFailure = GetParam().failingAllocation;
  EXPECT_EQ(runProgram(), 0);
  nothrowAllocationsUntilFailure = 0;
  EXPECT_EQ(rendererScript().constructed, 0);
  EXPECT_EQ(rendererScript().shutdownCalls, 0);
  EXPECT_EQ(platform::testing::callCount("CreateWindowExW"), GetParam().windowsCreated);
  if (GetParam().windowsCreated > 0) {
    EXPECT_EQ(platform::testing::callCount("DestroyWindow"), 1);
    EXPECT_EQ(platform::testing::callCount("UnregisterClassW"), 1);
    EXPECT_EQ(ShowCursor(TRUE), 1);
    ShowCursor(FALSE);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FailedAllocation,
                         testing::Values(AllocationCase{"Application", 1, 0}, AllocationCase{"KeyboardState", 2, 1},
                                         AllocationCase{"Renderer", 3, 1}),
                         caseName<AllocationCase>);

}  // namespace

// The program allocates with new (std::nothrow); the rest of the process is left alone.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (nothrowAllocationsUntilFailure > 0 && --nothrowAllocationsUntilFailure == 0) return nullptr;
  try {
    return ::operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
