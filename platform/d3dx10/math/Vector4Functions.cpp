// The D3DXVec4 functions. Results go through locals so pOut may alias an input.
#include <d3dx10math.h>

#include "d3dx10/math/VectorTemplates.h"

FLOAT WINAPI D3DXVec4Length(CONST D3DXVECTOR4* pV) { return platform::length(*pV); }

FLOAT WINAPI D3DXVec4LengthSq(CONST D3DXVECTOR4* pV) { return platform::dot(*pV, *pV); }

FLOAT WINAPI D3DXVec4Dot(CONST D3DXVECTOR4* pV1, CONST D3DXVECTOR4* pV2) { return platform::dot(*pV1, *pV2); }

D3DXVECTOR4* WINAPI D3DXVec4Add(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV1, CONST D3DXVECTOR4* pV2) {
  *pOut = *pV1 + *pV2;
  return pOut;
}

D3DXVECTOR4* WINAPI D3DXVec4Subtract(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV1, CONST D3DXVECTOR4* pV2) {
  *pOut = *pV1 - *pV2;
  return pOut;
}

D3DXVECTOR4* WINAPI D3DXVec4Minimize(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV1, CONST D3DXVECTOR4* pV2) {
  return platform::minimize(pOut, *pV1, *pV2);
}

D3DXVECTOR4* WINAPI D3DXVec4Maximize(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV1, CONST D3DXVECTOR4* pV2) {
  return platform::maximize(pOut, *pV1, *pV2);
}

D3DXVECTOR4* WINAPI D3DXVec4Scale(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV, FLOAT s) {
  *pOut = *pV * s;
  return pOut;
}

D3DXVECTOR4* WINAPI D3DXVec4Lerp(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV1, CONST D3DXVECTOR4* pV2, FLOAT s) {
  return platform::lerp(pOut, *pV1, *pV2, s);
}

// Each component is the signed 3x3 minor of the three vectors without that column.
D3DXVECTOR4* WINAPI D3DXVec4Cross(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV1, CONST D3DXVECTOR4* pV2,
                                  CONST D3DXVECTOR4* pV3) {
  const D3DXVECTOR4 a = *pV1, b = *pV2, c = *pV3;
  const FLOAT zw = b.z * c.w - b.w * c.z, yw = b.y * c.w - b.w * c.y, yz = b.y * c.z - b.z * c.y;
  const FLOAT xw = b.x * c.w - b.w * c.x, xz = b.x * c.z - b.z * c.x, xy = b.x * c.y - b.y * c.x;
  *pOut = D3DXVECTOR4(a.y * zw - a.z * yw + a.w * yz, -(a.x * zw - a.z * xw + a.w * xz),
                      a.x * yw - a.y * xw + a.w * xy, -(a.x * yz - a.y * xz + a.z * xy));
  return pOut;
}

D3DXVECTOR4* WINAPI D3DXVec4Normalize(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV) {
  return platform::normalize(pOut, *pV);
}

D3DXVECTOR4* WINAPI D3DXVec4Hermite(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV1, CONST D3DXVECTOR4* pT1,
                                    CONST D3DXVECTOR4* pV2, CONST D3DXVECTOR4* pT2, FLOAT s) {
  return platform::hermite(pOut, *pV1, *pT1, *pV2, *pT2, s);
}

D3DXVECTOR4* WINAPI D3DXVec4CatmullRom(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV0, CONST D3DXVECTOR4* pV1,
                                       CONST D3DXVECTOR4* pV2, CONST D3DXVECTOR4* pV3, FLOAT s) {
  return platform::catmullRom(pOut, *pV0, *pV1, *pV2, *pV3, s);
}

D3DXVECTOR4* WINAPI D3DXVec4BaryCentric(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV1, CONST D3DXVECTOR4* pV2,
                                        CONST D3DXVECTOR4* pV3, FLOAT f, FLOAT g) {
  return platform::baryCentric(pOut, *pV1, *pV2, *pV3, f, g);
}

D3DXVECTOR4* WINAPI D3DXVec4Transform(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV, CONST D3DXMATRIX* pM) {
  *pOut = platform::rowTimesMatrix(pV->x, pV->y, pV->z, pV->w, *pM);
  return pOut;
}

D3DXVECTOR4* WINAPI D3DXVec4TransformArray(D3DXVECTOR4* pOut, UINT OutStride, CONST D3DXVECTOR4* pV, UINT VStride,
                                           CONST D3DXMATRIX* pM, UINT n) {
  return platform::transformArray(pOut, OutStride, pV, VStride, n,
                                  [pM](D3DXVECTOR4* out, const D3DXVECTOR4* v) { D3DXVec4Transform(out, v, pM); });
}
