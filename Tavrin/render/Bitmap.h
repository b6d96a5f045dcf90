// A textured rectangle of a fixed pixel size, placed on the screen by its top-left pixel and
// drawn with one indexed draw of two triangles.
#pragma once

#include <d3d10.h>

#include "render/MathTypes.h"

class Texture;

class Bitmap {
 public:
  // The vertex format; the texture shader's input layout describes the same 20 bytes.
  struct BitmapVertex {
    Vector3 position;            // screen-centred, one unit per pixel, y up, z = 0
    Vector2 textureCoordinate;   // (0, 0) top-left of the image, (1, 1) bottom-right
  };

  Bitmap();
  ~Bitmap();

  bool initialize(ID3D10Device* device, int screenWidth, int screenHeight, const WCHAR* textureFileName,
                  int bitmapWidth, int bitmapHeight);
  void shutdown();
  // Rewrites the vertices if the position changed, then binds the buffers and the topology.
  bool prepare(ID3D10Device* device, int positionX, int positionY);

  int indexCount() const;
  // Lent: the caller gets no reference of its own.
  ID3D10ShaderResourceView* textureView() const;

 private:
  bool createBuffers(ID3D10Device* device);
  void releaseBuffers();
  bool updateVertices(int positionX, int positionY);
  void bindBuffers(ID3D10Device* device);
  bool loadTexture(ID3D10Device* device, const WCHAR* textureFileName);
  void releaseTexture();

  ID3D10Buffer* vertexBuffer_;
  ID3D10Buffer* indexBuffer_;
  int vertexCount_;
  int indexCount_;
  Texture* texture_;
  int screenWidth_;
  int screenHeight_;
  int bitmapWidth_;
  int bitmapHeight_;
  int previousPositionX_;
  int previousPositionY_;
};
