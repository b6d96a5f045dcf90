// The bitmap's vertices, its one-write-per-position rule, its bindings and its release of
// exactly what it created, on a real device. Buffer contents come from the layer's read-back,
// which does not count as a Map.
#include "render/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <platform/BufferTesting.h>
#include <platform/Testing.h>

#include "CaseName.h"

namespace {

using platform::testing::callCount;
using platform::testing::failCall;
using platform::testing::liveObjects;

using Vertex = Bitmap::BitmapVertex;

const WCHAR* const imageFile = SEAFLOOR_DDS_PATH;
const WCHAR* const missingFile = L"no-such-directory/missing.dds";
const char* const mapCall = "ID3D10Buffer::Map";

class BitmapTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::testing::resetFaults();
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
    buffersBefore_ = liveObjects("ID3D10Buffer");
    viewsBefore_ = liveObjects("ID3D10ShaderResourceView");
  }

  void TearDown() override {
    bitmap_.shutdown();
    unbind();
    EXPECT_EQ(liveObjects("ID3D10Buffer"), buffersBefore_);
    EXPECT_EQ(liveObjects("ID3D10ShaderResourceView"), viewsBefore_);
    if (device_) device_->Release();
    platform::testing::resetFaults();
  }

  // The device holds references to what is bound; unbinding leaves only the bitmap's own.
  void unbind() {
    ID3D10Buffer* none = nullptr;
    const UINT zero = 0;
    device_->IASetVertexBuffers(0, 1, &none, &zero, &zero);
    device_->IASetIndexBuffer(nullptr, DXGI_FORMAT_R32_UINT, 0);
  }

  bool initialize(int screenWidth, int screenHeight, const WCHAR* file = imageFile) {
    return bitmap_.initialize(device_, screenWidth, screenHeight, file, 256, 256);
  }

  ID3D10Buffer* boundVertexBuffer(UINT* stride = nullptr) {
    ID3D10Buffer* buffer = nullptr;
    UINT boundStride = 0, offset = 0;
    device_->IAGetVertexBuffers(0, 1, &buffer, &boundStride, &offset);
    if (buffer) buffer->Release();  // the bitmap keeps its own reference
    if (stride) *stride = boundStride;
    return buffer;
  }

  ID3D10Buffer* boundIndexBuffer(DXGI_FORMAT* format = nullptr) {
    ID3D10Buffer* buffer = nullptr;
    DXGI_FORMAT boundFormat = DXGI_FORMAT_UNKNOWN;
    UINT offset = 0;
    device_->IAGetIndexBuffer(&buffer, &boundFormat, &offset);
    if (buffer) buffer->Release();
    if (format) *format = boundFormat;
    return buffer;
  }

  std::vector<std::uint8_t> contents(ID3D10Buffer* buffer) {
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(platform::testing::readBuffer(buffer, bytes));
    return bytes;
  }

  std::vector<Vertex> vertices() {
    const std::vector<std::uint8_t> bytes = contents(boundVertexBuffer());
    std::vector<Vertex> result(bytes.size() / sizeof(Vertex));
    std::memcpy(result.data(), bytes.data(), result.size() * sizeof(Vertex));
    return result;
  }

  ID3D10Device* device_ = nullptr;
  Bitmap bitmap_;
  int buffersBefore_ = 0;
  int viewsBefore_ = 0;
};

void expectVertex(const Vertex& vertex, float x, float y, float u, float v) {
  EXPECT_EQ(vertex.position.x, x);
  EXPECT_EQ(vertex.position.y, y);
  EXPECT_EQ(vertex.position.z, 0.0f);
  EXPECT_EQ(vertex.textureCoordinate.x, u);
  EXPECT_EQ(vertex.textureCoordinate.y, v);
}

TEST(BitmapVertexLayout, IsTwentyBytesWithoutGaps) {
  static_assert(sizeof(Vertex) == 20);
  EXPECT_EQ(offsetof(Vertex, position), 0u);
  EXPECT_EQ(offsetof(Vertex, textureCoordinate), 12u);
}

struct PlacementCase {
  const char* name;
  int screenWidth, screenHeight, x, y;
  float left, right, top, bottom;
};

class BitmapPlacement : public BitmapTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(BitmapPlacement, VerticesSpanTheRectangleInScreenCentredUnits) {
  const PlacementCase& c = GetParam();
  Bitmap bitmap;
  ASSERT_TRUE(bitmap.initialize(device_, c.screenWidth, c.screenHeight, imageFile, 256, 256));
  ASSERT_TRUE(bitmap.prepare(device_, c.x, c.y));
  const std::vector<Vertex> written = vertices();
  ASSERT_EQ(written.size(), 6u);
  expectVertex(written[0], c.left, c.top, 0, 0);
  expectVertex(written[1], c.right, c.bottom, 1, 1);
  expectVertex(written[2], c.left, c.bottom, 0, 1);
  expectVertex(written[3], c.left, c.top, 0, 0);
  expectVertex(written[4], c.right, c.top, 1, 0);
  expectVertex(written[5], c.right, c.bottom, 1, 1);
  bitmap.shutdown();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BitmapPlacement,
    testing::Values(PlacementCase{"FullHd", 1920, 1080, 100, 100, -860, -604, 440, 184},
                    PlacementCase{"TopLeftCornerOfTheScreen", 800, 600, 0, 0, -400, -144, 300, 44},
                    PlacementCase{"OddSizesHalveDownward", 801, 601, 0, 0, -400, -144, 300, 44},
                    PlacementCase{"OffTheScreenNotClamped", 800, 600, -300, 1000, -700, -444, -700, -956}),
    tavrin::test::caseName<PlacementCase>);

TEST_F(BitmapTest, PrepareBindsBothBuffersAsATriangleList) {
  ASSERT_TRUE(initialize(1920, 1080));
  EXPECT_EQ(bitmap_.indexCount(), 6);
  EXPECT_NE(bitmap_.textureView(), nullptr);
  ASSERT_TRUE(bitmap_.prepare(device_, 100, 100));

  UINT stride = 0;
  ID3D10Buffer* vertexBuffer = boundVertexBuffer(&stride);
  ASSERT_NE(vertexBuffer, nullptr);
  EXPECT_EQ(stride, 20u);
  D3D10_BUFFER_DESC desc;
  vertexBuffer->GetDesc(&desc);
  EXPECT_EQ(desc.ByteWidth, 120u);
  EXPECT_EQ(desc.Usage, D3D10_USAGE_DYNAMIC);
  EXPECT_EQ(desc.BindFlags, static_cast<UINT>(D3D10_BIND_VERTEX_BUFFER));
  EXPECT_EQ(desc.CPUAccessFlags, static_cast<UINT>(D3D10_CPU_ACCESS_WRITE));

  DXGI_FORMAT format = DXGI_FORMAT_UNKNOWN;
  ID3D10Buffer* indexBuffer = boundIndexBuffer(&format);
  ASSERT_NE(indexBuffer, nullptr);
  EXPECT_EQ(format, DXGI_FORMAT_R32_UINT);
  indexBuffer->GetDesc(&desc);
  EXPECT_EQ(desc.ByteWidth, 24u);
  EXPECT_EQ(desc.Usage, D3D10_USAGE_DEFAULT);
  EXPECT_EQ(desc.BindFlags, static_cast<UINT>(D3D10_BIND_INDEX_BUFFER));
  EXPECT_EQ(desc.CPUAccessFlags, 0u);
  const std::vector<std::uint8_t> indexBytes = contents(indexBuffer);
  std::vector<UINT> indices(indexBytes.size() / sizeof(UINT));
  std::memcpy(indices.data(), indexBytes.data(), indices.size() * sizeof(UINT));
  EXPECT_EQ(indices, (std::vector<UINT>{0, 1, 2, 3, 4, 5}));

  D3D10_PRIMITIVE_TOPOLOGY topology = D3D10_PRIMITIVE_TOPOLOGY_UNDEFINED;
  device_->IAGetPrimitiveTopology(&topology);
  EXPECT_EQ(topology, D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
}

TEST_F(BitmapTest, VertexBufferIsRewrittenOnlyWhenThePositionChanges) {
  ASSERT_TRUE(initialize(1920, 1080));
  const struct {
    int x, y;
    long writes;
  } steps[] = {
      {100, 100, 1},  // first position
      {100, 100, 0},  // same again: binds only
      {101, 100, 1},  // x alone
      {101, 99, 1},   // y alone
      {101, 99, 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(testing::Message() << "(" << step.x << ", " << step.y << ")");
    const long before = callCount(mapCall);
    ASSERT_TRUE(bitmap_.prepare(device_, step.x, step.y));
    EXPECT_EQ(callCount(mapCall) - before, step.writes);
    const std::vector<Vertex> written = vertices();
    ASSERT_EQ(written.size(), 6u);
    expectVertex(written[0], static_cast<float>(step.x - 960), static_cast<float>(540 - step.y), 0, 0);
  }
}

TEST_F(BitmapTest, FirstPrepareAtMinusOneWritesNothing) {
  ASSERT_TRUE(initialize(1920, 1080));
  const long before = callCount(mapCall);
  ASSERT_TRUE(bitmap_.prepare(device_, -1, -1));
  EXPECT_EQ(callCount(mapCall), before);
  EXPECT_NE(boundVertexBuffer(), nullptr);
  const std::vector<std::uint8_t> bytes = contents(boundVertexBuffer());
  ASSERT_EQ(bytes.size(), 120u);
  EXPECT_EQ(bytes, std::vector<std::uint8_t>(120, 0));
}

TEST_F(BitmapTest, FailedMapBindsNothingAndTheSamePositionIsNotRetried) {
  ASSERT_TRUE(initialize(1920, 1080));
  ASSERT_TRUE(bitmap_.prepare(device_, 100, 100));
  unbind();

  failCall(mapCall, 1, E_OUTOFMEMORY);
  EXPECT_FALSE(bitmap_.prepare(device_, 200, 200));
  EXPECT_EQ(boundVertexBuffer(), nullptr);

  // The position was remembered before the write failed: a repeat only binds.
  const long before = callCount(mapCall);
  EXPECT_TRUE(bitmap_.prepare(device_, 200, 200));
  EXPECT_EQ(callCount(mapCall), before);
  const std::vector<Vertex> written = vertices();
  ASSERT_EQ(written.size(), 6u);
  expectVertex(written[0], -860, 440, 0, 0);  // still the (100, 100) rectangle
}

struct FailedInitializeCase {
  const char* name;
  const char* failingCall;
  int nth;
  const WCHAR* file;
  int buffersLeft;
};

class BitmapFailedInitialize : public BitmapTest, public testing::WithParamInterface<FailedInitializeCase> {};

TEST_P(BitmapFailedInitialize, ShutdownReleasesExactlyWhatItCreated) {
  const FailedInitializeCase& c = GetParam();
  if (c.failingCall) failCall(c.failingCall, c.nth, E_FAIL);
  Bitmap bitmap;
  EXPECT_FALSE(bitmap.initialize(device_, 1920, 1080, c.file, 256, 256));
  EXPECT_EQ(liveObjects("ID3D10Buffer") - buffersBefore_, c.buffersLeft);
  EXPECT_EQ(bitmap.textureView(), nullptr);
  EXPECT_EQ(liveObjects("ID3D10ShaderResourceView"), viewsBefore_);
  bitmap.shutdown();
  EXPECT_EQ(liveObjects("ID3D10Buffer"), buffersBefore_);
  bitmap.shutdown();
  EXPECT_EQ(liveObjects("ID3D10Buffer"), buffersBefore_);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, BitmapFailedInitialize,
    testing::Values(FailedInitializeCase{"vertex buffer fails", "ID3D10Device::CreateBuffer", 1, imageFile, 0},
                    FailedInitializeCase{"index buffer fails", "ID3D10Device::CreateBuffer", 2, imageFile, 1},
                    FailedInitializeCase{"image file missing", nullptr, 0, missingFile, 2},
                    FailedInitializeCase{"image loader fails", "D3DX10CreateShaderResourceViewFromFileW", 1, imageFile, 2}),
    tavrin::test::caseName<FailedInitializeCase>);

TEST_F(BitmapTest, ShutdownAfterSuccessReleasesEverythingOnce) {
  ASSERT_TRUE(initialize(1920, 1080));
  EXPECT_EQ(liveObjects("ID3D10Buffer") - buffersBefore_, 2);
  EXPECT_EQ(liveObjects("ID3D10ShaderResourceView") - viewsBefore_, 1);
  ASSERT_TRUE(bitmap_.prepare(device_, 100, 100));
  unbind();

  bitmap_.shutdown();
  EXPECT_EQ(liveObjects("ID3D10Buffer"), buffersBefore_);
  EXPECT_EQ(liveObjects("ID3D10ShaderResourceView"), viewsBefore_);
  EXPECT_EQ(bitmap_.textureView(), nullptr);
  bitmap_.shutdown();
  EXPECT_EQ(liveObjects("ID3D10Buffer"), buffersBefore_);
}

TEST_F(BitmapTest, NothingIsPreparedBeforeInitialize) {
  EXPECT_FALSE(bitmap_.prepare(device_, 100, 100));
  EXPECT_EQ(bitmap_.indexCount(), 0);
  EXPECT_EQ(bitmap_.textureView(), nullptr);
  EXPECT_EQ(boundVertexBuffer(), nullptr);
}

}  // namespace
