// The layer's test interface, common part: fault injection, call counts and live objects.
// Each front adds its own header beside this one (message boxes, frames, adapters, ...).
#pragma once

#include <string>

#include <windows.h>

namespace platform::testing {

// Makes the `nth` call (1 = the next one) of `operation` from now on fail with `result`.
// Operation names are "Interface::Method" (e.g. "ID3D10Device::CreateBuffer") or the name
// of a free function (e.g. "CreateDXGIFactory").
void failCall(const std::string& operation, int nth, HRESULT result);

// Disarms every fault and sets every call count back to zero.
void resetFaults();

// Calls of `operation` since the last resetFaults().
long callCount(const std::string& operation);

// Live COM objects of one kind (the interface name, e.g. "ID3D10Buffer"), or of all kinds.
int liveObjects(const std::string& kind);
int liveObjects();

}  // namespace platform::testing
