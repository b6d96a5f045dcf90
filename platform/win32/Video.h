// SDL's video subsystem, started on first use by every part of the layer that needs a display.
#pragma once

namespace platform {

// Starts SDL video once (later calls return at once); false when no display can be opened.
bool initializeVideo();

}  // namespace platform
