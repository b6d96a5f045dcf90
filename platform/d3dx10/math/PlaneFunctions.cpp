// The D3DX plane functions: (a, b, c) is the normal, d the offset, a point p lies on the plane
// when a px + b py + c pz + d = 0.
#include <d3dx10math.h>

#include <cmath>

#include "d3dx10/math/VectorTemplates.h"

FLOAT WINAPI D3DXPlaneDot(CONST D3DXPLANE* pP, CONST D3DXVECTOR4* pV) {
  return pP->a * pV->x + pP->b * pV->y + pP->c * pV->z + pP->d * pV->w;
}

FLOAT WINAPI D3DXPlaneDotCoord(CONST D3DXPLANE* pP, CONST D3DXVECTOR3* pV) {
  return pP->a * pV->x + pP->b * pV->y + pP->c * pV->z + pP->d;
}

FLOAT WINAPI D3DXPlaneDotNormal(CONST D3DXPLANE* pP, CONST D3DXVECTOR3* pV) {
  return pP->a * pV->x + pP->b * pV->y + pP->c * pV->z;
}

D3DXPLANE* WINAPI D3DXPlaneScale(D3DXPLANE* pOut, CONST D3DXPLANE* pP, FLOAT s) {
  *pOut = *pP * s;
  return pOut;
}

// Scales the normal to unit length; a plane without a normal becomes all zero.
D3DXPLANE* WINAPI D3DXPlaneNormalize(D3DXPLANE* pOut, CONST D3DXPLANE* pP) {
  const FLOAT length = std::sqrt(pP->a * pP->a + pP->b * pP->b + pP->c * pP->c);
  *pOut = length > 0.0f ? *pP / length : D3DXPLANE(0.0f, 0.0f, 0.0f, 0.0f);
  return pOut;
}

D3DXVECTOR3* WINAPI D3DXPlaneIntersectLine(D3DXVECTOR3* pOut, CONST D3DXPLANE* pP, CONST D3DXVECTOR3* pV1,
                                           CONST D3DXVECTOR3* pV2) {
  const D3DXVECTOR3 direction = *pV2 - *pV1;
  const FLOAT along = D3DXPlaneDotNormal(pP, &direction);
  if (along == 0.0f) return nullptr;
  const FLOAT t = -D3DXPlaneDotCoord(pP, pV1) / along;
  *pOut = *pV1 + direction * t;
  return pOut;
}

D3DXPLANE* WINAPI D3DXPlaneFromPointNormal(D3DXPLANE* pOut, CONST D3DXVECTOR3* pPoint, CONST D3DXVECTOR3* pNormal) {
  *pOut = D3DXPLANE(pNormal->x, pNormal->y, pNormal->z, -D3DXVec3Dot(pPoint, pNormal));
  return pOut;
}

// The normal is the unit (v2 - v1) x (v3 - v1).
D3DXPLANE* WINAPI D3DXPlaneFromPoints(D3DXPLANE* pOut, CONST D3DXVECTOR3* pV1, CONST D3DXVECTOR3* pV2,
                                      CONST D3DXVECTOR3* pV3) {
  const D3DXVECTOR3 edge1 = *pV2 - *pV1, edge2 = *pV3 - *pV1, point = *pV1;
  D3DXVECTOR3 normal;
  D3DXVec3Cross(&normal, &edge1, &edge2);
  D3DXVec3Normalize(&normal, &normal);
  return D3DXPlaneFromPointNormal(pOut, &point, &normal);
}

D3DXPLANE* WINAPI D3DXPlaneTransform(D3DXPLANE* pOut, CONST D3DXPLANE* pP, CONST D3DXMATRIX* pM) {
  const D3DXVECTOR4 result = platform::rowTimesMatrix(pP->a, pP->b, pP->c, pP->d, *pM);
  *pOut = D3DXPLANE(result.x, result.y, result.z, result.w);
  return pOut;
}

D3DXPLANE* WINAPI D3DXPlaneTransformArray(D3DXPLANE* pOut, UINT OutStride, CONST D3DXPLANE* pP, UINT PStride,
                                          CONST D3DXMATRIX* pM, UINT n) {
  return platform::transformArray(pOut, OutStride, pP, PStride, n,
                                  [pM](D3DXPLANE* out, const D3DXPLANE* plane) { D3DXPlaneTransform(out, plane, pM); });
}
