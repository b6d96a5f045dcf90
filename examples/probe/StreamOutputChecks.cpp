// Stream output: the effect's geometry shader, made by the device with a declaration of its
// own, splits each of three points in two; the six vertices read back through a staging
// buffer and are counted by a stream-output query; DrawAuto then draws them from the buffer.
#include <cstdio>
#include <cstring>
#include <vector>

#include "Checks.h"
#include "QueryData.h"
#include "Readback.h"
#include "StateReset.h"
#include "Vertices.h"

namespace {

constexpr UINT captured = 2 * Scenes::pointCount;
constexpr float shift = 0.25f;  // Split's move to the right, two pixels

const D3D10_SO_DECLARATION_ENTRY declaration[] = {
    {"SV_POSITION", 0, 0, 4, 0},
    {"COLOR", 0, 0, 4, 0},
};

// What Split makes of the point list: each point, then its copy.
std::vector<CapturedVertex> expectedVertices() {
  std::vector<CapturedVertex> vertices;
  for (const Pixels::Expected& point : Scenes::pointPixels()) {
    const float x = Canvas::clipX(float(point.x)), y = Canvas::clipY(float(point.y));
    const float r = point.colour.r / 255.0f, g = point.colour.g / 255.0f, b = point.colour.b / 255.0f;
    vertices.push_back({{x, y, 0.5f, 1.0f}, {r, g, b, 1.0f}});
    vertices.push_back({{x + shift, y, 0.5f, 1.0f}, {b, g, r, 1.0f}});
  }
  return vertices;
}

std::string text(const CapturedVertex& vertex) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, "position (%g, %g, %g, %g) colour (%g, %g, %g, %g)", vertex.position[0],
                vertex.position[1], vertex.position[2], vertex.position[3], vertex.colour[0], vertex.colour[1],
                vertex.colour[2], vertex.colour[3]);
  return buffer;
}

std::string createGeometryShader(const Probe& probe, ID3D10GeometryShader** shader) {
  const Bytecode bytecode = probe.effect.geometryShader(ProbeEffect::streamed);
  if (bytecode.data == nullptr) return "the effect gave no geometry shader bytecode";
  const HRESULT created = probe.device->CreateGeometryShaderWithStreamOutput(
      bytecode.data, bytecode.size, declaration, 2, sizeof(CapturedVertex), shader);
  return FAILED(created) ? failedCall("CreateGeometryShaderWithStreamOutput", created) : std::string();
}

// Sets `streamed` once the draw that streams out has been made, whatever it captured.
std::string capture(const Probe& probe, ID3D10Buffer* target, bool& streamed) {
  Com<ID3D10GeometryShader> split;
  Com<ID3D10Query> statistics;
  std::string failure = createGeometryShader(probe, split.put());
  if (!failure.empty()) return failure;
  const D3D10_QUERY_DESC desc = {D3D10_QUERY_SO_STATISTICS, 0};
  const HRESULT created = probe.device->CreateQuery(&desc, statistics.put());
  if (FAILED(created)) return failedCall("CreateQuery", created);

  {
    const StateReset reset(probe.device);
    probe.painter.useColoured();
    probe.device->GSSetShader(split.get());
    probe.device->PSSetShader(nullptr);
    probe.device->OMSetRenderTargets(0, nullptr, nullptr);
    ID3D10Buffer* const targets[] = {target};
    const UINT offsets[] = {0};
    probe.device->SOSetTargets(1, targets, offsets);
    ID3D10Buffer* const buffers[] = {probe.scenes.points()};
    const UINT strides[] = {sizeof(ColouredVertex)};
    probe.device->IASetVertexBuffers(0, 1, buffers, strides, offsets);
    probe.device->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_POINTLIST);
    statistics->Begin();
    probe.device->Draw(Scenes::pointCount, 0);
    statistics->End();
  }
  streamed = true;

  D3D10_QUERY_DATA_SO_STATISTICS counts = {};
  failure = waitForData(statistics.get(), counts);
  if (!failure.empty()) return failure;
  if (counts.NumPrimitivesWritten != captured || counts.PrimitivesStorageNeeded != captured) {
    return std::to_string(counts.NumPrimitivesWritten) + " primitives written and " +
           std::to_string(counts.PrimitivesStorageNeeded) + " needed, expected " + std::to_string(captured);
  }

  std::vector<BYTE> bytes;
  failure = readBuffer(probe.device, target, bytes);
  if (!failure.empty()) return failure;
  const std::vector<CapturedVertex> expected = expectedVertices();
  for (UINT vertex = 0; vertex < captured; ++vertex) {
    CapturedVertex seen;
    std::memcpy(&seen, bytes.data() + vertex * sizeof seen, sizeof seen);
    if (std::memcmp(&seen, &expected[vertex], sizeof seen) != 0) {
      return "vertex " + std::to_string(vertex) + " is " + text(seen) + ", expected " + text(expected[vertex]);
    }
  }
  return {};
}

std::string drawAuto(const Probe& probe, ID3D10Buffer* source) {
  const StateReset reset(probe.device);
  probe.canvas.begin();
  probe.painter.useReplayed();
  ID3D10Buffer* const buffers[] = {source};
  const UINT strides[] = {sizeof(CapturedVertex)};
  const UINT offsets[] = {0};
  probe.device->IASetVertexBuffers(0, 1, buffers, strides, offsets);
  probe.device->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_POINTLIST);
  probe.device->DrawAuto();

  std::vector<Pixels::Expected> expected = Scenes::pointPixels();
  for (const Pixels::Expected& point : Scenes::pointPixels()) {
    const Colour& colour = point.colour;
    expected.push_back({point.x + 2, point.y, Colour{colour.b, colour.g, colour.r, colour.a}});
  }
  return canvasShows(probe.canvas, expected);
}

}  // namespace

void checkStreamOutput(const Probe& probe) {
  Com<ID3D10Buffer> target;
  const D3D10_BUFFER_DESC desc = {1024, D3D10_USAGE_DEFAULT, D3D10_BIND_STREAM_OUTPUT | D3D10_BIND_VERTEX_BUFFER, 0, 0};
  const HRESULT created = probe.device->CreateBuffer(&desc, nullptr, target.put());
  bool streamed = false;
  probe.report.record("stream_output_capture",
                      FAILED(created) ? failedCall("CreateBuffer", created) : capture(probe, target.get(), streamed));
  probe.report.record("stream_output_draw_auto", streamed ? drawAuto(probe, target.get()) : "nothing was streamed out");
}
