// Named call sites whose calls are counted and can be made to fail on demand (tests arm
// them through platform/Testing.h). A site registers once; each check afterwards is an
// increment and a compare, so the frame path stays free of allocations and lookups.
#pragma once

#include <string>

#include <winerror.h>

namespace platform {

struct FaultState {
  long calls = 0;
  long failAtCall = 0;  // 0: disarmed
  HRESULT result = S_OK;
};

class FaultPoint {
 public:
  explicit FaultPoint(const char* operation);
  // S_OK, or the armed failure when this is the call it was armed for.
  HRESULT check();

  static FaultState& state(const std::string& operation);
  static void resetAll();

 private:
  FaultState* state_;
};

}  // namespace platform

// At the top of a function returning HRESULT: counts the call and returns the injected
// failure when one is armed for it. Names are "Interface::Method" or the free function's name.
#define PLATFORM_FAULT_POINT(operation)                                      \
  do {                                                                       \
    static ::platform::FaultPoint platformFaultPoint_(operation);           \
    const HRESULT platformInjected_ = platformFaultPoint_.check();          \
    if (FAILED(platformInjected_)) return platformInjected_;                \
  } while (0)

// The same for calls whose failure is not an HRESULT (a null handle, FALSE, an error code):
// an armed fault makes the call return `failure`.
#define PLATFORM_FAULT_POINT_OR(operation, failure)                          \
  do {                                                                       \
    static ::platform::FaultPoint platformFaultPoint_(operation);           \
    if (FAILED(platformFaultPoint_.check())) return failure;                \
  } while (0)
