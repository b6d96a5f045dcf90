// Buffer read-back for tests: what a buffer holds now, whatever its usage or CPU access.
#pragma once

#include <cstdint>
#include <vector>

#include <d3d10.h>

namespace platform::testing {

// The buffer's whole contents; false for null or a buffer the layer did not create.
bool readBuffer(ID3D10Buffer* buffer, std::vector<std::uint8_t>& bytes);

}  // namespace platform::testing
