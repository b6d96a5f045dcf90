// D3DXFLOAT16: one half float, converted on construction and on reading.
#include <d3dx10math.h>

D3DXFLOAT16::D3DXFLOAT16(FLOAT single) { D3DXFloat32To16Array(this, &single, 1); }

D3DXFLOAT16::operator FLOAT() {
  FLOAT result;
  D3DXFloat16To32Array(&result, this, 1);
  return result;
}

BOOL D3DXFLOAT16::operator==(CONST D3DXFLOAT16& other) const { return value == other.value; }

BOOL D3DXFLOAT16::operator!=(CONST D3DXFLOAT16& other) const { return value != other.value; }
