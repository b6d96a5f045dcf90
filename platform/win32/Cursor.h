// The cursor: the system cursors (LoadCursor with a null instance) as SDL's system cursors, the
// one SetCursor chose, the display counter (the cursor shows while the counter is zero or more
// and a cursor is set), its position and its clipping rectangle.
#pragma once

namespace platform {

// Shows or hides SDL's cursor to match the counter and the cursor set; does nothing before
// video starts.
void applyCursorVisibility();

}  // namespace platform
