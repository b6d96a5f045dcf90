// stb_image reads BMP and TGA pixels past the end of a short file as zeros and reports
// success; these checks make sure the pixels a header announces are all in the file before
// stb_image sees it.
#pragma once

#include "d3dx10/ByteSpan.h"

namespace platform {

// An uncompressed BMP (stb_image reads no other kind) whose rows all lie within the bytes.
bool hasCompleteBmpPixels(ByteSpan bytes);

// A TGA whose colour map and pixels, raw or run-length packets, all lie within the bytes.
bool hasCompleteTgaPixels(ByteSpan bytes);

}  // namespace platform
