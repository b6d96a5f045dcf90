// The stock GDI objects GetStockObject hands out, which DeleteObject leaves alone.
#pragma once

#include <windef.h>

namespace platform {

bool isStockObject(HGDIOBJ object);

}  // namespace platform
