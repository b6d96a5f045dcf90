// Queries, predicates and counters on a device drawing into a window: each query kind's result
// after a known draw, GetData's flushing and its argument checks, draws skipped by predication
// (read back from the presented frame), the other commands predication skips (read back through
// staging copies), and the counters a device without any declares.
#include "PredicatedResources.h"
#include "QueryFixture.h"

namespace graphics_test {
namespace {

using QueryTest = QueryFixture;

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

TEST_F(QueryTest, EachKindGivesItsResultAfterADraw) {
  struct Case {
    D3D10_QUERY kind;
    UINT dataSize;
  };
  const Case cases[] = {{D3D10_QUERY_EVENT, sizeof(BOOL)},
                        {D3D10_QUERY_OCCLUSION, sizeof(UINT64)},
                        {D3D10_QUERY_TIMESTAMP, sizeof(UINT64)},
                        {D3D10_QUERY_TIMESTAMP_DISJOINT, sizeof(D3D10_QUERY_DATA_TIMESTAMP_DISJOINT)},
                        {D3D10_QUERY_PIPELINE_STATISTICS, sizeof(D3D10_QUERY_DATA_PIPELINE_STATISTICS)},
                        {D3D10_QUERY_OCCLUSION_PREDICATE, sizeof(BOOL)},
                        {D3D10_QUERY_SO_STATISTICS, sizeof(D3D10_QUERY_DATA_SO_STATISTICS)},
                        {D3D10_QUERY_SO_OVERFLOW_PREDICATE, sizeof(BOOL)}};
  for (const Case& kind : cases) {
    SCOPED_TRACE(kind.kind);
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
    HRESULT result = S_FALSE;
    for (int attempt = 0; attempt < 100000 && result == S_FALSE; ++attempt) {
      result = measured->GetData(data.data(), kind.dataSize, 0);
    }
    EXPECT_EQ(result, S_OK);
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

TEST_F(QueryTest, BeginOnAnEventQueryIsIgnored) {
  ID3D10Query* event = query(D3D10_QUERY_EVENT);
  ASSERT_NE(event, nullptr);
  event->Begin();
  BOOL done = FALSE;
  EXPECT_EQ(event->GetData(&done, sizeof done, 0), DXGI_ERROR_INVALID_CALL);
  event->End();
  EXPECT_EQ(waitForData(event, done), S_OK);
  EXPECT_EQ(done, TRUE);
  event->Release();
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

// A draw under a predicate is skipped when the predicate's result equals the value it was set
// with. The occlusion predicate saw the square drawn, or nothing (a draw of no pixels).
TEST_F(QueryTest, PredicatedDrawsRunOrAreSkipped) {
  struct Case {
    bool sawPixels;
    BOOL value;
    bool drawn;
  };
  const Case cases[] = {{true, FALSE, true}, {false, FALSE, false}, {true, TRUE, false}, {false, TRUE, true}};
  for (const Case& predication : cases) {
    SCOPED_TRACE(testing::Message() << "saw pixels " << predication.sawPixels << ", value " << predication.value);
    ID3D10Predicate* occluded = predicate(D3D10_QUERY_OCCLUSION_PREDICATE);
    ASSERT_NE(occluded, nullptr);
    clear();
    occluded->Begin();
    if (predication.sawPixels) drawSquare(0, 0, 0);
    occluded->End();
    device_->SetPredication(occluded, predication.value);
    drawSquare(1, 0, 0);
    device_->SetPredication(nullptr, FALSE);
    const std::array<std::uint8_t, 4> expected =
        predication.drawn ? std::array<std::uint8_t, 4>{255, 0, 0, 255} : std::array<std::uint8_t, 4>{0, 0, 0, 255};
    EXPECT_EQ(middle(), expected);
    occluded->Release();
  }
}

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

  struct Case {
    bool describe;
    D3D10_COUNTER_DESC desc;
    HRESULT expected;
  };
  const Case cases[] = {{false, {}, E_INVALIDARG},
                        {true, {D3D10_COUNTER_GPU_IDLE, 0}, DXGI_ERROR_UNSUPPORTED},
                        {true, {D3D10_COUNTER_TEXTURE_CACHE_HIT_RATE, 0}, DXGI_ERROR_UNSUPPORTED},
                        {true, {D3D10_COUNTER_GPU_IDLE, 1}, E_INVALIDARG},
                        {true, {static_cast<D3D10_COUNTER>(D3D10_COUNTER_TEXTURE_CACHE_HIT_RATE + 1), 0}, E_INVALIDARG},
                        {true, {D3D10_COUNTER_DEVICE_DEPENDENT_0, 0}, E_INVALIDARG}};
  for (const Case& counter : cases) {
    SCOPED_TRACE(counter.desc.Counter);
    const D3D10_COUNTER_DESC* desc = counter.describe ? &counter.desc : nullptr;
    auto* out = reinterpret_cast<ID3D10Counter*>(0x1);
    EXPECT_EQ(device_->CreateCounter(desc, &out), counter.expected);
    EXPECT_EQ(out, nullptr);
    D3D10_COUNTER_TYPE type{};
    UINT active = 0;
    EXPECT_EQ(device_->CheckCounter(desc, &type, &active, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
              counter.expected);
  }
}

}  // namespace
}  // namespace graphics_test
