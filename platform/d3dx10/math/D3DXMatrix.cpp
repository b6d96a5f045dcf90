// D3DXMATRIX: 4x4 floats stored row by row, with elementwise arithmetic and the matrix product.
#include <d3dx10math.h>

#include <cstring>

D3DXMATRIX::D3DXMATRIX(CONST FLOAT* values) { std::memcpy(m, values, sizeof(m)); }

D3DXMATRIX::D3DXMATRIX(CONST D3DMATRIX& matrix) : D3DMATRIX(matrix) {}

D3DXMATRIX::D3DXMATRIX(CONST D3DXFLOAT16* values) { D3DXFloat16To32Array(&_11, values, 16); }

D3DXMATRIX::D3DXMATRIX(FLOAT m11, FLOAT m12, FLOAT m13, FLOAT m14,
                       FLOAT m21, FLOAT m22, FLOAT m23, FLOAT m24,
                       FLOAT m31, FLOAT m32, FLOAT m33, FLOAT m34,
                       FLOAT m41, FLOAT m42, FLOAT m43, FLOAT m44) {
  _11 = m11; _12 = m12; _13 = m13; _14 = m14;
  _21 = m21; _22 = m22; _23 = m23; _24 = m24;
  _31 = m31; _32 = m32; _33 = m33; _34 = m34;
  _41 = m41; _42 = m42; _43 = m43; _44 = m44;
}

FLOAT& D3DXMATRIX::operator()(UINT row, UINT column) { return m[row][column]; }

FLOAT D3DXMATRIX::operator()(UINT row, UINT column) const { return m[row][column]; }

D3DXMATRIX::operator FLOAT*() { return &m[0][0]; }

D3DXMATRIX::operator CONST FLOAT*() const { return &m[0][0]; }

D3DXMATRIX& D3DXMATRIX::operator*=(CONST D3DXMATRIX& other) {
  D3DXMatrixMultiply(this, this, &other);
  return *this;
}

D3DXMATRIX& D3DXMATRIX::operator+=(CONST D3DXMATRIX& other) {
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) m[row][column] += other.m[row][column];
  return *this;
}

D3DXMATRIX& D3DXMATRIX::operator-=(CONST D3DXMATRIX& other) {
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) m[row][column] -= other.m[row][column];
  return *this;
}

D3DXMATRIX& D3DXMATRIX::operator*=(FLOAT factor) {
  for (auto& row : m)
    for (float& element : row) element *= factor;
  return *this;
}

D3DXMATRIX& D3DXMATRIX::operator/=(FLOAT divisor) {
  for (auto& row : m)
    for (float& element : row) element /= divisor;
  return *this;
}

D3DXMATRIX D3DXMATRIX::operator+() const { return *this; }

D3DXMATRIX D3DXMATRIX::operator-() const { return *this * -1.0f; }

D3DXMATRIX D3DXMATRIX::operator*(CONST D3DXMATRIX& other) const {
  D3DXMATRIX product;
  D3DXMatrixMultiply(&product, this, &other);
  return product;
}

D3DXMATRIX D3DXMATRIX::operator+(CONST D3DXMATRIX& other) const { return D3DXMATRIX(*this) += other; }

D3DXMATRIX D3DXMATRIX::operator-(CONST D3DXMATRIX& other) const { return D3DXMATRIX(*this) -= other; }

D3DXMATRIX D3DXMATRIX::operator*(FLOAT factor) const { return D3DXMATRIX(*this) *= factor; }

D3DXMATRIX D3DXMATRIX::operator/(FLOAT divisor) const { return D3DXMATRIX(*this) /= divisor; }

D3DXMATRIX operator*(FLOAT factor, CONST D3DXMATRIX& matrix) { return matrix * factor; }

BOOL D3DXMATRIX::operator==(CONST D3DXMATRIX& other) const {
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      if (m[row][column] != other.m[row][column]) return FALSE;
  return TRUE;
}

BOOL D3DXMATRIX::operator!=(CONST D3DXMATRIX& other) const { return !(*this == other); }
