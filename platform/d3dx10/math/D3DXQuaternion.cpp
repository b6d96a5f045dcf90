// D3DXQUATERNION: four floats with componentwise arithmetic, and the product of rotations.
#include <d3dx10math.h>

#include "d3dx10/math/VectorTemplates.h"

D3DXQUATERNION::D3DXQUATERNION(CONST FLOAT* values) : x(values[0]), y(values[1]), z(values[2]), w(values[3]) {}

D3DXQUATERNION::D3DXQUATERNION(CONST D3DXFLOAT16* values) { D3DXFloat16To32Array(&x, values, 4); }

D3DXQUATERNION::D3DXQUATERNION(FLOAT xValue, FLOAT yValue, FLOAT zValue, FLOAT wValue)
    : x(xValue), y(yValue), z(zValue), w(wValue) {}

D3DXQUATERNION::operator FLOAT*() { return &x; }

D3DXQUATERNION::operator CONST FLOAT*() const { return &x; }

D3DXQUATERNION& D3DXQUATERNION::operator*=(FLOAT factor) { return *platform::scale(this, *this, factor); }

D3DXQUATERNION& D3DXQUATERNION::operator/=(FLOAT divisor) { return *platform::scale(this, *this, 1.0f / divisor); }

D3DXQUATERNION D3DXQUATERNION::operator+() const { return *this; }

D3DXQUATERNION D3DXQUATERNION::operator-() const { return *this * -1.0f; }

D3DXQUATERNION D3DXQUATERNION::operator*(FLOAT factor) const { return D3DXQUATERNION(*this) *= factor; }

D3DXQUATERNION D3DXQUATERNION::operator/(FLOAT divisor) const { return D3DXQUATERNION(*this) /= divisor; }

BOOL D3DXQUATERNION::operator==(CONST D3DXQUATERNION& other) const { return platform::equal(*this, other); }

BOOL D3DXQUATERNION::operator!=(CONST D3DXQUATERNION& other) const { return !(*this == other); }

D3DXQUATERNION& D3DXQUATERNION::operator+=(CONST D3DXQUATERNION& other) {
  return *platform::componentwise(this, *this, other, std::plus<FLOAT>());
}

D3DXQUATERNION& D3DXQUATERNION::operator-=(CONST D3DXQUATERNION& other) {
  return *platform::componentwise(this, *this, other, std::minus<FLOAT>());
}

D3DXQUATERNION D3DXQUATERNION::operator+(CONST D3DXQUATERNION& other) const { return D3DXQUATERNION(*this) += other; }

D3DXQUATERNION D3DXQUATERNION::operator-(CONST D3DXQUATERNION& other) const { return D3DXQUATERNION(*this) -= other; }

D3DXQUATERNION& D3DXQUATERNION::operator*=(CONST D3DXQUATERNION& other) {
  return *D3DXQuaternionMultiply(this, this, &other);
}

D3DXQUATERNION D3DXQUATERNION::operator*(CONST D3DXQUATERNION& other) const { return D3DXQUATERNION(*this) *= other; }

D3DXQUATERNION operator*(FLOAT factor, CONST D3DXQUATERNION& quaternion) { return quaternion * factor; }
