// D3DXPLANE: the four coefficients, scaled as one.
#include <d3dx10math.h>

#include "d3dx10/math/VectorTemplates.h"

D3DXPLANE::D3DXPLANE(CONST FLOAT* values) : a(values[0]), b(values[1]), c(values[2]), d(values[3]) {}

D3DXPLANE::D3DXPLANE(CONST D3DXFLOAT16* values) { D3DXFloat16To32Array(&a, values, 4); }

D3DXPLANE::D3DXPLANE(FLOAT aValue, FLOAT bValue, FLOAT cValue, FLOAT dValue)
    : a(aValue), b(bValue), c(cValue), d(dValue) {}

D3DXPLANE::operator FLOAT*() { return &a; }

D3DXPLANE::operator CONST FLOAT*() const { return &a; }

D3DXPLANE& D3DXPLANE::operator*=(FLOAT factor) { return *platform::scale(this, *this, factor); }

D3DXPLANE& D3DXPLANE::operator/=(FLOAT divisor) { return *platform::scale(this, *this, 1.0f / divisor); }

D3DXPLANE D3DXPLANE::operator+() const { return *this; }

D3DXPLANE D3DXPLANE::operator-() const { return *this * -1.0f; }

D3DXPLANE D3DXPLANE::operator*(FLOAT factor) const { return D3DXPLANE(*this) *= factor; }

D3DXPLANE D3DXPLANE::operator/(FLOAT divisor) const { return D3DXPLANE(*this) /= divisor; }

BOOL D3DXPLANE::operator==(CONST D3DXPLANE& other) const { return platform::equal(*this, other); }

BOOL D3DXPLANE::operator!=(CONST D3DXPLANE& other) const { return !(*this == other); }

D3DXPLANE operator*(FLOAT factor, CONST D3DXPLANE& plane) { return plane * factor; }
