// ID3DX10Font drawing into a texture, read back: faces found and fallen back from, metrics,
// where the ink of each DT_* format lands, clipping, DT_CALCRECT, colours, drawing through the
// program's sprite, and what bad calls get.
#include <d3dx10.h>

#include <cstring>
#include <cwchar>
#include <string>

#include "TextureTarget.h"

namespace graphics_test {
namespace {

constexpr UINT width = 256, height = 128;
const Rgba black{0, 0, 0, 255};

bool inked(Rgba c) { return c[0] > 0 || c[1] > 0 || c[2] > 0; }

class FontTest : public TextureTargetTest {
 protected:
  void SetUp() override {
    TextureTargetTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(createTarget(width, height));
    clear(black);
  }

  ID3DX10Font* font(const wchar_t* face, INT cellHeight = 20, UINT weight = FW_NORMAL, BOOL italic = FALSE) {
    ID3DX10Font* made = nullptr;
    EXPECT_EQ(D3DX10CreateFontW(device_, cellHeight, 0, weight, 1, italic, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face, &made),
              S_OK);
    return keep(made);
  }

  // Draws and reads back.
  std::vector<Rgba> drawn(ID3DX10Font* with, const wchar_t* text, RECT rect, UINT format,
                          D3DXCOLOR colour = D3DXCOLOR(1, 1, 1, 1)) {
    clear(black);
    EXPECT_GT(with->DrawTextW(nullptr, text, -1, &rect, format, colour), 0);
    return readTarget();
  }

  static PixelRect pixels(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }
};

struct FaceCase {
  const wchar_t* asked;
  UINT weight;
  BOOL italic;
  const wchar_t* used;
};

class FontFaces : public FontTest, public testing::WithParamInterface<FaceCase> {};

TEST_P(FontFaces, GetDescNamesTheFaceActuallyUsed) {
  ID3DX10Font* made = font(GetParam().asked, 20, GetParam().weight, GetParam().italic);
  ASSERT_NE(made, nullptr);
  D3DX10_FONT_DESCW desc{};
  ASSERT_EQ(made->GetDescW(&desc), S_OK);
  EXPECT_STREQ(desc.FaceName, GetParam().used);
  EXPECT_EQ(desc.Height, 20);
  EXPECT_EQ(desc.Weight, GetParam().weight);
  EXPECT_EQ(desc.Italic, GetParam().italic);
  D3DX10_FONT_DESCA narrow{};
  ASSERT_EQ(made->GetDescA(&narrow), S_OK);
  std::wstring widened(narrow.FaceName, narrow.FaceName + std::strlen(narrow.FaceName));
  EXPECT_EQ(widened, GetParam().used);
}

INSTANTIATE_TEST_SUITE_P(
    Families, FontFaces,
    testing::Values(FaceCase{L"DejaVu Sans", FW_NORMAL, FALSE, L"DejaVu Sans"},
                    FaceCase{L"dejavu serif", FW_BOLD, FALSE, L"DejaVu Serif"},
                    FaceCase{L"DejaVu Sans Mono", FW_NORMAL, TRUE, L"DejaVu Sans Mono"},
                    FaceCase{L"No Such Family Anywhere", FW_NORMAL, FALSE, L"DejaVu Sans"},
                    FaceCase{L"", FW_BOLD, TRUE, L"DejaVu Sans"}));

TEST_F(FontTest, TheNarrowEntryPointsFindTheSameFace) {
  ID3DX10Font* made = nullptr;
  ASSERT_EQ(D3DX10CreateFontA(device_, 16, 0, FW_NORMAL, 1, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                              DEFAULT_QUALITY, DEFAULT_PITCH, "DejaVu Serif", &made),
            S_OK);
  keep(made);
  D3DX10_FONT_DESCA desc{};
  made->GetDescA(&desc);
  EXPECT_STREQ(desc.FaceName, "DejaVu Serif");
  D3DX10_FONT_DESCA indirect = desc;
  std::strcpy(indirect.FaceName, "Missing Face");
  ID3DX10Font* fallback = nullptr;
  ASSERT_EQ(D3DX10CreateFontIndirectA(device_, &indirect, &fallback), S_OK);
  keep(fallback);
  fallback->GetDescA(&desc);
  EXPECT_STREQ(desc.FaceName, "DejaVu Sans");
}

TEST_F(FontTest, MetricsFollowTheRequestedHeight) {
  TEXTMETRICW cell{};
  ASSERT_TRUE(font(L"DejaVu Sans", 20)->GetTextMetricsW(&cell));
  EXPECT_EQ(cell.tmHeight, 20);
  EXPECT_EQ(cell.tmAscent + cell.tmDescent, 20);
  EXPECT_GT(cell.tmAscent, cell.tmDescent);
  EXPECT_GT(cell.tmAveCharWidth, 0);
  EXPECT_GE(cell.tmMaxCharWidth, cell.tmAveCharWidth);
  TEXTMETRICA character{};
  ASSERT_TRUE(font(L"DejaVu Sans", -20)->GetTextMetricsA(&character));
  EXPECT_EQ(character.tmHeight - character.tmInternalLeading, 20);
  EXPECT_GT(character.tmHeight, 20);
}

TEST_F(FontTest, TextIsInkedInsideItsRectangleAndNowhereElse) {
  ID3DX10Font* sans = font(L"DejaVu Sans");
  const RECT rect{10, 10, 200, 40};
  const auto texels = drawn(sans, L"Hello, world", rect, DT_LEFT | DT_TOP);
  const int inside = countInside(texels, pixels(rect), inked);
  EXPECT_GT(inside, 150);
  EXPECT_EQ(countOutside(texels, pixels(rect), inked), 0);
  // Starts at the left edge, give or take a glyph's bearing.
  EXPECT_LE(boundsOf(texels, inked).left, 13);
}

TEST_F(FontTest, ClippingCutsGlyphsAtTheRectangleUnlessNoClip) {
  ID3DX10Font* sans = font(L"DejaVu Sans", 40);
  const RECT tiny{20, 20, 40, 30};
  auto texels = drawn(sans, L"Wide", tiny, DT_LEFT);
  EXPECT_GT(countInside(texels, pixels(tiny), inked), 0);
  EXPECT_EQ(countOutside(texels, pixels(tiny), inked), 0);
  texels = drawn(sans, L"Wide", tiny, DT_LEFT | DT_NOCLIP);
  EXPECT_GT(countOutside(texels, pixels(tiny), inked), 100);
}

struct CalcRectCase {
  const char* name;
  UINT format;
  const wchar_t* text;
};

class FontCalcRect : public FontTest, public testing::WithParamInterface<CalcRectCase> {};

TEST_P(FontCalcRect, GivesTheRectangleTheTextIsDrawnIn) {
  ID3DX10Font* sans = font(L"DejaVu Sans");
  const CalcRectCase& c = GetParam();
  const RECT area{20, 10, 180, 120};
  RECT calc = area;
  clear(black);
  const INT measured = sans->DrawTextW(nullptr, c.text, -1, &calc, c.format | DT_CALCRECT, D3DXCOLOR(1, 1, 1, 1));
  EXPECT_EQ(measured, calc.bottom - area.top);
  EXPECT_EQ(countInside(readTarget(), {0, 0, int(width), int(height)}, inked), 0) << "nothing is drawn";
  // Unclipped in the original rectangle, the ink stays inside the calculated one (a glyph's
  // overhang may pass its cell by a pixel)...
  const auto free = drawn(sans, c.text, area, c.format | DT_NOCLIP);
  const PixelRect grown{calc.left - 1, calc.top - 1, calc.right + 1, calc.bottom + 1};
  EXPECT_EQ(countOutside(free, grown, inked), 0);
  // ...and fills it: the ink reaches within a few pixels of each side.
  const PixelRect ink = boundsOf(free, inked);
  EXPECT_LE(ink.left - calc.left, 3);
  EXPECT_LE(calc.right - ink.right, 3);
  EXPECT_LE(ink.top - calc.top, 6);
  EXPECT_LE(calc.bottom - ink.bottom, 6);
  // Drawn into the calculated rectangle with the same format, the text lands where it did.
  const auto again = drawn(sans, c.text, calc, c.format);
  EXPECT_EQ(countInside(again, pixels(calc), [](Rgba) { return true; }),
            countInside(free, pixels(calc), [](Rgba) { return true; }));
  int differing = 0;
  for (int y = calc.top; y < calc.bottom; ++y)
    for (int x = calc.left; x < calc.right; ++x) differing += at(again, x, y) != at(free, x, y);
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FontCalcRect,
    testing::Values(CalcRectCase{"Left", DT_LEFT, L"Some words"}, CalcRectCase{"Center", DT_CENTER, L"Some words"},
                    CalcRectCase{"RightBottom", DT_RIGHT | DT_BOTTOM, L"Some words"},
                    CalcRectCase{"WordBreakCenter", DT_WORDBREAK | DT_CENTER, L"Several words of text to lay out"}),
    [](const testing::TestParamInfo<CalcRectCase>& caseInfo) { return std::string(caseInfo.param.name); });

struct AlignCase {
  const char* name;
  UINT format;
  // Where the ink's box sits in the rectangle {40, 20, 216, 108}.
  int left, right, top, bottom;  // -1: not checked
};

class FontAlignment : public FontTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(FontAlignment, PutsTheInkWhereTheFormatSays) {
  ID3DX10Font* sans = font(L"DejaVu Sans");
  const RECT rect{40, 20, 216, 108};
  const PixelRect ink = boundsOf(drawn(sans, L"Align", rect, GetParam().format), inked);
  const int centreX = (ink.left + ink.right) / 2, centreY = (ink.top + ink.bottom) / 2;
  if (GetParam().left >= 0) {
    EXPECT_NEAR(ink.left, GetParam().left, 3);
  }
  if (GetParam().right >= 0) {
    EXPECT_NEAR(ink.right, GetParam().right, 3);
  }
  if (GetParam().top >= 0) {
    EXPECT_NEAR(ink.top, GetParam().top, 6);
  }
  if (GetParam().bottom >= 0) {
    EXPECT_NEAR(ink.bottom, GetParam().bottom, 6);
  }
  if (GetParam().format & DT_CENTER) {
    EXPECT_NEAR(centreX, 128, 2);
  }
  if (GetParam().format & DT_VCENTER) {
    EXPECT_NEAR(centreY, 64, 4);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FontAlignment,
    testing::Values(AlignCase{"LeftTop", DT_LEFT | DT_TOP, 40, -1, 20, -1},
                    AlignCase{"Right", DT_RIGHT | DT_SINGLELINE, -1, 216, 20, -1},
                    AlignCase{"Center", DT_CENTER | DT_SINGLELINE, -1, -1, 20, -1},
                    AlignCase{"Bottom", DT_BOTTOM | DT_SINGLELINE, 40, -1, -1, 108},
                    AlignCase{"CenterVCenter", DT_CENTER | DT_VCENTER | DT_SINGLELINE, -1, -1, -1, -1}),
    [](const testing::TestParamInfo<AlignCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(FontTest, LinesBreakAtLineEndsAndWithWordBreakBetweenWords) {
  ID3DX10Font* sans = font(L"DejaVu Sans", 20);
  const auto linesOf = [sans](const wchar_t* text, UINT format, LONG right) {
    RECT rect{0, 0, right, 200};
    const INT drawnHeight = sans->DrawTextW(nullptr, text, -1, &rect, format | DT_CALCRECT, D3DXCOLOR(1, 1, 1, 1));
    EXPECT_EQ(drawnHeight, rect.bottom);
    return drawnHeight / 20;
  };
  EXPECT_EQ(linesOf(L"one two three", DT_LEFT, 60), 1);
  EXPECT_EQ(linesOf(L"one two three", DT_WORDBREAK, 60), 3);
  EXPECT_EQ(linesOf(L"one two three", DT_WORDBREAK, 1000), 1);
  EXPECT_EQ(linesOf(L"one\ntwo\r\nthree", DT_LEFT, 1000), 3);
  EXPECT_EQ(linesOf(L"one\ntwo\r\nthree", DT_SINGLELINE, 1000), 1);
  EXPECT_EQ(linesOf(L"one\n\nthree", DT_LEFT, 1000), 3);
  // A word wider than the rectangle keeps a line to itself.
  EXPECT_EQ(linesOf(L"a extraordinarily b", DT_WORDBREAK, 30), 3);

  // An expanded tab steps to the next stop, eight average characters apart; otherwise it is a
  // character like any other.
  RECT plain{0, 0, 1000, 100}, expanded = plain, b = plain;
  sans->DrawTextW(nullptr, L"a\tb", -1, &plain, DT_CALCRECT, D3DXCOLOR(1, 1, 1, 1));
  sans->DrawTextW(nullptr, L"a\tb", -1, &expanded, DT_CALCRECT | DT_EXPANDTABS, D3DXCOLOR(1, 1, 1, 1));
  sans->DrawTextW(nullptr, L"b", -1, &b, DT_CALCRECT, D3DXCOLOR(1, 1, 1, 1));
  TEXTMETRICW metrics{};
  sans->GetTextMetricsW(&metrics);
  EXPECT_EQ(expanded.right, 8 * metrics.tmAveCharWidth + b.right);
  EXPECT_LT(plain.right, expanded.right);
}

TEST_F(FontTest, ColourAndWeightShowInTheInk) {
  ID3DX10Font* sans = font(L"DejaVu Sans");
  const RECT rect{0, 0, 256, 40};
  const auto red = drawn(sans, L"Colour", rect, DT_LEFT, D3DXCOLOR(1, 0, 0, 1));
  EXPECT_GT(countInside(red, pixels(rect), [](Rgba c) { return c[0] == 255 && c[1] == 0 && c[2] == 0; }), 20);
  EXPECT_EQ(countInside(red, pixels(rect), [](Rgba c) { return c[1] > 0 || c[2] > 0; }), 0);
  const int regular = countInside(drawn(sans, L"Weight", rect, DT_LEFT), pixels(rect), inked);
  const int bold = countInside(drawn(font(L"DejaVu Sans", 20, FW_BOLD), L"Weight", rect, DT_LEFT), pixels(rect), inked);
  EXPECT_GT(bold, regular);
  const auto narrow = drawn(sans, L"Weight", rect, DT_LEFT);
  clear(black);
  RECT copy = rect;
  EXPECT_GT(sans->DrawTextA(nullptr, "Weight", -1, &copy, DT_LEFT, D3DXCOLOR(1, 1, 1, 1)), 0);
  EXPECT_TRUE(readTarget() == narrow) << "DrawTextA and DrawTextW draw alike";
}

TEST_F(FontTest, TextThroughTheProgramsSpriteShowsAtItsEnd) {
  ID3DX10Font* sans = font(L"DejaVu Sans");
  ID3DX10Sprite* sprite = nullptr;
  ASSERT_EQ(D3DX10CreateSprite(device_, 0, &sprite), S_OK);
  keep(sprite);
  RECT rect{0, 0, 256, 40};
  ASSERT_EQ(sprite->Begin(D3DX10_SPRITE_SORT_TEXTURE), S_OK);
  EXPECT_EQ(sans->DrawTextW(sprite, L"Batched", -1, &rect, DT_LEFT, D3DXCOLOR(1, 1, 1, 1)), 20);
  EXPECT_EQ(countInside(readTarget(), pixels(rect), inked), 0) << "buffered until the sprite flushes";
  ASSERT_EQ(sprite->End(), S_OK);
  EXPECT_GT(countInside(readTarget(), pixels(rect), inked), 100);
}

TEST_F(FontTest, DrawingWithItsOwnSpriteLeavesTheDeviceAsItWas) {
  ID3DX10Font* sans = font(L"DejaVu Sans");
  device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_POINTLIST);
  RECT rect{0, 0, 100, 30};
  EXPECT_GT(sans->DrawTextW(nullptr, L"x", -1, &rect, DT_LEFT, D3DXCOLOR(1, 1, 1, 1)), 0);
  D3D10_PRIMITIVE_TOPOLOGY topology;
  device_->IAGetPrimitiveTopology(&topology);
  EXPECT_EQ(topology, D3D10_PRIMITIVE_TOPOLOGY_POINTLIST);
}

TEST_F(FontTest, GlyphDataPointsAtTheGlyphsInkInTheAtlas) {
  ID3DX10Font* sans = font(L"DejaVu Sans", 32);
  ASSERT_EQ(sans->PreloadCharacters(L'A', L'Z'), S_OK);
  ASSERT_EQ(sans->PreloadTextW(L"Preloaded", -1), S_OK);
  ASSERT_EQ(sans->PreloadTextA("abc", 2), S_OK);
  ASSERT_EQ(sans->PreloadGlyphs(1, 40), S_OK);
  ID3D10ShaderResourceView* page = nullptr;
  RECT box{};
  POINT step{};
  // Glyph 36 of DejaVu Sans is "A".
  ASSERT_EQ(sans->GetGlyphData(36, &page, &box, &step), S_OK);
  ASSERT_NE(page, nullptr);
  keep(page);
  EXPECT_GT(box.right - box.left, 10);
  EXPECT_GT(box.bottom - box.top, 10);
  EXPECT_GT(step.x, box.right - box.left - 4);
  EXPECT_EQ(step.y, 0);
  ID3D10Resource* resource = nullptr;
  page->GetResource(&resource);
  keep(resource);
  const std::vector<std::uint8_t> atlas = readTexels(static_cast<ID3D10Texture2D*>(resource), 0);
  D3D10_TEXTURE2D_DESC desc{};
  static_cast<ID3D10Texture2D*>(resource)->GetDesc(&desc);
  int covered = 0;
  for (LONG y = box.top; y < box.bottom; ++y)
    for (LONG x = box.left; x < box.right; ++x) covered += atlas[(std::size_t(y) * desc.Width + x) * 4 + 3] > 128;
  EXPECT_GT(covered, 40);
}

TEST_F(FontTest, BadCallsFailWithoutHarm) {
  ID3DX10Font* made = reinterpret_cast<ID3DX10Font*>(this);
  EXPECT_EQ(D3DX10CreateFontW(nullptr, 20, 0, 0, 1, FALSE, 0, 0, 0, 0, L"DejaVu Sans", &made), D3DERR_INVALIDCALL);
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(D3DX10CreateFontW(device_, 20, 0, 0, 1, FALSE, 0, 0, 0, 0, L"DejaVu Sans", nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10CreateFontW(device_, 20, 0, 1001, 1, FALSE, 0, 0, 0, 0, L"DejaVu Sans", &made), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10CreateFontIndirectW(device_, nullptr, &made), D3DERR_INVALIDCALL);
  // A face name that fills its array with no terminator is read no further.
  D3DX10_FONT_DESCW unterminated{20, 0, FW_NORMAL, 1, FALSE, 0, 0, 0, 0, {}};
  std::wmemset(unterminated.FaceName, L'x', LF_FACESIZE);
  ASSERT_EQ(D3DX10CreateFontIndirectW(device_, &unterminated, &made), S_OK);
  keep(made);

  ID3DX10Font* sans = font(L"DejaVu Sans");
  RECT rect{0, 0, 100, 30};
  const D3DXCOLOR white(1, 1, 1, 1);
  EXPECT_EQ(sans->DrawTextW(nullptr, nullptr, -1, &rect, 0, white), 0);
  EXPECT_EQ(sans->DrawTextA(nullptr, nullptr, 3, &rect, 0, white), 0);
  EXPECT_EQ(sans->DrawTextW(nullptr, L"text", -2, &rect, 0, white), 0);
  EXPECT_EQ(sans->DrawTextW(nullptr, L"", -1, &rect, 0, white), 0);
  EXPECT_EQ(sans->DrawTextW(nullptr, L"text", -1, &rect, 0x80000000u, white), 0);
  // Only Count characters are read, the rest never.
  EXPECT_GT(sans->DrawTextW(nullptr, L"te\xFFFF\xFFFF", 2, &rect, 0, white), 0);
  EXPECT_EQ(sans->PreloadTextW(nullptr, 1), D3DERR_INVALIDCALL);
  EXPECT_EQ(sans->PreloadTextA(nullptr, -1), D3DERR_INVALIDCALL);
  EXPECT_EQ(sans->PreloadCharacters(20, 10), D3DERR_INVALIDCALL);
  EXPECT_EQ(sans->PreloadGlyphs(0, 0xFFFFFFFFu), D3DERR_INVALIDCALL);
  EXPECT_EQ(sans->GetGlyphData(0xFFFFFFu, nullptr, nullptr, nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(sans->GetDescW(nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(sans->GetDescA(nullptr), D3DERR_INVALIDCALL);
  EXPECT_FALSE(sans->GetTextMetricsW(nullptr));
  EXPECT_EQ(sans->GetDevice(nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(sans->GetDC(), nullptr);
  // No rectangle: drawn from the top-left corner.
  clear(black);
  EXPECT_GT(sans->DrawTextW(nullptr, L"corner", -1, nullptr, 0, white), 0);
  EXPECT_LE(boundsOf(readTarget(), inked).top, 8);
}

}  // namespace
}  // namespace graphics_test
