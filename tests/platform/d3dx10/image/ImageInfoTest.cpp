// D3DX10GetImageInfoFrom*: the description of a file or of bytes in memory, with the
// result reported through pHResult as well, and clean failures for bad arguments and files.
#include <gtest/gtest.h>

#include <d3dx10.h>

#include <functional>
#include <string>

#include "ImageFiles.h"
#include "platform/Testing.h"

namespace {

using images::test::Bytes;
using images::test::DdsPixels;
using images::test::TemporaryDirectory;

class ImageInfo : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::testing::resetFaults();
    ASSERT_FALSE(directory_.path().empty());
    ASSERT_TRUE(images::test::writeFile(directory_.file("b\xc3\xbc" "ro.dds"), dds_));
  }

  std::wstring widePath(const std::wstring& name) const {
    return std::wstring(directory_.path().begin(), directory_.path().end()) + L"/" + name;
  }

  const Bytes dds_ = images::test::ddsFile({12, 20, 3, DdsPixels::Dxt3});
  TemporaryDirectory directory_;
};

void expectDescribesTheFile(const D3DX10_IMAGE_INFO& info) {
  EXPECT_EQ(info.Width, 12u);
  EXPECT_EQ(info.Height, 20u);
  EXPECT_EQ(info.Depth, 1u);
  EXPECT_EQ(info.ArraySize, 1u);
  EXPECT_EQ(info.MipLevels, 3u);
  EXPECT_EQ(info.MiscFlags, 0u);
  EXPECT_EQ(info.Format, DXGI_FORMAT_BC2_UNORM);
  EXPECT_EQ(info.ResourceDimension, D3D10_RESOURCE_DIMENSION_TEXTURE2D);
  EXPECT_EQ(info.ImageFileFormat, D3DX10_IFF_DDS);
}

TEST_F(ImageInfo, DescribesFilesByWideAndNarrowPathAndMemory) {
  D3DX10_IMAGE_INFO info{};
  HRESULT reported = E_FAIL;
  ASSERT_EQ(D3DX10GetImageInfoFromFileW(widePath(L"b\u00fcro.dds").c_str(), nullptr, &info, &reported), S_OK);
  EXPECT_EQ(reported, S_OK);
  expectDescribesTheFile(info);

  info = {};
  ASSERT_EQ(D3DX10GetImageInfoFromFileA(directory_.file("b\xc3\xbc" "ro.dds").c_str(), nullptr, &info, nullptr), S_OK);
  expectDescribesTheFile(info);

  info = {};
  ASSERT_EQ(D3DX10GetImageInfoFromMemory(dds_.data(), dds_.size(), nullptr, &info, nullptr), S_OK);
  expectDescribesTheFile(info);
}

TEST_F(ImageInfo, FailuresAreReportedThroughBothResults) {
  D3DX10_IMAGE_INFO info{};
  const Bytes notAnImage(40, 0);
  const WCHAR badPath[] = {L'a', static_cast<WCHAR>(0xDC00), L'\0'};
  auto* pump = reinterpret_cast<ID3DX10ThreadPump*>(&info);
  const std::wstring file = widePath(L"b\u00fcro.dds");
  const struct {
    const char* name;
    std::function<HRESULT(HRESULT*)> call;
    HRESULT expected;
  } cases[] = {
      {"missing file", [&](HRESULT* r) { return D3DX10GetImageInfoFromFileW(widePath(L"none.dds").c_str(), nullptr, &info, r); },
       D3D10_ERROR_FILE_NOT_FOUND},
      {"directory", [&](HRESULT* r) { return D3DX10GetImageInfoFromFileA(directory_.path().c_str(), nullptr, &info, r); },
       E_ACCESSDENIED},
      {"null path", [&](HRESULT* r) { return D3DX10GetImageInfoFromFileW(nullptr, nullptr, &info, r); }, E_INVALIDARG},
      {"path with a lone surrogate", [&](HRESULT* r) { return D3DX10GetImageInfoFromFileW(badPath, nullptr, &info, r); },
       E_INVALIDARG},
      {"null info", [&](HRESULT* r) { return D3DX10GetImageInfoFromFileW(file.c_str(), nullptr, nullptr, r); }, E_INVALIDARG},
      {"a thread pump", [&](HRESULT* r) { return D3DX10GetImageInfoFromFileW(file.c_str(), pump, &info, r); }, E_NOTIMPL},
      {"bytes that are no image",
       [&](HRESULT* r) { return D3DX10GetImageInfoFromMemory(notAnImage.data(), notAnImage.size(), nullptr, &info, r); },
       D3DX10_ERR_INVALID_DATA},
      {"null memory", [&](HRESULT* r) { return D3DX10GetImageInfoFromMemory(nullptr, 100, nullptr, &info, r); },
       D3DX10_ERR_INVALID_DATA},
      {"no bytes", [&](HRESULT* r) { return D3DX10GetImageInfoFromMemory(dds_.data(), 0, nullptr, &info, r); },
       D3DX10_ERR_INVALID_DATA},
  };
  for (const auto& c : cases) {
    HRESULT reported = S_OK;
    EXPECT_EQ(c.call(&reported), c.expected) << c.name;
    EXPECT_EQ(reported, c.expected) << c.name;
  }
}

TEST_F(ImageInfo, InjectedFaultsFailTheCall) {
  const std::wstring file = widePath(L"b\u00fcro.dds");
  D3DX10_IMAGE_INFO info{};
  HRESULT reported = S_OK;
  platform::testing::failCall("D3DX10GetImageInfoFromFileW", 1, E_OUTOFMEMORY);
  EXPECT_EQ(D3DX10GetImageInfoFromFileW(file.c_str(), nullptr, &info, &reported), E_OUTOFMEMORY);
  EXPECT_EQ(reported, E_OUTOFMEMORY);
  EXPECT_EQ(D3DX10GetImageInfoFromFileW(file.c_str(), nullptr, &info, &reported), S_OK);
  EXPECT_EQ(platform::testing::callCount("D3DX10GetImageInfoFromFileW"), 2);
}

}  // namespace
