#include "WindowFixture.h"

#include "win32/Window.h"

namespace tavrin::test {

std::vector<ReceivedMessage> RecordingWindows::log;
LRESULT RecordingWindows::ncCreateResult = TRUE;
LRESULT RecordingWindows::createResult = 0;

LRESULT CALLBACK RecordingWindows::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CREATESTRUCTW creation{};
  if ((message == WM_NCCREATE || message == WM_CREATE) && lParam != 0) {
    creation = *reinterpret_cast<const CREATESTRUCTW*>(lParam);
  }
  log.push_back(ReceivedMessage{window, message, wParam, lParam, creation});
  if (message == WM_NCCREATE && ncCreateResult != TRUE) return ncCreateResult;
  if (message == WM_CREATE && createResult != 0) return createResult;
  return DefWindowProcW(window, message, wParam, lParam);
}

void RecordingWindows::SetUp() {
  ncCreateResult = TRUE;
  createResult = 0;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = classStyle;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = className;
  ASSERT_NE(RegisterClassExW(&windowClass), 0);
  drainQueue();
  forget();
}

void RecordingWindows::TearDown() {
  for (HWND window : created_) {
    if (IsWindow(window)) DestroyWindow(window);
  }
  EXPECT_TRUE(UnregisterClassW(className, GetModuleHandleW(nullptr))) << "a window of the class is still counted";
  ChangeDisplaySettingsW(nullptr, 0);
  drainQueue();
}

HWND RecordingWindows::create(DWORD style, int x, int y, int width, int height, HWND parent) {
  const HWND window = CreateWindowExW(0, className, L"Recorded", style, x, y, width, height, parent, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  if (window != nullptr) created_.push_back(window);
  return window;
}

HWND RecordingWindows::createShown(int x, int y, int width, int height) {
  const HWND window = create(WS_POPUP, x, y, width, height);
  ShowWindow(window, SW_SHOW);
  return window;
}

std::vector<UINT> RecordingWindows::messagesTo(HWND window) {
  std::vector<UINT> messages;
  for (const ReceivedMessage& entry : log) {
    if (entry.window == window) messages.push_back(entry.message);
  }
  return messages;
}

std::vector<UINT> RecordingWindows::allMessages() {
  std::vector<UINT> messages;
  for (const ReceivedMessage& entry : log) messages.push_back(entry.message);
  return messages;
}

std::vector<ReceivedMessage> RecordingWindows::received(HWND window, UINT message) {
  std::vector<ReceivedMessage> matching;
  for (const ReceivedMessage& entry : log) {
    if (entry.window == window && entry.message == message) matching.push_back(entry);
  }
  return matching;
}

void RecordingWindows::forget() { log.clear(); }

void RecordingWindows::drainQueue() {
  MSG msg;
  // WM_PAINT stays until the window is painted.
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_PAINT) ValidateRect(msg.hwnd, nullptr);
  }
}

void RecordingWindows::dispatchAll() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

void RecordingWindows::pushKey(HWND window, Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, Uint16 modifiers) {
  SDL_Event event{};
  event.key.type = type;
  event.key.windowID = SDL_GetWindowID(platform::Window::fromHandle(window)->sdlWindow());
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = sym;
  event.key.keysym.mod = modifiers;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

testing::AssertionResult containsInOrder(const std::vector<UINT>& seen, std::initializer_list<UINT> expected) {
  auto position = seen.begin();
  for (UINT message : expected) {
    while (position != seen.end() && *position != message) ++position;
    if (position == seen.end()) {
      auto failure = testing::AssertionFailure() << "missing 0x" << std::hex << message << " in order; got";
      for (UINT got : seen) failure << " 0x" << got;
      return failure;
    }
    ++position;
  }
  return testing::AssertionSuccess();
}

}  // namespace tavrin::test
