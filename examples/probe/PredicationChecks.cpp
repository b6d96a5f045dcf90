// Occlusion predicates: one over a drawing that passed samples, one over nothing. With
// SetPredication, draws and clears are skipped when the predicate's data equals the value
// given, and done otherwise.
#include "Checks.h"
#include "QueryData.h"
#include "StateReset.h"

namespace {

struct Predicates {
  Com<ID3D10Predicate> seen;    // its data TRUE: the points passed samples
  Com<ID3D10Predicate> unseen;  // its data FALSE: nothing was drawn
};

std::string issue(const Probe& probe, Predicates& predicates) {
  const D3D10_QUERY_DESC desc = {D3D10_QUERY_OCCLUSION_PREDICATE, 0};
  HRESULT result = probe.device->CreatePredicate(&desc, predicates.seen.put());
  if (SUCCEEDED(result)) result = probe.device->CreatePredicate(&desc, predicates.unseen.put());
  if (FAILED(result)) return failedCall("CreatePredicate", result);
  const StateReset reset(probe.device);
  probe.canvas.begin();
  predicates.seen->Begin();
  probe.scenes.drawPoints(probe.painter);
  predicates.seen->End();
  predicates.unseen->Begin();
  predicates.unseen->End();

  BOOL seen = FALSE, unseen = TRUE;
  std::string failure = waitForData(predicates.seen.get(), seen);
  if (failure.empty()) failure = waitForData(predicates.unseen.get(), unseen);
  if (!failure.empty()) return failure;
  if (seen != TRUE || unseen != FALSE) {
    return "the predicates' data are " + std::to_string(seen) + " over the points and " + std::to_string(unseen) +
           " over nothing";
  }
  return {};
}

std::string predicationHolds(ID3D10Device* device, ID3D10Predicate* expected, BOOL expectedValue) {
  Com<ID3D10Predicate> predicate;
  BOOL value = !expectedValue;
  device->GetPredication(predicate.put(), &value);
  if (predicate.get() != expected || value != expectedValue) return "GetPredication gives another predicate or value";
  return {};
}

// Squares under the unseen predicate at FALSE and under the seen one at TRUE are skipped;
// the points under the seen predicate at FALSE are drawn.
std::string skipsDraws(const Probe& probe, const Predicates& predicates) {
  const StateReset reset(probe.device);
  probe.canvas.begin();
  probe.device->SetPredication(predicates.unseen.get(), FALSE);
  const std::string failure = predicationHolds(probe.device, predicates.unseen.get(), FALSE);
  if (!failure.empty()) return failure;
  probe.scenes.drawSquares(probe.painter);
  probe.device->SetPredication(predicates.seen.get(), TRUE);
  probe.scenes.drawSquares(probe.painter);
  probe.device->SetPredication(predicates.seen.get(), FALSE);
  probe.scenes.drawPoints(probe.painter);
  probe.device->SetPredication(nullptr, FALSE);
  return canvasShows(probe.canvas, Scenes::pointPixels());
}

// A clear is a resource manipulation, which predication skips as it does draws.
std::string skipsClears(const Probe& probe, const Predicates& predicates) {
  const StateReset reset(probe.device);
  probe.canvas.begin();
  const FLOAT white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  probe.device->SetPredication(predicates.unseen.get(), FALSE);
  probe.device->ClearRenderTargetView(probe.canvas.view(), white);
  probe.device->SetPredication(nullptr, FALSE);
  return canvasShows(probe.canvas, {});
}

}  // namespace

void checkPredication(const Probe& probe) {
  Predicates predicates;
  const std::string issued = issue(probe, predicates);
  probe.report.record("predicate_data", issued);
  probe.report.record("predication_skips_draws", issued.empty() ? skipsDraws(probe, predicates) : "no predicates");
  probe.report.record("predication_skips_clears", issued.empty() ? skipsClears(probe, predicates) : "no predicates");
}
