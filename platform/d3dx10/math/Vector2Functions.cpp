// The D3DXVec2 functions. Results go through locals so pOut may alias an input.
#include <d3dx10math.h>

#include "d3dx10/math/VectorTemplates.h"

using platform::rowTimesMatrix;

FLOAT WINAPI D3DXVec2Length(CONST D3DXVECTOR2* pV) { return platform::length(*pV); }

FLOAT WINAPI D3DXVec2LengthSq(CONST D3DXVECTOR2* pV) { return platform::dot(*pV, *pV); }

FLOAT WINAPI D3DXVec2Dot(CONST D3DXVECTOR2* pV1, CONST D3DXVECTOR2* pV2) { return platform::dot(*pV1, *pV2); }

FLOAT WINAPI D3DXVec2CCW(CONST D3DXVECTOR2* pV1, CONST D3DXVECTOR2* pV2) {
  return pV1->x * pV2->y - pV1->y * pV2->x;
}

D3DXVECTOR2* WINAPI D3DXVec2Add(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV1, CONST D3DXVECTOR2* pV2) {
  *pOut = *pV1 + *pV2;
  return pOut;
}

D3DXVECTOR2* WINAPI D3DXVec2Subtract(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV1, CONST D3DXVECTOR2* pV2) {
  *pOut = *pV1 - *pV2;
  return pOut;
}

D3DXVECTOR2* WINAPI D3DXVec2Minimize(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV1, CONST D3DXVECTOR2* pV2) {
  return platform::minimize(pOut, *pV1, *pV2);
}

D3DXVECTOR2* WINAPI D3DXVec2Maximize(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV1, CONST D3DXVECTOR2* pV2) {
  return platform::maximize(pOut, *pV1, *pV2);
}

D3DXVECTOR2* WINAPI D3DXVec2Scale(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV, FLOAT s) {
  *pOut = *pV * s;
  return pOut;
}

D3DXVECTOR2* WINAPI D3DXVec2Lerp(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV1, CONST D3DXVECTOR2* pV2, FLOAT s) {
  return platform::lerp(pOut, *pV1, *pV2, s);
}

D3DXVECTOR2* WINAPI D3DXVec2Normalize(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV) {
  return platform::normalize(pOut, *pV);
}

D3DXVECTOR2* WINAPI D3DXVec2Hermite(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV1, CONST D3DXVECTOR2* pT1,
                                    CONST D3DXVECTOR2* pV2, CONST D3DXVECTOR2* pT2, FLOAT s) {
  return platform::hermite(pOut, *pV1, *pT1, *pV2, *pT2, s);
}

D3DXVECTOR2* WINAPI D3DXVec2CatmullRom(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV0, CONST D3DXVECTOR2* pV1,
                                       CONST D3DXVECTOR2* pV2, CONST D3DXVECTOR2* pV3, FLOAT s) {
  return platform::catmullRom(pOut, *pV0, *pV1, *pV2, *pV3, s);
}

D3DXVECTOR2* WINAPI D3DXVec2BaryCentric(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV1, CONST D3DXVECTOR2* pV2,
                                        CONST D3DXVECTOR2* pV3, FLOAT f, FLOAT g) {
  return platform::baryCentric(pOut, *pV1, *pV2, *pV3, f, g);
}

D3DXVECTOR4* WINAPI D3DXVec2Transform(D3DXVECTOR4* pOut, CONST D3DXVECTOR2* pV, CONST D3DXMATRIX* pM) {
  *pOut = rowTimesMatrix(pV->x, pV->y, 0.0f, 1.0f, *pM);
  return pOut;
}

D3DXVECTOR2* WINAPI D3DXVec2TransformCoord(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV, CONST D3DXMATRIX* pM) {
  const D3DXVECTOR4 result = rowTimesMatrix(pV->x, pV->y, 0.0f, 1.0f, *pM);
  *pOut = D3DXVECTOR2(result.x / result.w, result.y / result.w);
  return pOut;
}

D3DXVECTOR2* WINAPI D3DXVec2TransformNormal(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV, CONST D3DXMATRIX* pM) {
  const D3DXVECTOR4 result = rowTimesMatrix(pV->x, pV->y, 0.0f, 0.0f, *pM);
  *pOut = D3DXVECTOR2(result.x, result.y);
  return pOut;
}

D3DXVECTOR4* WINAPI D3DXVec2TransformArray(D3DXVECTOR4* pOut, UINT OutStride, CONST D3DXVECTOR2* pV, UINT VStride,
                                           CONST D3DXMATRIX* pM, UINT n) {
  return platform::transformArray(pOut, OutStride, pV, VStride, n,
                                  [pM](D3DXVECTOR4* out, const D3DXVECTOR2* v) { D3DXVec2Transform(out, v, pM); });
}

D3DXVECTOR2* WINAPI D3DXVec2TransformCoordArray(D3DXVECTOR2* pOut, UINT OutStride, CONST D3DXVECTOR2* pV,
                                                UINT VStride, CONST D3DXMATRIX* pM, UINT n) {
  return platform::transformArray(pOut, OutStride, pV, VStride, n, [pM](D3DXVECTOR2* out, const D3DXVECTOR2* v) {
    D3DXVec2TransformCoord(out, v, pM);
  });
}

D3DXVECTOR2* WINAPI D3DXVec2TransformNormalArray(D3DXVECTOR2* pOut, UINT OutStride, CONST D3DXVECTOR2* pV,
                                                 UINT VStride, CONST D3DXMATRIX* pM, UINT n) {
  return platform::transformArray(pOut, OutStride, pV, VStride, n, [pM](D3DXVECTOR2* out, const D3DXVECTOR2* v) {
    D3DXVec2TransformNormal(out, v, pM);
  });
}
