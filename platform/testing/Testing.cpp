#include "platform/Testing.h"

#include "common/FaultPoint.h"
#include "common/LiveObjects.h"

namespace platform::testing {

void failCall(const std::string& operation, int nth, HRESULT result) {
  FaultState& state = FaultPoint::state(operation);
  state.failAtCall = nth > 0 ? state.calls + nth : 0;
  state.result = result;
}

void resetFaults() { FaultPoint::resetAll(); }

long callCount(const std::string& operation) { return FaultPoint::state(operation).calls; }

int liveObjects(const std::string& kind) { return LiveObjects::count(kind); }

int liveObjects() { return LiveObjects::total(); }

}  // namespace platform::testing
