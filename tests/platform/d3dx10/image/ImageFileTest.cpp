// Reading image files: wide paths to the platform's encoding, and files that are missing,
// not regular or cannot be read fail cleanly (a FIFO must not block the reader).
#include <gtest/gtest.h>

#include <d3d10.h>
#include <d3dx10core.h>
#include <sys/stat.h>

#include "CaseName.h"
#include "ImageFiles.h"
#include "common/Utf8.h"
#include "d3dx10/image/ImageFile.h"

namespace {

using images::test::Bytes;
using images::test::TemporaryDirectory;

struct WidePathCase {
  const char* name;
  const WCHAR* wide;
  const char* utf8;
};

class WidePath : public ::testing::TestWithParam<WidePathCase> {};

TEST_P(WidePath, BecomesUtf8) {
  const WidePathCase& c = GetParam();
  std::string path = "stale";
  ASSERT_TRUE(platform::pathToUtf8(c.wide, path)) << c.utf8;
  EXPECT_EQ(path, c.utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WidePath,
    ::testing::Values(WidePathCase{"Ascii", L"../Tavrin/data/seafloor.dds", "../Tavrin/data/seafloor.dds"},
                      WidePathCase{"Empty", L"", ""},
                      WidePathCase{"TwoThreeAndFourBytes", L"b\u00fcd/\u20ac/\U0001D11E.png",
                                   "b\xc3\xbc" "d/\xe2\x82\xac/\xf0\x9d\x84\x9e.png"},
                      WidePathCase{"EachLengthsBoundaries", L"\u007f\u0080\u07ff\u0800\uffff\U00010000\U0010FFFF",
                                   "\x7f\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf"}),
    tavrin::test::caseName<WidePathCase>);

TEST(ImageFile, WidePathsWithoutAUnicodeMeaningAreRefused) {
  const WCHAR surrogate[] = {L'a', static_cast<WCHAR>(0xD800), L'\0'};
  const WCHAR beyondUnicode[] = {L'a', static_cast<WCHAR>(0x110000), L'\0'};
  std::string path;
  EXPECT_FALSE(platform::pathToUtf8(surrogate, path));
  EXPECT_FALSE(platform::pathToUtf8(beyondUnicode, path));
  EXPECT_FALSE(platform::pathToUtf8(nullptr, path));
}

TEST(ImageFile, ReadsARegularFileWhole) {
  TemporaryDirectory directory;
  ASSERT_FALSE(directory.path().empty());
  const Bytes contents = images::test::patternTexels(33, 17, 4);
  ASSERT_TRUE(images::test::writeFile(directory.file("image.bin"), contents));
  ASSERT_TRUE(images::test::writeFile(directory.file("empty.bin"), {}));

  Bytes read;
  ASSERT_EQ(platform::readImageFile(directory.file("image.bin").c_str(), &read), S_OK);
  EXPECT_EQ(read, contents);
  ASSERT_EQ(platform::readImageFile(directory.file("empty.bin").c_str(), &read), S_OK);
  EXPECT_TRUE(read.empty());
}

struct UnreadableCase {
  const char* name;
  const char* path;
  bool inTheDirectory;  // else the path as it is
  HRESULT result;
};

// A folder, a FIFO and a plain file to look into, in a directory of the test's own.
class UnreadableImageFile : public ::testing::TestWithParam<UnreadableCase> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(directory_.path().empty());
    ASSERT_EQ(mkdir(directory_.file("folder.dds").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(directory_.file("pipe.dds").c_str(), 0644), 0);
    ASSERT_TRUE(images::test::writeFile(directory_.file("plain"), {1, 2, 3}));
  }

  TemporaryDirectory directory_;
};

TEST_P(UnreadableImageFile, Fails) {
  const UnreadableCase& c = GetParam();
  const std::string path = c.inTheDirectory ? directory_.file(c.path) : c.path;
  Bytes read;
  EXPECT_EQ(platform::readImageFile(path.c_str(), &read), c.result) << path;
}

INSTANTIATE_TEST_SUITE_P(
    NotReadableRegularFiles, UnreadableImageFile,
    ::testing::Values(UnreadableCase{"missing", "missing.dds", true, D3D10_ERROR_FILE_NOT_FOUND},
                      UnreadableCase{"in a missing folder", "missing/image.dds", true, D3D10_ERROR_FILE_NOT_FOUND},
                      UnreadableCase{"in a plain file", "plain/image.dds", true, D3D10_ERROR_FILE_NOT_FOUND},
                      UnreadableCase{"empty path", "", false, D3D10_ERROR_FILE_NOT_FOUND},
                      UnreadableCase{"folder", "folder.dds", true, E_ACCESSDENIED},
                      UnreadableCase{"FIFO", "pipe.dds", true, E_FAIL},
                      UnreadableCase{"device", "/dev/null", false, E_FAIL}),
    tavrin::test::caseName<UnreadableCase>);

}  // namespace
