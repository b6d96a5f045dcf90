// D3DX10 core: the library's error codes, sprites, fonts, and the asynchronous-loading thread pump.
#pragma once

#include <windows.h>
#include <d3d10.h>

#include "d3dx10math.h"

// Interface names: written by tools/commacros.
typedef struct ID3DX10DataLoader ID3DX10DataLoader;
typedef struct ID3DX10DataProcessor ID3DX10DataProcessor;
typedef struct ID3DX10ThreadPump ID3DX10ThreadPump;
typedef struct ID3DX10Sprite ID3DX10Sprite;
typedef struct ID3DX10Font ID3DX10Font;
// End of interface names.

#define _FACDD 0x876
#define MAKE_DDHRESULT(code) MAKE_HRESULT(1, _FACDD, code)

// The Direct3D facility's errors the library returns.
#ifndef D3DERR_INVALIDCALL
#define _FACD3D 0x876
#define MAKE_D3DHRESULT(code) MAKE_HRESULT(1, _FACD3D, code)
#define D3DERR_INVALIDCALL MAKE_D3DHRESULT(2156)
#define D3DERR_WASSTILLDRAWING MAKE_D3DHRESULT(540)
#endif

enum _D3DX10_ERR {
  D3DX10_ERR_CANNOT_MODIFY_INDEX_BUFFER = MAKE_DDHRESULT(2900),
  D3DX10_ERR_INVALID_MESH = MAKE_DDHRESULT(2901),
  D3DX10_ERR_CANNOT_ATTR_SORT = MAKE_DDHRESULT(2902),
  D3DX10_ERR_SKINNING_NOT_SUPPORTED = MAKE_DDHRESULT(2903),
  D3DX10_ERR_TOO_MANY_INFLUENCES = MAKE_DDHRESULT(2904),
  D3DX10_ERR_INVALID_DATA = MAKE_DDHRESULT(2905),
  D3DX10_ERR_LOADED_MESH_HAS_NO_DATA = MAKE_DDHRESULT(2906),
  D3DX10_ERR_DUPLICATE_NAMED_FRAGMENT = MAKE_DDHRESULT(2907),
  D3DX10_ERR_CANNOT_REMOVE_LAST_ITEM = MAKE_DDHRESULT(2908),
};

// Asynchronous work: a loader brings data in (Load, then Decompress hands it over), a
// processor turns it into what is wanted (Process) and makes the device object of it
// (CreateDeviceObject). Neither is counted: Destroy ends each.
#undef INTERFACE
#define INTERFACE ID3DX10DataLoader
DECLARE_INTERFACE(ID3DX10DataLoader) {
  STDMETHOD(Load)(THIS) PURE;
  STDMETHOD(Decompress)(THIS_ void** ppData, SIZE_T* pcBytes) PURE;
  STDMETHOD(Destroy)(THIS) PURE;
};

#undef INTERFACE
#define INTERFACE ID3DX10DataProcessor
DECLARE_INTERFACE(ID3DX10DataProcessor) {
  STDMETHOD(Process)(THIS_ void* pData, SIZE_T cBytes) PURE;
  STDMETHOD(CreateDeviceObject)(THIS_ void** ppDataObject) PURE;
  STDMETHOD(Destroy)(THIS) PURE;
};

DEFINE_GUID(IID_ID3DX10ThreadPump, 0xc93fecfa, 0x6967, 0x478a, 0xab, 0xbc, 0x40, 0x2d, 0x90, 0x62, 0x1f, 0xcb);

// A pump loads and processes work items on threads of its own; their device objects are made
// on the caller's thread, by ProcessDeviceWorkItems or WaitForAllItems, which then set
// *pHResult and *ppDeviceObject. Work reaches a pump through AddWorkItem, with the loaders and
// processors of d3dx10async.h; the texture and image-info loaders of d3dx10tex.h finish before
// they return and refuse a pump with E_NOTIMPL.
#undef INTERFACE
#define INTERFACE ID3DX10ThreadPump
DECLARE_INTERFACE_(ID3DX10ThreadPump, IUnknown) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD(AddWorkItem)(THIS_ ID3DX10DataLoader* pDataLoader, ID3DX10DataProcessor* pDataProcessor,
                         HRESULT* pHResult, void** ppDeviceObject) PURE;
  STDMETHOD_(UINT, GetWorkItemCount)(THIS) PURE;
  STDMETHOD(WaitForAllItems)(THIS) PURE;
  STDMETHOD(ProcessDeviceWorkItems)(THIS_ UINT iWorkItemCount) PURE;
  STDMETHOD(PurgeAllItems)(THIS) PURE;
  STDMETHOD(GetQueueStatus)(THIS_ UINT* pIoQueue, UINT* pProcessQueue, UINT* pDeviceQueue) PURE;
};
typedef ID3DX10ThreadPump* LPD3DX10THREADPUMP;

// ID3DX10Sprite draws textured quads. Each sprite is the square from (-0.5, -0.5) to (0.5, 0.5)
// at z = 0 in its own space, y up, its texture's TexCoord corner at the top left, carried by
// matWorld, then the sprite object's view and projection (both the identity until set) into
// clip space. So with D3DXMatrixOrthoOffCenterLH(0, width, 0, height, ...) as projection, a
// sprite scaled by (w, h) and moved to (x + w / 2, y + h / 2) covers exactly the pixels x to
// x + w - 1 and, counted from the bottom, y to y + h - 1.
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

DEFINE_GUID(IID_ID3DX10Sprite, 0xba0b762d, 0x8d28, 0x43ec, 0xb9, 0xdc, 0x2f, 0x84, 0x44, 0x3b, 0x06, 0x14);

#undef INTERFACE
#define INTERFACE ID3DX10Sprite
DECLARE_INTERFACE_(ID3DX10Sprite, IUnknown) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  // Sets the device up for sprites; with D3DX10_SPRITE_SAVE_STATE, End puts back what it changed.
  STDMETHOD(Begin)(THIS_ UINT flags) PURE;
  // Adds sprites to the batch Flush draws, sorted as Begin's flags ask.
  STDMETHOD(DrawSpritesBuffered)(THIS_ D3DX10_SPRITE* pSprites, UINT cSprites) PURE;
  STDMETHOD(Flush)(THIS) PURE;
  // Draws at once, in the order given; cbSprite is the stride, 0 meaning sizeof(D3DX10_SPRITE).
  STDMETHOD(DrawSpritesImmediate)(THIS_ D3DX10_SPRITE* pSprites, UINT cSprites, UINT cbSprite, UINT flags) PURE;
  STDMETHOD(End)(THIS) PURE;
  STDMETHOD(GetViewTransform)(THIS_ D3DXMATRIX* pViewTransform) PURE;
  STDMETHOD(SetViewTransform)(THIS_ D3DXMATRIX* pViewTransform) PURE;
  STDMETHOD(GetProjectionTransform)(THIS_ D3DXMATRIX* pProjectionTransform) PURE;
  STDMETHOD(SetProjectionTransform)(THIS_ D3DXMATRIX* pProjectionTransform) PURE;
  STDMETHOD(GetDevice)(THIS_ ID3D10Device** ppDevice) PURE;
};
typedef ID3DX10Sprite* LPD3DX10SPRITE;

// ID3DX10Font draws text with glyphs of the system's fonts, found by face name, weight and
// italic, falling back to the default family (DejaVu Sans) when the name is unknown; GetDesc
// names the face actually used. DrawText's rectangle is in pixels of the current viewport,
// top left (0, 0), through a sprite whose view and projection are the identity: the program's
// between its Begin and End, or, given none, the font's own, which puts the device state back.
// It takes the DT_* formats TOP, LEFT, CENTER, RIGHT, VCENTER, BOTTOM, SINGLELINE, WORDBREAK,
// EXPANDTABS, NOCLIP and CALCRECT (the rectangle the text is drawn in, its height returned)
// and accepts, without effect, the other defined ones. GetDC gives NULL: there is no GDI.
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
} D3DX10_FONT_DESCA, *LPD3DX10_FONT_DESCA;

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
} D3DX10_FONT_DESCW, *LPD3DX10_FONT_DESCW;

#ifdef UNICODE
typedef D3DX10_FONT_DESCW D3DX10_FONT_DESC;
typedef LPD3DX10_FONT_DESCW LPD3DX10_FONT_DESC;
#else
typedef D3DX10_FONT_DESCA D3DX10_FONT_DESC;
typedef LPD3DX10_FONT_DESCA LPD3DX10_FONT_DESC;
#endif

DEFINE_GUID(IID_ID3DX10Font, 0xd79dbb70, 0x5f21, 0x4d36, 0xbb, 0xc2, 0xff, 0x52, 0x5c, 0x21, 0x3c, 0xdc);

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
  // pBlackBox is the glyph's rectangle of texels in *ppTexture; pCellInc the step from this
  // glyph's origin to the next one's.
  STDMETHOD(GetGlyphData)(THIS_ UINT Glyph, ID3D10ShaderResourceView** ppTexture, RECT* pBlackBox,
                          POINT* pCellInc) PURE;
  STDMETHOD(PreloadCharacters)(THIS_ UINT First, UINT Last) PURE;
  STDMETHOD(PreloadGlyphs)(THIS_ UINT First, UINT Last) PURE;
  STDMETHOD(PreloadTextA)(THIS_ LPCSTR pString, INT Count) PURE;
  STDMETHOD(PreloadTextW)(THIS_ LPCWSTR pString, INT Count) PURE;
  // Count -1 reads up to the terminating zero. Returns the height of the text, 0 on failure.
  STDMETHOD_(INT, DrawTextA)(THIS_ LPD3DX10SPRITE pSprite, LPCSTR pString, INT Count, LPRECT pRect, UINT Format,
                             D3DXCOLOR Color) PURE;
  STDMETHOD_(INT, DrawTextW)(THIS_ LPD3DX10SPRITE pSprite, LPCWSTR pString, INT Count, LPRECT pRect, UINT Format,
                             D3DXCOLOR Color) PURE;
// The A/W choice by name, for C++; where winuser.h makes DrawText or GetTextMetrics a macro
// for the W or A name, the macro does the choosing instead.
#ifdef __cplusplus
#ifdef UNICODE
  HRESULT GetDesc(D3DX10_FONT_DESCW* pDesc) { return GetDescW(pDesc); }
  HRESULT PreloadText(LPCWSTR pString, INT Count) { return PreloadTextW(pString, Count); }
#ifndef GetTextMetrics
  BOOL GetTextMetrics(TEXTMETRICW* pTextMetrics) { return GetTextMetricsW(pTextMetrics); }
#endif
#ifndef DrawText
  INT DrawText(LPD3DX10SPRITE pSprite, LPCWSTR pString, INT Count, LPRECT pRect, UINT Format, D3DXCOLOR Color) {
    return DrawTextW(pSprite, pString, Count, pRect, Format, Color);
  }
#endif
#else
  HRESULT GetDesc(D3DX10_FONT_DESCA* pDesc) { return GetDescA(pDesc); }
  HRESULT PreloadText(LPCSTR pString, INT Count) { return PreloadTextA(pString, Count); }
#ifndef GetTextMetrics
  BOOL GetTextMetrics(TEXTMETRICA* pTextMetrics) { return GetTextMetricsA(pTextMetrics); }
#endif
#ifndef DrawText
  INT DrawText(LPD3DX10SPRITE pSprite, LPCSTR pString, INT Count, LPRECT pRect, UINT Format, D3DXCOLOR Color) {
    return DrawTextA(pSprite, pString, Count, pRect, Format, Color);
  }
#endif
#endif
#endif
};
typedef ID3DX10Font* LPD3DX10FONT;

#ifdef __cplusplus
extern "C" {
#endif

// 0 threads of either kind means one.
HRESULT WINAPI D3DX10CreateThreadPump(UINT cIoThreads, UINT cProcThreads, ID3DX10ThreadPump** ppThreadPump);

// The device D3D10CreateDevice and D3D10CreateDeviceAndSwapChain make, at D3D10_SDK_VERSION.
HRESULT WINAPI D3DX10CreateDevice(IDXGIAdapter* pAdapter, D3D10_DRIVER_TYPE DriverType, HMODULE Software, UINT Flags,
                                  ID3D10Device** ppDevice);
HRESULT WINAPI D3DX10CreateDeviceAndSwapChain(IDXGIAdapter* pAdapter, D3D10_DRIVER_TYPE DriverType, HMODULE Software,
                                              UINT Flags, DXGI_SWAP_CHAIN_DESC* pSwapChainDesc,
                                              IDXGISwapChain** ppSwapChain, ID3D10Device** ppDevice);

// cDeviceBufferSize is how many sprites one draw call takes, 1 to 4096; 0 means 4096.
HRESULT WINAPI D3DX10CreateSprite(ID3D10Device* pDevice, UINT cDeviceBufferSize, LPD3DX10SPRITE* ppSprite);

// Height is the cell height in pixels, or, negative, the character height; 0 takes a default.
HRESULT WINAPI D3DX10CreateFontA(ID3D10Device* pDevice, INT Height, UINT Width, UINT Weight, UINT MipLevels,
                                 BOOL Italic, UINT CharSet, UINT OutputPrecision, UINT Quality, UINT PitchAndFamily,
                                 LPCSTR pFaceName, LPD3DX10FONT* ppFont);
HRESULT WINAPI D3DX10CreateFontW(ID3D10Device* pDevice, INT Height, UINT Width, UINT Weight, UINT MipLevels,
                                 BOOL Italic, UINT CharSet, UINT OutputPrecision, UINT Quality, UINT PitchAndFamily,
                                 LPCWSTR pFaceName, LPD3DX10FONT* ppFont);
HRESULT WINAPI D3DX10CreateFontIndirectA(ID3D10Device* pDevice, CONST D3DX10_FONT_DESCA* pDesc, LPD3DX10FONT* ppFont);
HRESULT WINAPI D3DX10CreateFontIndirectW(ID3D10Device* pDevice, CONST D3DX10_FONT_DESCW* pDesc, LPD3DX10FONT* ppFont);

#ifdef __cplusplus
}
#endif

#ifdef UNICODE
#define D3DX10CreateFont D3DX10CreateFontW
#define D3DX10CreateFontIndirect D3DX10CreateFontIndirectW
#else
#define D3DX10CreateFont D3DX10CreateFontA
#define D3DX10CreateFontIndirect D3DX10CreateFontIndirectA
#endif

// COM helpers: written by tools/commacros.
#ifdef __cplusplus
__CRT_UUID_DECL(ID3DX10ThreadPump, 0xc93fecfa, 0x6967, 0x478a, 0xab, 0xbc, 0x40, 0x2d, 0x90, 0x62, 0x1f, 0xcb)
__CRT_UUID_DECL(ID3DX10Sprite, 0xba0b762d, 0x8d28, 0x43ec, 0xb9, 0xdc, 0x2f, 0x84, 0x44, 0x3b, 0x06, 0x14)
__CRT_UUID_DECL(ID3DX10Font, 0xd79dbb70, 0x5f21, 0x4d36, 0xbb, 0xc2, 0xff, 0x52, 0x5c, 0x21, 0x3c, 0xdc)
#elif defined(COBJMACROS)
#define ID3DX10DataLoader_Load(This) ((This)->lpVtbl->Load(This))
#define ID3DX10DataLoader_Decompress(This, ppData, pcBytes) ((This)->lpVtbl->Decompress(This, ppData, pcBytes))
#define ID3DX10DataLoader_Destroy(This) ((This)->lpVtbl->Destroy(This))
#define ID3DX10DataProcessor_Process(This, pData, cBytes) ((This)->lpVtbl->Process(This, pData, cBytes))
#define ID3DX10DataProcessor_CreateDeviceObject(This, ppDataObject) ((This)->lpVtbl->CreateDeviceObject(This, ppDataObject))
#define ID3DX10DataProcessor_Destroy(This) ((This)->lpVtbl->Destroy(This))
#define ID3DX10ThreadPump_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define ID3DX10ThreadPump_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define ID3DX10ThreadPump_Release(This) ((This)->lpVtbl->Release(This))
#define ID3DX10ThreadPump_AddWorkItem(This, pDataLoader, pDataProcessor, pHResult, ppDeviceObject) ((This)->lpVtbl->AddWorkItem(This, pDataLoader, pDataProcessor, pHResult, ppDeviceObject))
#define ID3DX10ThreadPump_GetWorkItemCount(This) ((This)->lpVtbl->GetWorkItemCount(This))
#define ID3DX10ThreadPump_WaitForAllItems(This) ((This)->lpVtbl->WaitForAllItems(This))
#define ID3DX10ThreadPump_ProcessDeviceWorkItems(This, iWorkItemCount) ((This)->lpVtbl->ProcessDeviceWorkItems(This, iWorkItemCount))
#define ID3DX10ThreadPump_PurgeAllItems(This) ((This)->lpVtbl->PurgeAllItems(This))
#define ID3DX10ThreadPump_GetQueueStatus(This, pIoQueue, pProcessQueue, pDeviceQueue) ((This)->lpVtbl->GetQueueStatus(This, pIoQueue, pProcessQueue, pDeviceQueue))
#define ID3DX10Sprite_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define ID3DX10Sprite_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define ID3DX10Sprite_Release(This) ((This)->lpVtbl->Release(This))
#define ID3DX10Sprite_Begin(This, flags) ((This)->lpVtbl->Begin(This, flags))
#define ID3DX10Sprite_DrawSpritesBuffered(This, pSprites, cSprites) ((This)->lpVtbl->DrawSpritesBuffered(This, pSprites, cSprites))
#define ID3DX10Sprite_Flush(This) ((This)->lpVtbl->Flush(This))
#define ID3DX10Sprite_DrawSpritesImmediate(This, pSprites, cSprites, cbSprite, flags) ((This)->lpVtbl->DrawSpritesImmediate(This, pSprites, cSprites, cbSprite, flags))
#define ID3DX10Sprite_End(This) ((This)->lpVtbl->End(This))
#define ID3DX10Sprite_GetViewTransform(This, pViewTransform) ((This)->lpVtbl->GetViewTransform(This, pViewTransform))
#define ID3DX10Sprite_SetViewTransform(This, pViewTransform) ((This)->lpVtbl->SetViewTransform(This, pViewTransform))
#define ID3DX10Sprite_GetProjectionTransform(This, pProjectionTransform) ((This)->lpVtbl->GetProjectionTransform(This, pProjectionTransform))
#define ID3DX10Sprite_SetProjectionTransform(This, pProjectionTransform) ((This)->lpVtbl->SetProjectionTransform(This, pProjectionTransform))
#define ID3DX10Sprite_GetDevice(This, ppDevice) ((This)->lpVtbl->GetDevice(This, ppDevice))
#define ID3DX10Font_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define ID3DX10Font_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define ID3DX10Font_Release(This) ((This)->lpVtbl->Release(This))
#define ID3DX10Font_GetDevice(This, ppDevice) ((This)->lpVtbl->GetDevice(This, ppDevice))
#define ID3DX10Font_GetDescA(This, pDesc) ((This)->lpVtbl->GetDescA(This, pDesc))
#define ID3DX10Font_GetDescW(This, pDesc) ((This)->lpVtbl->GetDescW(This, pDesc))
#define ID3DX10Font_GetTextMetricsA(This, pTextMetrics) ((This)->lpVtbl->GetTextMetricsA(This, pTextMetrics))
#define ID3DX10Font_GetTextMetricsW(This, pTextMetrics) ((This)->lpVtbl->GetTextMetricsW(This, pTextMetrics))
#define ID3DX10Font_GetDC(This) ((This)->lpVtbl->GetDC(This))
#define ID3DX10Font_GetGlyphData(This, Glyph, ppTexture, pBlackBox, pCellInc) ((This)->lpVtbl->GetGlyphData(This, Glyph, ppTexture, pBlackBox, pCellInc))
#define ID3DX10Font_PreloadCharacters(This, First, Last) ((This)->lpVtbl->PreloadCharacters(This, First, Last))
#define ID3DX10Font_PreloadGlyphs(This, First, Last) ((This)->lpVtbl->PreloadGlyphs(This, First, Last))
#define ID3DX10Font_PreloadTextA(This, pString, Count) ((This)->lpVtbl->PreloadTextA(This, pString, Count))
#define ID3DX10Font_PreloadTextW(This, pString, Count) ((This)->lpVtbl->PreloadTextW(This, pString, Count))
#define ID3DX10Font_DrawTextA(This, pSprite, pString, Count, pRect, Format, Color) ((This)->lpVtbl->DrawTextA(This, pSprite, pString, Count, pRect, Format, Color))
#define ID3DX10Font_DrawTextW(This, pSprite, pString, Count, pRect, Format, Color) ((This)->lpVtbl->DrawTextW(This, pSprite, pString, Count, pRect, Format, Color))
#endif
// End of COM helpers.
