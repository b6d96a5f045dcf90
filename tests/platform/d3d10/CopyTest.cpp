// Buffer copies: what a staging buffer reads back after CopyResource and
// CopySubresourceRegion from GPU-only, dynamic and constant buffers.
#include <cstdint>
#include <vector>

#include "CaseName.h"
#include "GraphicsFixture.h"

namespace graphics_test {
namespace {

constexpr UINT byteWidth = 64;

class CopyTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
    for (UINT i = 0; i < byteWidth; ++i) pattern_.push_back(static_cast<std::uint8_t>(i * 3 + 1));
  }
  void TearDown() override {
    for (ID3D10Buffer* buffer : buffers_) buffer->Release();
    if (device_ != nullptr) device_->Release();
    GraphicsTest::TearDown();
  }

  ID3D10Buffer* makeBuffer(D3D10_USAGE usage, UINT bindFlags, UINT cpuAccess, bool withPattern) {
    D3D10_BUFFER_DESC desc{byteWidth, usage, bindFlags, cpuAccess, 0};
    D3D10_SUBRESOURCE_DATA data{pattern_.data(), 0, 0};
    ID3D10Buffer* buffer = nullptr;
    EXPECT_EQ(device_->CreateBuffer(&desc, withPattern ? &data : nullptr, &buffer), S_OK);
    if (buffer != nullptr) buffers_.push_back(buffer);
    return buffer;
  }
  ID3D10Buffer* staging() { return makeBuffer(D3D10_USAGE_STAGING, 0, D3D10_CPU_ACCESS_READ, false); }

  std::vector<std::uint8_t> read(ID3D10Buffer* buffer) {
    void* mapped = nullptr;
    EXPECT_EQ(buffer->Map(D3D10_MAP_READ, 0, &mapped), S_OK);
    if (mapped == nullptr) return {};
    const auto* bytes = static_cast<const std::uint8_t*>(mapped);
    std::vector<std::uint8_t> contents(bytes, bytes + byteWidth);
    buffer->Unmap();
    return contents;
  }

  ID3D10Device* device_ = nullptr;
  std::vector<ID3D10Buffer*> buffers_;
  std::vector<std::uint8_t> pattern_;
};

struct CopySource {
  const char* name;
  D3D10_USAGE usage;
  UINT bindFlags;
  UINT cpuAccess;
};

class CopyFromSource : public CopyTest, public ::testing::WithParamInterface<CopySource> {};

TEST_P(CopyFromSource, CopyResourceReachesAStagingBuffer) {
  const CopySource& source = GetParam();
  ID3D10Buffer* from = makeBuffer(source.usage, source.bindFlags, source.cpuAccess, true);
  ID3D10Buffer* to = staging();
  ASSERT_NE(from, nullptr);
  ASSERT_NE(to, nullptr);
  device_->CopyResource(to, from);
  EXPECT_EQ(read(to), pattern_);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, CopyFromSource,
    ::testing::Values(CopySource{"default vertex buffer", D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0},
                      CopySource{"immutable index buffer", D3D10_USAGE_IMMUTABLE, D3D10_BIND_INDEX_BUFFER, 0},
                      CopySource{"dynamic vertex buffer", D3D10_USAGE_DYNAMIC, D3D10_BIND_VERTEX_BUFFER,
                                 D3D10_CPU_ACCESS_WRITE},
                      CopySource{"constant buffer", D3D10_USAGE_DEFAULT, D3D10_BIND_CONSTANT_BUFFER, 0}),
    tavrin::test::caseName<CopySource>);

TEST_F(CopyTest, CopyResourceIntoAConstantBufferUpdatesWhatShadersRead) {
  ID3D10Buffer* from = makeBuffer(D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0, true);
  ID3D10Buffer* constants = makeBuffer(D3D10_USAGE_DEFAULT, D3D10_BIND_CONSTANT_BUFFER, 0, false);
  ID3D10Buffer* to = staging();
  device_->CopyResource(constants, from);
  device_->CopyResource(to, constants);
  EXPECT_EQ(read(to), pattern_);
}

TEST_F(CopyTest, CopySubresourceRegionMovesOnlyTheBoxAndRefusesRangesPastTheEnd) {
  ID3D10Buffer* from = makeBuffer(D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0, true);
  ID3D10Buffer* to = staging();
  const D3D10_BOX box{8, 0, 0, 24, 1, 1};
  device_->CopySubresourceRegion(to, 0, 32, 0, 0, from, 0, &box);
  std::vector<std::uint8_t> expected(byteWidth, 0);
  for (UINT i = 0; i < 16; ++i) expected[32 + i] = pattern_[8 + i];
  EXPECT_EQ(read(to), expected);

  const D3D10_BOX tooLong{0, 0, 0, 40, 1, 1};
  device_->CopySubresourceRegion(to, 0, 32, 0, 0, from, 0, &tooLong);
  const D3D10_BOX pastSource{60, 0, 0, 70, 1, 1};
  device_->CopySubresourceRegion(to, 0, 0, 0, 0, from, 0, &pastSource);
  EXPECT_EQ(read(to), expected);
}

TEST_F(CopyTest, MismatchedOrImmutableDestinationsStayAsTheyWere) {
  ID3D10Buffer* from = makeBuffer(D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0, true);
  D3D10_BUFFER_DESC smallDesc{byteWidth / 2, D3D10_USAGE_STAGING, 0, D3D10_CPU_ACCESS_READ, 0};
  ID3D10Buffer* small = nullptr;
  ASSERT_EQ(device_->CreateBuffer(&smallDesc, nullptr, &small), S_OK);
  buffers_.push_back(small);
  device_->CopyResource(small, from);
  void* mapped = nullptr;
  ASSERT_EQ(small->Map(D3D10_MAP_READ, 0, &mapped), S_OK);
  const auto* bytes = static_cast<const std::uint8_t*>(mapped);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + byteWidth / 2), std::vector<std::uint8_t>(byteWidth / 2, 0));
  small->Unmap();

  ID3D10Buffer* immutable = makeBuffer(D3D10_USAGE_IMMUTABLE, D3D10_BIND_VERTEX_BUFFER, 0, true);
  ID3D10Buffer* zeros = makeBuffer(D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0, false);
  device_->CopyResource(immutable, zeros);
  ID3D10Buffer* to = staging();
  device_->CopyResource(to, immutable);
  EXPECT_EQ(read(to), pattern_);
}

}  // namespace
}  // namespace graphics_test
