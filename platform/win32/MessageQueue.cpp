#include "win32/MessageQueue.h"

#include <SDL.h>

#include <deque>

#include "common/FaultPoint.h"
#include "win32/CloseSignals.h"
#include "win32/KeyStates.h"
#include "win32/SdlEvents.h"
#include "win32/Window.h"

namespace platform {
namespace {

const HWND threadMessagesOnly = reinterpret_cast<HWND>(-1);

std::deque<MSG>& posted() {
  static std::deque<MSG> queue;
  return queue;
}

std::deque<MSG>& input() {
  static std::deque<MSG> queue;
  return queue;
}

bool quitPosted = false;
int quitExitCode = 0;
unsigned arrivals = 0;
unsigned arrivalsSeen = 0;
MSG lastTaken{};

bool inRange(UINT message, UINT filterMin, UINT filterMax) {
  if (filterMin == 0 && filterMax == 0) return true;
  return message >= filterMin && message <= filterMax;
}

bool passes(const MSG& message, HWND window, UINT filterMin, UINT filterMax) {
  if (!inRange(message.message, filterMin, filterMax)) return false;
  if (window == nullptr) return true;
  if (window == threadMessagesOnly) return message.hwnd == nullptr;
  return message.hwnd == window;
}

POINT cursorNow() {
  POINT cursor{0, 0};
  GetCursorPos(&cursor);
  return cursor;
}

bool takeFrom(std::deque<MSG>& queue, MSG& message, HWND window, UINT filterMin, UINT filterMax, bool remove) {
  for (auto entry = queue.begin(); entry != queue.end(); ++entry) {
    if (!passes(*entry, window, filterMin, filterMax)) continue;
    message = *entry;
    if (remove) queue.erase(entry);
    return true;
  }
  return false;
}

bool takeQuit(MSG& message, HWND window, UINT filterMin, UINT filterMax, bool remove) {
  if (!quitPosted || !inRange(WM_QUIT, filterMin, filterMax)) return false;
  if (window != nullptr && window != threadMessagesOnly) return false;
  message = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(quitExitCode), 0, MessageQueue::now(), cursorNow()};
  if (remove) quitPosted = false;
  return true;
}

// WM_PAINT is never queued: it is made while a window needs painting and nothing else waits.
bool takePaint(MSG& message, HWND window, UINT filterMin, UINT filterMax) {
  if (!inRange(WM_PAINT, filterMin, filterMax) || window == threadMessagesOnly) return false;
  const Window* unpainted = Window::firstNeedingPaint(window);
  if (unpainted == nullptr) return false;
  message = MSG{unpainted->handle(), WM_PAINT, 0, 0, MessageQueue::now(), cursorNow()};
  return true;
}

}  // namespace

DWORD MessageQueue::now() { return SDL_GetTicks(); }

bool MessageQueue::post(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD time) {
  if (posted().size() >= capacity) return false;
  posted().push_back(MSG{window, message, wParam, lParam, time, cursorNow()});
  noteArrival();
  return true;
}

bool MessageQueue::postNext(const MSG& message) {
  if (posted().size() >= capacity) return false;
  posted().push_front(message);
  noteArrival();
  return true;
}

bool MessageQueue::postInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD time, POINT cursor) {
  if (input().size() >= capacity) return false;
  input().push_back(MSG{window, message, wParam, lParam, time, cursor});
  noteArrival();
  return true;
}

MSG* MessageQueue::lastInput() { return input().empty() ? nullptr : &input().back(); }

bool MessageQueue::take(MSG& message, HWND window, UINT filterMin, UINT filterMax, bool remove) {
  const bool found = takeFrom(posted(), message, window, filterMin, filterMax, remove) ||
                     takeQuit(message, window, filterMin, filterMax, remove) ||
                     takeFrom(input(), message, window, filterMin, filterMax, remove) ||
                     takePaint(message, window, filterMin, filterMax);
  if (!found) return false;
  lastTaken = message;
  // The key and button states follow the input as the thread reads it.
  if (remove) KeyStates::noteMessage(message);
  return true;
}

bool MessageQueue::takePosted(MSG& message) {
  auto& queue = posted();
  if (queue.empty()) return false;
  message = queue.front();
  queue.pop_front();
  return true;
}

void MessageQueue::noteArrival() { ++arrivals; }

bool MessageQueue::arrivedSinceLastLook() { return arrivals != arrivalsSeen; }

void MessageQueue::lookedAtQueue() { arrivalsSeen = arrivals; }

void MessageQueue::postQuit(int exitCode) {
  noteArrival();
  quitPosted = true;
  quitExitCode = exitCode;
}

bool MessageQueue::quitPending() { return quitPosted; }

void dispatchPostedMessages() {
  MSG message;
  while (MessageQueue::takePosted(message)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace platform

using platform::MessageQueue;

extern "C" BOOL WINAPI PostMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  PLATFORM_FAULT_POINT_OR("PostMessageW", FALSE);
  if (hWnd != nullptr && platform::Window::fromHandle(hWnd) == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (!MessageQueue::post(hWnd, Msg, wParam, lParam, MessageQueue::now())) {
    SetLastError(ERROR_NOT_ENOUGH_QUOTA);
    return FALSE;
  }
  return TRUE;
}

extern "C" void WINAPI PostQuitMessage(int nExitCode) { MessageQueue::postQuit(nExitCode); }

extern "C" BOOL WINAPI PeekMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
  if (lpMsg == nullptr) return FALSE;
  platform::deliverPendingCloseRequests();
  platform::pumpSdlEvents();
  MessageQueue::lookedAtQueue();
  return MessageQueue::take(*lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, (wRemoveMsg & PM_REMOVE) != 0) ? TRUE : FALSE;
}

extern "C" BOOL WINAPI WaitMessage(void) {
  platform::pumpSdlEvents();
  while (!MessageQueue::arrivedSinceLastLook()) {
    // Timed, so that a close request from a signal is seen without an SDL event.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
      SDL_WaitEventTimeout(nullptr, 50);
    } else {
      SDL_Delay(50);
    }
    platform::deliverPendingCloseRequests();
    platform::pumpSdlEvents();
  }
  return TRUE;
}

extern "C" BOOL WINAPI GetMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
  if (lpMsg == nullptr) {
    SetLastError(ERROR_NOACCESS);
    return -1;
  }
  if (hWnd != nullptr && hWnd != platform::threadMessagesOnly && platform::Window::fromHandle(hWnd) == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return -1;
  }
  while (!PeekMessageW(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, PM_REMOVE)) WaitMessage();
  return lpMsg->message == WM_QUIT ? FALSE : TRUE;
}

extern "C" LONG WINAPI GetMessageTime(void) { return static_cast<LONG>(platform::lastTaken.time); }

extern "C" DWORD WINAPI GetMessagePos(void) {
  return static_cast<DWORD>(MAKELONG(platform::lastTaken.pt.x, platform::lastTaken.pt.y));
}

extern "C" LRESULT WINAPI DispatchMessageW(const MSG* lpMsg) {
  if (lpMsg == nullptr || lpMsg->hwnd == nullptr) return 0;
  return platform::sendMessage(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}

extern "C" LRESULT WINAPI SendMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return platform::sendMessage(hWnd, Msg, wParam, lParam);
}
