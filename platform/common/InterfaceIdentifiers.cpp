// Defines the IID of every interface in the public headers, with C linkage, so that programs
// in C and C++ link without including initguid.h themselves.
#include <initguid.h>

#include <windows.h>

#include <d3d10.h>
#include <d3d10effect.h>
#include <d3d10shader.h>
#include <d3dx10.h>
#include <dxgi.h>
