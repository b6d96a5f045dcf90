// Filled in by the win32 front.
#pragma once

#include "windef.h"
