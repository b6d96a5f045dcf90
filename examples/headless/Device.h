// The Direct3D 10.1 device, made without a window or swap chain.
#ifndef HEADLESS_DEVICE_H
#define HEADLESS_DEVICE_H

#include <windows.h>
#include <d3d10_1.h>

// The hardware device at feature level 10.1, or 10.0 where 10.1 is not to be had; says why
// and returns NULL when there is neither.
ID3D10Device1* createDevice(void);

#endif
