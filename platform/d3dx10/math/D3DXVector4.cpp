// D3DXVECTOR4: 4 floats with componentwise arithmetic.
#include <d3dx10math.h>

D3DXVECTOR4::D3DXVECTOR4(CONST FLOAT* values) {
  x = values[0];
  y = values[1];
  z = values[2];
  w = values[3];
}

D3DXVECTOR4::D3DXVECTOR4(CONST D3DVECTOR& xyz, FLOAT wValue) {
  x = xyz.x;
  y = xyz.y;
  z = xyz.z;
  w = wValue;
}

D3DXVECTOR4::D3DXVECTOR4(CONST D3DXFLOAT16* values) { D3DXFloat16To32Array(&x, values, 4); }

D3DXVECTOR4::D3DXVECTOR4(FLOAT xValue, FLOAT yValue, FLOAT zValue, FLOAT wValue) {
  x = xValue;
  y = yValue;
  z = zValue;
  w = wValue;
}

D3DXVECTOR4::operator FLOAT*() { return &x; }

D3DXVECTOR4::operator CONST FLOAT*() const { return &x; }

D3DXVECTOR4& D3DXVECTOR4::operator+=(CONST D3DXVECTOR4& other) {
  x += other.x;
  y += other.y;
  z += other.z;
  w += other.w;
  return *this;
}

D3DXVECTOR4& D3DXVECTOR4::operator-=(CONST D3DXVECTOR4& other) {
  x -= other.x;
  y -= other.y;
  z -= other.z;
  w -= other.w;
  return *this;
}

D3DXVECTOR4& D3DXVECTOR4::operator*=(FLOAT factor) {
  x *= factor;
  y *= factor;
  z *= factor;
  w *= factor;
  return *this;
}

D3DXVECTOR4& D3DXVECTOR4::operator/=(FLOAT divisor) {
  x /= divisor;
  y /= divisor;
  z /= divisor;
  w /= divisor;
  return *this;
}

D3DXVECTOR4 D3DXVECTOR4::operator+() const { return *this; }

D3DXVECTOR4 D3DXVECTOR4::operator-() const { return D3DXVECTOR4(-x, -y, -z, -w); }

D3DXVECTOR4 D3DXVECTOR4::operator+(CONST D3DXVECTOR4& other) const {
  return D3DXVECTOR4(x + other.x, y + other.y, z + other.z, w + other.w);
}

D3DXVECTOR4 D3DXVECTOR4::operator-(CONST D3DXVECTOR4& other) const {
  return D3DXVECTOR4(x - other.x, y - other.y, z - other.z, w - other.w);
}

D3DXVECTOR4 D3DXVECTOR4::operator*(FLOAT factor) const {
  return D3DXVECTOR4(x * factor, y * factor, z * factor, w * factor);
}

D3DXVECTOR4 D3DXVECTOR4::operator/(FLOAT divisor) const {
  return D3DXVECTOR4(x / divisor, y / divisor, z / divisor, w / divisor);
}

D3DXVECTOR4 operator*(FLOAT factor, CONST D3DXVECTOR4& vector) { return vector * factor; }

BOOL D3DXVECTOR4::operator==(CONST D3DXVECTOR4& other) const {
  return x == other.x && y == other.y && z == other.z && w == other.w;
}

BOOL D3DXVECTOR4::operator!=(CONST D3DXVECTOR4& other) const { return !(*this == other); }
