// ID3DX10Sprite drawn into a texture and read back: where a sprite lands in pixels, how it
// scales, turns and takes its colour, the order sorting gives, the state End restores, and what
// bad calls get.
#include <d3dx10.h>

#include "TextureTarget.h"

namespace graphics_test {
namespace {

constexpr UINT size = 64;
const Rgba black{0, 0, 0, 255};
const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};

bool is(const Rgba& actual, const Rgba& expected) { return actual == expected; }

class SpriteTest : public TextureTargetTest {
 protected:
  void SetUp() override {
    TextureTargetTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(createTarget(size, size));
    ASSERT_EQ(D3DX10CreateSprite(device_, 0, &sprite_), S_OK);
    keep(sprite_);
    clear(black);
  }

  // Pixels across, y counted from the bottom: the projection programs use for screen sprites.
  void usePixelProjection() {
    D3DXMATRIX projection;
    D3DXMatrixOrthoOffCenterLH(&projection, 0, float(size), 0, float(size), 0.0f, 1.0f);
    ASSERT_EQ(sprite_->SetProjectionTransform(&projection), S_OK);
  }

  // A w x h sprite whose bottom-left pixel is (x, y) counted from the bottom of the target.
  static D3DX10_SPRITE placed(ID3D10ShaderResourceView* texture, float x, float y, float w, float h, float z = 0.5f) {
    D3DX10_SPRITE sprite{};
    D3DXMATRIX scaling, translation;
    D3DXMatrixScaling(&scaling, w, h, 1.0f);
    D3DXMatrixTranslation(&translation, x + w / 2, y + h / 2, z);
    sprite.matWorld = scaling * translation;
    sprite.TexCoord = D3DXVECTOR2(0, 0);
    sprite.TexSize = D3DXVECTOR2(1, 1);
    sprite.ColorModulate = D3DXCOLOR(1, 1, 1, 1);
    sprite.pTexture = texture;
    return sprite;
  }

  // Red top-left, green top-right, blue bottom-left, white bottom-right quarters.
  ID3D10ShaderResourceView* quarters(UINT w, UINT h) {
    return texture(w, h, [w, h](UINT x, UINT y, UINT) {
      const bool right = x >= w / 2, bottom = y >= h / 2;
      return bottom ? (right ? white : blue) : (right ? green : red);
    });
  }

  ID3D10ShaderResourceView* solid(const Rgba& colour) {
    return texture(4, 4, [colour](UINT, UINT, UINT) { return colour; });
  }

  ID3DX10Sprite* sprite_ = nullptr;
};

TEST_F(SpriteTest, APixelProjectionPlacesTheSpriteOnExactlyItsPixels) {
  ASSERT_NO_FATAL_FAILURE(usePixelProjection());
  D3DX10_SPRITE sprite = placed(quarters(16, 8), 10, 20, 16, 8);
  ASSERT_EQ(sprite_->Begin(0), S_OK);
  ASSERT_EQ(sprite_->DrawSpritesBuffered(&sprite, 1), S_OK);
  ASSERT_EQ(sprite_->End(), S_OK);

  const auto texels = readTarget();
  // Rows from the top: the sprite's bottom row, 20 from the bottom, is row 43.
  const PixelRect covered{10, 36, 26, 44};
  EXPECT_EQ(countOutside(texels, covered, [](Rgba c) { return !is(c, black); }), 0);
  // Upright and unmirrored: each quarter of the texture on its quarter of the rectangle.
  EXPECT_EQ(countInside(texels, {10, 36, 18, 40}, [](Rgba c) { return is(c, red); }), 32);
  EXPECT_EQ(countInside(texels, {18, 36, 26, 40}, [](Rgba c) { return is(c, green); }), 32);
  EXPECT_EQ(countInside(texels, {10, 40, 18, 44}, [](Rgba c) { return is(c, blue); }), 32);
  EXPECT_EQ(countInside(texels, {18, 40, 26, 44}, [](Rgba c) { return is(c, white); }), 32);
}

TEST_F(SpriteTest, TheDefaultTransformsAreTheIdentitySoTheUnitSquareCoversTheMiddleOfClipSpace) {
  D3DXMATRIX view, projection, identity;
  D3DXMatrixIdentity(&identity);
  ASSERT_EQ(sprite_->GetViewTransform(&view), S_OK);
  ASSERT_EQ(sprite_->GetProjectionTransform(&projection), S_OK);
  EXPECT_TRUE(view == identity);
  EXPECT_TRUE(projection == identity);

  D3DX10_SPRITE sprite = placed(solid(green), -0.5f, -0.5f, 1, 1);
  ASSERT_EQ(sprite_->Begin(0), S_OK);
  ASSERT_EQ(sprite_->DrawSpritesImmediate(&sprite, 1, 0, 0), S_OK);
  ASSERT_EQ(sprite_->End(), S_OK);
  const auto texels = readTarget();
  EXPECT_EQ(boundsOf(texels, [](Rgba c) { return is(c, green); }).left, 16);
  const PixelRect middle{16, 16, 48, 48};
  EXPECT_EQ(countInside(texels, middle, [](Rgba c) { return is(c, green); }), 32 * 32);
  EXPECT_EQ(countOutside(texels, middle, [](Rgba c) { return !is(c, black); }), 0);
}

TEST_F(SpriteTest, ViewAndWorldScaleAndTurnTheSprite) {
  ASSERT_NO_FATAL_FAILURE(usePixelProjection());
  // A 16 x 8 sprite turned a quarter anticlockwise about its centre (32, 32) stands 8 x 16.
  D3DX10_SPRITE sprite = placed(quarters(16, 8), 0, 0, 16, 8);
  D3DXMATRIX scaling, turn, translation;
  D3DXMatrixScaling(&scaling, 16, 8, 1);
  D3DXMatrixRotationZ(&turn, D3DX_PI / 2);
  D3DXMatrixTranslation(&translation, 16, 16, 0.5f);
  sprite.matWorld = scaling * turn * translation;
  // The view doubles everything about the origin: the centre moves to (32, 32).
  D3DXMATRIX view;
  D3DXMatrixScaling(&view, 2, 2, 1);
  ASSERT_EQ(sprite_->SetViewTransform(&view), S_OK);
  ASSERT_EQ(sprite_->Begin(0), S_OK);
  ASSERT_EQ(sprite_->DrawSpritesBuffered(&sprite, 1), S_OK);
  ASSERT_EQ(sprite_->End(), S_OK);

  const auto texels = readTarget();
  const auto lit = [](Rgba c) { return !is(c, black); };
  const PixelRect bounds = boundsOf(texels, lit);
  EXPECT_EQ(bounds.left, 24);
  EXPECT_EQ(bounds.right, 40);
  EXPECT_EQ(bounds.top, 16);
  EXPECT_EQ(bounds.bottom, 48);
  // The texture's top-left (red) quarter turned anticlockwise lands bottom left on screen,
  // its top-right (green) quarter top left.
  EXPECT_TRUE(is(at(texels, 26, 44), red));
  EXPECT_TRUE(is(at(texels, 26, 20), green));
  EXPECT_TRUE(is(at(texels, 37, 44), blue));
  EXPECT_TRUE(is(at(texels, 37, 20), white));
}

TEST_F(SpriteTest, ColourModulatesTheTextureAndAlphaBlends) {
  ASSERT_NO_FATAL_FAILURE(usePixelProjection());
  D3DX10_SPRITE sprites[2] = {placed(solid(white), 0, 0, 8, 8), placed(solid(white), 16, 0, 8, 8)};
  sprites[0].ColorModulate = D3DXCOLOR(0, 1, 1, 1);
  sprites[1].ColorModulate = D3DXCOLOR(1, 1, 1, 0.5f);
  clear(blue);
  ASSERT_EQ(sprite_->Begin(0), S_OK);
  ASSERT_EQ(sprite_->DrawSpritesImmediate(sprites, 2, 0, 0), S_OK);
  ASSERT_EQ(sprite_->End(), S_OK);
  const auto texels = readTarget();
  EXPECT_TRUE(is(at(texels, 4, 60), Rgba{0, 255, 255, 255}));
  const Rgba half = at(texels, 20, 60);
  EXPECT_NEAR(half[0], 128, 1);
  EXPECT_NEAR(half[1], 128, 1);
  EXPECT_EQ(half[2], 255);
}

TEST_F(SpriteTest, ATextureArraySliceIsChosenByTextureIndex) {
  ASSERT_NO_FATAL_FAILURE(usePixelProjection());
  ID3D10ShaderResourceView* slices =
      texture(4, 4, [](UINT, UINT, UINT slice) { return slice == 0 ? red : green; }, 2);
  D3DX10_SPRITE sprite = placed(slices, 0, 0, 8, 8);
  sprite.TextureIndex = 1;
  ASSERT_EQ(sprite_->Begin(0), S_OK);
  ASSERT_EQ(sprite_->DrawSpritesBuffered(&sprite, 1), S_OK);
  ASSERT_EQ(sprite_->End(), S_OK);
  EXPECT_TRUE(is(at(readTarget(), 4, 60), green));
}

struct SortCase {
  const char* name;
  UINT flags;
  Rgba onTop;
};

class SpriteSorting : public SpriteTest, public testing::WithParamInterface<SortCase> {};

// Three sprites over one another, drawn near (red, z 0.2), far (green, z 0.8), middle (blue, z 0.5).
TEST_P(SpriteSorting, DecidesWhichOverlappingSpriteShows) {
  ASSERT_NO_FATAL_FAILURE(usePixelProjection());
  D3DX10_SPRITE sprites[3] = {placed(solid(red), 8, 8, 16, 16, 0.2f), placed(solid(green), 8, 8, 16, 16, 0.8f),
                              placed(solid(blue), 8, 8, 16, 16, 0.5f)};
  ASSERT_EQ(sprite_->Begin(GetParam().flags), S_OK);
  // One at a time, as a program adding sprites as it goes does.
  for (D3DX10_SPRITE& sprite : sprites) ASSERT_EQ(sprite_->DrawSpritesBuffered(&sprite, 1), S_OK);
  ASSERT_EQ(sprite_->Flush(), S_OK);
  ASSERT_EQ(sprite_->End(), S_OK);
  EXPECT_TRUE(is(at(readTarget(), 16, 48), GetParam().onTop));
}

INSTANTIATE_TEST_SUITE_P(Orders, SpriteSorting,
                         testing::Values(SortCase{"Unsorted", 0, blue},
                                         SortCase{"BackToFront", D3DX10_SPRITE_SORT_DEPTH_BACK_TO_FRONT, red},
                                         SortCase{"FrontToBack", D3DX10_SPRITE_SORT_DEPTH_FRONT_TO_BACK, green}),
                         [](const testing::TestParamInfo<SortCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SpriteTest, SortingByTextureGroupsEqualTexturesAndKeepsTheirOrder) {
  ASSERT_NO_FATAL_FAILURE(usePixelProjection());
  ID3D10ShaderResourceView* first = solid(red);
  ID3D10ShaderResourceView* second = solid(green);
  ID3D10ShaderResourceView* lower = first < second ? first : second;
  ID3D10ShaderResourceView* higher = first < second ? second : first;
  // Drawn higher, lower, higher over one spot: sorted, both "higher" sprites come last, so the
  // later of them (cyan-tinted) shows; unsorted, the last drawn shows as well, so a second spot
  // checks grouping: lower drawn last there shows only when unsorted.
  D3DX10_SPRITE sprites[4] = {placed(higher, 0, 0, 8, 8), placed(lower, 0, 0, 8, 8), placed(higher, 0, 0, 8, 8),
                              placed(higher, 16, 0, 8, 8)};
  sprites[2].ColorModulate = D3DXCOLOR(0, 1, 1, 1);
  D3DX10_SPRITE secondSpot = placed(lower, 16, 0, 8, 8);
  ASSERT_EQ(sprite_->Begin(D3DX10_SPRITE_SORT_TEXTURE), S_OK);
  ASSERT_EQ(sprite_->DrawSpritesBuffered(sprites, 4), S_OK);
  ASSERT_EQ(sprite_->DrawSpritesBuffered(&secondSpot, 1), S_OK);
  ASSERT_EQ(sprite_->End(), S_OK);
  const auto texels = readTarget();
  const Rgba higherColour = higher == first ? red : green;
  const Rgba tinted{0, higherColour[1], higherColour[2], 255};
  EXPECT_TRUE(is(at(texels, 4, 60), tinted));
  EXPECT_TRUE(is(at(texels, 20, 60), higherColour));
}

TEST_F(SpriteTest, ASmallDeviceBufferStillDrawsEveryBufferedSprite) {
  ID3DX10Sprite* small = nullptr;
  ASSERT_EQ(D3DX10CreateSprite(device_, 1, &small), S_OK);
  keep(small);
  D3DXMATRIX projection;
  D3DXMatrixOrthoOffCenterLH(&projection, 0, float(size), 0, float(size), 0.0f, 1.0f);
  small->SetProjectionTransform(&projection);
  ID3D10ShaderResourceView* texture = solid(green);
  D3DX10_SPRITE sprites[3] = {placed(texture, 0, 0, 4, 4), placed(texture, 8, 0, 4, 4), placed(texture, 16, 0, 4, 4)};
  ASSERT_EQ(small->Begin(0), S_OK);
  ASSERT_EQ(small->DrawSpritesBuffered(sprites, 3), S_OK);
  ASSERT_EQ(small->DrawSpritesImmediate(sprites, 3, 0, 0), S_OK);
  ASSERT_EQ(small->End(), S_OK);
  EXPECT_EQ(countInside(readTarget(), {0, 0, int(size), int(size)}, [](Rgba c) { return is(c, green); }), 3 * 16);
}

TEST_F(SpriteTest, SaveStatePutsTheProgramsStateBackAtEnd) {
  D3D10_BLEND_DESC blendDesc{};
  blendDesc.SrcBlend = blendDesc.SrcBlendAlpha = D3D10_BLEND_ONE;
  blendDesc.DestBlend = blendDesc.DestBlendAlpha = D3D10_BLEND_ZERO;
  blendDesc.BlendOp = blendDesc.BlendOpAlpha = D3D10_BLEND_OP_ADD;
  blendDesc.RenderTargetWriteMask[0] = D3D10_COLOR_WRITE_ENABLE_RED;
  ID3D10BlendState* programBlend = nullptr;
  ASSERT_EQ(device_->CreateBlendState(&blendDesc, &programBlend), S_OK);
  keep(programBlend);
  const FLOAT factor[4] = {0.25f, 0.5f, 0.75f, 1.0f};
  device_->OMSetBlendState(programBlend, factor, 0x0f);
  device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_LINELIST);

  ASSERT_EQ(sprite_->Begin(D3DX10_SPRITE_SAVE_STATE), S_OK);
  ID3D10BlendState* during = nullptr;
  FLOAT duringFactor[4];
  UINT duringMask = 0;
  device_->OMGetBlendState(&during, duringFactor, &duringMask);
  EXPECT_NE(during, programBlend);
  if (during) during->Release();
  ASSERT_EQ(sprite_->End(), S_OK);

  ID3D10BlendState* after = nullptr;
  FLOAT afterFactor[4];
  UINT afterMask = 0;
  device_->OMGetBlendState(&after, afterFactor, &afterMask);
  EXPECT_EQ(after, programBlend);
  if (after) after->Release();
  EXPECT_EQ(afterFactor[1], 0.5f);
  EXPECT_EQ(afterMask, 0x0fu);
  D3D10_PRIMITIVE_TOPOLOGY topology;
  device_->IAGetPrimitiveTopology(&topology);
  EXPECT_EQ(topology, D3D10_PRIMITIVE_TOPOLOGY_LINELIST);

  // Without the flag the sprite's state stays.
  ASSERT_EQ(sprite_->Begin(0), S_OK);
  ASSERT_EQ(sprite_->End(), S_OK);
  device_->IAGetPrimitiveTopology(&topology);
  EXPECT_EQ(topology, D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
}

TEST_F(SpriteTest, AddRefTexturesHoldsEachBufferedTextureUntilFlush) {
  ID3D10ShaderResourceView* view = solid(red);
  const auto references = [view] {
    view->AddRef();
    return view->Release();
  };
  const ULONG before = references();
  D3DX10_SPRITE sprites[2] = {placed(view, 0, 0, 4, 4), placed(view, 8, 0, 4, 4)};
  ASSERT_EQ(sprite_->Begin(D3DX10_SPRITE_ADDREF_TEXTURES), S_OK);
  ASSERT_EQ(sprite_->DrawSpritesBuffered(sprites, 2), S_OK);
  EXPECT_EQ(references(), before + 2);
  ASSERT_EQ(sprite_->Flush(), S_OK);
  EXPECT_EQ(references(), before);
  ASSERT_EQ(sprite_->End(), S_OK);
}

TEST_F(SpriteTest, BadCallsGetInvalidCall) {
  D3DX10_SPRITE sprite = placed(nullptr, 0, 0, 4, 4);
  D3DXMATRIX matrix;
  ID3DX10Sprite* made = reinterpret_cast<ID3DX10Sprite*>(this);
  EXPECT_EQ(D3DX10CreateSprite(device_, 4097, &made), D3DERR_INVALIDCALL);
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(D3DX10CreateSprite(nullptr, 0, &made), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10CreateSprite(device_, 0, nullptr), D3DERR_INVALIDCALL);

  // Outside Begin and End.
  EXPECT_EQ(sprite_->DrawSpritesBuffered(&sprite, 1), D3DERR_INVALIDCALL);
  EXPECT_EQ(sprite_->DrawSpritesImmediate(&sprite, 1, 0, 0), D3DERR_INVALIDCALL);
  EXPECT_EQ(sprite_->Flush(), D3DERR_INVALIDCALL);
  EXPECT_EQ(sprite_->End(), D3DERR_INVALIDCALL);
  // Flags it does not know, and both depth orders at once.
  EXPECT_EQ(sprite_->Begin(0x20), D3DERR_INVALIDCALL);
  EXPECT_EQ(sprite_->Begin(D3DX10_SPRITE_SORT_DEPTH_BACK_TO_FRONT | D3DX10_SPRITE_SORT_DEPTH_FRONT_TO_BACK),
            D3DERR_INVALIDCALL);
  EXPECT_EQ(sprite_->SetViewTransform(nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(sprite_->GetViewTransform(nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(sprite_->SetProjectionTransform(nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(sprite_->GetProjectionTransform(nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(sprite_->GetDevice(nullptr), D3DERR_INVALIDCALL);

  ASSERT_EQ(sprite_->Begin(0), S_OK);
  EXPECT_EQ(sprite_->Begin(0), D3DERR_INVALIDCALL);
  EXPECT_EQ(sprite_->DrawSpritesBuffered(nullptr, 1), D3DERR_INVALIDCALL);
  EXPECT_EQ(sprite_->DrawSpritesImmediate(nullptr, 1, 0, 0), D3DERR_INVALIDCALL);
  EXPECT_EQ(sprite_->DrawSpritesImmediate(&sprite, 1, sizeof(D3DX10_SPRITE) - 1, 0), D3DERR_INVALIDCALL);
  EXPECT_EQ(sprite_->DrawSpritesImmediate(&sprite, 1, 0, 1), D3DERR_INVALIDCALL);
  EXPECT_EQ(sprite_->DrawSpritesBuffered(nullptr, 0), S_OK);
  EXPECT_EQ(sprite_->End(), S_OK);

  ID3D10Device* device = nullptr;
  ASSERT_EQ(sprite_->GetDevice(&device), S_OK);
  EXPECT_EQ(device, device_);
  device->Release();
  sprite_->GetViewTransform(&matrix);
  EXPECT_TRUE(D3DXMatrixIsIdentity(&matrix));
}

}  // namespace
}  // namespace graphics_test
