// The formats a swap chain's buffers and an output's display-mode list accept.
#pragma once

#include <dxgiformat.h>

namespace platform {

bool isDisplayFormat(DXGI_FORMAT format);

}  // namespace platform
