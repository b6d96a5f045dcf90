// The cursor's display counter: the cursor shows while the counter is zero or more.
#pragma once

namespace platform {

// Shows or hides SDL's cursor to match the counter; does nothing before video starts.
void applyCursorVisibility();

}  // namespace platform
