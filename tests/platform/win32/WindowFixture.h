// A window class whose procedure records every message it gets, for tests that watch what
// the layer sends and posts. Messages go on to default processing unless a test says otherwise.
#pragma once

#include <SDL.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace tavrin::test {

struct ReceivedMessage {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  // For WM_NCCREATE and WM_CREATE: what lParam pointed to, which lives only during the call.
  CREATESTRUCTW creation;
};

class RecordingWindows : public testing::Test {
 protected:
  static constexpr const wchar_t* className = L"RecordingWindow";

  void SetUp() override;
  void TearDown() override;

  // A hidden window of the recording class; destroyed at the end of the test if still alive.
  HWND create(DWORD style, int x, int y, int width, int height, HWND parent = nullptr);
  HWND createShown(int x = 10, int y = 20, int width = 320, int height = 200);

  // The messages `window` received, in order.
  static std::vector<UINT> messagesTo(HWND window);
  // Every message received, whatever the window.
  static std::vector<UINT> allMessages();
  static std::vector<ReceivedMessage> received(HWND window, UINT message);
  static void forget();
  static void drainQueue();
  // Takes, translates and dispatches everything waiting, as a message loop does.
  static void dispatchAll();
  // Pushes a key event as the keyboard of `window` would produce it.
  static void pushKey(HWND window, Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, Uint16 modifiers);

  static LRESULT ncCreateResult;
  static LRESULT createResult;
  // The recording class's style, for tests that set it before SetUp (CS_DBLCLKS, say).
  UINT classStyle = 0;

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static std::vector<ReceivedMessage> log;
  std::vector<HWND> created_;
};

// True when `expected` appears in `seen` in this order (other messages may come between).
testing::AssertionResult containsInOrder(const std::vector<UINT>& seen, std::initializer_list<UINT> expected);

}  // namespace tavrin::test
