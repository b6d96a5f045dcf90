// The vertices one sprite becomes: its unit square carried through world, view and projection
// into clip space, two triangles of six vertices.
#pragma once

#include <d3dx10core.h>

namespace platform {

struct SpriteVertex {
  FLOAT position[4];  // clip space
  FLOAT texCoord[2];
  FLOAT colour[4];
  FLOAT arrayIndex;
};

inline constexpr UINT verticesPerSprite = 6;

// Writes the sprite's six vertices to `out`, viewProjection being view times projection.
void writeSpriteVertices(const D3DX10_SPRITE& sprite, const D3DXMATRIX& viewProjection, SpriteVertex* out);

}  // namespace platform
