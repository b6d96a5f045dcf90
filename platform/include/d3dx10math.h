// D3DX10 math: matrices and vectors in the D3DX layout (row-major storage, points as row
// vectors multiplied on the left, left-handed coordinates), and the functions over them.
#pragma once

#include <windows.h>

#define D3DX_PI ((FLOAT)3.141592654f)

#ifndef D3DVECTOR_DEFINED
#define D3DVECTOR_DEFINED
typedef struct _D3DVECTOR {
  float x;
  float y;
  float z;
} D3DVECTOR;
#endif

#ifndef D3DMATRIX_DEFINED
#define D3DMATRIX_DEFINED
// An anonymous struct inside the union is how the documented layout names its elements; GCC
// and clang accept it as an extension, so pedantic builds are told it is meant.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-anonymous-struct"
#pragma clang diagnostic ignored "-Wnested-anon-types"
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#endif
typedef struct _D3DMATRIX {
  union {
    struct {
      float _11, _12, _13, _14;
      float _21, _22, _23, _24;
      float _31, _32, _33, _34;
      float _41, _42, _43, _44;
    };
    float m[4][4];
  };
} D3DMATRIX;
#if defined(__clang__)
#pragma clang diagnostic pop
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
#endif

typedef struct D3DXVECTOR2 {
#ifdef __cplusplus
  D3DXVECTOR2() = default;
  D3DXVECTOR2(CONST FLOAT* values);
  D3DXVECTOR2(FLOAT x, FLOAT y);

  operator FLOAT*();
  operator CONST FLOAT*() const;

  D3DXVECTOR2& operator+=(CONST D3DXVECTOR2& other);
  D3DXVECTOR2& operator-=(CONST D3DXVECTOR2& other);
  D3DXVECTOR2& operator*=(FLOAT factor);
  D3DXVECTOR2& operator/=(FLOAT divisor);

  D3DXVECTOR2 operator+() const;
  D3DXVECTOR2 operator-() const;

  D3DXVECTOR2 operator+(CONST D3DXVECTOR2& other) const;
  D3DXVECTOR2 operator-(CONST D3DXVECTOR2& other) const;
  D3DXVECTOR2 operator*(FLOAT factor) const;
  D3DXVECTOR2 operator/(FLOAT divisor) const;

  friend D3DXVECTOR2 operator*(FLOAT factor, CONST D3DXVECTOR2& vector);

  BOOL operator==(CONST D3DXVECTOR2& other) const;
  BOOL operator!=(CONST D3DXVECTOR2& other) const;

#endif
  FLOAT x, y;
} D3DXVECTOR2, *LPD3DXVECTOR2;

#ifdef __cplusplus
typedef struct D3DXVECTOR3 : public D3DVECTOR {
  D3DXVECTOR3() = default;
  D3DXVECTOR3(CONST FLOAT* values);
  D3DXVECTOR3(CONST D3DVECTOR& vector);
  D3DXVECTOR3(FLOAT x, FLOAT y, FLOAT z);

  operator FLOAT*();
  operator CONST FLOAT*() const;

  D3DXVECTOR3& operator+=(CONST D3DXVECTOR3& other);
  D3DXVECTOR3& operator-=(CONST D3DXVECTOR3& other);
  D3DXVECTOR3& operator*=(FLOAT factor);
  D3DXVECTOR3& operator/=(FLOAT divisor);

  D3DXVECTOR3 operator+() const;
  D3DXVECTOR3 operator-() const;

  D3DXVECTOR3 operator+(CONST D3DXVECTOR3& other) const;
  D3DXVECTOR3 operator-(CONST D3DXVECTOR3& other) const;
  D3DXVECTOR3 operator*(FLOAT factor) const;
  D3DXVECTOR3 operator/(FLOAT divisor) const;

  friend D3DXVECTOR3 operator*(FLOAT factor, CONST D3DXVECTOR3& vector);

  BOOL operator==(CONST D3DXVECTOR3& other) const;
  BOOL operator!=(CONST D3DXVECTOR3& other) const;
} D3DXVECTOR3, *LPD3DXVECTOR3;
#else
typedef struct _D3DVECTOR D3DXVECTOR3, *LPD3DXVECTOR3;
#endif

typedef struct D3DXVECTOR4 {
#ifdef __cplusplus
  D3DXVECTOR4() = default;
  D3DXVECTOR4(CONST FLOAT* values);
  D3DXVECTOR4(CONST D3DVECTOR& xyz, FLOAT w);
  D3DXVECTOR4(FLOAT x, FLOAT y, FLOAT z, FLOAT w);

  operator FLOAT*();
  operator CONST FLOAT*() const;

  D3DXVECTOR4& operator+=(CONST D3DXVECTOR4& other);
  D3DXVECTOR4& operator-=(CONST D3DXVECTOR4& other);
  D3DXVECTOR4& operator*=(FLOAT factor);
  D3DXVECTOR4& operator/=(FLOAT divisor);

  D3DXVECTOR4 operator+() const;
  D3DXVECTOR4 operator-() const;

  D3DXVECTOR4 operator+(CONST D3DXVECTOR4& other) const;
  D3DXVECTOR4 operator-(CONST D3DXVECTOR4& other) const;
  D3DXVECTOR4 operator*(FLOAT factor) const;
  D3DXVECTOR4 operator/(FLOAT divisor) const;

  friend D3DXVECTOR4 operator*(FLOAT factor, CONST D3DXVECTOR4& vector);

  BOOL operator==(CONST D3DXVECTOR4& other) const;
  BOOL operator!=(CONST D3DXVECTOR4& other) const;

#endif
  FLOAT x, y, z, w;
} D3DXVECTOR4, *LPD3DXVECTOR4;

#ifdef __cplusplus
typedef struct D3DXMATRIX : public D3DMATRIX {
  D3DXMATRIX() = default;
  D3DXMATRIX(CONST FLOAT* values);
  D3DXMATRIX(CONST D3DMATRIX& matrix);
  D3DXMATRIX(FLOAT _11, FLOAT _12, FLOAT _13, FLOAT _14,
             FLOAT _21, FLOAT _22, FLOAT _23, FLOAT _24,
             FLOAT _31, FLOAT _32, FLOAT _33, FLOAT _34,
             FLOAT _41, FLOAT _42, FLOAT _43, FLOAT _44);

  FLOAT& operator()(UINT row, UINT column);
  FLOAT operator()(UINT row, UINT column) const;

  operator FLOAT*();
  operator CONST FLOAT*() const;

  D3DXMATRIX& operator*=(CONST D3DXMATRIX& other);
  D3DXMATRIX& operator+=(CONST D3DXMATRIX& other);
  D3DXMATRIX& operator-=(CONST D3DXMATRIX& other);
  D3DXMATRIX& operator*=(FLOAT factor);
  D3DXMATRIX& operator/=(FLOAT divisor);

  D3DXMATRIX operator+() const;
  D3DXMATRIX operator-() const;

  D3DXMATRIX operator*(CONST D3DXMATRIX& other) const;
  D3DXMATRIX operator+(CONST D3DXMATRIX& other) const;
  D3DXMATRIX operator-(CONST D3DXMATRIX& other) const;
  D3DXMATRIX operator*(FLOAT factor) const;
  D3DXMATRIX operator/(FLOAT divisor) const;

  friend D3DXMATRIX operator*(FLOAT factor, CONST D3DXMATRIX& matrix);

  BOOL operator==(CONST D3DXMATRIX& other) const;
  BOOL operator!=(CONST D3DXMATRIX& other) const;
} D3DXMATRIX, *LPD3DXMATRIX;
#else
typedef struct _D3DMATRIX D3DXMATRIX, *LPD3DXMATRIX;
#endif

// Every function writes its result to pOut and returns pOut; pOut may be one of the inputs.
#ifdef __cplusplus
extern "C" {
#endif

FLOAT WINAPI D3DXVec3Dot(CONST D3DXVECTOR3* pV1, CONST D3DXVECTOR3* pV2);
FLOAT WINAPI D3DXVec3Length(CONST D3DXVECTOR3* pV);
D3DXVECTOR3* WINAPI D3DXVec3Cross(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV1, CONST D3DXVECTOR3* pV2);
// A zero-length vector normalizes to the zero vector.
D3DXVECTOR3* WINAPI D3DXVec3Normalize(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV);
// Transforms (x, y, z, 1) by pM and divides the result by its w.
D3DXVECTOR3* WINAPI D3DXVec3TransformCoord(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV, CONST D3DXMATRIX* pM);

D3DXMATRIX* WINAPI D3DXMatrixIdentity(D3DXMATRIX* pOut);
D3DXMATRIX* WINAPI D3DXMatrixMultiply(D3DXMATRIX* pOut, CONST D3DXMATRIX* pM1, CONST D3DXMATRIX* pM2);
D3DXMATRIX* WINAPI D3DXMatrixTranspose(D3DXMATRIX* pOut, CONST D3DXMATRIX* pM);
// Rotates by Roll about z, then by Pitch about x, then by Yaw about y (radians).
D3DXMATRIX* WINAPI D3DXMatrixRotationYawPitchRoll(D3DXMATRIX* pOut, FLOAT Yaw, FLOAT Pitch, FLOAT Roll);
D3DXMATRIX* WINAPI D3DXMatrixLookAtLH(D3DXMATRIX* pOut, CONST D3DXVECTOR3* pEye, CONST D3DXVECTOR3* pAt,
                                      CONST D3DXVECTOR3* pUp);
D3DXMATRIX* WINAPI D3DXMatrixPerspectiveFovLH(D3DXMATRIX* pOut, FLOAT fovy, FLOAT Aspect, FLOAT zn, FLOAT zf);
D3DXMATRIX* WINAPI D3DXMatrixOrthoLH(D3DXMATRIX* pOut, FLOAT w, FLOAT h, FLOAT zn, FLOAT zf);

#ifdef __cplusplus
}  // extern "C"
#endif
