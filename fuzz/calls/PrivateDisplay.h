// The device needs a display: the fuzzer runs on a private Xvfb of its own, whatever display the
// session has, and the server ends with the process that started it.
#pragma once

namespace calls {

// Points DISPLAY at the private server, starting it unless a parent process did; false when
// none could start.
bool ensureDisplay();

}  // namespace calls
