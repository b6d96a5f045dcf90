// D3DXVECTOR3: 3 floats with componentwise arithmetic.
#include <d3dx10math.h>

D3DXVECTOR3::D3DXVECTOR3(CONST FLOAT* values) {
  x = values[0];
  y = values[1];
  z = values[2];
}

D3DXVECTOR3::D3DXVECTOR3(CONST D3DVECTOR& vector) : D3DVECTOR(vector) {}

D3DXVECTOR3::D3DXVECTOR3(CONST D3DXFLOAT16* values) { D3DXFloat16To32Array(&x, values, 3); }

D3DXVECTOR3::D3DXVECTOR3(FLOAT xValue, FLOAT yValue, FLOAT zValue) {
  x = xValue;
  y = yValue;
  z = zValue;
}

D3DXVECTOR3::operator FLOAT*() { return &x; }

D3DXVECTOR3::operator CONST FLOAT*() const { return &x; }

D3DXVECTOR3& D3DXVECTOR3::operator+=(CONST D3DXVECTOR3& other) {
  x += other.x;
  y += other.y;
  z += other.z;
  return *this;
}

D3DXVECTOR3& D3DXVECTOR3::operator-=(CONST D3DXVECTOR3& other) {
  x -= other.x;
  y -= other.y;
  z -= other.z;
  return *this;
}

D3DXVECTOR3& D3DXVECTOR3::operator*=(FLOAT factor) {
  x *= factor;
  y *= factor;
  z *= factor;
  return *this;
}

D3DXVECTOR3& D3DXVECTOR3::operator/=(FLOAT divisor) {
  x /= divisor;
  y /= divisor;
  z /= divisor;
  return *this;
}

D3DXVECTOR3 D3DXVECTOR3::operator+() const { return *this; }

D3DXVECTOR3 D3DXVECTOR3::operator-() const { return D3DXVECTOR3(-x, -y, -z); }

D3DXVECTOR3 D3DXVECTOR3::operator+(CONST D3DXVECTOR3& other) const {
  return D3DXVECTOR3(x + other.x, y + other.y, z + other.z);
}

D3DXVECTOR3 D3DXVECTOR3::operator-(CONST D3DXVECTOR3& other) const {
  return D3DXVECTOR3(x - other.x, y - other.y, z - other.z);
}

D3DXVECTOR3 D3DXVECTOR3::operator*(FLOAT factor) const {
  return D3DXVECTOR3(x * factor, y * factor, z * factor);
}

D3DXVECTOR3 D3DXVECTOR3::operator/(FLOAT divisor) const {
  return D3DXVECTOR3(x / divisor, y / divisor, z / divisor);
}

D3DXVECTOR3 operator*(FLOAT factor, CONST D3DXVECTOR3& vector) { return vector * factor; }

BOOL D3DXVECTOR3::operator==(CONST D3DXVECTOR3& other) const {
  return x == other.x && y == other.y && z == other.z;
}

BOOL D3DXVECTOR3::operator!=(CONST D3DXVECTOR3& other) const { return !(*this == other); }
