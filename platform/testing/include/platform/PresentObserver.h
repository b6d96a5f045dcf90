// A benchmark's view of presentation: a function called at the end of every Present, once
// the frame has been swapped and its driver calls counted.
#pragma once

namespace platform::testing {

// nullptr stops observing. One observer at a time; the last one set wins.
void observePresents(void (*observer)());

}  // namespace platform::testing
