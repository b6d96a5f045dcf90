// Windows as programs make them: the client area is the window less the frame its style asks
// for, moves and sizes report themselves, children sit in their parent's client area, the
// window longs, text and show states, painting's place in the queue, ANSI classes, the
// clipboard and cursors; bad handles get the documented failures.
#include <SDL.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "CaseName.h"
#include "Wait.h"
#include "WindowFixture.h"
#include "win32/Window.h"

namespace {

using platform::Window;
using tavrin::test::containsInOrder;
using tavrin::test::RecordingWindows;

using Geometry = RecordingWindows;

RECT windowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

RECT clientRect(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  return rect;
}

void expectRect(const RECT& rect, LONG left, LONG top, LONG right, LONG bottom) {
  EXPECT_EQ(rect.left, left);
  EXPECT_EQ(rect.top, top);
  EXPECT_EQ(rect.right, right);
  EXPECT_EQ(rect.bottom, bottom);
}

TEST_F(Geometry, AnOverlappedWindowsClientAreaIsTheWindowLessItsFrame) {
  const HWND window = create(WS_OVERLAPPEDWINDOW, 100, 100, 1280, 800);
  ASSERT_NE(window, nullptr);
  expectRect(windowRect(window), 100, 100, 1380, 900);
  expectRect(clientRect(window), 0, 0, 1264, 761);
  POINT origin{0, 0};
  ASSERT_TRUE(ClientToScreen(window, &origin));
  EXPECT_EQ(origin.x, 108);
  EXPECT_EQ(origin.y, 131);
  ASSERT_TRUE(ScreenToClient(window, &origin));
  EXPECT_EQ(origin.x, 0);
  EXPECT_EQ(origin.y, 0);

  int width = 0;
  int height = 0;
  SDL_GetWindowSize(Window::fromHandle(window)->sdlWindow(), &width, &height);
  EXPECT_EQ(width, 1264) << "the SDL window is the client area";
  EXPECT_EQ(height, 761);
  EXPECT_EQ(received(window, WM_CREATE).at(0).creation.cx, 1280);
  EXPECT_EQ(received(window, WM_SIZE).at(0).lParam, MAKELPARAM(1264, 761));
  EXPECT_EQ(received(window, WM_MOVE).at(0).lParam, MAKELPARAM(108, 131));
}

TEST_F(Geometry, AWindowWithoutPopupOrChildStyleAlwaysHasACaption) {
  const HWND window = create(WS_OVERLAPPED, 0, 0, 300, 200);
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
  expectRect(clientRect(window), 0, 0, 294, 171);
}

TEST_F(Geometry, MovingAndSizingReportTheNewClientArea) {
  const HWND window = create(WS_OVERLAPPEDWINDOW, 0, 0, 400, 300);
  forget();
  ASSERT_TRUE(MoveWindow(window, 50, 60, 500, 400, TRUE));
  expectRect(windowRect(window), 50, 60, 550, 460);
  expectRect(clientRect(window), 0, 0, 484, 361);
  EXPECT_EQ(received(window, WM_MOVE).at(0).lParam, MAKELPARAM(58, 91));
  EXPECT_EQ(received(window, WM_SIZE).at(0).lParam, MAKELPARAM(484, 361));

  forget();
  ASSERT_TRUE(SetWindowPos(window, nullptr, 10, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
  expectRect(windowRect(window), 10, 20, 510, 420);
  EXPECT_TRUE(received(window, WM_SIZE).empty()) << "only the position changed";
  ASSERT_TRUE(SetWindowPos(window, nullptr, 99, 99, 300, 200, SWP_NOMOVE | SWP_NOZORDER));
  expectRect(windowRect(window), 10, 20, 310, 220);
}

TEST_F(Geometry, ANewStyleKeepsTheWindowRectangleAndRecomputesTheClientArea) {
  const HWND window = create(WS_OVERLAPPEDWINDOW, 0, 0, 400, 300);
  forget();
  EXPECT_EQ(SetWindowLongPtrW(window, GWL_STYLE, WS_POPUP) & WS_THICKFRAME, WS_THICKFRAME) << "the previous style";
  expectRect(windowRect(window), 0, 0, 400, 300);
  expectRect(clientRect(window), 0, 0, 400, 300);
  EXPECT_EQ(received(window, WM_SIZE).at(0).lParam, MAKELPARAM(400, 300));
}

LRESULT CALLBACK replacement(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_APP) return 42;
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(Geometry, WindowLongsHoldTheProcedureUserDataAndIdentity) {
  const HWND window = create(WS_POPUP, 0, 0, 100, 100);
  EXPECT_EQ(SetWindowLongPtrW(window, GWLP_USERDATA, 0x1234), 0);
  EXPECT_EQ(GetWindowLongPtrW(window, GWLP_USERDATA), 0x1234);
  EXPECT_EQ(GetWindowLongPtrA(window, GWLP_HINSTANCE), reinterpret_cast<LONG_PTR>(GetModuleHandleW(nullptr)));

  const auto previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC,
                                                                    reinterpret_cast<LONG_PTR>(replacement)));
  ASSERT_NE(previous, nullptr);
  EXPECT_EQ(SendMessageW(window, WM_APP, 0, 0), 42) << "messages now go to the new procedure";
  forget();
  CallWindowProcW(previous, window, WM_APP + 1, 0, 0);
  EXPECT_EQ(messagesTo(window), (std::vector<UINT>{WM_APP + 1})) << "the old one is still callable";

  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(GetWindowLongPtrW(window, 8), 0) << "no window has extra bytes";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
  EXPECT_EQ(SetWindowLongPtrW(window, GWLP_WNDPROC, 0), 0);
  EXPECT_EQ(SendMessageW(window, WM_APP, 0, 0), 42) << "a null procedure is refused";
}

TEST_F(Geometry, ChildrenSitInTheirParentsClientAreaAndGoWithIt) {
  const HWND parent = create(WS_OVERLAPPEDWINDOW, 100, 100, 400, 300);
  const HWND child = create(WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 20, 50, 40, parent);
  ASSERT_NE(child, nullptr);
  EXPECT_TRUE(IsChild(parent, child));
  EXPECT_FALSE(IsChild(child, parent));
  EXPECT_EQ(GetParent(child), parent);
  EXPECT_EQ(GetParent(parent), nullptr);
  expectRect(windowRect(child), 118, 151, 168, 191);
  expectRect(clientRect(child), 0, 0, 48, 38);
  EXPECT_EQ(received(child, WM_MOVE).at(0).lParam, MAKELPARAM(11, 21)) << "relative to the parent's client area";

  ASSERT_TRUE(MoveWindow(parent, 0, 0, 400, 300, TRUE));
  expectRect(windowRect(child), 18, 51, 68, 91);

  forget();
  ASSERT_TRUE(DestroyWindow(parent));
  EXPECT_FALSE(IsWindow(child));
  EXPECT_EQ(allMessages().back(), static_cast<UINT>(WM_NCDESTROY));
  EXPECT_TRUE(containsInOrder(messagesTo(parent), {WM_DESTROY, WM_NCDESTROY}));
  EXPECT_TRUE(containsInOrder(messagesTo(child), {WM_DESTROY, WM_NCDESTROY}));
}

TEST_F(Geometry, AChildNeedsAParent) {
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(create(WS_CHILD, 0, 0, 10, 10), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TLW_WITH_WSCHILD));
  EXPECT_EQ(create(WS_CHILD, 0, 0, 10, 10, reinterpret_cast<HWND>(0x7777)), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(Geometry, TextIsKeptAsWideAndReadBackAsUtf8) {
  const HWND window = create(WS_POPUP, 0, 0, 100, 100);
  ASSERT_TRUE(SetWindowTextW(window, L"Caf\u00E9 \U0001F600"));
  EXPECT_STREQ(SDL_GetWindowTitle(Window::fromHandle(window)->sdlWindow()), "Caf\xC3\xA9 \xF0\x9F\x98\x80");
  EXPECT_EQ(GetWindowTextLengthW(window), 6);
  EXPECT_EQ(GetWindowTextLengthA(window), 10);
  char ansi[5];
  EXPECT_EQ(GetWindowTextA(window, ansi, sizeof ansi), 3) << "a cut never splits a character";
  EXPECT_STREQ(ansi, "Caf");
  wchar_t wide[4];
  EXPECT_EQ(GetWindowTextW(window, wide, 4), 3);
  EXPECT_STREQ(wide, L"Caf");
  ASSERT_TRUE(SetWindowTextA(window, "bad \xFF"));
  wchar_t replaced[16];
  GetWindowTextW(window, replaced, 16);
  EXPECT_STREQ(replaced, L"bad \uFFFD");
}

TEST_F(Geometry, MaximisingFillsTheDesktopAndRestoringGoesBack) {
  const HWND window = create(WS_OVERLAPPEDWINDOW, 30, 40, 400, 300);
  ShowWindow(window, SW_SHOW);
  forget();
  ShowWindow(window, SW_MAXIMIZE);
  EXPECT_TRUE(IsZoomed(window));
  const auto maximised = received(window, WM_SIZE);
  ASSERT_FALSE(maximised.empty());
  EXPECT_EQ(maximised.back().wParam, static_cast<WPARAM>(SIZE_MAXIMIZED));
  const RECT client = clientRect(window);
  EXPECT_EQ(client.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(client.bottom, GetSystemMetrics(SM_CYSCREEN) - GetSystemMetrics(SM_CYCAPTION));
  EXPECT_NE(GetWindowLongPtrW(window, GWL_STYLE) & WS_MAXIMIZE, 0);

  forget();
  ShowWindow(window, SW_RESTORE);
  EXPECT_FALSE(IsZoomed(window));
  EXPECT_EQ(received(window, WM_SIZE).back().wParam, static_cast<WPARAM>(SIZE_RESTORED));
  expectRect(windowRect(window), 30, 40, 430, 340);

  forget();
  ShowWindow(window, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(window));
  EXPECT_EQ(received(window, WM_SIZE).back().wParam, static_cast<WPARAM>(SIZE_MINIMIZED));
  EXPECT_EQ(received(window, WM_SIZE).back().lParam, 0);
}

TEST_F(Geometry, PaintingComesAfterPostedMessagesAndStopsOncePainted) {
  const HWND window = createShown();
  drainQueue();
  ASSERT_TRUE(InvalidateRect(window, nullptr, TRUE));
  ASSERT_TRUE(PostMessageW(window, WM_APP, 0, 0));
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_APP));
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT)) << "taking WM_PAINT does not paint";
  DispatchMessageW(&msg);
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) << "default processing painted it";

  InvalidateRect(window, nullptr, FALSE);
  forget();
  ASSERT_TRUE(UpdateWindow(window));
  EXPECT_EQ(messagesTo(window), (std::vector<UINT>{WM_PAINT})) << "UpdateWindow sends it at once";
  ASSERT_TRUE(UpdateWindow(window));
  EXPECT_EQ(messagesTo(window).size(), 1u) << "nothing left to paint";
}

TEST_F(Geometry, WaitMessageReturnsOnceAnEventBringsAMessage) {
  const HWND window = createShown();
  drainQueue();
  SDL_Event event{};
  event.window.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  event.window.windowID = SDL_GetWindowID(Window::fromHandle(window)->sdlWindow());
  ASSERT_EQ(SDL_PushEvent(&event), 1);
  EXPECT_TRUE(WaitMessage());
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_CLOSE));
}

TEST_F(Geometry, GetMessageWaitsForAMessageAndEndsAtWmQuit) {
  const HWND window = createShown();
  drainQueue();
  PostMessageW(window, WM_APP, 7, 0);
  MSG msg;
  EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_APP));
  EXPECT_EQ(GetMessageTime(), static_cast<LONG>(msg.time));
  PostQuitMessage(3);
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), FALSE);
  EXPECT_EQ(msg.wParam, 3u);
  EXPECT_EQ(GetMessageW(nullptr, nullptr, 0, 0), -1);
  EXPECT_EQ(GetMessageW(&msg, reinterpret_cast<HWND>(0x7777), 0, 0), -1);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

// The desktop's window events, as SDL reports them, and the message each becomes.
struct WindowEventCase {
  const char* name;
  Uint32 type;
  Uint8 event;
  Sint32 data1;
  Sint32 data2;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

class DesktopEvents : public RecordingWindows, public testing::WithParamInterface<WindowEventCase> {};

TEST_P(DesktopEvents, BecomeTheirMessages) {
  const WindowEventCase& scenario = GetParam();
  const HWND window = createShown(10, 20, 320, 200);
  drainQueue();
  forget();
  SDL_Event event{};
  event.type = scenario.type;
  if (scenario.type == SDL_WINDOWEVENT) {
    event.window.event = scenario.event;
    event.window.windowID = SDL_GetWindowID(Window::fromHandle(window)->sdlWindow());
    event.window.data1 = scenario.data1;
    event.window.data2 = scenario.data2;
  } else {
    event.display.event = scenario.event;
  }
  ASSERT_EQ(SDL_PushEvent(&event), 1);
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    DispatchMessageW(&msg);
    if (msg.message == WM_CLOSE) break;
  }
  const auto seen = received(window, scenario.message);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back().wParam, scenario.wParam);
  EXPECT_EQ(seen.back().lParam, scenario.lParam);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DesktopEvents,
    testing::Values(
        WindowEventCase{"Exposed", SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED, 0, 0, WM_PAINT, 0, 0},
        WindowEventCase{"Close", SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE, 0, 0, WM_CLOSE, 0, 0},
        WindowEventCase{"SizeChanged", SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED, 300, 150, WM_SIZE,
                        SIZE_RESTORED, MAKELPARAM(300, 150)},
        WindowEventCase{"Moved", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MOVED, 50, 60, WM_MOVE, 0, MAKELPARAM(50, 60)},
        WindowEventCase{"Minimized", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, 0, 0, WM_SIZE, SIZE_MINIMIZED, 0},
        WindowEventCase{"Maximized", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MAXIMIZED, 0, 0, WM_SIZE, SIZE_MAXIMIZED,
                        MAKELPARAM(320, 200)},
        WindowEventCase{"DisplayChanged", SDL_DISPLAYEVENT, SDL_DISPLAYEVENT_CONNECTED, 0, 0, WM_DISPLAYCHANGE, 32,
                        MAKELPARAM(1920, 1080)}),
    tavrin::test::caseName<WindowEventCase>);

// What an ANSI class's window procedure was handed at creation, and the characters it got.
std::string ansiCreatedName;
std::string ansiCreatedClass;
std::vector<WPARAM> ansiCharacters;

LRESULT CALLBACK ansiProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CHAR) ansiCharacters.push_back(wParam);
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    ansiCreatedName = creation->lpszName;
    ansiCreatedClass = creation->lpszClass;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST(AnsiClasses, TakeUtf8NamesAndHandTheirWindowsTheAnsiCreationStructure) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = ansiProcedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = "Caf\xC3\xA9 class";
  const ATOM atom = RegisterClassExA(&windowClass);
  ASSERT_NE(atom, 0);
  EXPECT_EQ(RegisterClassExA(&windowClass), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));

  const HWND window = CreateWindowA("CAF\xC3\xA9 CLASS", "\xE2\x82\xAC window", WS_POPUP, 0, 0, 50, 50, nullptr,
                                    nullptr, windowClass.hInstance, nullptr);
  ASSERT_NE(window, nullptr) << "class names compare without regard to case";
  EXPECT_EQ(ansiCreatedName, "\xE2\x82\xAC window");
  EXPECT_EQ(ansiCreatedClass, "Caf\xC3\xA9 class");
  wchar_t title[16];
  GetWindowTextW(window, title, 16);
  EXPECT_STREQ(title, L"\u20AC window");
  DestroyWindow(window);

  const HWND byAtom = CreateWindowExW(0, MAKEINTATOM(atom), L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                      windowClass.hInstance, nullptr);
  EXPECT_NE(byAtom, nullptr);
  DestroyWindow(byAtom);
  EXPECT_TRUE(UnregisterClassW(L"caf\u00E9 class", windowClass.hInstance)) << "the same class by its wide name";
  EXPECT_FALSE(UnregisterClassA("Caf\xC3\xA9 class", windowClass.hInstance));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST));
}

// A key press as SDL reports it on a layout that types `text` with it.
void pushTypedKey(HWND window, SDL_Scancode scancode, SDL_Keycode sym, const char* text) {
  SDL_Event key{};
  key.key.type = SDL_KEYDOWN;
  key.key.windowID = SDL_GetWindowID(Window::fromHandle(window)->sdlWindow());
  key.key.state = SDL_PRESSED;
  key.key.keysym.scancode = scancode;
  key.key.keysym.sym = sym;
  ASSERT_EQ(SDL_PushEvent(&key), 1);
  SDL_Event typed{};
  typed.text.type = SDL_TEXTINPUT;
  typed.text.windowID = key.key.windowID;
  std::strncpy(typed.text.text, text, sizeof typed.text.text - 1);
  ASSERT_EQ(SDL_PushEvent(&typed), 1);
}

TEST_F(Geometry, TypedTextReachesAWideWindowInUtf16) {
  const HWND window = createShown();
  drainQueue();
  forget();
  pushTypedKey(window, SDL_SCANCODE_E, SDLK_e, "\xF0\x9F\x98\x80");
  dispatchAll();
  std::vector<WPARAM> characters;
  for (const auto& typed : received(window, WM_CHAR)) characters.push_back(typed.wParam);
  EXPECT_EQ(characters, (std::vector<WPARAM>{0xD83D, 0xDE00})) << "U+1F600 as a surrogate pair, not the key's 'e'";
}

TEST(AnsiClasses, GetTypedTextAsUtf8BytesOneMessageEach) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = ansiProcedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = "Typed";
  ASSERT_NE(RegisterClassExA(&windowClass), 0);
  const HWND window = CreateWindowExA(0, "Typed", "Typed", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                      windowClass.hInstance, nullptr);
  ASSERT_NE(window, nullptr);
  ansiCharacters.clear();
  pushTypedKey(window, SDL_SCANCODE_E, SDLK_e, "\xC3\xA9");
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  EXPECT_EQ(ansiCharacters, (std::vector<WPARAM>{0xC3, 0xA9}));
  DestroyWindow(window);
  UnregisterClassA("Typed", windowClass.hInstance);
}

TEST_F(Geometry, TheClipboardCarriesTextBetweenItsTwoForms) {
  const HWND window = createShown();
  ASSERT_TRUE(OpenClipboard(window));
  EXPECT_FALSE(OpenClipboard(window)) << "open once at a time";
  ASSERT_TRUE(EmptyClipboard());
  const std::wstring text = L"na\u00EFve \U0001F600";
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  std::memcpy(GlobalLock(block), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(block);
  EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, block), block);
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));

  const HANDLE ansi = GetClipboardData(CF_TEXT);
  ASSERT_NE(ansi, nullptr);
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(ansi)), "na\xC3\xAFve \xF0\x9F\x98\x80");
  GlobalUnlock(ansi);
  const HANDLE wide = GetClipboardData(CF_UNICODETEXT);
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(GlobalLock(wide))), text);
  GlobalUnlock(wide);
  EXPECT_EQ(SetClipboardData(CF_TEXT, reinterpret_cast<HANDLE>(0x99)), nullptr) << "not a global block";
  ASSERT_TRUE(CloseClipboard());

  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
  EXPECT_FALSE(CloseClipboard());
  EXPECT_FALSE(EmptyClipboard());
}

TEST_F(Geometry, EverySystemCursorLoadsAndSetCursorSwapsThem) {
  const LPCWSTR names[] = {IDC_ARROW,  IDC_IBEAM,  IDC_WAIT,   IDC_CROSS,  IDC_UPARROW, IDC_SIZENWSE,
                           IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS, IDC_SIZEALL, IDC_NO,     IDC_HAND,
                           IDC_APPSTARTING, IDC_HELP, IDC_PIN,  IDC_PERSON};
  std::set<HCURSOR> cursors;
  for (LPCWSTR name : names) cursors.insert(LoadCursorW(nullptr, name));
  EXPECT_EQ(cursors.size(), std::size(names));
  EXPECT_EQ(cursors.count(nullptr), 0u);
  EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(32513)), LoadCursorW(nullptr, IDC_IBEAM));
  EXPECT_EQ(LoadCursorW(nullptr, MAKEINTRESOURCEW(1)), nullptr);

  createShown();
  const HCURSOR beam = LoadCursorW(nullptr, IDC_IBEAM);
  const HCURSOR before = SetCursor(beam);
  EXPECT_EQ(SetCursor(nullptr), beam);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE) << "no cursor set hides it";
  EXPECT_EQ(SetCursor(before), nullptr);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  EXPECT_EQ(SetCursor(reinterpret_cast<HCURSOR>(0x99)), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_CURSOR_HANDLE));
  EXPECT_EQ(GetCursor(), before);
}

TEST_F(Geometry, CaptureGoesToOneWindowAndTellsTheOneThatLosesIt) {
  const HWND first = createShown(0, 0, 100, 100);
  const HWND second = createShown(200, 0, 100, 100);
  forget();
  EXPECT_EQ(SetCapture(first), nullptr);
  EXPECT_EQ(GetCapture(), first);
  EXPECT_EQ(SetCapture(second), first);
  EXPECT_EQ(received(first, WM_CAPTURECHANGED).at(0).lParam, reinterpret_cast<LPARAM>(second));
  EXPECT_TRUE(ReleaseCapture());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(received(second, WM_CAPTURECHANGED).at(0).lParam, 0);
  EXPECT_EQ(SetCapture(reinterpret_cast<HWND>(0x7777)), nullptr);
  SetCapture(second);
  DestroyWindow(second);
  EXPECT_EQ(GetCapture(), nullptr) << "a destroyed window loses the capture";
}

TEST_F(Geometry, AWindowsMonitorIsTheDisplayItIsOn) {
  const HWND window = createShown(10, 20, 100, 100);
  const HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONULL);
  ASSERT_NE(monitor, nullptr);
  EXPECT_EQ(MonitorFromPoint(POINT{5, 5}, MONITOR_DEFAULTTONULL), monitor);
  EXPECT_EQ(MonitorFromPoint(POINT{-5000, 5}, MONITOR_DEFAULTTONULL), nullptr);
  EXPECT_EQ(MonitorFromPoint(POINT{-5000, 5}, MONITOR_DEFAULTTONEAREST), monitor);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetMonitorInfoW(monitor, &info));
  expectRect(info.rcMonitor, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  EXPECT_EQ(info.dwFlags, static_cast<DWORD>(MONITORINFOF_PRIMARY));
  info.cbSize = 4;
  EXPECT_FALSE(GetMonitorInfoA(monitor, &info));
  EXPECT_FALSE(GetMonitorInfoW(reinterpret_cast<HMONITOR>(99), &info));
}

TEST_F(Geometry, TheCursorsClipRectangleIsKeptAndLetGo) {
  createShown(0, 0, 400, 300);
  const RECT clip{10, 20, 110, 220};
  ASSERT_TRUE(ClipCursor(&clip));
  RECT seen{};
  ASSERT_TRUE(GetClipCursor(&seen));
  expectRect(seen, 10, 20, 110, 220);
  ASSERT_TRUE(SetCursorPos(500, 500));
  POINT cursor{};
  EXPECT_TRUE(tavrin::test::waitUntil(
      [&] {
        GetCursorPos(&cursor);
        return cursor.x == 109 && cursor.y == 219;
      },
      1000))
      << "a move outside lands on the rectangle's edge; at " << cursor.x << "," << cursor.y;
  ASSERT_TRUE(ClipCursor(nullptr));
  ASSERT_TRUE(GetClipCursor(&seen));
  expectRect(seen, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

// Calls on a handle that names no window: each fails as documented, with the last error set.
struct BadHandleCase {
  const char* name;
  bool (*failsOn)(HWND window);
};

class UnknownWindows : public testing::TestWithParam<BadHandleCase> {};

TEST_P(UnknownWindows, FailWithTheInvalidHandleError) {
  SetLastError(ERROR_SUCCESS);
  EXPECT_TRUE(GetParam().failsOn(reinterpret_cast<HWND>(0x7776)));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnknownWindows,
    testing::Values(
        BadHandleCase{"GetWindowRect", [](HWND w) { RECT r; return !GetWindowRect(w, &r); }},
        BadHandleCase{"GetClientRect", [](HWND w) { RECT r; return !GetClientRect(w, &r); }},
        BadHandleCase{"ScreenToClient", [](HWND w) { POINT p{}; return !ScreenToClient(w, &p); }},
        BadHandleCase{"ClientToScreen", [](HWND w) { POINT p{}; return !ClientToScreen(w, &p); }},
        BadHandleCase{"SetWindowPos", [](HWND w) { return !SetWindowPos(w, nullptr, 0, 0, 1, 1, 0); }},
        BadHandleCase{"MoveWindow", [](HWND w) { return !MoveWindow(w, 0, 0, 1, 1, TRUE); }},
        BadHandleCase{"SetWindowTextA", [](HWND w) { return !SetWindowTextA(w, "x"); }},
        BadHandleCase{"GetWindowTextW", [](HWND w) { wchar_t text[4]; return GetWindowTextW(w, text, 4) == 0; }},
        BadHandleCase{"GetWindowLongPtrW", [](HWND w) { return GetWindowLongPtrW(w, GWL_STYLE) == 0; }},
        BadHandleCase{"SetWindowLongPtrA", [](HWND w) { return SetWindowLongPtrA(w, GWLP_USERDATA, 1) == 0; }},
        BadHandleCase{"GetParent", [](HWND w) { return GetParent(w) == nullptr; }},
        BadHandleCase{"InvalidateRect", [](HWND w) { return !InvalidateRect(w, nullptr, TRUE); }},
        BadHandleCase{"UpdateWindow", [](HWND w) { return !UpdateWindow(w); }},
        BadHandleCase{"BeginPaint", [](HWND w) { PAINTSTRUCT p; return BeginPaint(w, &p) == nullptr; }},
        BadHandleCase{"SetCapture", [](HWND w) { return SetCapture(w) == nullptr; }},
        BadHandleCase{"TrackMouseEvent",
                      [](HWND w) {
                        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, w, 0};
                        return !TrackMouseEvent(&track);
                      }},
        BadHandleCase{"OpenClipboard", [](HWND w) { return !OpenClipboard(w); }},
        BadHandleCase{"PostMessageA", [](HWND w) { return !PostMessageA(w, WM_APP, 0, 0); }}),
    tavrin::test::caseName<BadHandleCase>);

TEST_F(Geometry, NullPointersAreRefusedNotFollowed) {
  const HWND window = create(WS_POPUP, 0, 0, 10, 10);
  EXPECT_FALSE(GetWindowRect(window, nullptr));
  EXPECT_FALSE(GetClientRect(window, nullptr));
  EXPECT_FALSE(ScreenToClient(window, nullptr));
  EXPECT_EQ(GetWindowTextW(window, nullptr, 10), 0);
  EXPECT_FALSE(GetCursorPos(nullptr));
  EXPECT_FALSE(TrackMouseEvent(nullptr));
  EXPECT_EQ(RegisterClassExA(nullptr), 0);
  EXPECT_EQ(CreateWindowExA(0, nullptr, nullptr, WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
  EXPECT_EQ(DispatchMessageA(nullptr), 0);
  EXPECT_FALSE(TranslateMessage(nullptr));
  EXPECT_TRUE(SetWindowTextW(window, nullptr));
  EXPECT_EQ(GetWindowTextLengthW(window), 0);
}

}  // namespace
