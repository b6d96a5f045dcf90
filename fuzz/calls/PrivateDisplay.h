// The device needs a display: where none is set, the fuzzer starts a private Xvfb, which ends
// with the process.
#pragma once

namespace calls {

// Sets DISPLAY to a private server unless one is set already; false when none could start.
bool ensureDisplay();

}  // namespace calls
