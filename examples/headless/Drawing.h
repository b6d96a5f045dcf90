// The picture itself: one triangle, red at its top, green at its bottom left and blue at its
// bottom right, blended between, over a clear colour, drawn into a texture of its own.
#ifndef HEADLESS_DRAWING_H
#define HEADLESS_DRAWING_H

#include <windows.h>
#include <d3d10_1.h>

// The clear colour, in 8-bit steps: (51, 102, 153).
#define CLEAR_RED 0.2f
#define CLEAR_GREEN 0.4f
#define CLEAR_BLUE 0.6f

// Draws the triangle with the shaders' bytecode into a new R8G8B8A8_UNORM texture of
// width x height, which the caller releases; says why and returns NULL when it cannot.
ID3D10Texture2D* drawTriangle(ID3D10Device1* device, ID3D10Blob* vertexCode, ID3D10Blob* pixelCode, UINT width,
                              UINT height);

#endif
