// The thread's message queue, in the order Windows reads it: posted messages first, then
// WM_QUIT (it is not a posted message: it comes only once no posted message matches), then
// input (keys and the mouse), then WM_PAINT for a window that needs painting. The layer runs on
// one thread, the one that makes its windows.
#pragma once

#include <windows.h>

namespace platform {

class MessageQueue {
 public:
  // Windows refuses posts beyond this many waiting messages.
  static constexpr std::size_t capacity = 10000;

  // False when the queue is full.
  static bool post(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD time);
  // Puts a message ahead of everything waiting (the characters TranslateMessage makes).
  static bool postNext(const MSG& message);
  // Keyboard and mouse input, read after the posted messages.
  static bool postInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD time, POINT cursor);
  // The input message waiting last, or null; mouse moves are merged into it.
  static MSG* lastInput();
  // The first message that passes the filter (as PeekMessageW reads it).
  static bool take(MSG& message, HWND window, UINT filterMin, UINT filterMax, bool remove);
  // Posted messages only, never WM_QUIT: for loops that run inside another one.
  static bool takePosted(MSG& message);
  // Something new waits (a message, a window to paint) since the thread last looked.
  static void noteArrival();
  static bool arrivedSinceLastLook();
  static void lookedAtQueue();
  static void postQuit(int exitCode);
  // True from PostQuitMessage until WM_QUIT is taken.
  static bool quitPending();

  static DWORD now();
};

// Translates and dispatches every waiting posted message (a modal loop's step).
void dispatchPostedMessages();

}  // namespace platform
