// Draws into the canvas with the device's shaders made from the effect's bytecode: a point
// list, a line strip and an instanced triangle strip, read back as pixels.
#include "Checks.h"
#include "StateReset.h"
#include "Vertices.h"

namespace {

std::string pointList(const Probe& probe) {
  const StateReset reset(probe.device);
  probe.canvas.begin();
  probe.scenes.drawPoints(probe.painter);
  return canvasShows(probe.canvas, Scenes::pointPixels());
}

// A strip from pixel centre (1, 3) right to (13, 3), then down to (13, 13). The pixels at its
// ends and its corner are left out: which of them a line covers is the rasterizer's choice.
std::string lineStrip(const Probe& probe) {
  const float x0 = Canvas::clipX(1), x1 = Canvas::clipX(13), y0 = Canvas::clipY(3), y1 = Canvas::clipY(13);
  const ColouredVertex strip[] = {{x0, y0, 1, 1, 1, 1}, {x1, y0, 1, 1, 1, 1}, {x1, y1, 1, 1, 1, 1}};
  Com<ID3D10Buffer> vertices;
  const std::string failure = createBuffer(probe.device, D3D10_BIND_VERTEX_BUFFER, strip, sizeof strip, vertices.put());
  if (!failure.empty()) return failure;
  const StateReset reset(probe.device);
  probe.canvas.begin();
  probe.painter.useColoured();
  ID3D10Buffer* const buffers[] = {vertices.get()};
  const UINT strides[] = {sizeof(ColouredVertex)};
  const UINT offsets[] = {0};
  probe.device->IASetVertexBuffers(0, 1, buffers, strides, offsets);
  probe.device->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_LINESTRIP);
  probe.device->Draw(3, 0);

  Pixels pixels;
  const std::string read = probe.canvas.read(pixels);
  if (!read.empty()) return read;
  const Colour white = Colour::fromFloats(1, 1, 1, 1), none;
  std::vector<Pixels::Expected> expected;
  for (UINT x = 3; x <= 11; ++x) expected.push_back({x, 3, white});
  for (UINT y = 5; y <= 11; ++y) expected.push_back({13, y, white});
  // Beside the lines, one pixel each way: the lines are one pixel wide.
  for (const Pixels::Expected& beside : {Pixels::Expected{7, 2, none}, Pixels::Expected{7, 4, none},
                                         Pixels::Expected{12, 8, none}, Pixels::Expected{14, 8, none},
                                         Pixels::Expected{0, 15, none}}) {
    expected.push_back(beside);
  }
  const std::string mismatch = pixels.firstMismatch(expected);
  if (!mismatch.empty()) return mismatch;
  // Both lines, each of 12 pixels give or take its ends.
  if (pixels.drawn() < 20 || pixels.drawn() > 26) return std::to_string(pixels.drawn()) + " pixels drawn";
  return {};
}

std::string instanced(const Probe& probe) {
  const StateReset reset(probe.device);
  probe.canvas.begin();
  probe.scenes.drawSquares(probe.painter);
  return canvasShows(probe.canvas, Scenes::squarePixels());
}

}  // namespace

void checkDraws(const Probe& probe) {
  probe.report.record("draw_point_list", pointList(probe));
  probe.report.record("draw_line_strip", lineStrip(probe));
  probe.report.record("draw_instanced", instanced(probe));
}
