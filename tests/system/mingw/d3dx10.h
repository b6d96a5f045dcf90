// The D3DX10 utility library's declarations for the Windows cross build: MinGW-w64 ships its
// import library (d3dx10_43) but no header. Written from the library's documentation. The
// types carry the members, constructors and operators of the documented ones (half-float
// conversions left out); the functions are those d3dx10_43.dll exports that the programs
// built here call, plus the inline D3DXMatrixIdentity; the sprite and font interfaces are
// declared whole.
#pragma once

#include <d3d10.h>

#define D3DX_PI ((FLOAT)3.141592654f)
#define D3DX_1BYPI ((FLOAT)0.318309886f)
#define D3DXToRadian(degree) ((degree) * (D3DX_PI / 180.0f))
#define D3DXToDegree(radian) ((radian) * (180.0f / D3DX_PI))

#define D3DX10_DEFAULT ((UINT)-1)
#define D3DX10_FROM_FILE ((UINT)-3)
#define DXGI_FORMAT_FROM_FILE ((DXGI_FORMAT)-3)

#ifndef D3DVECTOR_DEFINED
typedef struct _D3DVECTOR {
  float x;
  float y;
  float z;
} D3DVECTOR;
#define D3DVECTOR_DEFINED
#endif

#ifndef D3DMATRIX_DEFINED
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
#define D3DMATRIX_DEFINED
#endif

typedef struct D3DXVECTOR2 {
  D3DXVECTOR2() {}
  D3DXVECTOR2(CONST FLOAT* values) : x(values[0]), y(values[1]) {}
  D3DXVECTOR2(FLOAT fx, FLOAT fy) : x(fx), y(fy) {}

  operator FLOAT*() { return &x; }
  operator CONST FLOAT*() const { return &x; }

  D3DXVECTOR2& operator+=(CONST D3DXVECTOR2& v) { x += v.x; y += v.y; return *this; }
  D3DXVECTOR2& operator-=(CONST D3DXVECTOR2& v) { x -= v.x; y -= v.y; return *this; }
  D3DXVECTOR2& operator*=(FLOAT f) { x *= f; y *= f; return *this; }
  D3DXVECTOR2& operator/=(FLOAT f) { x /= f; y /= f; return *this; }

  D3DXVECTOR2 operator+() const { return *this; }
  D3DXVECTOR2 operator-() const { return D3DXVECTOR2(-x, -y); }

  D3DXVECTOR2 operator+(CONST D3DXVECTOR2& v) const { return D3DXVECTOR2(x + v.x, y + v.y); }
  D3DXVECTOR2 operator-(CONST D3DXVECTOR2& v) const { return D3DXVECTOR2(x - v.x, y - v.y); }
  D3DXVECTOR2 operator*(FLOAT f) const { return D3DXVECTOR2(x * f, y * f); }
  D3DXVECTOR2 operator/(FLOAT f) const { return D3DXVECTOR2(x / f, y / f); }
  friend D3DXVECTOR2 operator*(FLOAT f, CONST D3DXVECTOR2& v) { return D3DXVECTOR2(f * v.x, f * v.y); }

  BOOL operator==(CONST D3DXVECTOR2& v) const { return x == v.x && y == v.y; }
  BOOL operator!=(CONST D3DXVECTOR2& v) const { return x != v.x || y != v.y; }

  FLOAT x;
  FLOAT y;
} D3DXVECTOR2, *LPD3DXVECTOR2;

typedef struct D3DXVECTOR3 : public D3DVECTOR {
  D3DXVECTOR3() {}
  D3DXVECTOR3(CONST FLOAT* values) { x = values[0]; y = values[1]; z = values[2]; }
  D3DXVECTOR3(CONST D3DVECTOR& v) { x = v.x; y = v.y; z = v.z; }
  D3DXVECTOR3(FLOAT fx, FLOAT fy, FLOAT fz) { x = fx; y = fy; z = fz; }

  operator FLOAT*() { return &x; }
  operator CONST FLOAT*() const { return &x; }

  D3DXVECTOR3& operator+=(CONST D3DXVECTOR3& v) { x += v.x; y += v.y; z += v.z; return *this; }
  D3DXVECTOR3& operator-=(CONST D3DXVECTOR3& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
  D3DXVECTOR3& operator*=(FLOAT f) { x *= f; y *= f; z *= f; return *this; }
  D3DXVECTOR3& operator/=(FLOAT f) { x /= f; y /= f; z /= f; return *this; }

  D3DXVECTOR3 operator+() const { return *this; }
  D3DXVECTOR3 operator-() const { return D3DXVECTOR3(-x, -y, -z); }

  D3DXVECTOR3 operator+(CONST D3DXVECTOR3& v) const { return D3DXVECTOR3(x + v.x, y + v.y, z + v.z); }
  D3DXVECTOR3 operator-(CONST D3DXVECTOR3& v) const { return D3DXVECTOR3(x - v.x, y - v.y, z - v.z); }
  D3DXVECTOR3 operator*(FLOAT f) const { return D3DXVECTOR3(x * f, y * f, z * f); }
  D3DXVECTOR3 operator/(FLOAT f) const { return D3DXVECTOR3(x / f, y / f, z / f); }
  friend D3DXVECTOR3 operator*(FLOAT f, CONST D3DXVECTOR3& v) { return D3DXVECTOR3(f * v.x, f * v.y, f * v.z); }

  BOOL operator==(CONST D3DXVECTOR3& v) const { return x == v.x && y == v.y && z == v.z; }
  BOOL operator!=(CONST D3DXVECTOR3& v) const { return x != v.x || y != v.y || z != v.z; }
} D3DXVECTOR3, *LPD3DXVECTOR3;

struct D3DXMATRIX;
extern "C" D3DXMATRIX* WINAPI D3DXMatrixMultiply(D3DXMATRIX* pOut, CONST D3DXMATRIX* pM1, CONST D3DXMATRIX* pM2);

typedef struct D3DXMATRIX : public D3DMATRIX {
  D3DXMATRIX() {}
  D3DXMATRIX(CONST FLOAT* values) {
    for (int index = 0; index < 16; ++index) m[index / 4][index % 4] = values[index];
  }
  D3DXMATRIX(CONST D3DMATRIX& matrix) : D3DMATRIX(matrix) {}
  D3DXMATRIX(FLOAT f11, FLOAT f12, FLOAT f13, FLOAT f14, FLOAT f21, FLOAT f22, FLOAT f23, FLOAT f24, FLOAT f31,
             FLOAT f32, FLOAT f33, FLOAT f34, FLOAT f41, FLOAT f42, FLOAT f43, FLOAT f44) {
    _11 = f11; _12 = f12; _13 = f13; _14 = f14;
    _21 = f21; _22 = f22; _23 = f23; _24 = f24;
    _31 = f31; _32 = f32; _33 = f33; _34 = f34;
    _41 = f41; _42 = f42; _43 = f43; _44 = f44;
  }

  FLOAT& operator()(UINT row, UINT column) { return m[row][column]; }
  FLOAT operator()(UINT row, UINT column) const { return m[row][column]; }

  operator FLOAT*() { return &_11; }
  operator CONST FLOAT*() const { return &_11; }

  D3DXMATRIX& operator*=(CONST D3DXMATRIX& other) { return *D3DXMatrixMultiply(this, this, &other); }
  D3DXMATRIX& operator+=(CONST D3DXMATRIX& other) {
    for (int index = 0; index < 16; ++index) m[index / 4][index % 4] += other.m[index / 4][index % 4];
    return *this;
  }
  D3DXMATRIX& operator-=(CONST D3DXMATRIX& other) {
    for (int index = 0; index < 16; ++index) m[index / 4][index % 4] -= other.m[index / 4][index % 4];
    return *this;
  }
  D3DXMATRIX& operator*=(FLOAT f) {
    for (int index = 0; index < 16; ++index) m[index / 4][index % 4] *= f;
    return *this;
  }
  D3DXMATRIX& operator/=(FLOAT f) { return *this *= 1.0f / f; }

  D3DXMATRIX operator+() const { return *this; }
  D3DXMATRIX operator-() const { return *this * -1.0f; }

  D3DXMATRIX operator*(CONST D3DXMATRIX& other) const {
    D3DXMATRIX product;
    D3DXMatrixMultiply(&product, this, &other);
    return product;
  }
  D3DXMATRIX operator+(CONST D3DXMATRIX& other) const { return D3DXMATRIX(*this) += other; }
  D3DXMATRIX operator-(CONST D3DXMATRIX& other) const { return D3DXMATRIX(*this) -= other; }
  D3DXMATRIX operator*(FLOAT f) const { return D3DXMATRIX(*this) *= f; }
  D3DXMATRIX operator/(FLOAT f) const { return D3DXMATRIX(*this) /= f; }
  friend D3DXMATRIX operator*(FLOAT f, CONST D3DXMATRIX& matrix) { return matrix * f; }

  BOOL operator==(CONST D3DXMATRIX& other) const {
    for (int index = 0; index < 16; ++index) {
      if (m[index / 4][index % 4] != other.m[index / 4][index % 4]) return FALSE;
    }
    return TRUE;
  }
  BOOL operator!=(CONST D3DXMATRIX& other) const { return !(*this == other); }
} D3DXMATRIX, *LPD3DXMATRIX;

inline D3DXMATRIX* D3DXMatrixIdentity(D3DXMATRIX* pOut) {
  *pOut = D3DXMATRIX(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
  return pOut;
}

typedef struct D3DXCOLOR {
  D3DXCOLOR() {}
  D3DXCOLOR(FLOAT fr, FLOAT fg, FLOAT fb, FLOAT fa) : r(fr), g(fg), b(fb), a(fa) {}
  FLOAT r;
  FLOAT g;
  FLOAT b;
  FLOAT a;
} D3DXCOLOR, *LPD3DXCOLOR;

typedef enum D3DX10_SPRITE_FLAG {
  D3DX10_SPRITE_SORT_TEXTURE = 0x01,
  D3DX10_SPRITE_SORT_DEPTH_BACK_TO_FRONT = 0x02,
  D3DX10_SPRITE_SORT_DEPTH_FRONT_TO_BACK = 0x04,
  D3DX10_SPRITE_SAVE_STATE = 0x08,
  D3DX10_SPRITE_ADDREF_TEXTURES = 0x10,
} D3DX10_SPRITE_FLAG;

typedef struct D3DX10_SPRITE {
  D3DXMATRIX matWorld;
  D3DXVECTOR2 TexCoord;
  D3DXVECTOR2 TexSize;
  D3DXCOLOR ColorModulate;
  ID3D10ShaderResourceView* pTexture;
  UINT TextureIndex;
} D3DX10_SPRITE;

#undef INTERFACE
#define INTERFACE ID3DX10Sprite
DECLARE_INTERFACE_(ID3DX10Sprite, IUnknown) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD(Begin)(THIS_ UINT flags) PURE;
  STDMETHOD(DrawSpritesBuffered)(THIS_ D3DX10_SPRITE* pSprites, UINT cSprites) PURE;
  STDMETHOD(Flush)(THIS) PURE;
  STDMETHOD(DrawSpritesImmediate)(THIS_ D3DX10_SPRITE* pSprites, UINT cSprites, UINT cbSprite, UINT flags) PURE;
  STDMETHOD(End)(THIS) PURE;
  STDMETHOD(GetViewTransform)(THIS_ D3DXMATRIX* pViewTransform) PURE;
  STDMETHOD(SetViewTransform)(THIS_ D3DXMATRIX* pViewTransform) PURE;
  STDMETHOD(GetProjectionTransform)(THIS_ D3DXMATRIX* pProjectionTransform) PURE;
  STDMETHOD(SetProjectionTransform)(THIS_ D3DXMATRIX* pProjectionTransform) PURE;
  STDMETHOD(GetDevice)(THIS_ ID3D10Device** ppDevice) PURE;
};
typedef ID3DX10Sprite* LPD3DX10SPRITE;

typedef struct D3DX10_FONT_DESCA {
  INT Height;
  UINT Width;
  UINT Weight;
  UINT MipLevels;
  BOOL Italic;
  BYTE CharSet;
  BYTE OutputPrecision;
  BYTE Quality;
  BYTE PitchAndFamily;
  CHAR FaceName[LF_FACESIZE];
} D3DX10_FONT_DESCA;

typedef struct D3DX10_FONT_DESCW {
  INT Height;
  UINT Width;
  UINT Weight;
  UINT MipLevels;
  BOOL Italic;
  BYTE CharSet;
  BYTE OutputPrecision;
  BYTE Quality;
  BYTE PitchAndFamily;
  WCHAR FaceName[LF_FACESIZE];
} D3DX10_FONT_DESCW;

#undef INTERFACE
#define INTERFACE ID3DX10Font
DECLARE_INTERFACE_(ID3DX10Font, IUnknown) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD(GetDevice)(THIS_ ID3D10Device** ppDevice) PURE;
  STDMETHOD(GetDescA)(THIS_ D3DX10_FONT_DESCA* pDesc) PURE;
  STDMETHOD(GetDescW)(THIS_ D3DX10_FONT_DESCW* pDesc) PURE;
  STDMETHOD_(BOOL, GetTextMetricsA)(THIS_ TEXTMETRICA* pTextMetrics) PURE;
  STDMETHOD_(BOOL, GetTextMetricsW)(THIS_ TEXTMETRICW* pTextMetrics) PURE;
  STDMETHOD_(HDC, GetDC)(THIS) PURE;
  STDMETHOD(GetGlyphData)(THIS_ UINT Glyph, ID3D10ShaderResourceView** ppTexture, RECT* pBlackBox,
                          POINT* pCellInc) PURE;
  STDMETHOD(PreloadCharacters)(THIS_ UINT First, UINT Last) PURE;
  STDMETHOD(PreloadGlyphs)(THIS_ UINT First, UINT Last) PURE;
  STDMETHOD(PreloadTextA)(THIS_ LPCSTR pString, INT Count) PURE;
  STDMETHOD(PreloadTextW)(THIS_ LPCWSTR pString, INT Count) PURE;
  STDMETHOD_(INT, DrawTextA)(THIS_ LPD3DX10SPRITE pSprite, LPCSTR pString, INT Count, LPRECT pRect, UINT Format,
                             D3DXCOLOR Color) PURE;
  STDMETHOD_(INT, DrawTextW)(THIS_ LPD3DX10SPRITE pSprite, LPCWSTR pString, INT Count, LPRECT pRect, UINT Format,
                             D3DXCOLOR Color) PURE;
};
typedef ID3DX10Font* LPD3DX10FONT;

typedef enum D3DX10_IMAGE_FILE_FORMAT {
  D3DX10_IFF_BMP = 0,
  D3DX10_IFF_JPG = 1,
  D3DX10_IFF_PNG = 3,
  D3DX10_IFF_DDS = 4,
  D3DX10_IFF_TIFF = 10,
  D3DX10_IFF_GIF = 11,
  D3DX10_IFF_WMP = 12,
  D3DX10_IFF_FORCE_DWORD = 0x7fffffff
} D3DX10_IMAGE_FILE_FORMAT;

typedef struct D3DX10_IMAGE_INFO {
  UINT Width;
  UINT Height;
  UINT Depth;
  UINT ArraySize;
  UINT MipLevels;
  UINT MiscFlags;
  DXGI_FORMAT Format;
  D3D10_RESOURCE_DIMENSION ResourceDimension;
  D3DX10_IMAGE_FILE_FORMAT ImageFileFormat;
} D3DX10_IMAGE_INFO;

// Made with every member at its default, as documented: the loader then takes it from the file.
typedef struct D3DX10_IMAGE_LOAD_INFO {
  UINT Width;
  UINT Height;
  UINT Depth;
  UINT FirstMipLevel;
  UINT MipLevels;
  D3D10_USAGE Usage;
  UINT BindFlags;
  UINT CpuAccessFlags;
  UINT MiscFlags;
  DXGI_FORMAT Format;
  UINT Filter;
  UINT MipFilter;
  D3DX10_IMAGE_INFO* pSrcInfo;

  D3DX10_IMAGE_LOAD_INFO()
      : Width(D3DX10_DEFAULT), Height(D3DX10_DEFAULT), Depth(D3DX10_DEFAULT), FirstMipLevel(D3DX10_DEFAULT),
        MipLevels(D3DX10_DEFAULT), Usage((D3D10_USAGE)D3DX10_DEFAULT), BindFlags(D3DX10_DEFAULT),
        CpuAccessFlags(D3DX10_DEFAULT), MiscFlags(D3DX10_DEFAULT), Format(DXGI_FORMAT_FROM_FILE),
        Filter(D3DX10_DEFAULT), MipFilter(D3DX10_DEFAULT), pSrcInfo(NULL) {}
} D3DX10_IMAGE_LOAD_INFO;

// Asynchronous loading; programs that load synchronously pass NULL.
typedef struct ID3DX10ThreadPump ID3DX10ThreadPump;

extern "C" {

D3DXMATRIX* WINAPI D3DXMatrixPerspectiveFovLH(D3DXMATRIX* pOut, FLOAT fovy, FLOAT Aspect, FLOAT zn, FLOAT zf);
D3DXMATRIX* WINAPI D3DXMatrixOrthoLH(D3DXMATRIX* pOut, FLOAT w, FLOAT h, FLOAT zn, FLOAT zf);
D3DXMATRIX* WINAPI D3DXMatrixOrthoOffCenterLH(D3DXMATRIX* pOut, FLOAT l, FLOAT r, FLOAT b, FLOAT t, FLOAT zn,
                                              FLOAT zf);
D3DXMATRIX* WINAPI D3DXMatrixScaling(D3DXMATRIX* pOut, FLOAT sx, FLOAT sy, FLOAT sz);
D3DXMATRIX* WINAPI D3DXMatrixTranslation(D3DXMATRIX* pOut, FLOAT x, FLOAT y, FLOAT z);
D3DXMATRIX* WINAPI D3DXMatrixRotationZ(D3DXMATRIX* pOut, FLOAT Angle);
D3DXMATRIX* WINAPI D3DXMatrixRotationYawPitchRoll(D3DXMATRIX* pOut, FLOAT Yaw, FLOAT Pitch, FLOAT Roll);
D3DXMATRIX* WINAPI D3DXMatrixLookAtLH(D3DXMATRIX* pOut, CONST D3DXVECTOR3* pEye, CONST D3DXVECTOR3* pAt,
                                      CONST D3DXVECTOR3* pUp);
D3DXVECTOR3* WINAPI D3DXVec3TransformCoord(D3DXVECTOR3* pOut, CONST D3DXVECTOR3* pV, CONST D3DXMATRIX* pM);

HRESULT WINAPI D3DX10CreateEffectFromFileW(LPCWSTR pFileName, CONST D3D10_SHADER_MACRO* pDefines,
                                           ID3D10Include* pInclude, LPCSTR pProfile, UINT HLSLFlags, UINT FXFlags,
                                           ID3D10Device* pDevice, ID3D10EffectPool* pEffectPool,
                                           ID3DX10ThreadPump* pPump, ID3D10Effect** ppEffect, ID3D10Blob** ppErrors,
                                           HRESULT* pHResult);
HRESULT WINAPI D3DX10CreateSprite(ID3D10Device* pDevice, UINT cDeviceBufferSize, LPD3DX10SPRITE* ppSprite);
HRESULT WINAPI D3DX10CreateFontW(ID3D10Device* pDevice, INT Height, UINT Width, UINT Weight, UINT MipLevels,
                                 BOOL Italic, UINT CharSet, UINT OutputPrecision, UINT Quality, UINT PitchAndFamily,
                                 LPCWSTR pFaceName, LPD3DX10FONT* ppFont);
HRESULT WINAPI D3DX10CreateShaderResourceViewFromFileW(ID3D10Device* pDevice, LPCWSTR pSrcFile,
                                                       D3DX10_IMAGE_LOAD_INFO* pLoadInfo, ID3DX10ThreadPump* pPump,
                                                       ID3D10ShaderResourceView** ppShaderResourceView,
                                                       HRESULT* pHResult);

}  // extern "C"
