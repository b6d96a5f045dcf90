// The D3DXSH functions on coefficient vectors. Products and rotations are projected back onto
// the basis through the sphere quadrature, exact for the degrees these orders reach.
#include <d3dx10.h>

#include "d3dx10/math/SphericalHarmonicBasis.h"

namespace platform {
namespace {

FLOAT* multiply(UINT order, FLOAT* out, const FLOAT* f, const FLOAT* g) {
  if (!out || !f || !g) return nullptr;
  SHCoefficients product{};
  for (const QuadraturePoint& point : sphereQuadrature()) {
    const SHCoefficients basis = evaluateSHBasis(order, point.x, point.y, point.z);
    const double value = evaluateSH(order, f, basis) * evaluateSH(order, g, basis) * point.weight;
    for (UINT i = 0; i < order * order; ++i) product[i] += value * basis[i];
  }
  for (UINT i = 0; i < order * order; ++i) out[i] = FLOAT(product[i]);
  return out;
}

}  // namespace
}  // namespace platform

using platform::validSHOrder;

FLOAT* WINAPI D3DXSHEvalDirection(FLOAT* pOut, UINT Order, CONST D3DXVECTOR3* pDir) {
  if (!pOut || !pDir || !validSHOrder(Order)) return nullptr;
  const platform::SHCoefficients basis = platform::evaluateSHBasis(Order, pDir->x, pDir->y, pDir->z);
  for (UINT i = 0; i < Order * Order; ++i) pOut[i] = FLOAT(basis[i]);
  return pOut;
}

FLOAT* WINAPI D3DXSHRotate(FLOAT* pOut, UINT Order, CONST D3DXMATRIX* pMatrix, CONST FLOAT* pIn) {
  if (!pOut || !pMatrix || !pIn || !validSHOrder(Order)) return nullptr;
  const D3DXMATRIX& m = *pMatrix;
  platform::SHCoefficients rotated{};
  for (const platform::QuadraturePoint& point : platform::sphereQuadrature()) {
    // The rotated function's value at d is the original's at d * transpose(M), the inverse rotation.
    const double x = point.x * m._11 + point.y * m._12 + point.z * m._13;
    const double y = point.x * m._21 + point.y * m._22 + point.z * m._23;
    const double z = point.x * m._31 + point.y * m._32 + point.z * m._33;
    const double value = platform::evaluateSH(Order, pIn, platform::evaluateSHBasis(Order, x, y, z)) * point.weight;
    const platform::SHCoefficients basis = platform::evaluateSHBasis(Order, point.x, point.y, point.z);
    for (UINT i = 0; i < Order * Order; ++i) rotated[i] += value * basis[i];
  }
  for (UINT i = 0; i < Order * Order; ++i) pOut[i] = FLOAT(rotated[i]);
  return pOut;
}

FLOAT* WINAPI D3DXSHRotateZ(FLOAT* pOut, UINT Order, FLOAT Angle, CONST FLOAT* pIn) {
  D3DXMATRIX rotation;
  D3DXMatrixRotationZ(&rotation, Angle);
  return D3DXSHRotate(pOut, Order, &rotation, pIn);
}

FLOAT* WINAPI D3DXSHAdd(FLOAT* pOut, UINT Order, CONST FLOAT* pA, CONST FLOAT* pB) {
  if (!pOut || !pA || !pB || !validSHOrder(Order)) return nullptr;
  for (UINT i = 0; i < Order * Order; ++i) pOut[i] = pA[i] + pB[i];
  return pOut;
}

FLOAT* WINAPI D3DXSHScale(FLOAT* pOut, UINT Order, CONST FLOAT* pIn, CONST FLOAT Scale) {
  if (!pOut || !pIn || !validSHOrder(Order)) return nullptr;
  for (UINT i = 0; i < Order * Order; ++i) pOut[i] = pIn[i] * Scale;
  return pOut;
}

FLOAT WINAPI D3DXSHDot(UINT Order, CONST FLOAT* pA, CONST FLOAT* pB) {
  if (!pA || !pB || !validSHOrder(Order)) return 0.0f;
  double sum = 0.0;
  for (UINT i = 0; i < Order * Order; ++i) sum += double(pA[i]) * pB[i];
  return FLOAT(sum);
}

FLOAT* WINAPI D3DXSHMultiply2(FLOAT* pOut, CONST FLOAT* pF, CONST FLOAT* pG) { return platform::multiply(2, pOut, pF, pG); }
FLOAT* WINAPI D3DXSHMultiply3(FLOAT* pOut, CONST FLOAT* pF, CONST FLOAT* pG) { return platform::multiply(3, pOut, pF, pG); }
FLOAT* WINAPI D3DXSHMultiply4(FLOAT* pOut, CONST FLOAT* pF, CONST FLOAT* pG) { return platform::multiply(4, pOut, pF, pG); }
FLOAT* WINAPI D3DXSHMultiply5(FLOAT* pOut, CONST FLOAT* pF, CONST FLOAT* pG) { return platform::multiply(5, pOut, pF, pG); }
FLOAT* WINAPI D3DXSHMultiply6(FLOAT* pOut, CONST FLOAT* pF, CONST FLOAT* pG) { return platform::multiply(6, pOut, pF, pG); }

