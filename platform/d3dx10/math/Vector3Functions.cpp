// The D3DXVec3 functions. Results go through locals so pOut may alias an input.
#include <d3d10.h>
#include <d3dx10math.h>

#include "d3dx10/math/VectorTemplates.h"

using platform::rowTimesMatrix;

FLOAT WINAPI D3DXVec3Length(CONST D3DXVECTOR3* pV) { return platform::length(*pV); }

FLOAT WINAPI D3DXVec3LengthSq(CONST D3DXVECTOR3* pV) { return platform::dot(*pV, *pV); }

FLOAT WINAPI D3DXVec3Dot(CONST D3DXVECTOR3* pV1, CONST D3DXVECTOR3* pV2) { return platform::dot(*pV1, *pV2); }

D3DXVECTOR3* WINAPI D3DXVec3Cross(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV1, CONST D3DXVECTOR3* pV2) {
  const D3DXVECTOR3 cross(pV1->y * pV2->z - pV1->z * pV2->y,
                          pV1->z * pV2->x - pV1->x * pV2->z,
                          pV1->x * pV2->y - pV1->y * pV2->x);
  *pOut = cross;
  return pOut;
}

D3DXVECTOR3* WINAPI D3DXVec3Add(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV1, CONST D3DXVECTOR3* pV2) {
  *pOut = *pV1 + *pV2;
  return pOut;
}

D3DXVECTOR3* WINAPI D3DXVec3Subtract(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV1, CONST D3DXVECTOR3* pV2) {
  *pOut = *pV1 - *pV2;
  return pOut;
}

D3DXVECTOR3* WINAPI D3DXVec3Minimize(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV1, CONST D3DXVECTOR3* pV2) {
  return platform::minimize(pOut, *pV1, *pV2);
}

D3DXVECTOR3* WINAPI D3DXVec3Maximize(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV1, CONST D3DXVECTOR3* pV2) {
  return platform::maximize(pOut, *pV1, *pV2);
}

D3DXVECTOR3* WINAPI D3DXVec3Scale(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV, FLOAT s) {
  *pOut = *pV * s;
  return pOut;
}

D3DXVECTOR3* WINAPI D3DXVec3Lerp(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV1, CONST D3DXVECTOR3* pV2, FLOAT s) {
  return platform::lerp(pOut, *pV1, *pV2, s);
}

D3DXVECTOR3* WINAPI D3DXVec3Normalize(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV) {
  return platform::normalize(pOut, *pV);
}

D3DXVECTOR3* WINAPI D3DXVec3Hermite(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV1, CONST D3DXVECTOR3* pT1,
                                    CONST D3DXVECTOR3* pV2, CONST D3DXVECTOR3* pT2, FLOAT s) {
  return platform::hermite(pOut, *pV1, *pT1, *pV2, *pT2, s);
}

D3DXVECTOR3* WINAPI D3DXVec3CatmullRom(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV0, CONST D3DXVECTOR3* pV1,
                                       CONST D3DXVECTOR3* pV2, CONST D3DXVECTOR3* pV3, FLOAT s) {
  return platform::catmullRom(pOut, *pV0, *pV1, *pV2, *pV3, s);
}

D3DXVECTOR3* WINAPI D3DXVec3BaryCentric(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV1, CONST D3DXVECTOR3* pV2,
                                        CONST D3DXVECTOR3* pV3, FLOAT f, FLOAT g) {
  return platform::baryCentric(pOut, *pV1, *pV2, *pV3, f, g);
}

D3DXVECTOR4* WINAPI D3DXVec3Transform(D3DXVECTOR4* pOut, CONST D3DXVECTOR3* pV, CONST D3DXMATRIX* pM) {
  *pOut = rowTimesMatrix(pV->x, pV->y, pV->z, 1.0f, *pM);
  return pOut;
}

D3DXVECTOR3* WINAPI D3DXVec3TransformCoord(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV, CONST D3DXMATRIX* pM) {
  const D3DXVECTOR4 result = rowTimesMatrix(pV->x, pV->y, pV->z, 1.0f, *pM);
  *pOut = D3DXVECTOR3(result.x / result.w, result.y / result.w, result.z / result.w);
  return pOut;
}

D3DXVECTOR3* WINAPI D3DXVec3TransformNormal(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV, CONST D3DXMATRIX* pM) {
  const D3DXVECTOR4 result = rowTimesMatrix(pV->x, pV->y, pV->z, 0.0f, *pM);
  *pOut = D3DXVECTOR3(result.x, result.y, result.z);
  return pOut;
}

D3DXVECTOR4* WINAPI D3DXVec3TransformArray(D3DXVECTOR4* pOut, UINT OutStride, CONST D3DXVECTOR3* pV, UINT VStride,
                                           CONST D3DXMATRIX* pM, UINT n) {
  return platform::transformArray(pOut, OutStride, pV, VStride, n,
                                  [pM](D3DXVECTOR4* out, const D3DXVECTOR3* v) { D3DXVec3Transform(out, v, pM); });
}

D3DXVECTOR3* WINAPI D3DXVec3TransformCoordArray(D3DXVECTOR3* pOut, UINT OutStride, CONST D3DXVECTOR3* pV,
                                                UINT VStride, CONST D3DXMATRIX* pM, UINT n) {
  return platform::transformArray(pOut, OutStride, pV, VStride, n, [pM](D3DXVECTOR3* out, const D3DXVECTOR3* v) {
    D3DXVec3TransformCoord(out, v, pM);
  });
}

D3DXVECTOR3* WINAPI D3DXVec3TransformNormalArray(D3DXVECTOR3* pOut, UINT OutStride, CONST D3DXVECTOR3* pV,
                                                 UINT VStride, CONST D3DXMATRIX* pM, UINT n) {
  return platform::transformArray(pOut, OutStride, pV, VStride, n, [pM](D3DXVECTOR3* out, const D3DXVECTOR3* v) {
    D3DXVec3TransformNormal(out, v, pM);
  });
}

namespace {

// World, view and projection in one matrix, a missing one the identity.
D3DXMATRIX worldViewProjection(const D3DXMATRIX* projection, const D3DXMATRIX* view, const D3DXMATRIX* world) {
  D3DXMATRIX combined;
  D3DXMatrixIdentity(&combined);
  for (const D3DXMATRIX* stage : {world, view, projection}) {
    if (stage) D3DXMatrixMultiply(&combined, &combined, stage);
  }
  return combined;
}

}  // namespace

D3DXVECTOR3* WINAPI D3DXVec3Project(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV, CONST D3D10_VIEWPORT* pViewport,
                                    CONST D3DXMATRIX* pProjection, CONST D3DXMATRIX* pView,
                                    CONST D3DXMATRIX* pWorld) {
  const D3DXMATRIX combined = worldViewProjection(pProjection, pView, pWorld);
  D3DXVECTOR3 clip;
  D3DXVec3TransformCoord(&clip, pV, &combined);
  const D3D10_VIEWPORT& viewport = *pViewport;
  *pOut = D3DXVECTOR3(viewport.TopLeftX + (1.0f + clip.x) * viewport.Width / 2.0f,
                      viewport.TopLeftY + (1.0f - clip.y) * viewport.Height / 2.0f,
                      viewport.MinDepth + clip.z * (viewport.MaxDepth - viewport.MinDepth));
  return pOut;
}

D3DXVECTOR3* WINAPI D3DXVec3Unproject(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV, CONST D3D10_VIEWPORT* pViewport,
                                      CONST D3DXMATRIX* pProjection, CONST D3DXMATRIX* pView,
                                      CONST D3DXMATRIX* pWorld) {
  D3DXMATRIX inverse = worldViewProjection(pProjection, pView, pWorld);
  D3DXMatrixInverse(&inverse, nullptr, &inverse);
  const D3D10_VIEWPORT& viewport = *pViewport;
  const D3DXVECTOR3 clip(2.0f * (pV->x - viewport.TopLeftX) / viewport.Width - 1.0f,
                         1.0f - 2.0f * (pV->y - viewport.TopLeftY) / viewport.Height,
                         (pV->z - viewport.MinDepth) / (viewport.MaxDepth - viewport.MinDepth));
  return D3DXVec3TransformCoord(pOut, &clip, &inverse);
}

D3DXVECTOR3* WINAPI D3DXVec3ProjectArray(D3DXVECTOR3* pOut, UINT OutStride, CONST D3DXVECTOR3* pV, UINT VStride,
                                         CONST D3D10_VIEWPORT* pViewport, CONST D3DXMATRIX* pProjection,
                                         CONST D3DXMATRIX* pView, CONST D3DXMATRIX* pWorld, UINT n) {
  return platform::transformArray(pOut, OutStride, pV, VStride, n, [&](D3DXVECTOR3* out, const D3DXVECTOR3* v) {
    D3DXVec3Project(out, v, pViewport, pProjection, pView, pWorld);
  });
}

D3DXVECTOR3* WINAPI D3DXVec3UnprojectArray(D3DXVECTOR3* pOut, UINT OutStride, CONST D3DXVECTOR3* pV, UINT VStride,
                                           CONST D3D10_VIEWPORT* pViewport, CONST D3DXMATRIX* pProjection,
                                           CONST D3DXMATRIX* pView, CONST D3DXMATRIX* pWorld, UINT n) {
  return platform::transformArray(pOut, OutStride, pV, VStride, n, [&](D3DXVECTOR3* out, const D3DXVECTOR3* v) {
    D3DXVec3Unproject(out, v, pViewport, pProjection, pView, pWorld);
  });
}
