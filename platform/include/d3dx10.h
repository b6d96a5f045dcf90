// The D3DX10 utility library: math, core (blobs, thread pump), textures, effects.
#pragma once

#include <windows.h>
#include <d3d10.h>

#include "d3dx10math.h"
#include "d3dx10core.h"
#include "d3dx10tex.h"
#include "d3dx10async.h"
#include "d3dx10mesh.h"
