// The C side of the headers' test: InterfacesFromC.c, compiled as C, reaches every interface
// of the public headers through its vtable and through its COBJMACROS macro.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// Makes a device and swap chain presenting to `window` and calls a method of each interface,
// each once through `lpVtbl` and once through its macro. Returns NULL when every call gave
// what it should, else the first check that failed, with its line.
const char* callEveryInterfaceFromC(HWND window);

#ifdef __cplusplus
}
#endif
