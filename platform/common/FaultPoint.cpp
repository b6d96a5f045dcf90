#include "common/FaultPoint.h"

#include <map>

namespace platform {
namespace {

// Nodes of a std::map never move, so call sites may keep pointers to their state.
std::map<std::string, FaultState, std::less<>>& registry() {
  static std::map<std::string, FaultState, std::less<>> table;
  return table;
}

}  // namespace

FaultPoint::FaultPoint(const char* operation) : state_(&state(operation)) {}

HRESULT FaultPoint::check() {
  ++state_->calls;
  if (state_->failAtCall != 0 && state_->calls == state_->failAtCall) {
    state_->failAtCall = 0;
    return state_->result;
  }
  return S_OK;
}

FaultState& FaultPoint::state(const std::string& operation) { return registry()[operation]; }

void FaultPoint::resetAll() {
  for (auto& entry : registry()) entry.second = FaultState{};
}

}  // namespace platform
