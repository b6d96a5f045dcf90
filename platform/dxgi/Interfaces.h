// Traits of the DXGI interfaces: their IIDs, bases and live-object kinds.
#pragma once

#include <dxgi.h>

#include "common/InterfaceTraits.h"

PLATFORM_INTERFACE(IDXGIObject, IUnknown);
PLATFORM_INTERFACE(IDXGIDeviceSubObject, IDXGIObject);
PLATFORM_INTERFACE(IDXGIFactory, IDXGIObject);
PLATFORM_INTERFACE(IDXGIAdapter, IDXGIObject);
PLATFORM_INTERFACE(IDXGIOutput, IDXGIObject);
PLATFORM_INTERFACE(IDXGISwapChain, IDXGIDeviceSubObject);
