#include "Scenes.h"

#include "Vertices.h"

namespace {

struct Point {
  UINT x, y;
  float r, g, b;
};

const Point scenePoints[Scenes::pointCount] = {{2, 2, 1.0f, 0.0f, 0.0f}, {6, 8, 1.0f, 1.0f, 0.0f}, {10, 13, 1.0f, 0.0f, 1.0f}};

constexpr UINT squareCount = 4;
constexpr UINT squareSide = 2;
constexpr UINT squareRow = 10;
constexpr float green = 0.6f;
constexpr float pixelsPerClipUnit = Canvas::size / 2.0f;

UINT squareLeft(UINT instance) { return 1 + 4 * instance; }

}  // namespace

std::string Scenes::create(ID3D10Device* device) {
  device_ = device;
  ColouredVertex vertices[pointCount];
  for (UINT index = 0; index < pointCount; ++index) {
    const Point& point = scenePoints[index];
    vertices[index] = {Canvas::clipX(float(point.x)), Canvas::clipY(float(point.y)), point.r, point.g, point.b, 1.0f};
  }
  // The square over pixels (0, 0) to (1, 1), corner by corner in strip order.
  const float side = squareSide / pixelsPerClipUnit;
  const Corner corners[] = {{-1.0f, 1.0f}, {-1.0f + side, 1.0f}, {-1.0f, 1.0f - side}, {-1.0f + side, 1.0f - side}};
  InstanceOffset offsets[squareCount];
  for (UINT instance = 0; instance < squareCount; ++instance) {
    offsets[instance] = {squareLeft(instance) / pixelsPerClipUnit, -(squareRow / pixelsPerClipUnit)};
  }
  const float constants[4] = {green, 0.0f, 0.0f, 0.0f};

  std::string failure = createBuffer(device, D3D10_BIND_VERTEX_BUFFER, vertices, sizeof vertices, points_.put());
  if (failure.empty()) {
    failure = createBuffer(device, D3D10_BIND_VERTEX_BUFFER, corners, sizeof corners, corners_.put());
  }
  if (failure.empty()) {
    failure = createBuffer(device, D3D10_BIND_VERTEX_BUFFER, offsets, sizeof offsets, offsets_.put());
  }
  if (failure.empty()) {
    failure = createBuffer(device, D3D10_BIND_CONSTANT_BUFFER, constants, sizeof constants, constants_.put());
  }
  return failure;
}

void Scenes::drawPoints(const Painter& painter) const {
  painter.useColoured();
  ID3D10Buffer* const buffers[] = {points_.get()};
  const UINT strides[] = {sizeof(ColouredVertex)};
  const UINT offsets[] = {0};
  device_->IASetVertexBuffers(0, 1, buffers, strides, offsets);
  device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_POINTLIST);
  device_->Draw(pointCount, 0);
}

std::vector<Pixels::Expected> Scenes::pointPixels() {
  std::vector<Pixels::Expected> expected;
  for (const Point& point : scenePoints) expected.push_back({point.x, point.y, Colour::fromFloats(point.r, point.g, point.b, 1)});
  return expected;
}

void Scenes::drawSquares(const Painter& painter) const {
  painter.useInstanced();
  ID3D10Buffer* const buffers[] = {corners_.get(), offsets_.get()};
  const UINT strides[] = {sizeof(Corner), sizeof(InstanceOffset)};
  const UINT starts[] = {0, 0};
  device_->IASetVertexBuffers(0, 2, buffers, strides, starts);
  ID3D10Buffer* const constantBuffers[] = {constants_.get()};
  device_->VSSetConstantBuffers(0, 1, constantBuffers);
  device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP);
  device_->DrawInstanced(4, squareCount, 0, 0);
}

std::vector<Pixels::Expected> Scenes::squarePixels() {
  std::vector<Pixels::Expected> expected;
  for (UINT instance = 0; instance < squareCount; ++instance) {
    const Colour colour = Colour::fromFloats(instance / 3.0f, green, 0.0f, 1.0f);
    for (UINT y = squareRow; y < squareRow + squareSide; ++y) {
      for (UINT x = squareLeft(instance); x < squareLeft(instance) + squareSide; ++x) expected.push_back({x, y, colour});
    }
  }
  return expected;
}

std::string canvasShows(const Canvas& canvas, const std::vector<Pixels::Expected>& expected) {
  Pixels pixels;
  const std::string failure = canvas.read(pixels);
  if (!failure.empty()) return failure;
  const std::string mismatch = pixels.firstMismatch(expected);
  if (!mismatch.empty()) return mismatch;
  if (pixels.drawn() != expected.size()) {
    return std::to_string(pixels.drawn()) + " pixels drawn, expected " + std::to_string(expected.size());
  }
  return {};
}
