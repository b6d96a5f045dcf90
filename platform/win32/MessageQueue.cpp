#include "win32/MessageQueue.h"

#include <SDL.h>

#include <deque>

#include "common/FaultPoint.h"
#include "win32/CloseSignals.h"
#include "win32/SdlEvents.h"
#include "win32/Window.h"

namespace platform {
namespace {

const HWND threadMessagesOnly = reinterpret_cast<HWND>(-1);

std::deque<MSG>& posted() {
  static std::deque<MSG> queue;
  return queue;
}

bool quitPosted = false;
int quitExitCode = 0;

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

}  // namespace

DWORD MessageQueue::now() { return SDL_GetTicks(); }

bool MessageQueue::post(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD time) {
  if (posted().size() >= capacity) return false;
  posted().push_back(MSG{window, message, wParam, lParam, time, POINT{0, 0}});
  return true;
}

bool MessageQueue::postNext(const MSG& message) {
  if (posted().size() >= capacity) return false;
  posted().push_front(message);
  return true;
}

bool MessageQueue::take(MSG& message, HWND window, UINT filterMin, UINT filterMax, bool remove) {
  auto& queue = posted();
  for (auto entry = queue.begin(); entry != queue.end(); ++entry) {
    if (!passes(*entry, window, filterMin, filterMax)) continue;
    message = *entry;
    if (remove) queue.erase(entry);
    return true;
  }
  if (!quitPosted || !inRange(WM_QUIT, filterMin, filterMax)) return false;
  if (window != nullptr && window != threadMessagesOnly) return false;
  message = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(quitExitCode), 0, now(), POINT{0, 0}};
  if (remove) quitPosted = false;
  return true;
}

bool MessageQueue::takePosted(MSG& message) {
  auto& queue = posted();
  if (queue.empty()) return false;
  message = queue.front();
  queue.pop_front();
  return true;
}

void MessageQueue::postQuit(int exitCode) {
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
  return MessageQueue::take(*lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, (wRemoveMsg & PM_REMOVE) != 0) ? TRUE : FALSE;
}

extern "C" LRESULT WINAPI DispatchMessageW(const MSG* lpMsg) {
  if (lpMsg == nullptr || lpMsg->hwnd == nullptr) return 0;
  return platform::sendMessage(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}

extern "C" LRESULT WINAPI SendMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return platform::sendMessage(hWnd, Msg, wParam, lParam);
}
