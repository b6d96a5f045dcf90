#include "Oracle.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/GraphicsTesting.h"

namespace calls {
namespace {

// A present at sync interval 1 waits a refresh and an effect compiles its shaders; nothing the
// sequences ask for comes near this.
constexpr std::chrono::seconds callBound{20};

std::atomic<const char*> currentCall{nullptr};
std::atomic<unsigned long long> callsMade{0};

// How many calls a run made, for the record of a long run.
struct CallTally {
  ~CallTally() { std::fprintf(stderr, "device calls made: %llu\n", callsMade.load()); }
} tally;
std::atomic<std::int64_t> callStartedAt{0};

std::int64_t now() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void watch() {
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    const char* call = currentCall.load();
    if (call != nullptr && now() - callStartedAt.load() > std::chrono::milliseconds(callBound).count()) {
      broken("every call returns within its bound", call);
    }
  }
}

}  // namespace

void startWatchdog() { std::thread(watch).detach(); }

bool tracing() {
  static const bool traced = std::getenv("TAVRIN_FUZZ_TRACE") != nullptr;
  return traced;
}

void entering(const char* call) {
  ++callsMade;
  if (tracing()) std::fprintf(stderr, "call %s\n", call);
  callStartedAt.store(now());
  currentCall.store(call);
}

void returned(ID3D10Device* device) {
  const char* call = currentCall.exchange(nullptr);
  if (device == nullptr) return;
  const unsigned int error = platform::testing::takeGlError(device);
  if (error != 0) {
    char detail[128];
    std::snprintf(detail, sizeof detail, "%s raised GL error 0x%04X", call, error);
    broken("no call raises a GL error", detail);
  }
}

void broken(const char* rule, const char* detail) {
  std::fprintf(stderr, "device call sequence broke a rule: %s\n  %s\n", rule, detail);
  std::abort();
}

}  // namespace calls
