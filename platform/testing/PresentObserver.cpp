#include "platform/PresentObserver.h"

#include "dxgi/SwapChain.h"

namespace platform::testing {

void observePresents(void (*observer)()) { presentRecord().observer = observer; }

}  // namespace platform::testing
