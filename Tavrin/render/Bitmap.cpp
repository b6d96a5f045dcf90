/*
 * Turns a pixel position into the six vertices of a textured rectangle and holds the buffers and
 * texture that a draw needs. The sizes stored by initialize() feed the vertex arithmetic in
 * updateVertices(), which prepare() runs before binding. The remembered position lets a bitmap
 * that stays in place skip the upload. shutdown() gives back the buffers and texture, and the
 * destructor does not.
 */
#include "render/Bitmap.h"

#include <cstring>
#include <memory>
#include <new>

#include "render/Texture.h"

// The same size serves as buffer size and stride, so padding would shift the fields away from the
// input layout: 12 bytes of position, then 8 of texture coordinate.
static_assert(sizeof(Bitmap::BitmapVertex) == 20, "the vertex is 20 bytes without gaps");

// The counts and positions get harmless values too, so that indexCount() and prepare() are
// defined before initialize().
Bitmap::Bitmap()
    : vertexBuffer_(nullptr),
      indexBuffer_(nullptr),
      vertexCount_(0),
      indexCount_(0),
      texture_(nullptr),
      screenWidth_(0),
      screenHeight_(0),
      bitmapWidth_(0),
      bitmapHeight_(0),
      previousPositionX_(-1),
      previousPositionY_(-1) {}

Bitmap::~Bitmap() {}

bool Bitmap::initialize(ID3D10Device* device, int screenWidth, int screenHeight, const WCHAR* textureFileName,
                        int bitmapWidth, int bitmapHeight) {
  screenWidth_ = screenWidth;
  screenHeight_ = screenHeight;
  bitmapWidth_ = bitmapWidth;
  bitmapHeight_ = bitmapHeight;
  previousPositionX_ = -1;
  previousPositionY_ = -1;
  if (!createBuffers(device)) {
    return false;
  }
  return loadTexture(device, textureFileName);
}

// Each helper tests and clears its pointers, so this also works after an initialize() that stopped
// halfway.
void Bitmap::shutdown() {
  releaseTexture();
  releaseBuffers();
}

// Binds geometry only; the caller passes textureView() and indexCount() on to the draw. On false
// nothing has been bound.
bool Bitmap::prepare(ID3D10Device* device, int positionX, int positionY) {
  if (!vertexBuffer_ || !indexBuffer_) {
    return false;
  }
  if (!updateVertices(positionX, positionY)) {
    return false;
  }
  bindBuffers(device);
  return true;
}

int Bitmap::indexCount() const { return indexCount_; }

ID3D10ShaderResourceView* Bitmap::textureView() const { return texture_ ? texture_->resourceView() : nullptr; }

bool Bitmap::createBuffers(ID3D10Device* device) {
  // Two triangles share no vertices here: the top-left and bottom-right corners are stored twice,
  // giving 6 instead of 4.
  vertexCount_ = 6;
  indexCount_ = vertexCount_;

  std::unique_ptr<BitmapVertex[]> vertices(new (std::nothrow) BitmapVertex[vertexCount_]);
  if (!vertices) {
    return false;
  }
  std::unique_ptr<UINT[]> indices(new (std::nothrow) UINT[indexCount_]);
  if (!indices) {
    return false;
  }
  // Every byte zero. Through void* because the SDK's vector types have
  // constructors, which makes the vertex non-trivial to the compiler though not in layout.
  std::memset(static_cast<void*>(vertices.get()), 0, sizeof(BitmapVertex) * vertexCount_);
  // Index i names vertex i, so the winding order is decided by updateVertices() alone.
  for (int index = 0; index < indexCount_; ++index) {
    indices[index] = static_cast<UINT>(index);
  }

  D3D10_BUFFER_DESC vertexBufferDesc;
  vertexBufferDesc.ByteWidth = static_cast<UINT>(sizeof(BitmapVertex)) * vertexCount_;
  // Dynamic usage with CPU write access is what permits the Map() in updateVertices(); the size is
  // 6 * 20 = 120 bytes.
  vertexBufferDesc.Usage = D3D10_USAGE_DYNAMIC;
  vertexBufferDesc.BindFlags = D3D10_BIND_VERTEX_BUFFER;
  vertexBufferDesc.CPUAccessFlags = D3D10_CPU_ACCESS_WRITE;
  vertexBufferDesc.MiscFlags = 0;
  D3D10_SUBRESOURCE_DATA vertexData;
  vertexData.pSysMem = vertices.get();
  vertexData.SysMemPitch = 0;
  vertexData.SysMemSlicePitch = 0;
  if (FAILED(device->CreateBuffer(&vertexBufferDesc, &vertexData, &vertexBuffer_))) {
    return false;
  }

  D3D10_BUFFER_DESC indexBufferDesc;
  indexBufferDesc.ByteWidth = static_cast<UINT>(sizeof(UINT)) * indexCount_;
  // The indices never change after creation, so this buffer needs no CPU access.
  indexBufferDesc.Usage = D3D10_USAGE_DEFAULT;
  indexBufferDesc.BindFlags = D3D10_BIND_INDEX_BUFFER;
  indexBufferDesc.CPUAccessFlags = 0;
  indexBufferDesc.MiscFlags = 0;
  D3D10_SUBRESOURCE_DATA indexData;
  indexData.pSysMem = indices.get();
  indexData.SysMemPitch = 0;
  indexData.SysMemSlicePitch = 0;
  if (FAILED(device->CreateBuffer(&indexBufferDesc, &indexData, &indexBuffer_))) {
    return false;
  }
  return true;
}

void Bitmap::releaseBuffers() {
  if (indexBuffer_) {
    indexBuffer_->Release();
    indexBuffer_ = nullptr;
  }
  if (vertexBuffer_) {
    vertexBuffer_->Release();
    vertexBuffer_ = nullptr;
  }
}

bool Bitmap::updateVertices(int positionX, int positionY) {
  if (positionX == previousPositionX_ && positionY == previousPositionY_) {
    return true;
  }
  previousPositionX_ = positionX;
  previousPositionY_ = positionY;

  // Moves the origin from the top-left pixel to the screen centre and flips y. On an 800x600
  // screen, a 256x128 bitmap at (100, 50) gets left = 100 - 400 = -300, right = -44, top = 300 -
  // 50 = 250 and bottom = 122.
  const float left = static_cast<float>(positionX - screenWidth_ / 2);
  const float right = left + static_cast<float>(bitmapWidth_);
  const float top = static_cast<float>(screenHeight_ / 2 - positionY);
  const float bottom = top - static_cast<float>(bitmapHeight_);

  std::unique_ptr<BitmapVertex[]> vertices(new (std::nothrow) BitmapVertex[vertexCount_]);
  if (!vertices) {
    return false;
  }
  // Two clockwise triangles: top-left, bottom-right, bottom-left; top-left, top-right, bottom-right.
  vertices[0] = {Vector3(left, top, 0.0f), Vector2(0.0f, 0.0f)};
  vertices[1] = {Vector3(right, bottom, 0.0f), Vector2(1.0f, 1.0f)};
  vertices[2] = {Vector3(left, bottom, 0.0f), Vector2(0.0f, 1.0f)};
  vertices[3] = {Vector3(left, top, 0.0f), Vector2(0.0f, 0.0f)};
  vertices[4] = {Vector3(right, top, 0.0f), Vector2(1.0f, 0.0f)};
  vertices[5] = {Vector3(right, bottom, 0.0f), Vector2(1.0f, 1.0f)};

  void* verticesPtr = nullptr;
  // Discarding hands out memory with undefined contents, so all six vertices must be written, not
  // just changed ones.
  if (FAILED(vertexBuffer_->Map(D3D10_MAP_WRITE_DISCARD, 0, &verticesPtr))) {
    return false;
  }
  std::memcpy(verticesPtr, vertices.get(), sizeof(BitmapVertex) * vertexCount_);
  vertexBuffer_->Unmap();
  return true;
}

void Bitmap::bindBuffers(ID3D10Device* device) {
  const UINT stride = sizeof(BitmapVertex);
  const UINT offset = 0;
  device->IASetVertexBuffers(0, 1, &vertexBuffer_, &stride, &offset);
  // The 32-bit format must match the UINT elements written in createBuffers().
  device->IASetIndexBuffer(indexBuffer_, DXGI_FORMAT_R32_UINT, 0);
  device->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
}

bool Bitmap::loadTexture(ID3D10Device* device, const WCHAR* textureFileName) {
  texture_ = new (std::nothrow) Texture;
  if (!texture_) {
    return false;
  }
  // If loading fails, the object stays in texture_ for shutdown() to release and delete.
  return texture_->load(device, textureFileName);
}

void Bitmap::releaseTexture() {
  if (texture_) {
    texture_->release();
    delete texture_;
    texture_ = nullptr;
  }
}
