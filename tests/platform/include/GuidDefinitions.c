// A C translation unit that defines the identifiers itself, as SDK programs do with
// initguid.h; linked beside the library's own definitions, and beside InterfacesFromC.c,
// which only declares them.
#include <initguid.h>

#include <d3d10.h>

#include "GuidDefinitions.h"

const GUID* deviceIdentifierDefinedInC(void) { return &IID_ID3D10Device; }
