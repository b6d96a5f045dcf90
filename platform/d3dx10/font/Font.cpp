#include "d3dx10/font/Font.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <new>

#include "common/OutPointer.h"
#include "common/Utf8.h"
#include "d3dx10/font/FontMatch.h"

namespace platform {

namespace {

// Every DT_* format defined; DrawText fails on other bits.
constexpr UINT knownFormats = 0x003FFFFF;
constexpr int tabStopCharacters = 8;

std::size_t lengthOf(const WCHAR* text, INT count) { return count < 0 ? std::wcslen(text) : std::size_t(count); }
std::size_t lengthOf(const CHAR* text, INT count) { return count < 0 ? std::strlen(text) : std::size_t(count); }

}  // namespace

HRESULT Font::create(ID3D10Device* device, const D3DX10_FONT_DESCW& desc, ID3DX10Font** font) {
  nullOutPointers(font);
  if (device == nullptr || font == nullptr || desc.Weight > 1000) return D3DERR_INVALIDCALL;
  const std::size_t nameLength = std::find(desc.FaceName, desc.FaceName + LF_FACESIZE, L'\0') - desc.FaceName;
  const std::wstring asked(desc.FaceName, nameLength);
  FontFile file;
  if (!findFontFile(toUtf8(asked.c_str()), desc.Weight, desc.Italic != FALSE, file)) return E_FAIL;

  D3DX10_FONT_DESCW actual = desc;
  std::wstring found = fromUtf8(file.family);
  found.resize(std::min<std::size_t>(found.size(), LF_FACESIZE - 1));
  std::copy(found.begin(), found.end(), actual.FaceName);
  actual.FaceName[found.size()] = L'\0';

  auto* created = new (std::nothrow) Font(device, actual);
  if (created == nullptr) return E_OUTOFMEMORY;
  HRESULT result = created->face_.open(file, desc.Height, desc.Width) ? S_OK : E_FAIL;
  if (SUCCEEDED(result)) result = D3DX10CreateSprite(device, 0, created->ownSprite_.put());
  if (FAILED(result)) {
    created->Release();
    return result;
  }
  created->glyphs_ = std::make_unique<GlyphCache>(device, created->face_);
  const FontMetrics& metrics = created->face_.metrics();
  created->style_.lineHeight = metrics.ascent + metrics.descent;
  created->style_.tabWidth = tabStopCharacters * metrics.averageWidth;
  *font = created;
  return S_OK;
}

Font::Font(ID3D10Device* device, const D3DX10_FONT_DESCW& desc) : device_(device), desc_(desc) {
  style_.advanceOf = [this](UINT character) {
    const Glyph* glyph = glyphs_->glyphForCharacter(character);
    return glyph ? glyph->advance : 0;
  };
}

HRESULT Font::GetDevice(ID3D10Device** ppDevice) {
  if (ppDevice == nullptr) return D3DERR_INVALIDCALL;
  device_.copyTo(ppDevice);
  return S_OK;
}

HRESULT Font::GetDescW(D3DX10_FONT_DESCW* pDesc) {
  if (pDesc == nullptr) return D3DERR_INVALIDCALL;
  *pDesc = desc_;
  return S_OK;
}

HRESULT Font::GetDescA(D3DX10_FONT_DESCA* pDesc) {
  if (pDesc == nullptr) return D3DERR_INVALIDCALL;
  std::memcpy(pDesc, &desc_, offsetof(D3DX10_FONT_DESCA, FaceName));
  const std::string name = toUtf8(desc_.FaceName);
  const std::size_t kept = std::min<std::size_t>(name.size(), LF_FACESIZE - 1);
  std::memcpy(pDesc->FaceName, name.data(), kept);
  pDesc->FaceName[kept] = '\0';
  return S_OK;
}

template <typename Metrics>
void Font::fillTextMetrics(Metrics& metrics) const {
  const FontMetrics& face = face_.metrics();
  metrics = {};
  metrics.tmAscent = face.ascent;
  metrics.tmDescent = face.descent;
  metrics.tmHeight = face.ascent + face.descent;
  metrics.tmInternalLeading = metrics.tmHeight - face.emHeight;
  metrics.tmAveCharWidth = face.averageWidth;
  metrics.tmMaxCharWidth = face.maxWidth;
  metrics.tmWeight = desc_.Weight == 0 ? FW_NORMAL : LONG(desc_.Weight);
  metrics.tmDigitizedAspectX = metrics.tmDigitizedAspectY = 96;
  metrics.tmFirstChar = 0x20;
  metrics.tmLastChar = 0x7e;
  metrics.tmDefaultChar = 0x3f;
  metrics.tmBreakChar = 0x20;
  metrics.tmItalic = desc_.Italic ? 1 : 0;
  metrics.tmPitchAndFamily = BYTE(TMPF_VECTOR | TMPF_TRUETYPE | (desc_.PitchAndFamily & 0xF0));
  metrics.tmCharSet = desc_.CharSet;
}

BOOL Font::GetTextMetricsA(TEXTMETRICA* pTextMetrics) {
  if (pTextMetrics == nullptr) return FALSE;
  fillTextMetrics(*pTextMetrics);
  return TRUE;
}

BOOL Font::GetTextMetricsW(TEXTMETRICW* pTextMetrics) {
  if (pTextMetrics == nullptr) return FALSE;
  fillTextMetrics(*pTextMetrics);
  return TRUE;
}

HRESULT Font::GetGlyphData(UINT Glyph, ID3D10ShaderResourceView** ppTexture, RECT* pBlackBox, POINT* pCellInc) {
  nullOutPointers(ppTexture);
  const platform::Glyph* glyph = glyphs_->glyph(Glyph);
  if (glyph == nullptr) return D3DERR_INVALIDCALL;
  if (ppTexture != nullptr && glyph->page != nullptr) {
    glyph->page->AddRef();
    *ppTexture = glyph->page;
  }
  if (pBlackBox != nullptr) *pBlackBox = glyph->texels;
  if (pCellInc != nullptr) *pCellInc = {glyph->advance, 0};
  return S_OK;
}

HRESULT Font::PreloadCharacters(UINT First, UINT Last) {
  if (First > Last) return D3DERR_INVALIDCALL;
  for (UINT character = First; character <= Last && character <= 0x10FFFF; ++character) {
    if (glyphs_->glyphForCharacter(character) == nullptr) return E_FAIL;
    if (character == Last) break;
  }
  return S_OK;
}

HRESULT Font::PreloadGlyphs(UINT First, UINT Last) {
  if (First > Last || Last >= face_.glyphCount()) return D3DERR_INVALIDCALL;
  for (UINT glyph = First; glyph <= Last; ++glyph) {
    if (glyphs_->glyph(glyph) == nullptr) return E_FAIL;
  }
  return S_OK;
}

HRESULT Font::preload(const WCHAR* text, std::size_t length) {
  for (std::size_t at = 0; at < length; ++at) {
    if (glyphs_->glyphForCharacter(UINT(text[at])) == nullptr) return E_FAIL;
  }
  return S_OK;
}

HRESULT Font::PreloadTextW(LPCWSTR pString, INT Count) {
  if (pString == nullptr || Count < -1) return D3DERR_INVALIDCALL;
  return preload(pString, lengthOf(pString, Count));
}

HRESULT Font::PreloadTextA(LPCSTR pString, INT Count) {
  if (pString == nullptr || Count < -1) return D3DERR_INVALIDCALL;
  wide_ = fromUtf8(std::string(pString, lengthOf(pString, Count)));
  return preload(wide_.data(), wide_.size());
}

INT Font::DrawTextW(LPD3DX10SPRITE pSprite, LPCWSTR pString, INT Count, LPRECT pRect, UINT Format, D3DXCOLOR Color) {
  if (pString == nullptr || Count < -1) return 0;
  return draw(pSprite, pString, lengthOf(pString, Count), pRect, Format, Color);
}

INT Font::DrawTextA(LPD3DX10SPRITE pSprite, LPCSTR pString, INT Count, LPRECT pRect, UINT Format, D3DXCOLOR Color) {
  if (pString == nullptr || Count < -1) return 0;
  wide_ = fromUtf8(std::string(pString, lengthOf(pString, Count)));
  return draw(pSprite, wide_.data(), wide_.size(), pRect, Format, Color);
}

// Without a rectangle the text starts at the viewport's top-left corner, unclipped.
INT Font::draw(ID3DX10Sprite* sprite, const WCHAR* text, std::size_t length, RECT* rect, UINT format,
               D3DXCOLOR colour) {
  if ((format & ~knownFormats) != 0 || length == 0) return 0;
  RECT origin{0, 0, 0, 0};
  const RECT& area = rect ? *rect : origin;
  if (rect == nullptr) format |= DT_NOCLIP;
  layout_.lay(text, length, area, format, style_);
  const INT height = INT(layout_.bounds().bottom - area.top);
  if (format & DT_CALCRECT) {
    if (rect != nullptr) *rect = layout_.bounds();
    return height;
  }
  UINT viewports = 1;
  D3D10_VIEWPORT viewport{};
  device_->RSGetViewports(&viewports, &viewport);
  if (viewports == 0 || viewport.Width == 0 || viewport.Height == 0) return 0;
  buildSprites(viewport, (format & DT_NOCLIP) ? nullptr : &area, colour);
  if (sprites_.empty()) return height;

  HRESULT result;
  if (sprite != nullptr) {
    result = sprite->DrawSpritesBuffered(sprites_.data(), UINT(sprites_.size()));
  } else {
    result = ownSprite_->Begin(D3DX10_SPRITE_SAVE_STATE);
    if (SUCCEEDED(result)) result = ownSprite_->DrawSpritesBuffered(sprites_.data(), UINT(sprites_.size()));
    if (SUCCEEDED(result)) result = ownSprite_->End();
  }
  return SUCCEEDED(result) ? height : 0;
}

// Each glyph's bitmap as a sprite on its pixels, the viewport's pixels mapped to clip space;
// a glyph the clip cuts keeps the part of its texels inside.
void Font::buildSprites(const D3D10_VIEWPORT& viewport, const RECT* clip, D3DXCOLOR colour) {
  sprites_.clear();
  const int ascent = face_.metrics().ascent;
  const FLOAT toClipX = 2.0f / FLOAT(viewport.Width), toClipY = 2.0f / FLOAT(viewport.Height);
  for (const LaidCharacter& laid : layout_.characters()) {
    const Glyph* glyph = glyphs_->glyphForCharacter(laid.character);
    if (glyph == nullptr || glyph->page == nullptr) continue;
    const LONG width = glyph->texels.right - glyph->texels.left, rows = glyph->texels.bottom - glyph->texels.top;
    RECT box{laid.x + glyph->left, laid.lineTop + ascent - glyph->top, 0, 0};
    box.right = box.left + width;
    box.bottom = box.top + rows;
    RECT texels = glyph->texels;
    if (clip != nullptr) {
      const RECT cut{std::max(box.left, clip->left), std::max(box.top, clip->top), std::min(box.right, clip->right),
                     std::min(box.bottom, clip->bottom)};
      if (cut.left >= cut.right || cut.top >= cut.bottom) continue;
      texels = {texels.left + (cut.left - box.left), texels.top + (cut.top - box.top),
                texels.right - (box.right - cut.right), texels.bottom - (box.bottom - cut.bottom)};
      box = cut;
    }
    D3DX10_SPRITE sprite{};
    D3DXMATRIX scaling, translation;
    D3DXMatrixScaling(&scaling, FLOAT(box.right - box.left) * toClipX, FLOAT(box.bottom - box.top) * toClipY, 1.0f);
    D3DXMatrixTranslation(&translation, FLOAT(box.left + box.right) / 2.0f * toClipX - 1.0f,
                          1.0f - FLOAT(box.top + box.bottom) / 2.0f * toClipY, 0.0f);
    sprite.matWorld = scaling * translation;
    const FLOAT page = FLOAT(GlyphAtlas::pageSize);
    sprite.TexCoord = D3DXVECTOR2(FLOAT(texels.left) / page, FLOAT(texels.top) / page);
    sprite.TexSize = D3DXVECTOR2(FLOAT(texels.right - texels.left) / page, FLOAT(texels.bottom - texels.top) / page);
    sprite.ColorModulate = colour;
    sprite.pTexture = glyph->page;
    sprites_.push_back(sprite);
  }
}

}  // namespace platform
