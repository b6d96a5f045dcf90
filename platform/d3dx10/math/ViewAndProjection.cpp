// The view and projection matrices, left- and right-handed: depth maps to 0 at the near plane
// and 1 at the far one, as Direct3D's clip space has it.
#include <d3dx10math.h>

#include <cmath>

namespace {

// The view from eye with its z axis along forward.
D3DXMATRIX* lookAlong(D3DXMATRIX* out, const D3DXVECTOR3& eye, D3DXVECTOR3 forward, const D3DXVECTOR3& up) {
  D3DXVECTOR3 zAxis;
  D3DXVec3Normalize(&zAxis, &forward);
  D3DXVECTOR3 xAxis;
  D3DXVec3Cross(&xAxis, &up, &zAxis);
  D3DXVec3Normalize(&xAxis, &xAxis);
  D3DXVECTOR3 yAxis;
  D3DXVec3Cross(&yAxis, &zAxis, &xAxis);
  *out = D3DXMATRIX(xAxis.x, yAxis.x, zAxis.x, 0.0f,
                    xAxis.y, yAxis.y, zAxis.y, 0.0f,
                    xAxis.z, yAxis.z, zAxis.z, 0.0f,
                    -D3DXVec3Dot(&xAxis, &eye), -D3DXVec3Dot(&yAxis, &eye), -D3DXVec3Dot(&zAxis, &eye), 1.0f);
  return out;
}

// The off-centre perspective of either hand: handedness is the sign of view-space depth.
D3DXMATRIX* perspective(D3DXMATRIX* out, FLOAT l, FLOAT r, FLOAT b, FLOAT t, FLOAT zn, FLOAT zf, FLOAT hand) {
  *out = D3DXMATRIX(2.0f * zn / (r - l), 0, 0, 0,
                    0, 2.0f * zn / (t - b), 0, 0,
                    hand * (l + r) / (l - r), hand * (t + b) / (b - t), hand * zf / (zf - zn), hand,
                    0, 0, zn * zf / (zn - zf), 0);
  return out;
}

D3DXMATRIX* ortho(D3DXMATRIX* out, FLOAT l, FLOAT r, FLOAT b, FLOAT t, FLOAT zn, FLOAT zf, FLOAT hand) {
  *out = D3DXMATRIX(2.0f / (r - l), 0, 0, 0,
                    0, 2.0f / (t - b), 0, 0,
                    0, 0, hand / (zf - zn), 0,
                    (l + r) / (l - r), (t + b) / (b - t), zn / (zn - zf), 1);
  return out;
}

constexpr FLOAT leftHanded = 1.0f;
constexpr FLOAT rightHanded = -1.0f;

}  // namespace

D3DXMATRIX* WINAPI D3DXMatrixLookAtLH(D3DXMATRIX* pOut, CONST D3DXVECTOR3* pEye, CONST D3DXVECTOR3* pAt,
                                      CONST D3DXVECTOR3* pUp) {
  return lookAlong(pOut, *pEye, *pAt - *pEye, *pUp);
}

D3DXMATRIX* WINAPI D3DXMatrixLookAtRH(D3DXMATRIX* pOut, CONST D3DXVECTOR3* pEye, CONST D3DXVECTOR3* pAt,
                                      CONST D3DXVECTOR3* pUp) {
  return lookAlong(pOut, *pEye, *pEye - *pAt, *pUp);
}

D3DXMATRIX* WINAPI D3DXMatrixPerspectiveLH(D3DXMATRIX* pOut, FLOAT w, FLOAT h, FLOAT zn, FLOAT zf) {
  return perspective(pOut, -w / 2, w / 2, -h / 2, h / 2, zn, zf, leftHanded);
}

D3DXMATRIX* WINAPI D3DXMatrixPerspectiveRH(D3DXMATRIX* pOut, FLOAT w, FLOAT h, FLOAT zn, FLOAT zf) {
  return perspective(pOut, -w / 2, w / 2, -h / 2, h / 2, zn, zf, rightHanded);
}

// The near plane's height for a vertical field of view: 2 zn tan(fovy / 2).
D3DXMATRIX* WINAPI D3DXMatrixPerspectiveFovLH(D3DXMATRIX* pOut, FLOAT fovy, FLOAT Aspect, FLOAT zn, FLOAT zf) {
  const FLOAT h = 2.0f * zn * std::tan(fovy / 2.0f);
  return D3DXMatrixPerspectiveLH(pOut, h * Aspect, h, zn, zf);
}

D3DXMATRIX* WINAPI D3DXMatrixPerspectiveFovRH(D3DXMATRIX* pOut, FLOAT fovy, FLOAT Aspect, FLOAT zn, FLOAT zf) {
  const FLOAT h = 2.0f * zn * std::tan(fovy / 2.0f);
  return D3DXMatrixPerspectiveRH(pOut, h * Aspect, h, zn, zf);
}

D3DXMATRIX* WINAPI D3DXMatrixPerspectiveOffCenterLH(D3DXMATRIX* pOut, FLOAT l, FLOAT r, FLOAT b, FLOAT t, FLOAT zn,
                                                    FLOAT zf) {
  return perspective(pOut, l, r, b, t, zn, zf, leftHanded);
}

D3DXMATRIX* WINAPI D3DXMatrixPerspectiveOffCenterRH(D3DXMATRIX* pOut, FLOAT l, FLOAT r, FLOAT b, FLOAT t, FLOAT zn,
                                                    FLOAT zf) {
  return perspective(pOut, l, r, b, t, zn, zf, rightHanded);
}

D3DXMATRIX* WINAPI D3DXMatrixOrthoLH(D3DXMATRIX* pOut, FLOAT w, FLOAT h, FLOAT zn, FLOAT zf) {
  return ortho(pOut, -w / 2, w / 2, -h / 2, h / 2, zn, zf, leftHanded);
}

D3DXMATRIX* WINAPI D3DXMatrixOrthoRH(D3DXMATRIX* pOut, FLOAT w, FLOAT h, FLOAT zn, FLOAT zf) {
  return ortho(pOut, -w / 2, w / 2, -h / 2, h / 2, zn, zf, rightHanded);
}

D3DXMATRIX* WINAPI D3DXMatrixOrthoOffCenterLH(D3DXMATRIX* pOut, FLOAT l, FLOAT r, FLOAT b, FLOAT t, FLOAT zn,
                                              FLOAT zf) {
  return ortho(pOut, l, r, b, t, zn, zf, leftHanded);
}

D3DXMATRIX* WINAPI D3DXMatrixOrthoOffCenterRH(D3DXMATRIX* pOut, FLOAT l, FLOAT r, FLOAT b, FLOAT t, FLOAT zn,
                                              FLOAT zf) {
  return ortho(pOut, l, r, b, t, zn, zf, rightHanded);
}
