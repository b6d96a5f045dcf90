// The D3DX colour functions; each works on all four channels unless it says otherwise.
#include <d3dx10math.h>

#include "d3dx10/math/VectorTemplates.h"

D3DXCOLOR* WINAPI D3DXColorNegative(D3DXCOLOR* pOut, CONST D3DXCOLOR* pC) {
  *pOut = D3DXCOLOR(1.0f - pC->r, 1.0f - pC->g, 1.0f - pC->b, pC->a);
  return pOut;
}

D3DXCOLOR* WINAPI D3DXColorAdd(D3DXCOLOR* pOut, CONST D3DXCOLOR* pC1, CONST D3DXCOLOR* pC2) {
  *pOut = *pC1 + *pC2;
  return pOut;
}

D3DXCOLOR* WINAPI D3DXColorSubtract(D3DXCOLOR* pOut, CONST D3DXCOLOR* pC1, CONST D3DXCOLOR* pC2) {
  *pOut = *pC1 - *pC2;
  return pOut;
}

D3DXCOLOR* WINAPI D3DXColorScale(D3DXCOLOR* pOut, CONST D3DXCOLOR* pC, FLOAT s) {
  *pOut = *pC * s;
  return pOut;
}

D3DXCOLOR* WINAPI D3DXColorModulate(D3DXCOLOR* pOut, CONST D3DXCOLOR* pC1, CONST D3DXCOLOR* pC2) {
  *pOut = D3DXCOLOR(pC1->r * pC2->r, pC1->g * pC2->g, pC1->b * pC2->b, pC1->a * pC2->a);
  return pOut;
}

D3DXCOLOR* WINAPI D3DXColorLerp(D3DXCOLOR* pOut, CONST D3DXCOLOR* pC1, CONST D3DXCOLOR* pC2, FLOAT s) {
  return platform::lerp(pOut, *pC1, *pC2, s);
}

// Alpha is kept.
D3DXCOLOR* WINAPI D3DXColorAdjustSaturation(D3DXCOLOR* pOut, CONST D3DXCOLOR* pC, FLOAT s) {
  const D3DXCOLOR color = *pC;
  const FLOAT grey = color.r * 0.2125f + color.g * 0.7154f + color.b * 0.0721f;
  *pOut = D3DXCOLOR(grey + s * (color.r - grey), grey + s * (color.g - grey), grey + s * (color.b - grey), color.a);
  return pOut;
}

// Alpha is kept.
D3DXCOLOR* WINAPI D3DXColorAdjustContrast(D3DXCOLOR* pOut, CONST D3DXCOLOR* pC, FLOAT c) {
  const D3DXCOLOR color = *pC;
  *pOut = D3DXCOLOR(0.5f + c * (color.r - 0.5f), 0.5f + c * (color.g - 0.5f), 0.5f + c * (color.b - 0.5f), color.a);
  return pOut;
}
