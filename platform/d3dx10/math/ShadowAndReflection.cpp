// The matrices that flatten geometry onto a plane and mirror it in one.
#include <d3dx10math.h>

D3DXMATRIX* WINAPI D3DXMatrixShadow(D3DXMATRIX* pOut, CONST D3DXVECTOR4* pLight, CONST D3DXPLANE* pPlane) {
  D3DXPLANE plane;
  D3DXPlaneNormalize(&plane, pPlane);
  const D3DXVECTOR4 light = *pLight;
  const FLOAT d = D3DXPlaneDot(&plane, &light);
  const FLOAT p[4] = {plane.a, plane.b, plane.c, plane.d};
  const FLOAT l[4] = {light.x, light.y, light.z, light.w};
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) pOut->m[row][column] = (row == column ? d : 0.0f) - p[row] * l[column];
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixReflect(D3DXMATRIX* pOut, CONST D3DXPLANE* pPlane) {
  D3DXPLANE plane;
  D3DXPlaneNormalize(&plane, pPlane);
  const FLOAT p[4] = {plane.a, plane.b, plane.c, plane.d};
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 3; ++column)
      pOut->m[row][column] = (row == column ? 1.0f : 0.0f) - 2.0f * p[row] * p[column];
    pOut->m[row][3] = row == 3 ? 1.0f : 0.0f;
  }
  return pOut;
}
