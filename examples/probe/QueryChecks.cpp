// An occlusion query counting the samples of a drawing, and an event query after one.
#include "Checks.h"
#include "QueryData.h"
#include "StateReset.h"

namespace {

std::string createQuery(ID3D10Device* device, D3D10_QUERY kind, ID3D10Query** query) {
  const D3D10_QUERY_DESC desc = {kind, 0};
  const HRESULT created = device->CreateQuery(&desc, query);
  return FAILED(created) ? failedCall("CreateQuery", created) : std::string();
}

// The squares cover 16 pixels of one sample each, and no depth or stencil test is bound.
std::string occlusion(const Probe& probe) {
  Com<ID3D10Query> query;
  std::string failure = createQuery(probe.device, D3D10_QUERY_OCCLUSION, query.put());
  if (!failure.empty()) return failure;
  const StateReset reset(probe.device);
  probe.canvas.begin();
  query->Begin();
  probe.scenes.drawSquares(probe.painter);
  query->End();
  UINT64 samples = 0;
  failure = waitForData(query.get(), samples);
  if (!failure.empty()) return failure;
  const UINT64 expected = Scenes::squarePixels().size();
  if (samples != expected) return std::to_string(samples) + " samples passed, expected " + std::to_string(expected);
  return {};
}

std::string event(const Probe& probe) {
  Com<ID3D10Query> query;
  std::string failure = createQuery(probe.device, D3D10_QUERY_EVENT, query.put());
  if (!failure.empty()) return failure;
  const StateReset reset(probe.device);
  probe.canvas.begin();
  probe.scenes.drawPoints(probe.painter);
  query->End();
  BOOL done = FALSE;
  failure = waitForData(query.get(), done);
  if (!failure.empty()) return failure;
  return done == TRUE ? std::string() : "the event's data is " + std::to_string(done);
}

}  // namespace

void checkQueries(const Probe& probe) {
  probe.report.record("query_occlusion", occlusion(probe));
  probe.report.record("query_event", event(probe));
}
