// The program's math types: the D3DX10 layout (row-major, row vectors, left-handed).
#pragma once

#include <d3dx10.h>

typedef D3DXMATRIX Matrix4x4;
typedef D3DXVECTOR3 Vector3;
typedef D3DXVECTOR2 Vector2;
