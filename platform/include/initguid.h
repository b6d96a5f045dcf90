// Included before the headers that declare GUIDs, it turns their DEFINE_GUIDs into
// definitions. They are weak (the SDK's "select any"), so several translation units of a
// program may define the same identifier, and the platform library's own definitions, which a
// program links without this header, give way to them.
#pragma once

#include "guiddef.h"

#ifndef DECLSPEC_SELECTANY
#define DECLSPEC_SELECTANY __declspec(selectany)
#endif

// A file-scope const object has external linkage in C, internal linkage in C++ unless extern.
#ifdef __cplusplus
#define INITGUID_LINKAGE extern "C"
#else
#define INITGUID_LINKAGE
#endif

#undef DEFINE_GUID
#define DEFINE_GUID(name, l, w1, w2, b1, b2, b3, b4, b5, b6, b7, b8) \
  INITGUID_LINKAGE const GUID DECLSPEC_SELECTANY name = {l, w1, w2, {b1, b2, b3, b4, b5, b6, b7, b8}}
