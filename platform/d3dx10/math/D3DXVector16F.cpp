// D3DXVECTOR2_16F, D3DXVECTOR3_16F and D3DXVECTOR4_16F: vectors of halves, compared bit for bit.
#include <d3dx10math.h>


D3DXVECTOR2_16F::D3DXVECTOR2_16F(CONST FLOAT* values) { D3DXFloat32To16Array(&x, values, 2); }

D3DXVECTOR2_16F::D3DXVECTOR2_16F(CONST D3DXFLOAT16* values) : x(values[0]), y(values[1]) {}

D3DXVECTOR2_16F::D3DXVECTOR2_16F(CONST D3DXFLOAT16& xValue, CONST D3DXFLOAT16& yValue) : x(xValue), y(yValue) {}

D3DXVECTOR2_16F::operator D3DXFLOAT16*() { return &x; }

D3DXVECTOR2_16F::operator CONST D3DXFLOAT16*() const { return &x; }

BOOL D3DXVECTOR2_16F::operator==(CONST D3DXVECTOR2_16F& other) const { return x == other.x && y == other.y; }

BOOL D3DXVECTOR2_16F::operator!=(CONST D3DXVECTOR2_16F& other) const { return !(*this == other); }

D3DXVECTOR3_16F::D3DXVECTOR3_16F(CONST FLOAT* values) { D3DXFloat32To16Array(&x, values, 3); }

D3DXVECTOR3_16F::D3DXVECTOR3_16F(CONST D3DVECTOR& vector) { D3DXFloat32To16Array(&x, &vector.x, 3); }

D3DXVECTOR3_16F::D3DXVECTOR3_16F(CONST D3DXFLOAT16* values) : x(values[0]), y(values[1]), z(values[2]) {}

D3DXVECTOR3_16F::D3DXVECTOR3_16F(CONST D3DXFLOAT16& xValue, CONST D3DXFLOAT16& yValue, CONST D3DXFLOAT16& zValue)
    : x(xValue), y(yValue), z(zValue) {}

D3DXVECTOR3_16F::operator D3DXFLOAT16*() { return &x; }

D3DXVECTOR3_16F::operator CONST D3DXFLOAT16*() const { return &x; }

BOOL D3DXVECTOR3_16F::operator==(CONST D3DXVECTOR3_16F& other) const {
  return x == other.x && y == other.y && z == other.z;
}

BOOL D3DXVECTOR3_16F::operator!=(CONST D3DXVECTOR3_16F& other) const { return !(*this == other); }

D3DXVECTOR4_16F::D3DXVECTOR4_16F(CONST FLOAT* values) { D3DXFloat32To16Array(&x, values, 4); }

D3DXVECTOR4_16F::D3DXVECTOR4_16F(CONST D3DXFLOAT16* values) : x(values[0]), y(values[1]), z(values[2]), w(values[3]) {}

D3DXVECTOR4_16F::D3DXVECTOR4_16F(CONST D3DXVECTOR3_16F& xyz, CONST D3DXFLOAT16& wValue)
    : x(xyz.x), y(xyz.y), z(xyz.z), w(wValue) {}

D3DXVECTOR4_16F::D3DXVECTOR4_16F(CONST D3DXFLOAT16& xValue, CONST D3DXFLOAT16& yValue, CONST D3DXFLOAT16& zValue,
                                 CONST D3DXFLOAT16& wValue)
    : x(xValue), y(yValue), z(zValue), w(wValue) {}

D3DXVECTOR4_16F::operator D3DXFLOAT16*() { return &x; }

D3DXVECTOR4_16F::operator CONST D3DXFLOAT16*() const { return &x; }

BOOL D3DXVECTOR4_16F::operator==(CONST D3DXVECTOR4_16F& other) const {
  return x == other.x && y == other.y && z == other.z && w == other.w;
}

BOOL D3DXVECTOR4_16F::operator!=(CONST D3DXVECTOR4_16F& other) const { return !(*this == other); }
