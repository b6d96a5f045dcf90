// D3DX10 math: half floats, vectors, matrices, quaternions, planes and colours in the D3DX
// layout (row-major storage, points as row vectors multiplied on the left, left-handed unless
// a function says RH), and the functions over them. In C the types are plain structs; in C++
// they carry their constructors, casts and operators.
#pragma once

#include <windows.h>
#include <d3d10.h>

#define D3DX_PI ((FLOAT)3.141592654f)
#define D3DX_1BYPI ((FLOAT)0.318309886f)
#define D3DXToRadian(degree) ((degree) * (D3DX_PI / 180.0f))
#define D3DXToDegree(radian) ((radian) * (180.0f / D3DX_PI))

// The limits of the 16-bit float, in the manner of <float.h>.
#define D3DX_16F_DIG 3
#define D3DX_16F_EPSILON 4.8875809e-4f
#define D3DX_16F_MANT_DIG 11
#define D3DX_16F_MAX 6.550400e+004
#define D3DX_16F_MAX_10_EXP 4
#define D3DX_16F_MAX_EXP 15
#define D3DX_16F_MIN 6.1035156e-5f
#define D3DX_16F_MIN_10_EXP (-4)
#define D3DX_16F_MIN_EXP (-14)
#define D3DX_16F_RADIX 2
#define D3DX_16F_ROUNDS 1

#if defined(__GNUC__)
#define D3DX_ALIGN16 __attribute__((aligned(16)))
#else
#define D3DX_ALIGN16
#endif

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

// An IEEE 754 half: sign, 5 exponent bits, 10 mantissa bits.
typedef struct D3DXFLOAT16 {
#ifdef __cplusplus
  D3DXFLOAT16() = default;
  D3DXFLOAT16(FLOAT value);
  D3DXFLOAT16(CONST D3DXFLOAT16& other) = default;
  D3DXFLOAT16& operator=(CONST D3DXFLOAT16& other) = default;

  operator FLOAT();

  BOOL operator==(CONST D3DXFLOAT16& other) const;
  BOOL operator!=(CONST D3DXFLOAT16& other) const;

 protected:
#endif
  WORD value;
} D3DXFLOAT16, *LPD3DXFLOAT16;

typedef struct D3DXVECTOR2 {
#ifdef __cplusplus
  D3DXVECTOR2() = default;
  D3DXVECTOR2(CONST FLOAT* values);
  D3DXVECTOR2(CONST D3DXFLOAT16* values);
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

typedef struct D3DXVECTOR2_16F {
#ifdef __cplusplus
  D3DXVECTOR2_16F() = default;
  D3DXVECTOR2_16F(CONST FLOAT* values);
  D3DXVECTOR2_16F(CONST D3DXFLOAT16* values);
  D3DXVECTOR2_16F(CONST D3DXFLOAT16& x, CONST D3DXFLOAT16& y);

  operator D3DXFLOAT16*();
  operator CONST D3DXFLOAT16*() const;

  BOOL operator==(CONST D3DXVECTOR2_16F& other) const;
  BOOL operator!=(CONST D3DXVECTOR2_16F& other) const;
#endif
  D3DXFLOAT16 x, y;
} D3DXVECTOR2_16F, *LPD3DXVECTOR2_16F;

#ifdef __cplusplus
typedef struct D3DXVECTOR3 : public D3DVECTOR {
  D3DXVECTOR3() = default;
  D3DXVECTOR3(CONST FLOAT* values);
  D3DXVECTOR3(CONST D3DVECTOR& vector);
  D3DXVECTOR3(CONST D3DXFLOAT16* values);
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

typedef struct D3DXVECTOR3_16F {
#ifdef __cplusplus
  D3DXVECTOR3_16F() = default;
  D3DXVECTOR3_16F(CONST FLOAT* values);
  D3DXVECTOR3_16F(CONST D3DVECTOR& vector);
  D3DXVECTOR3_16F(CONST D3DXFLOAT16* values);
  D3DXVECTOR3_16F(CONST D3DXFLOAT16& x, CONST D3DXFLOAT16& y, CONST D3DXFLOAT16& z);

  operator D3DXFLOAT16*();
  operator CONST D3DXFLOAT16*() const;

  BOOL operator==(CONST D3DXVECTOR3_16F& other) const;
  BOOL operator!=(CONST D3DXVECTOR3_16F& other) const;
#endif
  D3DXFLOAT16 x, y, z;
} D3DXVECTOR3_16F, *LPD3DXVECTOR3_16F;

typedef struct D3DXVECTOR4 {
#ifdef __cplusplus
  D3DXVECTOR4() = default;
  D3DXVECTOR4(CONST FLOAT* values);
  D3DXVECTOR4(CONST D3DXFLOAT16* values);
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

typedef struct D3DXVECTOR4_16F {
#ifdef __cplusplus
  D3DXVECTOR4_16F() = default;
  D3DXVECTOR4_16F(CONST FLOAT* values);
  D3DXVECTOR4_16F(CONST D3DXFLOAT16* values);
  D3DXVECTOR4_16F(CONST D3DXVECTOR3_16F& xyz, CONST D3DXFLOAT16& w);
  D3DXVECTOR4_16F(CONST D3DXFLOAT16& x, CONST D3DXFLOAT16& y, CONST D3DXFLOAT16& z, CONST D3DXFLOAT16& w);

  operator D3DXFLOAT16*();
  operator CONST D3DXFLOAT16*() const;

  BOOL operator==(CONST D3DXVECTOR4_16F& other) const;
  BOOL operator!=(CONST D3DXVECTOR4_16F& other) const;
#endif
  D3DXFLOAT16 x, y, z, w;
} D3DXVECTOR4_16F, *LPD3DXVECTOR4_16F;

#ifdef __cplusplus
typedef struct D3DXMATRIX : public D3DMATRIX {
  D3DXMATRIX() = default;
  D3DXMATRIX(CONST FLOAT* values);
  D3DXMATRIX(CONST D3DMATRIX& matrix);
  D3DXMATRIX(CONST D3DXFLOAT16* values);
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

// A matrix on a 16-byte boundary, on the stack and from new alike.
typedef struct _D3DXMATRIXA16 : public D3DXMATRIX {
  _D3DXMATRIXA16() = default;
  _D3DXMATRIXA16(CONST FLOAT* values);
  _D3DXMATRIXA16(CONST D3DMATRIX& matrix);
  _D3DXMATRIXA16(CONST D3DXFLOAT16* values);
  _D3DXMATRIXA16(FLOAT _11, FLOAT _12, FLOAT _13, FLOAT _14,
                 FLOAT _21, FLOAT _22, FLOAT _23, FLOAT _24,
                 FLOAT _31, FLOAT _32, FLOAT _33, FLOAT _34,
                 FLOAT _41, FLOAT _42, FLOAT _43, FLOAT _44);

  void* operator new(SIZE_T size);
  void* operator new[](SIZE_T size);
  void operator delete(void* pointer);
  void operator delete[](void* pointer);

  _D3DXMATRIXA16& operator=(CONST D3DXMATRIX& matrix);
} D3DX_ALIGN16 _D3DXMATRIXA16;
#else
typedef struct _D3DMATRIX D3DXMATRIX, *LPD3DXMATRIX;
typedef D3DX_ALIGN16 D3DXMATRIX _D3DXMATRIXA16;
#endif
typedef D3DX_ALIGN16 _D3DXMATRIXA16 D3DXMATRIXA16, *LPD3DXMATRIXA16;

typedef struct D3DXQUATERNION {
#ifdef __cplusplus
  D3DXQUATERNION() = default;
  D3DXQUATERNION(CONST FLOAT* values);
  D3DXQUATERNION(CONST D3DXFLOAT16* values);
  D3DXQUATERNION(FLOAT x, FLOAT y, FLOAT z, FLOAT w);

  operator FLOAT*();
  operator CONST FLOAT*() const;

  D3DXQUATERNION& operator+=(CONST D3DXQUATERNION& other);
  D3DXQUATERNION& operator-=(CONST D3DXQUATERNION& other);
  D3DXQUATERNION& operator*=(CONST D3DXQUATERNION& other);
  D3DXQUATERNION& operator*=(FLOAT factor);
  D3DXQUATERNION& operator/=(FLOAT divisor);

  D3DXQUATERNION operator+() const;
  D3DXQUATERNION operator-() const;

  D3DXQUATERNION operator+(CONST D3DXQUATERNION& other) const;
  D3DXQUATERNION operator-(CONST D3DXQUATERNION& other) const;
  // As D3DXQuaternionMultiply: this rotation, then the other.
  D3DXQUATERNION operator*(CONST D3DXQUATERNION& other) const;
  D3DXQUATERNION operator*(FLOAT factor) const;
  D3DXQUATERNION operator/(FLOAT divisor) const;

  friend D3DXQUATERNION operator*(FLOAT factor, CONST D3DXQUATERNION& quaternion);

  BOOL operator==(CONST D3DXQUATERNION& other) const;
  BOOL operator!=(CONST D3DXQUATERNION& other) const;
#endif
  FLOAT x, y, z, w;
} D3DXQUATERNION, *LPD3DXQUATERNION;

// The plane a*x + b*y + c*z + d = 0.
typedef struct D3DXPLANE {
#ifdef __cplusplus
  D3DXPLANE() = default;
  D3DXPLANE(CONST FLOAT* values);
  D3DXPLANE(CONST D3DXFLOAT16* values);
  D3DXPLANE(FLOAT a, FLOAT b, FLOAT c, FLOAT d);

  operator FLOAT*();
  operator CONST FLOAT*() const;

  D3DXPLANE& operator*=(FLOAT factor);
  D3DXPLANE& operator/=(FLOAT divisor);

  D3DXPLANE operator+() const;
  D3DXPLANE operator-() const;

  D3DXPLANE operator*(FLOAT factor) const;
  D3DXPLANE operator/(FLOAT divisor) const;

  friend D3DXPLANE operator*(FLOAT factor, CONST D3DXPLANE& plane);

  BOOL operator==(CONST D3DXPLANE& other) const;
  BOOL operator!=(CONST D3DXPLANE& other) const;
#endif
  FLOAT a, b, c, d;
} D3DXPLANE, *LPD3DXPLANE;

// Red, green, blue and alpha, nominally 0 to 1; as a DWORD, 0xAARRGGBB.
typedef struct D3DXCOLOR {
#ifdef __cplusplus
  D3DXCOLOR() = default;
  D3DXCOLOR(DWORD argb);
  D3DXCOLOR(CONST FLOAT* values);
  D3DXCOLOR(CONST D3DXFLOAT16* values);
  D3DXCOLOR(FLOAT r, FLOAT g, FLOAT b, FLOAT a);

  // Each channel clamped to 0..1 and rounded to 8 bits.
  operator DWORD() const;

  operator FLOAT*();
  operator CONST FLOAT*() const;

  D3DXCOLOR& operator+=(CONST D3DXCOLOR& other);
  D3DXCOLOR& operator-=(CONST D3DXCOLOR& other);
  D3DXCOLOR& operator*=(FLOAT factor);
  D3DXCOLOR& operator/=(FLOAT divisor);

  D3DXCOLOR operator+() const;
  D3DXCOLOR operator-() const;

  D3DXCOLOR operator+(CONST D3DXCOLOR& other) const;
  D3DXCOLOR operator-(CONST D3DXCOLOR& other) const;
  D3DXCOLOR operator*(FLOAT factor) const;
  D3DXCOLOR operator/(FLOAT divisor) const;

  friend D3DXCOLOR operator*(FLOAT factor, CONST D3DXCOLOR& color);

  BOOL operator==(CONST D3DXCOLOR& other) const;
  BOOL operator!=(CONST D3DXCOLOR& other) const;
#endif
  FLOAT r, g, b, a;
} D3DXCOLOR, *LPD3DXCOLOR;

// Interface names: written by tools/commacros.
typedef struct ID3DXMatrixStack ID3DXMatrixStack;
// End of interface names.
typedef ID3DXMatrixStack* LPD3DXMATRIXSTACK;


// Every function that takes pOut writes its result there and returns pOut; pOut may be one of
// the inputs. Array functions step through their inputs and outputs by the strides given in
// bytes. A NULL optional argument (a centre, rotation, scaling, translation or matrix) stands
// for the identity.
#ifdef __cplusplus
extern "C" {
#endif

D3DXFLOAT16* WINAPI D3DXFloat32To16Array(D3DXFLOAT16* pOut, CONST FLOAT* pIn, UINT n);
FLOAT* WINAPI D3DXFloat16To32Array(FLOAT* pOut, CONST D3DXFLOAT16* pIn, UINT n);

FLOAT WINAPI D3DXVec2Length(CONST D3DXVECTOR2* pV);
FLOAT WINAPI D3DXVec2LengthSq(CONST D3DXVECTOR2* pV);
FLOAT WINAPI D3DXVec2Dot(CONST D3DXVECTOR2* pV1, CONST D3DXVECTOR2* pV2);
// The z component of the cross product of (x1, y1, 0) and (x2, y2, 0).
FLOAT WINAPI D3DXVec2CCW(CONST D3DXVECTOR2* pV1, CONST D3DXVECTOR2* pV2);
D3DXVECTOR2* WINAPI D3DXVec2Add(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV1, CONST D3DXVECTOR2* pV2);
D3DXVECTOR2* WINAPI D3DXVec2Subtract(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV1, CONST D3DXVECTOR2* pV2);
D3DXVECTOR2* WINAPI D3DXVec2Minimize(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV1, CONST D3DXVECTOR2* pV2);
D3DXVECTOR2* WINAPI D3DXVec2Maximize(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV1, CONST D3DXVECTOR2* pV2);
D3DXVECTOR2* WINAPI D3DXVec2Scale(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV, FLOAT s);
D3DXVECTOR2* WINAPI D3DXVec2Lerp(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV1, CONST D3DXVECTOR2* pV2, FLOAT s);
D3DXVECTOR2* WINAPI D3DXVec2Normalize(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV);
D3DXVECTOR2* WINAPI D3DXVec2Hermite(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV1, CONST D3DXVECTOR2* pT1,
                                    CONST D3DXVECTOR2* pV2, CONST D3DXVECTOR2* pT2, FLOAT s);
D3DXVECTOR2* WINAPI D3DXVec2CatmullRom(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV0, CONST D3DXVECTOR2* pV1,
                                       CONST D3DXVECTOR2* pV2, CONST D3DXVECTOR2* pV3, FLOAT s);
D3DXVECTOR2* WINAPI D3DXVec2BaryCentric(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV1, CONST D3DXVECTOR2* pV2,
                                        CONST D3DXVECTOR2* pV3, FLOAT f, FLOAT g);
D3DXVECTOR4* WINAPI D3DXVec2Transform(D3DXVECTOR4* pOut, CONST D3DXVECTOR2* pV, CONST D3DXMATRIX* pM);
D3DXVECTOR2* WINAPI D3DXVec2TransformCoord(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV, CONST D3DXMATRIX* pM);
D3DXVECTOR2* WINAPI D3DXVec2TransformNormal(D3DXVECTOR2* pOut, CONST D3DXVECTOR2* pV, CONST D3DXMATRIX* pM);
D3DXVECTOR4* WINAPI D3DXVec2TransformArray(D3DXVECTOR4* pOut, UINT OutStride, CONST D3DXVECTOR2* pV, UINT VStride,
                                           CONST D3DXMATRIX* pM, UINT n);
D3DXVECTOR2* WINAPI D3DXVec2TransformCoordArray(D3DXVECTOR2* pOut, UINT OutStride, CONST D3DXVECTOR2* pV,
                                                UINT VStride, CONST D3DXMATRIX* pM, UINT n);
D3DXVECTOR2* WINAPI D3DXVec2TransformNormalArray(D3DXVECTOR2* pOut, UINT OutStride, CONST D3DXVECTOR2* pV,
                                                 UINT VStride, CONST D3DXMATRIX* pM, UINT n);

FLOAT WINAPI D3DXVec3Length(CONST D3DXVECTOR3* pV);
FLOAT WINAPI D3DXVec3LengthSq(CONST D3DXVECTOR3* pV);
FLOAT WINAPI D3DXVec3Dot(CONST D3DXVECTOR3* pV1, CONST D3DXVECTOR3* pV2);
D3DXVECTOR3* WINAPI D3DXVec3Cross(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV1, CONST D3DXVECTOR3* pV2);
D3DXVECTOR3* WINAPI D3DXVec3Add(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV1, CONST D3DXVECTOR3* pV2);
D3DXVECTOR3* WINAPI D3DXVec3Subtract(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV1, CONST D3DXVECTOR3* pV2);
D3DXVECTOR3* WINAPI D3DXVec3Minimize(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV1, CONST D3DXVECTOR3* pV2);
D3DXVECTOR3* WINAPI D3DXVec3Maximize(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV1, CONST D3DXVECTOR3* pV2);
D3DXVECTOR3* WINAPI D3DXVec3Scale(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV, FLOAT s);
D3DXVECTOR3* WINAPI D3DXVec3Lerp(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV1, CONST D3DXVECTOR3* pV2, FLOAT s);
// A zero-length vector normalizes to the zero vector.
D3DXVECTOR3* WINAPI D3DXVec3Normalize(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV);
D3DXVECTOR3* WINAPI D3DXVec3Hermite(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV1, CONST D3DXVECTOR3* pT1,
                                    CONST D3DXVECTOR3* pV2, CONST D3DXVECTOR3* pT2, FLOAT s);
D3DXVECTOR3* WINAPI D3DXVec3CatmullRom(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV0, CONST D3DXVECTOR3* pV1,
                                       CONST D3DXVECTOR3* pV2, CONST D3DXVECTOR3* pV3, FLOAT s);
D3DXVECTOR3* WINAPI D3DXVec3BaryCentric(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV1, CONST D3DXVECTOR3* pV2,
                                        CONST D3DXVECTOR3* pV3, FLOAT f, FLOAT g);
D3DXVECTOR4* WINAPI D3DXVec3Transform(D3DXVECTOR4* pOut, CONST D3DXVECTOR3* pV, CONST D3DXMATRIX* pM);
// Transforms (x, y, z, 1) by pM and divides the result by its w.
D3DXVECTOR3* WINAPI D3DXVec3TransformCoord(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV, CONST D3DXMATRIX* pM);
D3DXVECTOR3* WINAPI D3DXVec3TransformNormal(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV, CONST D3DXMATRIX* pM);
D3DXVECTOR4* WINAPI D3DXVec3TransformArray(D3DXVECTOR4* pOut, UINT OutStride, CONST D3DXVECTOR3* pV, UINT VStride,
                                           CONST D3DXMATRIX* pM, UINT n);
D3DXVECTOR3* WINAPI D3DXVec3TransformCoordArray(D3DXVECTOR3* pOut, UINT OutStride, CONST D3DXVECTOR3* pV,
                                                UINT VStride, CONST D3DXMATRIX* pM, UINT n);
D3DXVECTOR3* WINAPI D3DXVec3TransformNormalArray(D3DXVECTOR3* pOut, UINT OutStride, CONST D3DXVECTOR3* pV,
                                                 UINT VStride, CONST D3DXMATRIX* pM, UINT n);
// Object space to the viewport's pixels and depth range through world, view and projection.
D3DXVECTOR3* WINAPI D3DXVec3Project(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV, CONST D3D10_VIEWPORT* pViewport,
                                    CONST D3DXMATRIX* pProjection, CONST D3DXMATRIX* pView,
                                    CONST D3DXMATRIX* pWorld);
D3DXVECTOR3* WINAPI D3DXVec3Unproject(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV, CONST D3D10_VIEWPORT* pViewport,
                                      CONST D3DXMATRIX* pProjection, CONST D3DXMATRIX* pView,
                                      CONST D3DXMATRIX* pWorld);
D3DXVECTOR3* WINAPI D3DXVec3ProjectArray(D3DXVECTOR3* pOut, UINT OutStride, CONST D3DXVECTOR3* pV, UINT VStride,
                                         CONST D3D10_VIEWPORT* pViewport, CONST D3DXMATRIX* pProjection,
                                         CONST D3DXMATRIX* pView, CONST D3DXMATRIX* pWorld, UINT n);
D3DXVECTOR3* WINAPI D3DXVec3UnprojectArray(D3DXVECTOR3* pOut, UINT OutStride, CONST D3DXVECTOR3* pV, UINT VStride,
                                           CONST D3D10_VIEWPORT* pViewport, CONST D3DXMATRIX* pProjection,
                                           CONST D3DXMATRIX* pView, CONST D3DXMATRIX* pWorld, UINT n);

FLOAT WINAPI D3DXVec4Length(CONST D3DXVECTOR4* pV);
FLOAT WINAPI D3DXVec4LengthSq(CONST D3DXVECTOR4* pV);
FLOAT WINAPI D3DXVec4Dot(CONST D3DXVECTOR4* pV1, CONST D3DXVECTOR4* pV2);
D3DXVECTOR4* WINAPI D3DXVec4Add(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV1, CONST D3DXVECTOR4* pV2);
D3DXVECTOR4* WINAPI D3DXVec4Subtract(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV1, CONST D3DXVECTOR4* pV2);
D3DXVECTOR4* WINAPI D3DXVec4Minimize(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV1, CONST D3DXVECTOR4* pV2);
D3DXVECTOR4* WINAPI D3DXVec4Maximize(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV1, CONST D3DXVECTOR4* pV2);
D3DXVECTOR4* WINAPI D3DXVec4Scale(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV, FLOAT s);
D3DXVECTOR4* WINAPI D3DXVec4Lerp(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV1, CONST D3DXVECTOR4* pV2, FLOAT s);
// The four-dimensional cross product: a vector perpendicular to all three.
D3DXVECTOR4* WINAPI D3DXVec4Cross(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV1, CONST D3DXVECTOR4* pV2,
                                  CONST D3DXVECTOR4* pV3);
D3DXVECTOR4* WINAPI D3DXVec4Normalize(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV);
D3DXVECTOR4* WINAPI D3DXVec4Hermite(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV1, CONST D3DXVECTOR4* pT1,
                                    CONST D3DXVECTOR4* pV2, CONST D3DXVECTOR4* pT2, FLOAT s);
D3DXVECTOR4* WINAPI D3DXVec4CatmullRom(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV0, CONST D3DXVECTOR4* pV1,
                                       CONST D3DXVECTOR4* pV2, CONST D3DXVECTOR4* pV3, FLOAT s);
D3DXVECTOR4* WINAPI D3DXVec4BaryCentric(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV1, CONST D3DXVECTOR4* pV2,
                                        CONST D3DXVECTOR4* pV3, FLOAT f, FLOAT g);
D3DXVECTOR4* WINAPI D3DXVec4Transform(D3DXVECTOR4* pOut, CONST D3DXVECTOR4* pV, CONST D3DXMATRIX* pM);
D3DXVECTOR4* WINAPI D3DXVec4TransformArray(D3DXVECTOR4* pOut, UINT OutStride, CONST D3DXVECTOR4* pV, UINT VStride,
                                           CONST D3DXMATRIX* pM, UINT n);

D3DXMATRIX* WINAPI D3DXMatrixIdentity(D3DXMATRIX* pOut);
BOOL WINAPI D3DXMatrixIsIdentity(CONST D3DXMATRIX* pM);
FLOAT WINAPI D3DXMatrixDeterminant(CONST D3DXMATRIX* pM);
// Splits an affine matrix into scale, rotation and translation; a matrix with a zero scale
// gives D3DERR_INVALIDCALL.
HRESULT WINAPI D3DXMatrixDecompose(D3DXVECTOR3* pOutScale, D3DXQUATERNION* pOutRotation,
                                   D3DXVECTOR3* pOutTranslation, CONST D3DXMATRIX* pM);
D3DXMATRIX* WINAPI D3DXMatrixTranspose(D3DXMATRIX* pOut, CONST D3DXMATRIX* pM);
D3DXMATRIX* WINAPI D3DXMatrixMultiply(D3DXMATRIX* pOut, CONST D3DXMATRIX* pM1, CONST D3DXMATRIX* pM2);
// The transpose of the product, as shaders that take column-major matrices want it.
D3DXMATRIX* WINAPI D3DXMatrixMultiplyTranspose(D3DXMATRIX* pOut, CONST D3DXMATRIX* pM1, CONST D3DXMATRIX* pM2);
// NULL when pM is singular, pOut then untouched; pDeterminant, if given, receives the determinant.
D3DXMATRIX* WINAPI D3DXMatrixInverse(D3DXMATRIX* pOut, FLOAT* pDeterminant, CONST D3DXMATRIX* pM);
D3DXMATRIX* WINAPI D3DXMatrixScaling(D3DXMATRIX* pOut, FLOAT sx, FLOAT sy, FLOAT sz);
D3DXMATRIX* WINAPI D3DXMatrixTranslation(D3DXMATRIX* pOut, FLOAT x, FLOAT y, FLOAT z);
D3DXMATRIX* WINAPI D3DXMatrixRotationX(D3DXMATRIX* pOut, FLOAT Angle);
D3DXMATRIX* WINAPI D3DXMatrixRotationY(D3DXMATRIX* pOut, FLOAT Angle);
D3DXMATRIX* WINAPI D3DXMatrixRotationZ(D3DXMATRIX* pOut, FLOAT Angle);
D3DXMATRIX* WINAPI D3DXMatrixRotationAxis(D3DXMATRIX* pOut, CONST D3DXVECTOR3* pV, FLOAT Angle);
D3DXMATRIX* WINAPI D3DXMatrixRotationQuaternion(D3DXMATRIX* pOut, CONST D3DXQUATERNION* pQ);
// Rotates by Roll about z, then by Pitch about x, then by Yaw about y (radians).
D3DXMATRIX* WINAPI D3DXMatrixRotationYawPitchRoll(D3DXMATRIX* pOut, FLOAT Yaw, FLOAT Pitch, FLOAT Roll);
// Msc^-1 * Msr^-1 * Ms * Msr * Msc * Mrc^-1 * Mr * Mrc * Mt: scaling about a centre along
// rotated axes, rotation about a centre, translation.
D3DXMATRIX* WINAPI D3DXMatrixTransformation(D3DXMATRIX* pOut, CONST D3DXVECTOR3* pScalingCenter,
                                            CONST D3DXQUATERNION* pScalingRotation, CONST D3DXVECTOR3* pScaling,
                                            CONST D3DXVECTOR3* pRotationCenter, CONST D3DXQUATERNION* pRotation,
                                            CONST D3DXVECTOR3* pTranslation);
D3DXMATRIX* WINAPI D3DXMatrixTransformation2D(D3DXMATRIX* pOut, CONST D3DXVECTOR2* pScalingCenter,
                                              FLOAT ScalingRotation, CONST D3DXVECTOR2* pScaling,
                                              CONST D3DXVECTOR2* pRotationCenter, FLOAT Rotation,
                                              CONST D3DXVECTOR2* pTranslation);
// Ms * Mrc^-1 * Mr * Mrc * Mt with a uniform scaling.
D3DXMATRIX* WINAPI D3DXMatrixAffineTransformation(D3DXMATRIX* pOut, FLOAT Scaling, CONST D3DXVECTOR3* pRotationCenter,
                                                  CONST D3DXQUATERNION* pRotation, CONST D3DXVECTOR3* pTranslation);
D3DXMATRIX* WINAPI D3DXMatrixAffineTransformation2D(D3DXMATRIX* pOut, FLOAT Scaling,
                                                    CONST D3DXVECTOR2* pRotationCenter, FLOAT Rotation,
                                                    CONST D3DXVECTOR2* pTranslation);
D3DXMATRIX* WINAPI D3DXMatrixLookAtRH(D3DXMATRIX* pOut, CONST D3DXVECTOR3* pEye, CONST D3DXVECTOR3* pAt,
                                      CONST D3DXVECTOR3* pUp);
D3DXMATRIX* WINAPI D3DXMatrixLookAtLH(D3DXMATRIX* pOut, CONST D3DXVECTOR3* pEye, CONST D3DXVECTOR3* pAt,
                                      CONST D3DXVECTOR3* pUp);
D3DXMATRIX* WINAPI D3DXMatrixPerspectiveRH(D3DXMATRIX* pOut, FLOAT w, FLOAT h, FLOAT zn, FLOAT zf);
D3DXMATRIX* WINAPI D3DXMatrixPerspectiveLH(D3DXMATRIX* pOut, FLOAT w, FLOAT h, FLOAT zn, FLOAT zf);
D3DXMATRIX* WINAPI D3DXMatrixPerspectiveFovRH(D3DXMATRIX* pOut, FLOAT fovy, FLOAT Aspect, FLOAT zn, FLOAT zf);
D3DXMATRIX* WINAPI D3DXMatrixPerspectiveFovLH(D3DXMATRIX* pOut, FLOAT fovy, FLOAT Aspect, FLOAT zn, FLOAT zf);
D3DXMATRIX* WINAPI D3DXMatrixPerspectiveOffCenterRH(D3DXMATRIX* pOut, FLOAT l, FLOAT r, FLOAT b, FLOAT t, FLOAT zn,
                                                    FLOAT zf);
D3DXMATRIX* WINAPI D3DXMatrixPerspectiveOffCenterLH(D3DXMATRIX* pOut, FLOAT l, FLOAT r, FLOAT b, FLOAT t, FLOAT zn,
                                                    FLOAT zf);
D3DXMATRIX* WINAPI D3DXMatrixOrthoRH(D3DXMATRIX* pOut, FLOAT w, FLOAT h, FLOAT zn, FLOAT zf);
D3DXMATRIX* WINAPI D3DXMatrixOrthoLH(D3DXMATRIX* pOut, FLOAT w, FLOAT h, FLOAT zn, FLOAT zf);
D3DXMATRIX* WINAPI D3DXMatrixOrthoOffCenterRH(D3DXMATRIX* pOut, FLOAT l, FLOAT r, FLOAT b, FLOAT t, FLOAT zn,
                                              FLOAT zf);
D3DXMATRIX* WINAPI D3DXMatrixOrthoOffCenterLH(D3DXMATRIX* pOut, FLOAT l, FLOAT r, FLOAT b, FLOAT t, FLOAT zn,
                                              FLOAT zf);
// Flattens geometry onto pPlane as seen from pLight: w = 0 a directional light, w = 1 a point.
D3DXMATRIX* WINAPI D3DXMatrixShadow(D3DXMATRIX* pOut, CONST D3DXVECTOR4* pLight, CONST D3DXPLANE* pPlane);
D3DXMATRIX* WINAPI D3DXMatrixReflect(D3DXMATRIX* pOut, CONST D3DXPLANE* pPlane);

FLOAT WINAPI D3DXQuaternionLength(CONST D3DXQUATERNION* pQ);
FLOAT WINAPI D3DXQuaternionLengthSq(CONST D3DXQUATERNION* pQ);
FLOAT WINAPI D3DXQuaternionDot(CONST D3DXQUATERNION* pQ1, CONST D3DXQUATERNION* pQ2);
D3DXQUATERNION* WINAPI D3DXQuaternionIdentity(D3DXQUATERNION* pOut);
BOOL WINAPI D3DXQuaternionIsIdentity(CONST D3DXQUATERNION* pQ);
D3DXQUATERNION* WINAPI D3DXQuaternionConjugate(D3DXQUATERNION* pOut, CONST D3DXQUATERNION* pQ);
void WINAPI D3DXQuaternionToAxisAngle(CONST D3DXQUATERNION* pQ, D3DXVECTOR3* pAxis, FLOAT* pAngle);
D3DXQUATERNION* WINAPI D3DXQuaternionRotationMatrix(D3DXQUATERNION* pOut, CONST D3DXMATRIX* pM);
D3DXQUATERNION* WINAPI D3DXQuaternionRotationAxis(D3DXQUATERNION* pOut, CONST D3DXVECTOR3* pV, FLOAT Angle);
D3DXQUATERNION* WINAPI D3DXQuaternionRotationYawPitchRoll(D3DXQUATERNION* pOut, FLOAT Yaw, FLOAT Pitch, FLOAT Roll);
// The rotation pQ1 followed by pQ2 (the product pQ2 pQ1).
D3DXQUATERNION* WINAPI D3DXQuaternionMultiply(D3DXQUATERNION* pOut, CONST D3DXQUATERNION* pQ1,
                                              CONST D3DXQUATERNION* pQ2);
D3DXQUATERNION* WINAPI D3DXQuaternionNormalize(D3DXQUATERNION* pOut, CONST D3DXQUATERNION* pQ);
D3DXQUATERNION* WINAPI D3DXQuaternionInverse(D3DXQUATERNION* pOut, CONST D3DXQUATERNION* pQ);
// For a unit quaternion (v sin t, cos t): (v t, 0).
D3DXQUATERNION* WINAPI D3DXQuaternionLn(D3DXQUATERNION* pOut, CONST D3DXQUATERNION* pQ);
// For a pure quaternion (v t, 0) with v a unit vector: (v sin t, cos t).
D3DXQUATERNION* WINAPI D3DXQuaternionExp(D3DXQUATERNION* pOut, CONST D3DXQUATERNION* pQ);
D3DXQUATERNION* WINAPI D3DXQuaternionSlerp(D3DXQUATERNION* pOut, CONST D3DXQUATERNION* pQ1,
                                           CONST D3DXQUATERNION* pQ2, FLOAT t);
// Slerp(Slerp(pQ1, pC, t), Slerp(pA, pB, t), 2t(1 - t)).
D3DXQUATERNION* WINAPI D3DXQuaternionSquad(D3DXQUATERNION* pOut, CONST D3DXQUATERNION* pQ1, CONST D3DXQUATERNION* pA,
                                           CONST D3DXQUATERNION* pB, CONST D3DXQUATERNION* pC, FLOAT t);
// The control points Squad needs to pass smoothly from pQ1 to pQ2 between pQ0 and pQ3.
void WINAPI D3DXQuaternionSquadSetup(D3DXQUATERNION* pAOut, D3DXQUATERNION* pBOut, D3DXQUATERNION* pCOut,
                                     CONST D3DXQUATERNION* pQ0, CONST D3DXQUATERNION* pQ1,
                                     CONST D3DXQUATERNION* pQ2, CONST D3DXQUATERNION* pQ3);
// Slerp(Slerp(pQ1, pQ2, f + g), Slerp(pQ1, pQ3, f + g), g / (f + g)).
D3DXQUATERNION* WINAPI D3DXQuaternionBaryCentric(D3DXQUATERNION* pOut, CONST D3DXQUATERNION* pQ1,
                                                 CONST D3DXQUATERNION* pQ2, CONST D3DXQUATERNION* pQ3, FLOAT f,
                                                 FLOAT g);

FLOAT WINAPI D3DXPlaneDot(CONST D3DXPLANE* pP, CONST D3DXVECTOR4* pV);
FLOAT WINAPI D3DXPlaneDotCoord(CONST D3DXPLANE* pP, CONST D3DXVECTOR3* pV);
FLOAT WINAPI D3DXPlaneDotNormal(CONST D3DXPLANE* pP, CONST D3DXVECTOR3* pV);
D3DXPLANE* WINAPI D3DXPlaneScale(D3DXPLANE* pOut, CONST D3DXPLANE* pP, FLOAT s);
D3DXPLANE* WINAPI D3DXPlaneNormalize(D3DXPLANE* pOut, CONST D3DXPLANE* pP);
// NULL when the line through pV1 and pV2 runs parallel to the plane.
D3DXVECTOR3* WINAPI D3DXPlaneIntersectLine(D3DXVECTOR3* pOut, CONST D3DXPLANE* pP, CONST D3DXVECTOR3* pV1,
                                           CONST D3DXVECTOR3* pV2);
D3DXPLANE* WINAPI D3DXPlaneFromPointNormal(D3DXPLANE* pOut, CONST D3DXVECTOR3* pPoint, CONST D3DXVECTOR3* pNormal);
D3DXPLANE* WINAPI D3DXPlaneFromPoints(D3DXPLANE* pOut, CONST D3DXVECTOR3* pV1, CONST D3DXVECTOR3* pV2,
                                      CONST D3DXVECTOR3* pV3);
// pM is the inverse transpose of the matrix that moves the plane's points.
D3DXPLANE* WINAPI D3DXPlaneTransform(D3DXPLANE* pOut, CONST D3DXPLANE* pP, CONST D3DXMATRIX* pM);
D3DXPLANE* WINAPI D3DXPlaneTransformArray(D3DXPLANE* pOut, UINT OutStride, CONST D3DXPLANE* pP, UINT PStride,
                                          CONST D3DXMATRIX* pM, UINT n);

D3DXCOLOR* WINAPI D3DXColorNegative(D3DXCOLOR* pOut, CONST D3DXCOLOR* pC);
D3DXCOLOR* WINAPI D3DXColorAdd(D3DXCOLOR* pOut, CONST D3DXCOLOR* pC1, CONST D3DXCOLOR* pC2);
D3DXCOLOR* WINAPI D3DXColorSubtract(D3DXCOLOR* pOut, CONST D3DXCOLOR* pC1, CONST D3DXCOLOR* pC2);
D3DXCOLOR* WINAPI D3DXColorScale(D3DXCOLOR* pOut, CONST D3DXCOLOR* pC, FLOAT s);
D3DXCOLOR* WINAPI D3DXColorModulate(D3DXCOLOR* pOut, CONST D3DXCOLOR* pC1, CONST D3DXCOLOR* pC2);
D3DXCOLOR* WINAPI D3DXColorLerp(D3DXCOLOR* pOut, CONST D3DXCOLOR* pC1, CONST D3DXCOLOR* pC2, FLOAT s);
// Grey plus s times the distance from grey (luminance 0.2125 r + 0.7154 g + 0.0721 b).
D3DXCOLOR* WINAPI D3DXColorAdjustSaturation(D3DXCOLOR* pOut, CONST D3DXCOLOR* pC, FLOAT s);
// 0.5 plus c times the distance from 0.5.
D3DXCOLOR* WINAPI D3DXColorAdjustContrast(D3DXCOLOR* pOut, CONST D3DXCOLOR* pC, FLOAT c);

// A stack of matrices, its top the identity when made. Each operation combines the top with a
// matrix: the plain form as top * M (after the top's transformation), the Local form as M * top
// (before it). Pop of the last matrix gives D3DERR_INVALIDCALL. Flags must be 0.
HRESULT WINAPI D3DXCreateMatrixStack(UINT Flags, LPD3DXMATRIXSTACK* ppStack);

// The Fresnel reflectance of unpolarised light meeting a surface at the angle whose cosine is
// CosTheta.
FLOAT WINAPI D3DXFresnelTerm(FLOAT CosTheta, FLOAT RefractionIndex);

// Spherical harmonics: real basis functions of bands 0 .. Order - 1, Order * Order coefficients,
// band l's 2l + 1 functions at indices l*l .. l*l + 2l. The FLOAT* forms return NULL and the
// HRESULT forms D3DERR_INVALIDCALL for an order outside D3DXSH_MINORDER .. D3DXSH_MAXORDER or a
// missing pointer.
#define D3DXSH_MINORDER 2
#define D3DXSH_MAXORDER 6

FLOAT* WINAPI D3DXSHEvalDirection(FLOAT* pOut, UINT Order, CONST D3DXVECTOR3* pDir);
// The function's values after the rotation pMatrix (its upper 3x3, taken as orthonormal) moves
// a direction d to d * pMatrix.
FLOAT* WINAPI D3DXSHRotate(FLOAT* pOut, UINT Order, CONST D3DXMATRIX* pMatrix, CONST FLOAT* pIn);
// As D3DXSHRotate with D3DXMatrixRotationZ(Angle).
FLOAT* WINAPI D3DXSHRotateZ(FLOAT* pOut, UINT Order, FLOAT Angle, CONST FLOAT* pIn);
FLOAT* WINAPI D3DXSHAdd(FLOAT* pOut, UINT Order, CONST FLOAT* pA, CONST FLOAT* pB);
FLOAT* WINAPI D3DXSHScale(FLOAT* pOut, UINT Order, CONST FLOAT* pIn, CONST FLOAT Scale);
FLOAT WINAPI D3DXSHDot(UINT Order, CONST FLOAT* pA, CONST FLOAT* pB);
// The product of two functions of order N, projected back onto order N.
FLOAT* WINAPI D3DXSHMultiply2(FLOAT* pOut, CONST FLOAT* pF, CONST FLOAT* pG);
FLOAT* WINAPI D3DXSHMultiply3(FLOAT* pOut, CONST FLOAT* pF, CONST FLOAT* pG);
FLOAT* WINAPI D3DXSHMultiply4(FLOAT* pOut, CONST FLOAT* pF, CONST FLOAT* pG);
FLOAT* WINAPI D3DXSHMultiply5(FLOAT* pOut, CONST FLOAT* pF, CONST FLOAT* pG);
FLOAT* WINAPI D3DXSHMultiply6(FLOAT* pOut, CONST FLOAT* pF, CONST FLOAT* pG);
// Scaled so that a white light gives exit radiance 1 at a diffuse point of albedo 1 facing it.
// pGOut and pBOut are optional.
HRESULT WINAPI D3DXSHEvalDirectionalLight(UINT Order, CONST D3DXVECTOR3* pDir, FLOAT RIntensity, FLOAT GIntensity,
                                          FLOAT BIntensity, FLOAT* pROut, FLOAT* pGOut, FLOAT* pBOut);
// Radiance constant over the cone of half-angle Radius (radians) around pDir, scaled as the
// directional light; pGOut and pBOut are optional.
HRESULT WINAPI D3DXSHEvalConeLight(UINT Order, CONST D3DXVECTOR3* pDir, FLOAT Radius, FLOAT RIntensity,
                                   FLOAT GIntensity, FLOAT BIntensity, FLOAT* pROut, FLOAT* pGOut, FLOAT* pBOut);
// Radiance equal to the intensity over the directions that meet the sphere of Radius at pPos,
// unscaled; pGOut and pBOut are optional.
HRESULT WINAPI D3DXSHEvalSphericalLight(UINT Order, CONST D3DXVECTOR3* pPos, FLOAT Radius, FLOAT RIntensity,
                                        FLOAT GIntensity, FLOAT BIntensity, FLOAT* pROut, FLOAT* pGOut, FLOAT* pBOut);
// Radiance Top in the direction pDir, Bottom opposite it, linear in the cosine between.
HRESULT WINAPI D3DXSHEvalHemisphereLight(UINT Order, CONST D3DXVECTOR3* pDir, D3DXCOLOR Top, D3DXCOLOR Bottom,
                                         FLOAT* pROut, FLOAT* pGOut, FLOAT* pBOut);

#ifdef __cplusplus
}
#endif

DEFINE_GUID(IID_ID3DXMatrixStack, 0xc7885ba7, 0xf990, 0x4fe7, 0x92, 0x2d, 0x85, 0x15, 0xe4, 0x77, 0xdd, 0x85);

#undef INTERFACE
#define INTERFACE ID3DXMatrixStack
DECLARE_INTERFACE_(ID3DXMatrixStack, IUnknown) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD(Pop)(THIS) PURE;
  STDMETHOD(Push)(THIS) PURE;
  STDMETHOD(LoadIdentity)(THIS) PURE;
  STDMETHOD(LoadMatrix)(THIS_ CONST D3DXMATRIX* pM) PURE;
  STDMETHOD(MultMatrix)(THIS_ CONST D3DXMATRIX* pM) PURE;
  STDMETHOD(MultMatrixLocal)(THIS_ CONST D3DXMATRIX* pM) PURE;
  STDMETHOD(RotateAxis)(THIS_ CONST D3DXVECTOR3* pV, FLOAT Angle) PURE;
  STDMETHOD(RotateAxisLocal)(THIS_ CONST D3DXVECTOR3* pV, FLOAT Angle) PURE;
  STDMETHOD(RotateYawPitchRoll)(THIS_ FLOAT Yaw, FLOAT Pitch, FLOAT Roll) PURE;
  STDMETHOD(RotateYawPitchRollLocal)(THIS_ FLOAT Yaw, FLOAT Pitch, FLOAT Roll) PURE;
  STDMETHOD(Scale)(THIS_ FLOAT x, FLOAT y, FLOAT z) PURE;
  STDMETHOD(ScaleLocal)(THIS_ FLOAT x, FLOAT y, FLOAT z) PURE;
  STDMETHOD(Translate)(THIS_ FLOAT x, FLOAT y, FLOAT z) PURE;
  STDMETHOD(TranslateLocal)(THIS_ FLOAT x, FLOAT y, FLOAT z) PURE;
  STDMETHOD_(D3DXMATRIX*, GetTop)(THIS) PURE;
};

// COM helpers: written by tools/commacros.
#ifdef __cplusplus
__CRT_UUID_DECL(ID3DXMatrixStack, 0xc7885ba7, 0xf990, 0x4fe7, 0x92, 0x2d, 0x85, 0x15, 0xe4, 0x77, 0xdd, 0x85)
#elif defined(COBJMACROS)
#define ID3DXMatrixStack_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define ID3DXMatrixStack_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define ID3DXMatrixStack_Release(This) ((This)->lpVtbl->Release(This))
#define ID3DXMatrixStack_Pop(This) ((This)->lpVtbl->Pop(This))
#define ID3DXMatrixStack_Push(This) ((This)->lpVtbl->Push(This))
#define ID3DXMatrixStack_LoadIdentity(This) ((This)->lpVtbl->LoadIdentity(This))
#define ID3DXMatrixStack_LoadMatrix(This, pM) ((This)->lpVtbl->LoadMatrix(This, pM))
#define ID3DXMatrixStack_MultMatrix(This, pM) ((This)->lpVtbl->MultMatrix(This, pM))
#define ID3DXMatrixStack_MultMatrixLocal(This, pM) ((This)->lpVtbl->MultMatrixLocal(This, pM))
#define ID3DXMatrixStack_RotateAxis(This, pV, Angle) ((This)->lpVtbl->RotateAxis(This, pV, Angle))
#define ID3DXMatrixStack_RotateAxisLocal(This, pV, Angle) ((This)->lpVtbl->RotateAxisLocal(This, pV, Angle))
#define ID3DXMatrixStack_RotateYawPitchRoll(This, Yaw, Pitch, Roll) ((This)->lpVtbl->RotateYawPitchRoll(This, Yaw, Pitch, Roll))
#define ID3DXMatrixStack_RotateYawPitchRollLocal(This, Yaw, Pitch, Roll) ((This)->lpVtbl->RotateYawPitchRollLocal(This, Yaw, Pitch, Roll))
#define ID3DXMatrixStack_Scale(This, x, y, z) ((This)->lpVtbl->Scale(This, x, y, z))
#define ID3DXMatrixStack_ScaleLocal(This, x, y, z) ((This)->lpVtbl->ScaleLocal(This, x, y, z))
#define ID3DXMatrixStack_Translate(This, x, y, z) ((This)->lpVtbl->Translate(This, x, y, z))
#define ID3DXMatrixStack_TranslateLocal(This, x, y, z) ((This)->lpVtbl->TranslateLocal(This, x, y, z))
#define ID3DXMatrixStack_GetTop(This) ((This)->lpVtbl->GetTop(This))
#endif
// End of COM helpers.
