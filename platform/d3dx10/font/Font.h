// ID3DX10Font: text laid out by TextLayout and drawn as one sprite per glyph from the glyph
// cache's atlas, through the program's sprite or the font's own.
#pragma once

#include <d3dx10core.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ComObject.h"
#include "common/ComPtr.h"
#include "d3dx10/font/FontFace.h"
#include "d3dx10/font/GlyphCache.h"
#include "d3dx10/font/TextLayout.h"

PLATFORM_INTERFACE(ID3DX10Font, IUnknown);

namespace platform {

class Font : public ComObject<ID3DX10Font> {
 public:
  // The face name in desc is the one asked for; the font's own desc names the face found.
  static HRESULT create(ID3D10Device* device, const D3DX10_FONT_DESCW& desc, ID3DX10Font** font);

  HRESULT STDMETHODCALLTYPE GetDevice(ID3D10Device** ppDevice) override;
  HRESULT STDMETHODCALLTYPE GetDescA(D3DX10_FONT_DESCA* pDesc) override;
  HRESULT STDMETHODCALLTYPE GetDescW(D3DX10_FONT_DESCW* pDesc) override;
  BOOL STDMETHODCALLTYPE GetTextMetricsA(TEXTMETRICA* pTextMetrics) override;
  BOOL STDMETHODCALLTYPE GetTextMetricsW(TEXTMETRICW* pTextMetrics) override;
  HDC STDMETHODCALLTYPE GetDC() override { return nullptr; }
  HRESULT STDMETHODCALLTYPE GetGlyphData(UINT Glyph, ID3D10ShaderResourceView** ppTexture, RECT* pBlackBox,
                                         POINT* pCellInc) override;
  HRESULT STDMETHODCALLTYPE PreloadCharacters(UINT First, UINT Last) override;
  HRESULT STDMETHODCALLTYPE PreloadGlyphs(UINT First, UINT Last) override;
  HRESULT STDMETHODCALLTYPE PreloadTextA(LPCSTR pString, INT Count) override;
  HRESULT STDMETHODCALLTYPE PreloadTextW(LPCWSTR pString, INT Count) override;
  INT STDMETHODCALLTYPE DrawTextA(LPD3DX10SPRITE pSprite, LPCSTR pString, INT Count, LPRECT pRect, UINT Format,
                                  D3DXCOLOR Color) override;
  INT STDMETHODCALLTYPE DrawTextW(LPD3DX10SPRITE pSprite, LPCWSTR pString, INT Count, LPRECT pRect, UINT Format,
                                  D3DXCOLOR Color) override;

 private:
  Font(ID3D10Device* device, const D3DX10_FONT_DESCW& desc);

  HRESULT preload(const WCHAR* text, std::size_t length);
  // Fills sprites_ with the laid-out glyphs, clipped to `clip` unless it is null.
  void buildSprites(const D3D10_VIEWPORT& viewport, const RECT* clip, D3DXCOLOR colour);
  INT draw(ID3DX10Sprite* sprite, const WCHAR* text, std::size_t length, RECT* rect, UINT format, D3DXCOLOR colour);
  template <typename Metrics>
  void fillTextMetrics(Metrics& metrics) const;

  ComPtr<ID3D10Device> device_;
  D3DX10_FONT_DESCW desc_;
  FontFace face_;
  std::unique_ptr<GlyphCache> glyphs_;
  ComPtr<ID3DX10Sprite> ownSprite_;
  TextStyle style_;
  TextLayout layout_;
  std::vector<D3DX10_SPRITE> sprites_;
  std::wstring wide_;
};

}  // namespace platform
