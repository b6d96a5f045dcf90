// The fixed drawings several checks share, their buffers made once, and the pixels each
// leaves in the canvas.
#pragma once

#include <d3d10.h>

#include <string>
#include <vector>

#include "Canvas.h"
#include "Com.h"
#include "Painter.h"

class Scenes {
 public:
  std::string create(ID3D10Device* device);

  // Three points of a pixel each, in three colours, as a point list.
  void drawPoints(const Painter& painter) const;
  static std::vector<Pixels::Expected> pointPixels();
  static constexpr UINT pointCount = 3;
  // Their vertex buffer, of ColouredVertex.
  ID3D10Buffer* points() const { return points_.get(); }

  // Four 2x2 squares along a row: one triangle-strip square drawn as four instances, each
  // moved by its instance's offset and coloured by its SV_InstanceID and a constant buffer.
  void drawSquares(const Painter& painter) const;
  static std::vector<Pixels::Expected> squarePixels();

 private:
  ID3D10Device* device_ = nullptr;
  Com<ID3D10Buffer> points_;
  Com<ID3D10Buffer> corners_;
  Com<ID3D10Buffer> offsets_;
  Com<ID3D10Buffer> constants_;
};

// Checks that the canvas shows exactly `expected` (near their colours) and nothing else.
std::string canvasShows(const Canvas& canvas, const std::vector<Pixels::Expected>& expected);
