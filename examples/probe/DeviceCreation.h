// A device and a swap chain of `samples` samples a pixel over all of a window's client area, as
// the probe's own window and its multisampled check each make one.
#pragma once

#include <d3d10.h>
#include <dxgi.h>

#include <string>

#include "Com.h"

// Empty when made; what failed otherwise.
std::string createDeviceAndSwapChain(HWND window, UINT samples, Com<ID3D10Device>& device,
                                     Com<IDXGISwapChain>& swapChain);
