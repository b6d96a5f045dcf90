#include "d3dx10/sprite/SpriteVertices.h"

namespace platform {

namespace {

struct Corner {
  FLOAT x, y;  // in the sprite's square
  FLOAT u, v;  // 0 or 1: which edge of the texture rectangle
};

// Top left, top right, bottom right; top left, bottom right, bottom left: clockwise on screen.
constexpr Corner corners[verticesPerSprite] = {{-0.5f, 0.5f, 0, 0}, {0.5f, 0.5f, 1, 0}, {0.5f, -0.5f, 1, 1},
                                               {-0.5f, 0.5f, 0, 0}, {0.5f, -0.5f, 1, 1}, {-0.5f, -0.5f, 0, 1}};

}  // namespace

void writeSpriteVertices(const D3DX10_SPRITE& sprite, const D3DXMATRIX& viewProjection, SpriteVertex* out) {
  const D3DXMATRIX toClip = sprite.matWorld * viewProjection;
  for (UINT index = 0; index < verticesPerSprite; ++index) {
    const Corner& corner = corners[index];
    const D3DXVECTOR3 position(corner.x, corner.y, 0.0f);
    D3DXVECTOR4 clip;
    D3DXVec3Transform(&clip, &position, &toClip);
    SpriteVertex& vertex = out[index];
    vertex = {{clip.x, clip.y, clip.z, clip.w},
              {sprite.TexCoord.x + corner.u * sprite.TexSize.x, sprite.TexCoord.y + corner.v * sprite.TexSize.y},
              {sprite.ColorModulate.r, sprite.ColorModulate.g, sprite.ColorModulate.b, sprite.ColorModulate.a},
              static_cast<FLOAT>(sprite.TextureIndex)};
  }
}

}  // namespace platform
