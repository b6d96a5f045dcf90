// Call sequences on a device, its swap chain and effects, decoded from the fuzzer's bytes (see
// calls/). Each input runs on a device of its own; the oracle (calls/Oracle.h) requires that
// every call returns in time without a GL error, that no failed call hands out an object or
// writes into a resource it was not given, and that nothing outlives the sequence. The process's
// sanitizers catch the rest.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <windows.h>

#include "calls/CallInput.h"
#include "calls/Library.h"
#include "calls/Oracle.h"
#include "calls/PrivateDisplay.h"
#include "calls/Sequence.h"
#include "platform/Testing.h"

namespace {

// Long enough for any state a frame reaches, short enough that an input runs in milliseconds.
constexpr int mostCalls = 256;

HWND window = nullptr;

LRESULT CALLBACK procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(handle, message, wParam, lParam);
}

HWND makeWindow() {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"DeviceCallFuzzer";
  if (RegisterClassExW(&windowClass) == 0) return nullptr;
  return CreateWindowExW(0, L"DeviceCallFuzzer", L"device calls", WS_POPUP | WS_VISIBLE, 0, 0, 64, 64, nullptr,
                         nullptr, windowClass.hInstance, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!calls::ensureDisplay()) {
    std::fprintf(stderr, "device call fuzzer: no display and no Xvfb to start\n");
    std::exit(1);
  }
  window = makeWindow();
  if (window == nullptr) {
    std::fprintf(stderr, "device call fuzzer: no window\n");
    std::exit(1);
  }
  calls::library();
  calls::startWatchdog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  calls::CallInput input(data, size);
  {
    calls::Sequence sequence(window);
    sequence.run(input, mostCalls);
  }
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  return 0;
}
