// D3DX10GetImageInfoFrom*: the description of a file or of bytes in memory, with the
// result reported through pHResult as well, and clean failures for bad arguments and files.
#include <gtest/gtest.h>

#include <d3dx10.h>

#include <functional>
#include <string>

#include "CaseName.h"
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

 public:  // the failing calls' table reaches these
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

class ImageInfoFailure;

struct InfoFailureCase {
  const char* name;
  std::function<HRESULT(ImageInfoFailure&, HRESULT*)> call;
  HRESULT expected;
};

// What the failing calls pass.
class ImageInfoFailure : public ImageInfo, public ::testing::WithParamInterface<InfoFailureCase> {
 public:
  D3DX10_IMAGE_INFO info_{};
  const Bytes notAnImage_ = Bytes(40, 0);
  const WCHAR badPath_[3] = {L'a', static_cast<WCHAR>(0xDC00), L'\0'};
  ID3DX10ThreadPump* const pump_ = reinterpret_cast<ID3DX10ThreadPump*>(&info_);
  const std::wstring file_ = widePath(L"b\u00fcro.dds");
};

const InfoFailureCase infoFailures[] = {
    {"missing file",
     [](ImageInfoFailure& test, HRESULT* r) {
       return D3DX10GetImageInfoFromFileW(test.widePath(L"none.dds").c_str(), nullptr, &test.info_, r);
     },
     D3D10_ERROR_FILE_NOT_FOUND},
    {"directory",
     [](ImageInfoFailure& test, HRESULT* r) {
       return D3DX10GetImageInfoFromFileA(test.directory_.path().c_str(), nullptr, &test.info_, r);
     },
     E_ACCESSDENIED},
    {"null path", [](ImageInfoFailure& test, HRESULT* r) { return D3DX10GetImageInfoFromFileW(nullptr, nullptr, &test.info_, r); },
     E_INVALIDARG},
    {"path with a lone surrogate",
     [](ImageInfoFailure& test, HRESULT* r) { return D3DX10GetImageInfoFromFileW(test.badPath_, nullptr, &test.info_, r); },
     E_INVALIDARG},
    {"null info",
     [](ImageInfoFailure& test, HRESULT* r) { return D3DX10GetImageInfoFromFileW(test.file_.c_str(), nullptr, nullptr, r); },
     E_INVALIDARG},
    {"a thread pump",
     [](ImageInfoFailure& test, HRESULT* r) {
       return D3DX10GetImageInfoFromFileW(test.file_.c_str(), test.pump_, &test.info_, r);
     },
     E_NOTIMPL},
    {"bytes that are no image",
     [](ImageInfoFailure& test, HRESULT* r) {
       return D3DX10GetImageInfoFromMemory(test.notAnImage_.data(), test.notAnImage_.size(), nullptr, &test.info_, r);
     },
     D3DX10_ERR_INVALID_DATA},
    {"null memory",
     [](ImageInfoFailure& test, HRESULT* r) { return D3DX10GetImageInfoFromMemory(nullptr, 100, nullptr, &test.info_, r); },
     D3DX10_ERR_INVALID_DATA},
    {"no bytes",
     [](ImageInfoFailure& test, HRESULT* r) {
       return D3DX10GetImageInfoFromMemory(test.dds_.data(), 0, nullptr, &test.info_, r);
     },
     D3DX10_ERR_INVALID_DATA},
};

TEST_P(ImageInfoFailure, IsReportedThroughBothResults) {
  const InfoFailureCase& c = GetParam();
  HRESULT reported = S_OK;
  EXPECT_EQ(c.call(*this, &reported), c.expected);
  EXPECT_EQ(reported, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Calls, ImageInfoFailure, ::testing::ValuesIn(infoFailures),
                         tavrin::test::caseName<InfoFailureCase>);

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
