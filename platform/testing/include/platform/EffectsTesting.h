// The effect part of the layer's test interface.
#pragma once

namespace platform::testing {

// How many times effects have updated a device constant buffer from their variables.
unsigned long effectConstantUploads();

}  // namespace platform::testing
