// The Windows API surface a desktop program uses: base types, results, COM basics,
// kernel, GDI and user-interface services, the bounds-checked C runtime string functions.
#pragma once

#include "windef.h"
#include "winerror.h"
#include "guiddef.h"
#include "unknwn.h"
#include "winbase.h"
#include "wingdi.h"
#include "winuser.h"
#include "secure_crt.h"
#include "msvc_crt.h"
