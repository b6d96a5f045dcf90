// Queries, predicates and counters on a device drawing into a window: each query kind's result
// after a known draw, queries that nest and overlap, the documented rules of Begin, End and
// GetData, GetData's flushing and its argument checks, draws skipped by predication (read back
// from the presented frame), the other commands predication skips (read back through staging
// copies), and the counters a device without any declares.
#include "PredicatedResources.h"
#include "QueryFixture.h"

#include <cstring>

#include "AllocationCounter.h"
#include "CaseName.h"

namespace graphics_test {
namespace {

constexpr unsigned int noGlError = 0;  // GL_NO_ERROR

// One call of a query sequence: Begin or End of query `number`, `number` squares drawn, a
// flush, GetData of query `number` answering `result` (S_OK once the result is in; anything
// else at once), or query `number` bound (or unbound) as the device's predicate.
struct Step {
  enum class Action { Begin, End, Draw, Flush, GetData, Predicate, NoPredicate } action;
  int number;
  HRESULT result;
};
Step begin(int query) { return {Step::Action::Begin, query, S_OK}; }
Step end(int query) { return {Step::Action::End, query, S_OK}; }
Step draw(int squares) { return {Step::Action::Draw, squares, S_OK}; }
Step flush() { return {Step::Action::Flush, 0, S_OK}; }
Step getData(int query, HRESULT result) { return {Step::Action::GetData, query, result}; }
Step predicateOn(int query) { return {Step::Action::Predicate, query, S_OK}; }
Step predicateOff() { return {Step::Action::NoPredicate, 0, S_OK}; }

class QueryTest : public QueryFixture {
 protected:
  void run(const std::vector<ID3D10Query*>& queries, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      switch (step.action) {
        case Step::Action::Begin:
          queries[step.number]->Begin();
          break;
        case Step::Action::End:
          queries[step.number]->End();
          break;
        case Step::Action::Draw:
          for (int square = 0; square < step.number; ++square) drawSquare(1, 1, 1);
          break;
        case Step::Action::Flush:
          device_->Flush();
          break;
        case Step::Action::GetData: {
          ID3D10Query* query = queries[step.number];
          const HRESULT result = step.result == S_OK ? waitForData(query, nullptr, 0) : query->GetData(nullptr, 0, 0);
          EXPECT_EQ(result, step.result) << "query " << step.number;
          break;
        }
        case Step::Action::Predicate:
          device_->SetPredication(static_cast<ID3D10Predicate*>(queries[step.number]), FALSE);
          break;
        case Step::Action::NoPredicate:
          device_->SetPredication(nullptr, FALSE);
          break;
      }
    }
  }

  // Waits for `measured`'s result and checks it is what `squares` squares drawn make, or for
  // kinds that count nothing, a result at all; asked again, it answers the same at once.
  void expectMeasured(ID3D10Query* measured, UINT64 squares) {
    D3D10_QUERY_DESC desc{};
    measured->GetDesc(&desc);
    switch (desc.Query) {
      case D3D10_QUERY_OCCLUSION:
        EXPECT_EQ(resultOf<UINT64>(measured), squares * squareSize * squareSize);
        break;
      case D3D10_QUERY_EVENT:
        EXPECT_EQ(resultOf<BOOL>(measured), TRUE);
        break;
      case D3D10_QUERY_OCCLUSION_PREDICATE:
        EXPECT_EQ(resultOf<BOOL>(measured), squares > 0 ? TRUE : FALSE);
        break;
      case D3D10_QUERY_TIMESTAMP:
        EXPECT_GT(resultOf<UINT64>(measured), UINT64{0});
        break;
      case D3D10_QUERY_PIPELINE_STATISTICS: {
        const auto statistics = resultOf<D3D10_QUERY_DATA_PIPELINE_STATISTICS>(measured);
        EXPECT_EQ(statistics.IAVertices, squares * squareVertices);
        EXPECT_EQ(statistics.IAPrimitives, squares * 2);
        EXPECT_EQ(statistics.CPrimitives, squares * 2);
        break;
      }
      case D3D10_QUERY_SO_STATISTICS: {
        const auto statistics = resultOf<D3D10_QUERY_DATA_SO_STATISTICS>(measured);
        EXPECT_EQ(statistics.NumPrimitivesWritten, squares * 2);
        EXPECT_EQ(statistics.PrimitivesStorageNeeded, squares * 2);
        break;
      }
      default:
        ADD_FAILURE() << "no expectation for query kind " << desc.Query;
    }
  }

  template <typename Data>
  Data resultOf(ID3D10Query* measured) {
    Data data{};
    EXPECT_EQ(waitForData(measured, data), S_OK);
    Data again{};
    EXPECT_EQ(measured->GetData(&again, sizeof again, D3D10_ASYNC_GETDATA_DONOTFLUSH), S_OK);
    EXPECT_EQ(std::memcmp(&again, &data, sizeof data), 0) << "the result asked for again";
    return data;
  }

  // Each square drawn from here on also streams its two triangles into a buffer of room enough.
  void streamSquares() {
    const auto vs = positionShader();
    const D3D10_SO_DECLARATION_ENTRY position{"SV_Position", 0, 0, 4, 0};
    ASSERT_EQ(device_->CreateGeometryShaderWithStreamOutput(vs.data(), vs.size(), &position, 1, 0, &streamer_), S_OK);
    const D3D10_BUFFER_DESC desc{4096, D3D10_USAGE_DEFAULT, D3D10_BIND_STREAM_OUTPUT, 0, 0};
    ASSERT_EQ(device_->CreateBuffer(&desc, nullptr, &streamed_), S_OK);
    const UINT offset = 0;
    device_->SOSetTargets(1, &streamed_, &offset);
    device_->GSSetShader(streamer_);
  }

  void stopStreaming() {
    device_->GSSetShader(nullptr);
    device_->SOSetTargets(0, nullptr, nullptr);
    if (streamer_ != nullptr) streamer_->Release();
    if (streamed_ != nullptr) streamed_->Release();
    streamer_ = nullptr;
    streamed_ = nullptr;
  }

  void TearDown() override {
    if (device_ != nullptr) stopStreaming();
    QueryFixture::TearDown();
  }

  ID3D10GeometryShader* streamer_ = nullptr;
  ID3D10Buffer* streamed_ = nullptr;
};

TEST_F(QueryTest, OcclusionCountsTheSamplesOfTheDrawnSquare) {
  ID3D10Query* occlusion = query(D3D10_QUERY_OCCLUSION);
  ASSERT_NE(occlusion, nullptr);
  clear();
  occlusion->Begin();
  drawSquare(1, 0, 0);
  occlusion->End();
  UINT64 samples = 0;
  EXPECT_EQ(waitForData(occlusion, samples), S_OK);
  EXPECT_EQ(samples, UINT64{squareSize * squareSize});
  occlusion->Release();
}

struct KindCase {
  D3D10_QUERY kind;
  UINT dataSize;
};

const KindCase kindCases[] = {
    {D3D10_QUERY_EVENT, sizeof(BOOL)},
    {D3D10_QUERY_OCCLUSION, sizeof(UINT64)},
    {D3D10_QUERY_TIMESTAMP, sizeof(UINT64)},
    {D3D10_QUERY_TIMESTAMP_DISJOINT, sizeof(D3D10_QUERY_DATA_TIMESTAMP_DISJOINT)},
    {D3D10_QUERY_PIPELINE_STATISTICS, sizeof(D3D10_QUERY_DATA_PIPELINE_STATISTICS)},
    {D3D10_QUERY_OCCLUSION_PREDICATE, sizeof(BOOL)},
    {D3D10_QUERY_SO_STATISTICS, sizeof(D3D10_QUERY_DATA_SO_STATISTICS)},
    {D3D10_QUERY_SO_OVERFLOW_PREDICATE, sizeof(BOOL)},
};

using QueryKind = SuiteWindowTable<QueryTest, KindCase, size, size>;

TEST_P(QueryKind, GivesItsResultAfterADraw) {
  const KindCase& kind = GetParam();
  ID3D10Query* measured = query(kind.kind);
  ASSERT_NE(measured, nullptr);
  EXPECT_EQ(measured->GetDataSize(), kind.dataSize);
  D3D10_QUERY_DESC desc{};
  measured->GetDesc(&desc);
  EXPECT_EQ(desc.Query, kind.kind);
  measured->Begin();
  drawSquare(0, 1, 0);
  measured->End();
  std::array<std::uint8_t, sizeof(D3D10_QUERY_DATA_PIPELINE_STATISTICS)> data{};
  EXPECT_EQ(waitForData(measured, data.data(), kind.dataSize), S_OK);
  switch (kind.kind) {
    case D3D10_QUERY_EVENT:
    case D3D10_QUERY_OCCLUSION_PREDICATE:
      EXPECT_EQ(*reinterpret_cast<BOOL*>(data.data()), TRUE);
      break;
    case D3D10_QUERY_OCCLUSION:
      EXPECT_EQ(*reinterpret_cast<UINT64*>(data.data()), UINT64{squareSize * squareSize});
      break;
    case D3D10_QUERY_TIMESTAMP:
      EXPECT_GT(*reinterpret_cast<UINT64*>(data.data()), UINT64{0});
      break;
    case D3D10_QUERY_TIMESTAMP_DISJOINT: {
      const auto& disjoint = *reinterpret_cast<D3D10_QUERY_DATA_TIMESTAMP_DISJOINT*>(data.data());
      EXPECT_EQ(disjoint.Frequency, UINT64{1000000000});
      EXPECT_EQ(disjoint.Disjoint, FALSE);
      break;
    }
    case D3D10_QUERY_PIPELINE_STATISTICS: {
      const auto& statistics = *reinterpret_cast<D3D10_QUERY_DATA_PIPELINE_STATISTICS*>(data.data());
      EXPECT_EQ(statistics.IAVertices, UINT64{squareVertices});
      EXPECT_EQ(statistics.IAPrimitives, UINT64{2});
      EXPECT_GE(statistics.VSInvocations, UINT64{4});
      EXPECT_EQ(statistics.GSInvocations, UINT64{0});
      EXPECT_EQ(statistics.CPrimitives, UINT64{2});
      EXPECT_GE(statistics.PSInvocations, UINT64{squareSize * squareSize});
      break;
    }
    case D3D10_QUERY_SO_STATISTICS:
      EXPECT_EQ(reinterpret_cast<D3D10_QUERY_DATA_SO_STATISTICS*>(data.data())->NumPrimitivesWritten, UINT64{0});
      break;
    case D3D10_QUERY_SO_OVERFLOW_PREDICATE:
      break;
  }
  measured->Release();
}

INSTANTIATE_TEST_SUITE_P(EachKind, QueryKind, ::testing::ValuesIn(kindCases),
                         [](const ::testing::TestParamInfo<KindCase>& tested) { return "Kind" + std::to_string(tested.param.kind); });

// Direct3D queries nest and overlap freely, GL's one active query per target notwithstanding:
// each counts exactly the squares drawn between its own Begin and End.
constexpr D3D10_QUERY occlusionKind = D3D10_QUERY_OCCLUSION;
constexpr D3D10_QUERY predicateKind = D3D10_QUERY_OCCLUSION_PREDICATE;
constexpr D3D10_QUERY statisticsKind = D3D10_QUERY_PIPELINE_STATISTICS;

struct OverlapCase {
  const char* name;
  std::vector<D3D10_QUERY> kinds;
  std::vector<Step> steps;
  std::vector<UINT64> squares;  // what each query saw
  bool streams;
};

const OverlapCase overlapCases[] = {
    {"begun one after the other, ended in reverse",
     {occlusionKind, occlusionKind},
     {begin(0), begin(1), draw(1), end(1), end(0)},
     {1, 1},
     false},
    {"nested",
     {occlusionKind, occlusionKind},
     {begin(0), draw(1), begin(1), draw(2), end(1), draw(4), end(0)},
     {7, 2},
     false},
    {"staggered",
     {occlusionKind, occlusionKind},
     {begin(0), draw(1), begin(1), draw(2), end(0), draw(3), end(1)},
     {3, 5},
     false},
    {"four, each begun before the one before it ended",
     {occlusionKind, occlusionKind, occlusionKind, occlusionKind},
     {begin(0), draw(1), begin(1), draw(2), begin(2), end(0), draw(3), begin(3), end(1), draw(4), end(2), end(3)},
     {3, 5, 7, 4},
     false},
    {"an occlusion predicate that sees nothing inside an occlusion query",
     {occlusionKind, predicateKind},
     {begin(0), draw(1), begin(1), end(1), draw(1), end(0)},
     {2, 0},
     false},
    {"an occlusion query and an occlusion predicate staggered",
     {occlusionKind, predicateKind},
     {begin(1), draw(1), begin(0), draw(2), end(1), end(0)},
     {2, 3},
     false},
    {"two occlusion predicates",
     {predicateKind, predicateKind},
     {begin(0), begin(1), end(1), draw(1), end(0)},
     {1, 0},
     false},
    {"two pipeline statistics staggered",
     {statisticsKind, statisticsKind},
     {begin(0), draw(1), begin(1), draw(2), end(0), draw(3), end(1)},
     {3, 5},
     false},
    {"pipeline statistics and occlusion staggered",
     {statisticsKind, occlusionKind},
     {begin(0), draw(1), begin(1), draw(2), end(0), draw(1), end(1)},
     {3, 3},
     false},
    {"an occlusion query begun again inside another",
     {occlusionKind, occlusionKind},
     {begin(0), begin(1), draw(1), begin(1), draw(2), end(1), end(0)},
     {3, 2},
     false},
    {"an occlusion query ended without a Begin inside another",
     {occlusionKind, occlusionKind},
     {begin(0), draw(1), end(1), draw(1), end(0)},
     {2, 0},
     false},
    {"spans that cross flushes",
     {occlusionKind, occlusionKind},
     {begin(0), draw(1), flush(), begin(1), draw(1), flush(), end(0), draw(1), end(1)},
     {2, 2},
     false},
    {"two stream-output statistics and an occlusion query around them",
     {D3D10_QUERY_SO_STATISTICS, D3D10_QUERY_SO_STATISTICS, occlusionKind},
     {begin(2), begin(0), draw(1), begin(1), draw(1), end(0), draw(1), end(1), end(2)},
     {2, 2, 3},
     true},
};

using OverlappingQueries = SuiteWindowTable<QueryTest, OverlapCase, size, size>;

TEST_P(OverlappingQueries, EachMeasureTheirOwnSpan) {
  EXPECT_EQ(platform::testing::takeGlError(device_), noGlError) << "before any query";
  const OverlapCase& overlap = GetParam();
  if (overlap.streams) {
    ASSERT_NO_FATAL_FAILURE(streamSquares());
  }
  std::vector<ID3D10Query*> queries;
  for (D3D10_QUERY kind : overlap.kinds) queries.push_back(query(kind));
  clear();
  run(queries, overlap.steps);
  for (std::size_t index = 0; index < queries.size(); ++index) {
    SCOPED_TRACE(testing::Message() << "query " << index);
    expectMeasured(queries[index], overlap.squares[index]);
  }
  EXPECT_EQ(platform::testing::takeGlError(device_), noGlError);
  for (ID3D10Query* measured : queries) measured->Release();
  if (overlap.streams) stopStreaming();
}

INSTANTIATE_TEST_SUITE_P(Spans, OverlappingQueries, ::testing::ValuesIn(overlapCases),
                         tavrin::test::caseName<OverlapCase>);

// A query whose results are not the program's to read.
constexpr UINT64 unreadable = ~UINT64{0};

struct RuleCase {
  const char* name;
  D3D10_QUERY_DESC desc;
  std::vector<Step> steps;
  UINT64 squares;  // what the query saw in the end
};

const RuleCase ruleCases[] = {
    {"Begin on an event query is ignored",
     {D3D10_QUERY_EVENT, 0},
     {begin(0), getData(0, DXGI_ERROR_INVALID_CALL), draw(1), end(0)},
     0},
    {"Begin on a timestamp query is ignored",
     {D3D10_QUERY_TIMESTAMP, 0},
     {begin(0), getData(0, DXGI_ERROR_INVALID_CALL), end(0)},
     0},
    {"End without a Begin measures an empty span", {D3D10_QUERY_OCCLUSION, 0}, {draw(1), end(0)}, 0},
    {"a second End measures an empty span",
     {D3D10_QUERY_OCCLUSION, 0},
     {begin(0), draw(1), end(0), draw(1), end(0)},
     0},
    {"Begin on a begun query starts it again",
     {D3D10_QUERY_OCCLUSION, 0},
     {begin(0), draw(1), begin(0), draw(2), end(0)},
     2},
    {"Begin after End takes back the result until the next End",
     {D3D10_QUERY_OCCLUSION, 0},
     {begin(0), draw(1), end(0), getData(0, S_OK), begin(0), getData(0, DXGI_ERROR_INVALID_CALL), draw(2), end(0)},
     2},
    {"pipeline statistics begun again",
     {D3D10_QUERY_PIPELINE_STATISTICS, 0},
     {begin(0), draw(2), begin(0), draw(1), end(0)},
     1},
    {"an occlusion predicate begun again",
     {D3D10_QUERY_OCCLUSION_PREDICATE, 0},
     {begin(0), draw(1), begin(0), end(0)},
     0},
    {"a predicate in use ignores Begin and End",
     {D3D10_QUERY_OCCLUSION_PREDICATE, 0},
     {begin(0), draw(1), end(0), predicateOn(0), begin(0), end(0), predicateOff()},
     1},
    {"a hinting predicate is for predication alone",
     {D3D10_QUERY_OCCLUSION_PREDICATE, D3D10_QUERY_MISC_PREDICATEHINT},
     {begin(0), draw(1), end(0), getData(0, DXGI_ERROR_INVALID_CALL)},
     unreadable},
};

using BeginEndAndGetData = SuiteWindowTable<QueryTest, RuleCase, size, size>;

// Begin, End and GetData called as the documentation allows and forbids.
TEST_P(BeginEndAndGetData, FollowTheDocumentedRules) {
  const RuleCase& rule = GetParam();
  std::vector<ID3D10Query*> queries(1);
  ASSERT_EQ(device_->CreateQuery(&rule.desc, &queries[0]), S_OK);
  clear();
  run(queries, rule.steps);
  if (rule.squares != unreadable) expectMeasured(queries[0], rule.squares);
  EXPECT_EQ(platform::testing::takeGlError(device_), noGlError);
  queries[0]->Release();
}

INSTANTIATE_TEST_SUITE_P(Rules, BeginEndAndGetData, ::testing::ValuesIn(ruleCases), tavrin::test::caseName<RuleCase>);

// A query released while it measures leaves the others of its kind measuring.
TEST_F(QueryTest, AQueryReleasedWhileBegunLeavesTheOthersMeasuring) {
  ID3D10Query* outer = query(D3D10_QUERY_OCCLUSION);
  ID3D10Query* released = query(D3D10_QUERY_OCCLUSION);
  ID3D10Query* after = query(D3D10_QUERY_OCCLUSION);
  ASSERT_NE(outer, nullptr);
  ASSERT_NE(released, nullptr);
  ASSERT_NE(after, nullptr);
  clear();
  outer->Begin();
  released->Begin();
  drawSquare(1, 1, 1);
  released->Release();
  drawSquare(1, 1, 1);
  after->Begin();
  drawSquare(1, 1, 1);
  after->End();
  outer->End();
  expectMeasured(outer, 3);
  expectMeasured(after, 1);
  EXPECT_EQ(platform::testing::takeGlError(device_), noGlError);
  after->Release();
  outer->Release();
}

// A query left begun while many others of its kind begin and end folds what it has seen into
// its own count as it goes: it keeps no pile of GL queries, and counts every square in the end.
TEST_F(QueryTest, AQueryBegunThroughManyOthersStaysExactAndAllocatesNothing) {
  ID3D10Query* outer = query(D3D10_QUERY_OCCLUSION);
  ID3D10Query* inner = query(D3D10_QUERY_OCCLUSION);
  ASSERT_NE(outer, nullptr);
  ASSERT_NE(inner, nullptr);
  const auto measureOne = [&] {
    inner->Begin();
    drawSquare(1, 1, 1);
    inner->End();
    UINT64 samples = 0;
    EXPECT_EQ(waitForData(inner, samples), S_OK);
    EXPECT_EQ(samples, UINT64{squareSize * squareSize});
  };
  constexpr int warmUp = 700, counted = 600;
  clear();
  outer->Begin();
  for (int square = 0; square < warmUp; ++square) measureOne();
  {
    effects::test::AllocationCounter counter;
    for (int square = 0; square < counted; ++square) measureOne();
    EXPECT_EQ(counter.count(), 0u);
  }
  outer->End();
  expectMeasured(outer, warmUp + counted);
  EXPECT_EQ(platform::testing::takeGlError(device_), noGlError);
  inner->Release();
  outer->Release();
}

// Once the GL queries are pooled, frames that nest queries and read them take no memory.
TEST_F(QueryTest, FramesOfOverlappingQueriesAllocateNothing) {
  std::vector<ID3D10Query*> queries = {query(D3D10_QUERY_OCCLUSION), query(D3D10_QUERY_OCCLUSION),
                                       query(D3D10_QUERY_OCCLUSION_PREDICATE),
                                       query(D3D10_QUERY_PIPELINE_STATISTICS)};
  const std::vector<Step> frame = {begin(0), begin(3), draw(1), begin(1), begin(2), draw(1), end(0),
                                   end(2),   draw(1),  end(1),  end(3)};
  const auto present = [&] {
    clear();
    run(queries, frame);
    EXPECT_EQ(swapChain_->Present(0, 0), S_OK);
    std::array<std::uint8_t, sizeof(D3D10_QUERY_DATA_PIPELINE_STATISTICS)> data{};
    for (ID3D10Query* measured : queries) {
      EXPECT_EQ(waitForData(measured, data.data(), measured->GetDataSize()), S_OK);
    }
  };
  present();
  {
    effects::test::AllocationCounter counter;
    for (int repeat = 0; repeat < 3; ++repeat) present();
    EXPECT_EQ(counter.count(), 0u);
  }
  EXPECT_EQ(platform::testing::takeGlError(device_), noGlError);
  for (ID3D10Query* measured : queries) measured->Release();
}

// GL_POINTS is 0, as GL_NONE is: point lists are drawn all the same.
TEST_F(QueryTest, PointListsDraw) {
  ID3D10Query* occlusion = query(D3D10_QUERY_OCCLUSION);
  ASSERT_NE(occlusion, nullptr);
  clear();
  device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_POINTLIST);
  occlusion->Begin();
  drawSquare(1, 0, 0);
  occlusion->End();
  UINT64 samples = 0;
  EXPECT_EQ(waitForData(occlusion, samples), S_OK);
  EXPECT_GT(samples, UINT64{0});
  EXPECT_LE(samples, UINT64{squareVertices});
  occlusion->Release();
}

TEST_F(QueryTest, TimestampsIncreaseAcrossADraw) {
  ID3D10Query* before = query(D3D10_QUERY_TIMESTAMP);
  ID3D10Query* after = query(D3D10_QUERY_TIMESTAMP);
  ASSERT_NE(before, nullptr);
  ASSERT_NE(after, nullptr);
  before->End();
  for (int draw = 0; draw < 50; ++draw) drawSquare(0, 0, 1);
  after->End();
  UINT64 first = 0, second = 0;
  EXPECT_EQ(waitForData(before, first), S_OK);
  EXPECT_EQ(waitForData(after, second), S_OK);
  EXPECT_GT(second, first);
  before->Release();
  after->Release();
}

TEST_F(QueryTest, GetDataWithoutFlushingLeavesTheRecordedEndUnrun) {
  ID3D10Query* event = query(D3D10_QUERY_EVENT);
  ASSERT_NE(event, nullptr);
  drawSquare(1, 1, 1);
  event->End();
  BOOL done = FALSE;
  EXPECT_EQ(event->GetData(&done, sizeof done, D3D10_ASYNC_GETDATA_DONOTFLUSH), S_FALSE);
  EXPECT_EQ(event->GetData(nullptr, 0, D3D10_ASYNC_GETDATA_DONOTFLUSH), S_FALSE);
  EXPECT_EQ(done, FALSE);
  EXPECT_EQ(waitForData(event, done), S_OK);
  EXPECT_EQ(done, TRUE);
  // Once the result is in, not flushing finds it too.
  EXPECT_EQ(event->GetData(&done, sizeof done, D3D10_ASYNC_GETDATA_DONOTFLUSH), S_OK);
  event->Release();
}

TEST_F(QueryTest, GetDataRefusesWrongSizesFlagsAndUnissuedQueries) {
  ID3D10Query* occlusion = query(D3D10_QUERY_OCCLUSION);
  ASSERT_NE(occlusion, nullptr);
  UINT64 samples = 0;
  EXPECT_EQ(occlusion->GetData(&samples, sizeof samples, 0), DXGI_ERROR_INVALID_CALL);
  occlusion->Begin();
  EXPECT_EQ(occlusion->GetData(&samples, sizeof samples, 0), DXGI_ERROR_INVALID_CALL);
  drawSquare(1, 0, 0);
  occlusion->End();
  struct Case {
    void* data;
    UINT size;
    UINT flags;
  };
  const Case refused[] = {{&samples, sizeof(UINT), 0},
                          {&samples, sizeof samples + 1, 0},
                          {nullptr, sizeof samples, 0},
                          {&samples, sizeof samples, 0x2}};
  for (const Case& call : refused) {
    EXPECT_EQ(occlusion->GetData(call.data, call.size, call.flags), E_INVALIDARG);
  }
  EXPECT_EQ(waitForData(occlusion, samples), S_OK);
  occlusion->Release();
}

TEST_F(QueryTest, CreationRefusesBadDescriptionsAndNullsTheOutPointer) {
  struct Case {
    bool describe;
    D3D10_QUERY_DESC desc;
    bool predicate;
  };
  const Case refused[] = {{false, {}, false},
                          {true, {static_cast<D3D10_QUERY>(8), 0}, false},
                          {true, {static_cast<D3D10_QUERY>(-1), 0}, false},
                          {true, {D3D10_QUERY_OCCLUSION, 0x2}, false},
                          {true, {D3D10_QUERY_OCCLUSION, D3D10_QUERY_MISC_PREDICATEHINT}, false},
                          {false, {}, true},
                          {true, {D3D10_QUERY_OCCLUSION, 0}, true},
                          {true, {D3D10_QUERY_EVENT, 0}, true}};
  for (const Case& call : refused) {
    const D3D10_QUERY_DESC* desc = call.describe ? &call.desc : nullptr;
    if (call.predicate) {
      auto* out = reinterpret_cast<ID3D10Predicate*>(0x1);
      EXPECT_EQ(device_->CreatePredicate(desc, &out), E_INVALIDARG);
      EXPECT_EQ(out, nullptr);
    } else {
      auto* out = reinterpret_cast<ID3D10Query*>(0x1);
      EXPECT_EQ(device_->CreateQuery(desc, &out), E_INVALIDARG);
      EXPECT_EQ(out, nullptr);
    }
  }
  const D3D10_QUERY_DESC hinted{D3D10_QUERY_OCCLUSION_PREDICATE, D3D10_QUERY_MISC_PREDICATEHINT};
  EXPECT_EQ(device_->CreatePredicate(&hinted, nullptr), S_FALSE);
}

TEST_F(QueryTest, OnlyPredicateKindsAnswerAsPredicates) {
  ID3D10Query* occlusion = query(D3D10_QUERY_OCCLUSION);
  ID3D10Query* predicateQuery = query(D3D10_QUERY_OCCLUSION_PREDICATE);
  ASSERT_NE(occlusion, nullptr);
  ASSERT_NE(predicateQuery, nullptr);
  void* as = nullptr;
  EXPECT_EQ(occlusion->QueryInterface(IID_ID3D10Predicate, &as), E_NOINTERFACE);
  EXPECT_EQ(occlusion->QueryInterface(IID_ID3D10Asynchronous, &as), S_OK);
  static_cast<IUnknown*>(as)->Release();
  EXPECT_EQ(predicateQuery->QueryInterface(IID_ID3D10Predicate, &as), S_OK);
  static_cast<IUnknown*>(as)->Release();
  occlusion->Release();
  predicateQuery->Release();
}

// Frames with queries in them run even when they equal the frame on screen: their
// measurements are still to be taken.
TEST_F(QueryTest, EqualFramesWithQueriesEachMeasure) {
  ID3D10Query* occlusion = query(D3D10_QUERY_OCCLUSION);
  ASSERT_NE(occlusion, nullptr);
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    clear();
    occlusion->Begin();
    drawSquare(1, 0, 0);
    occlusion->End();
    ASSERT_EQ(swapChain_->Present(0, 0), S_OK);
    UINT64 samples = 0;
    EXPECT_EQ(waitForData(occlusion, samples), S_OK);
    EXPECT_EQ(samples, UINT64{squareSize * squareSize});
  }
  occlusion->Release();
}

struct PredicationCase {
  bool sawPixels;
  BOOL value;
  bool overlapped;
  bool drawn;
};

const PredicationCase predicationCases[] = {
    {true, FALSE, false, true},
    {false, FALSE, false, false},
    {true, TRUE, false, false},
    {false, TRUE, false, true},
    {true, FALSE, true, true},
    {false, FALSE, true, false},
    {true, TRUE, true, false},
    {false, TRUE, true, true},
};

using PredicatedDraw = SuiteWindowTable<QueryTest, PredicationCase, size, size>;

// A draw under a predicate is skipped when the predicate's result equals the value it was set
// with. The occlusion predicate saw the square drawn, or nothing (a draw of no pixels); an
// occlusion query begun and ended inside it splits what it saw into parts.
TEST_P(PredicatedDraw, RunsOrIsSkipped) {
  const PredicationCase& predication = GetParam();
  ID3D10Predicate* occluded = predicate(D3D10_QUERY_OCCLUSION_PREDICATE);
  ID3D10Query* inside = query(D3D10_QUERY_OCCLUSION);
  ASSERT_NE(occluded, nullptr);
  ASSERT_NE(inside, nullptr);
  clear();
  occluded->Begin();
  if (predication.overlapped) inside->Begin();
  if (predication.sawPixels) drawSquare(0, 0, 0);
  if (predication.overlapped) inside->End();
  occluded->End();
  device_->SetPredication(occluded, predication.value);
  drawSquare(1, 0, 0);
  device_->SetPredication(nullptr, FALSE);
  const std::array<std::uint8_t, 4> expected =
      predication.drawn ? std::array<std::uint8_t, 4>{255, 0, 0, 255} : std::array<std::uint8_t, 4>{0, 0, 0, 255};
  EXPECT_EQ(middle(), expected);
  EXPECT_EQ(platform::testing::takeGlError(device_), noGlError);
  inside->Release();
  occluded->Release();
}

INSTANTIATE_TEST_SUITE_P(Predications, PredicatedDraw, ::testing::ValuesIn(predicationCases),
                         [](const ::testing::TestParamInfo<PredicationCase>& tested) { return std::string(tested.param.sawPixels ? "SawPixels" : "SawNothing") + (tested.param.value ? "ValueTrue" : "ValueFalse") + (tested.param.overlapped ? "Overlapped" : ""); });

// Clears, uploads and copies are predicated as draws are: each runs when the
// predicate's result differs from the value it was set with, and leaves its destination byte for
// byte as it was when they are equal. Each case writes resources of its own, all kept to the end
// so that none takes the place of another's released one.
TEST_F(QueryTest, PredicatedCommandsRunOrAreSkipped) {
  enum class Writes { Texture, Depth, Buffer };
  struct Command {
    const char* name;
    Writes writes;
    void (*run)(ID3D10Device* device, PredicatedResources& resources);
  };
  const Command commands[] = {
      {"ClearRenderTargetView", Writes::Texture,
       [](ID3D10Device* device, PredicatedResources& resources) {
         const FLOAT white[4] = {1, 1, 1, 1};
         device->ClearRenderTargetView(resources.renderTarget, white);
       }},
      {"ClearDepthStencilView", Writes::Depth,
       [](ID3D10Device* device, PredicatedResources& resources) {
         device->ClearDepthStencilView(resources.depthStencil, D3D10_CLEAR_DEPTH, 1.0f, 0);
       }},
      {"UpdateSubresource of a buffer", Writes::Buffer,
       [](ID3D10Device* device, PredicatedResources& resources) {
         const std::uint8_t bytes[PredicatedResources::bufferBytes] = {1, 2, 3, 4};
         device->UpdateSubresource(resources.buffer, 0, nullptr, bytes, 0, 0);
       }},
      {"UpdateSubresource of part of a buffer", Writes::Buffer,
       [](ID3D10Device* device, PredicatedResources& resources) {
         const std::uint8_t bytes[4] = {1, 2, 3, 4};
         const D3D10_BOX box{4, 0, 0, 8, 1, 1};
         device->UpdateSubresource(resources.buffer, 0, &box, bytes, 0, 0);
       }},
      {"UpdateSubresource of a texture", Writes::Texture,
       [](ID3D10Device* device, PredicatedResources& resources) {
         const std::vector<std::uint8_t> texels(PredicatedResources::side * PredicatedResources::side * 4, 0x99);
         device->UpdateSubresource(resources.texture, 0, nullptr, texels.data(), PredicatedResources::side * 4, 0);
       }},
      {"CopyResource of a buffer", Writes::Buffer,
       [](ID3D10Device* device, PredicatedResources& resources) {
         device->CopyResource(resources.buffer, resources.sourceBuffer);
       }},
      {"CopySubresourceRegion of a buffer", Writes::Buffer,
       [](ID3D10Device* device, PredicatedResources& resources) {
         const D3D10_BOX box{0, 0, 0, 8, 1, 1};
         device->CopySubresourceRegion(resources.buffer, 0, 8, 0, 0, resources.sourceBuffer, 0, &box);
       }},
      {"CopyResource of a texture", Writes::Texture,
       [](ID3D10Device* device, PredicatedResources& resources) {
         device->CopyResource(resources.texture, resources.sourceTexture);
       }},
      {"CopySubresourceRegion of a texture", Writes::Texture,
       [](ID3D10Device* device, PredicatedResources& resources) {
         const D3D10_BOX box{0, 0, 0, 2, 2, 1};
         device->CopySubresourceRegion(resources.texture, 0, 1, 1, 0, resources.sourceTexture, 0, &box);
       }},
  };
  ID3D10Predicate* seen = predicate(D3D10_QUERY_OCCLUSION_PREDICATE);
  ID3D10Predicate* unseen = predicate(D3D10_QUERY_OCCLUSION_PREDICATE);
  ASSERT_NE(seen, nullptr);
  ASSERT_NE(unseen, nullptr);
  clear();
  seen->Begin();
  drawSquare(1, 0, 0);
  seen->End();
  unseen->Begin();
  unseen->End();
  BOOL seenData = FALSE, unseenData = TRUE;
  ASSERT_EQ(waitForData(seen, seenData), S_OK);
  ASSERT_EQ(waitForData(unseen, unseenData), S_OK);
  ASSERT_EQ(seenData, TRUE);
  ASSERT_EQ(unseenData, FALSE);

  struct Predication {
    ID3D10Predicate* predicate;
    BOOL value;
    bool runs;
  };
  const Predication predications[] = {{seen, FALSE, true}, {unseen, FALSE, false}, {seen, TRUE, false},
                                      {unseen, TRUE, true}};
  std::vector<PredicatedResources> cases(std::size(commands) * std::size(predications));
  auto resources = cases.begin();
  for (const Command& command : commands) {
    for (const Predication& predication : predications) {
      SCOPED_TRACE(testing::Message() << command.name << " under the predicate that saw "
                                      << (predication.predicate == seen ? "pixels" : "nothing") << ", value "
                                      << predication.value);
      resources->create(device_);
      auto contents = [&] {
        switch (command.writes) {
          case Writes::Texture:
            return resources->read(resources->texture);
          case Writes::Depth:
            return resources->read(resources->depth);
          case Writes::Buffer:
            return resources->read(resources->buffer);
        }
        return std::vector<std::uint8_t>{};
      };
      const std::vector<std::uint8_t> before = contents();
      ASSERT_FALSE(before.empty());
      device_->SetPredication(predication.predicate, predication.value);
      command.run(device_, *resources);
      device_->SetPredication(nullptr, FALSE);
      if (predication.runs) {
        EXPECT_NE(contents(), before);
      } else {
        EXPECT_EQ(contents(), before);
      }
      ++resources;
    }
  }
  seen->Release();
  unseen->Release();
}

TEST_F(QueryTest, PredicationIsBoundStateUntilClearedOrReleased) {
  ID3D10Predicate* occluded = predicate(D3D10_QUERY_OCCLUSION_PREDICATE);
  ASSERT_NE(occluded, nullptr);
  device_->SetPredication(occluded, TRUE);
  ID3D10Predicate* bound = nullptr;
  BOOL value = FALSE;
  device_->GetPredication(&bound, &value);
  EXPECT_EQ(bound, occluded);
  EXPECT_EQ(value, TRUE);
  bound->Release();
  device_->ClearState();
  device_->GetPredication(&bound, &value);
  EXPECT_EQ(bound, nullptr);
  EXPECT_EQ(value, FALSE);

  device_->SetPredication(occluded, FALSE);
  occluded->Release();
  device_->GetPredication(&bound, nullptr);
  EXPECT_EQ(bound, nullptr);
}

TEST_F(QueryTest, TheDeviceDeclaresNoCounters) {
  D3D10_COUNTER_INFO info{static_cast<D3D10_COUNTER>(7), 7, 7};
  device_->CheckCounterInfo(&info);
  EXPECT_EQ(info.LastDeviceDependentCounter, static_cast<D3D10_COUNTER>(0));
  EXPECT_EQ(info.NumSimultaneousCounters, 0u);
  EXPECT_EQ(info.NumDetectableParallelUnits, 1u);
}

struct CounterCase {
  const char* name;
  bool describe;
  D3D10_COUNTER_DESC desc;
  HRESULT expected;
};

const CounterCase counterCases[] = {
    {"NoDescription", false, {}, E_INVALIDARG},
    {"GpuIdle", true, {D3D10_COUNTER_GPU_IDLE, 0}, DXGI_ERROR_UNSUPPORTED},
    {"TextureCacheHitRate", true, {D3D10_COUNTER_TEXTURE_CACHE_HIT_RATE, 0}, DXGI_ERROR_UNSUPPORTED},
    {"GpuIdleWithAFlag", true, {D3D10_COUNTER_GPU_IDLE, 1}, E_INVALIDARG},
    {"PastTheLastKnown", true, {static_cast<D3D10_COUNTER>(D3D10_COUNTER_TEXTURE_CACHE_HIT_RATE + 1), 0}, E_INVALIDARG},
    {"DeviceDependent", true, {D3D10_COUNTER_DEVICE_DEPENDENT_0, 0}, E_INVALIDARG},
};

using CounterDescription = SuiteWindowTable<QueryTest, CounterCase, size, size>;

TEST_P(CounterDescription, MakesNoCounter) {
  const CounterCase& counter = GetParam();
  const D3D10_COUNTER_DESC* desc = counter.describe ? &counter.desc : nullptr;
  auto* out = reinterpret_cast<ID3D10Counter*>(0x1);
  EXPECT_EQ(device_->CreateCounter(desc, &out), counter.expected);
  EXPECT_EQ(out, nullptr);
  D3D10_COUNTER_TYPE type{};
  UINT active = 0;
  EXPECT_EQ(device_->CheckCounter(desc, &type, &active, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
            counter.expected);
}

INSTANTIATE_TEST_SUITE_P(Counters, CounterDescription, ::testing::ValuesIn(counterCases),
                         tavrin::test::caseName<CounterCase>);

}  // namespace
}  // namespace graphics_test
