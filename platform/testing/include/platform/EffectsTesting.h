// The effect part of the layer's test interface.
#pragma once

namespace platform::testing {

// How many times effects have updated a device constant buffer from their variables.
unsigned long effectConstantUploads();

// Compiled programs the shader cache gave, and programs it had nothing usable for, since the
// process started.
unsigned long shaderCacheHits();
unsigned long shaderCacheMisses();

}  // namespace platform::testing
