// What every call must hold to: it returns within a bound, raises no GL error on the device's
// context, and (at the end of a sequence) leaves no object alive. A broken rule names the call
// and aborts, which libFuzzer keeps as a crashing input.
#pragma once

#include <d3d10.h>

namespace calls {

// Starts the watchdog that aborts when one call runs longer than the bound.
void startWatchdog();

// Marks the start of the named call (a string literal).
void entering(const char* call);
// The call has returned: checks the device's GL error state (null device: nothing to check).
void returned(ID3D10Device* device);

// TAVRIN_FUZZ_TRACE set: each call is named as it starts and its recorded commands run at once,
// so that a GL error names the call that caused it.
bool tracing();

[[noreturn]] void broken(const char* rule, const char* detail);

}  // namespace calls
