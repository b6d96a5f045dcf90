// D3DXVECTOR2: 2 floats with componentwise arithmetic.
#include <d3dx10math.h>

D3DXVECTOR2::D3DXVECTOR2(CONST FLOAT* values) {
  x = values[0];
  y = values[1];
}

D3DXVECTOR2::D3DXVECTOR2(CONST D3DXFLOAT16* values) { D3DXFloat16To32Array(&x, values, 2); }

D3DXVECTOR2::D3DXVECTOR2(FLOAT xValue, FLOAT yValue) {
  x = xValue;
  y = yValue;
}

D3DXVECTOR2::operator FLOAT*() { return &x; }

D3DXVECTOR2::operator CONST FLOAT*() const { return &x; }

D3DXVECTOR2& D3DXVECTOR2::operator+=(CONST D3DXVECTOR2& other) {
  x += other.x;
  y += other.y;
  return *this;
}

D3DXVECTOR2& D3DXVECTOR2::operator-=(CONST D3DXVECTOR2& other) {
  x -= other.x;
  y -= other.y;
  return *this;
}

D3DXVECTOR2& D3DXVECTOR2::operator*=(FLOAT factor) {
  x *= factor;
  y *= factor;
  return *this;
}

D3DXVECTOR2& D3DXVECTOR2::operator/=(FLOAT divisor) {
  x /= divisor;
  y /= divisor;
  return *this;
}

D3DXVECTOR2 D3DXVECTOR2::operator+() const { return *this; }

D3DXVECTOR2 D3DXVECTOR2::operator-() const { return D3DXVECTOR2(-x, -y); }

D3DXVECTOR2 D3DXVECTOR2::operator+(CONST D3DXVECTOR2& other) const {
  return D3DXVECTOR2(x + other.x, y + other.y);
}

D3DXVECTOR2 D3DXVECTOR2::operator-(CONST D3DXVECTOR2& other) const {
  return D3DXVECTOR2(x - other.x, y - other.y);
}

D3DXVECTOR2 D3DXVECTOR2::operator*(FLOAT factor) const {
  return D3DXVECTOR2(x * factor, y * factor);
}

D3DXVECTOR2 D3DXVECTOR2::operator/(FLOAT divisor) const {
  return D3DXVECTOR2(x / divisor, y / divisor);
}

D3DXVECTOR2 operator*(FLOAT factor, CONST D3DXVECTOR2& vector) { return vector * factor; }

BOOL D3DXVECTOR2::operator==(CONST D3DXVECTOR2& other) const {
  return x == other.x && y == other.y;
}

BOOL D3DXVECTOR2::operator!=(CONST D3DXVECTOR2& other) const { return !(*this == other); }
