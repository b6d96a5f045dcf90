// The D3DX matrix functions that build and combine matrices: row-major storage, row vectors
// (v' = v * M), left-handed rotations. Results are built in a local so pOut may alias an input.
#include <d3dx10math.h>

#include <cmath>

namespace {

// The cofactors of the matrix, worked in double so integer-valued singular matrices give a
// determinant of exactly zero.
struct Cofactors {
  double values[4][4];
  double determinant;
};

Cofactors cofactorsOf(const D3DXMATRIX& matrix) {
  double m[4][4];
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) m[row][column] = matrix.m[row][column];
  // The 2x2 minors of the top two rows and of the bottom two rows, by pair of columns.
  const double s0 = m[0][0] * m[1][1] - m[1][0] * m[0][1], s1 = m[0][0] * m[1][2] - m[1][0] * m[0][2];
  const double s2 = m[0][0] * m[1][3] - m[1][0] * m[0][3], s3 = m[0][1] * m[1][2] - m[1][1] * m[0][2];
  const double s4 = m[0][1] * m[1][3] - m[1][1] * m[0][3], s5 = m[0][2] * m[1][3] - m[1][2] * m[0][3];
  const double c5 = m[2][2] * m[3][3] - m[3][2] * m[2][3], c4 = m[2][1] * m[3][3] - m[3][1] * m[2][3];
  const double c3 = m[2][1] * m[3][2] - m[3][1] * m[2][2], c2 = m[2][0] * m[3][3] - m[3][0] * m[2][3];
  const double c1 = m[2][0] * m[3][2] - m[3][0] * m[2][2], c0 = m[2][0] * m[3][1] - m[3][0] * m[2][1];
  Cofactors result{};
  // Stored transposed: values is the adjugate.
  double(&a)[4][4] = result.values;
  a[0][0] = m[1][1] * c5 - m[1][2] * c4 + m[1][3] * c3;
  a[0][1] = -m[0][1] * c5 + m[0][2] * c4 - m[0][3] * c3;
  a[0][2] = m[3][1] * s5 - m[3][2] * s4 + m[3][3] * s3;
  a[0][3] = -m[2][1] * s5 + m[2][2] * s4 - m[2][3] * s3;
  a[1][0] = -m[1][0] * c5 + m[1][2] * c2 - m[1][3] * c1;
  a[1][1] = m[0][0] * c5 - m[0][2] * c2 + m[0][3] * c1;
  a[1][2] = -m[3][0] * s5 + m[3][2] * s2 - m[3][3] * s1;
  a[1][3] = m[2][0] * s5 - m[2][2] * s2 + m[2][3] * s1;
  a[2][0] = m[1][0] * c4 - m[1][1] * c2 + m[1][3] * c0;
  a[2][1] = -m[0][0] * c4 + m[0][1] * c2 - m[0][3] * c0;
  a[2][2] = m[3][0] * s4 - m[3][1] * s2 + m[3][3] * s0;
  a[2][3] = -m[2][0] * s4 + m[2][1] * s2 - m[2][3] * s0;
  a[3][0] = -m[1][0] * c3 + m[1][1] * c1 - m[1][2] * c0;
  a[3][1] = m[0][0] * c3 - m[0][1] * c1 + m[0][2] * c0;
  a[3][2] = -m[3][0] * s3 + m[3][1] * s1 - m[3][2] * s0;
  a[3][3] = m[2][0] * s3 - m[2][1] * s1 + m[2][2] * s0;
  result.determinant = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
  return result;
}

}  // namespace

D3DXMATRIX* WINAPI D3DXMatrixIdentity(D3DXMATRIX* pOut) {
  *pOut = D3DXMATRIX(1.0f, 0.0f, 0.0f, 0.0f,
                     0.0f, 1.0f, 0.0f, 0.0f,
                     0.0f, 0.0f, 1.0f, 0.0f,
                     0.0f, 0.0f, 0.0f, 1.0f);
  return pOut;
}

BOOL WINAPI D3DXMatrixIsIdentity(CONST D3DXMATRIX* pM) {
  D3DXMATRIX identity;
  return *pM == *D3DXMatrixIdentity(&identity);
}

FLOAT WINAPI D3DXMatrixDeterminant(CONST D3DXMATRIX* pM) {
  return static_cast<FLOAT>(cofactorsOf(*pM).determinant);
}

D3DXMATRIX* WINAPI D3DXMatrixInverse(D3DXMATRIX* pOut, FLOAT* pDeterminant, CONST D3DXMATRIX* pM) {
  const Cofactors cofactors = cofactorsOf(*pM);
  if (pDeterminant) *pDeterminant = static_cast<FLOAT>(cofactors.determinant);
  if (cofactors.determinant == 0.0) return nullptr;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      pOut->m[row][column] = static_cast<FLOAT>(cofactors.values[row][column] / cofactors.determinant);
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixMultiply(D3DXMATRIX* pOut, CONST D3DXMATRIX* pM1, CONST D3DXMATRIX* pM2) {
  D3DXMATRIX product;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      product.m[row][column] = pM1->m[row][0] * pM2->m[0][column] + pM1->m[row][1] * pM2->m[1][column] +
                               pM1->m[row][2] * pM2->m[2][column] + pM1->m[row][3] * pM2->m[3][column];
    }
  }
  *pOut = product;
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixMultiplyTranspose(D3DXMATRIX* pOut, CONST D3DXMATRIX* pM1, CONST D3DXMATRIX* pM2) {
  D3DXMatrixMultiply(pOut, pM1, pM2);
  return D3DXMatrixTranspose(pOut, pOut);
}

D3DXMATRIX* WINAPI D3DXMatrixTranspose(D3DXMATRIX* pOut, CONST D3DXMATRIX* pM) {
  D3DXMATRIX transposed;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) transposed.m[row][column] = pM->m[column][row];
  *pOut = transposed;
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixScaling(D3DXMATRIX* pOut, FLOAT sx, FLOAT sy, FLOAT sz) {
  *pOut = D3DXMATRIX(sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, sz, 0, 0, 0, 0, 1);
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixTranslation(D3DXMATRIX* pOut, FLOAT x, FLOAT y, FLOAT z) {
  *pOut = D3DXMATRIX(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1);
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixRotationX(D3DXMATRIX* pOut, FLOAT Angle) {
  const FLOAT c = std::cos(Angle), s = std::sin(Angle);
  *pOut = D3DXMATRIX(1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1);
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixRotationY(D3DXMATRIX* pOut, FLOAT Angle) {
  const FLOAT c = std::cos(Angle), s = std::sin(Angle);
  *pOut = D3DXMATRIX(c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1);
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixRotationZ(D3DXMATRIX* pOut, FLOAT Angle) {
  const FLOAT c = std::cos(Angle), s = std::sin(Angle);
  *pOut = D3DXMATRIX(c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixRotationAxis(D3DXMATRIX* pOut, CONST D3DXVECTOR3* pV, FLOAT Angle) {
  D3DXVECTOR3 axis;
  D3DXVec3Normalize(&axis, pV);
  const FLOAT c = std::cos(Angle), s = std::sin(Angle), t = 1.0f - c;
  const FLOAT x = axis.x, y = axis.y, z = axis.z;
  *pOut = D3DXMATRIX(t * x * x + c, t * x * y + s * z, t * x * z - s * y, 0,
                     t * x * y - s * z, t * y * y + c, t * y * z + s * x, 0,
                     t * x * z + s * y, t * y * z - s * x, t * z * z + c, 0,
                     0, 0, 0, 1);
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixRotationQuaternion(D3DXMATRIX* pOut, CONST D3DXQUATERNION* pQ) {
  const FLOAT x = pQ->x, y = pQ->y, z = pQ->z, w = pQ->w;
  *pOut = D3DXMATRIX(1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w), 0,
                     2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w), 0,
                     2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y), 0,
                     0, 0, 0, 1);
  return pOut;
}

// The product Rz(roll) * Rx(pitch) * Ry(yaw) written out.
D3DXMATRIX* WINAPI D3DXMatrixRotationYawPitchRoll(D3DXMATRIX* pOut, FLOAT Yaw, FLOAT Pitch, FLOAT Roll) {
  const FLOAT cosYaw = std::cos(Yaw), sinYaw = std::sin(Yaw);
  const FLOAT cosPitch = std::cos(Pitch), sinPitch = std::sin(Pitch);
  const FLOAT cosRoll = std::cos(Roll), sinRoll = std::sin(Roll);
  *pOut = D3DXMATRIX(cosRoll * cosYaw + sinRoll * sinPitch * sinYaw, sinRoll * cosPitch,
                     sinRoll * sinPitch * cosYaw - cosRoll * sinYaw, 0.0f,
                     cosRoll * sinPitch * sinYaw - sinRoll * cosYaw, cosRoll * cosPitch,
                     sinRoll * sinYaw + cosRoll * sinPitch * cosYaw, 0.0f,
                     cosPitch * sinYaw, -sinPitch, cosPitch * cosYaw, 0.0f,
                     0.0f, 0.0f, 0.0f, 1.0f);
  return pOut;
}
