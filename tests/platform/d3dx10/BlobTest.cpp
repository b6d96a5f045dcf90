// ID3D10Blob and D3D10CreateBlob.
#include <gtest/gtest.h>

#include <d3d10.h>

#include <vector>

#include "platform/Testing.h"

namespace {

TEST(Blob, HoldsZeroedBytesOfTheAskedSizeUntilReleased) {
  const int before = platform::testing::liveObjects("ID3D10Blob");
  for (SIZE_T size : {SIZE_T{0}, SIZE_T{1}, SIZE_T{4096}}) {
    ID3D10Blob* blob = nullptr;
    ASSERT_EQ(D3D10CreateBlob(size, &blob), S_OK);
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->GetBufferSize(), size);
    ASSERT_NE(blob->GetBufferPointer(), nullptr);
    const auto* bytes = static_cast<const unsigned char*>(blob->GetBufferPointer());
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + size), std::vector<unsigned char>(size, 0));
    EXPECT_EQ(platform::testing::liveObjects("ID3D10Blob"), before + 1);
    ID3D10Blob* same = nullptr;
    EXPECT_EQ(blob->QueryInterface(IID_ID3D10Blob, reinterpret_cast<void**>(&same)), S_OK);
    EXPECT_EQ(same, blob);
    same->Release();
    EXPECT_EQ(blob->Release(), 0u);
  }
  EXPECT_EQ(platform::testing::liveObjects("ID3D10Blob"), before);
}

TEST(Blob, RefusesANullOutPointerAndReportsInjectedFailures) {
  EXPECT_EQ(D3D10CreateBlob(4, nullptr), E_INVALIDARG);
  platform::testing::failCall("D3D10CreateBlob", 1, E_OUTOFMEMORY);
  ID3D10Blob* blob = reinterpret_cast<ID3D10Blob*>(0x1);
  EXPECT_EQ(D3D10CreateBlob(4, &blob), E_OUTOFMEMORY);
  EXPECT_EQ(blob, nullptr);
  platform::testing::resetFaults();
}

}  // namespace
