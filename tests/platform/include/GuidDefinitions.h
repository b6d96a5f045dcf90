// GuidDefinitions.c: the address of IID_ID3D10Device as a C unit that includes initguid.h sees it.
#pragma once

#include <guiddef.h>

#ifdef __cplusplus
extern "C" {
#endif

const GUID* deviceIdentifierDefinedInC(void);

#ifdef __cplusplus
}
#endif
