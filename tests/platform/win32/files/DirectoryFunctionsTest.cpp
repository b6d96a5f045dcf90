#include <windows.h>

#include <gtest/gtest.h>

#include "ScratchFolder.h"

#include <sys/stat.h>

#include <string>

namespace {

using tavrin::test::ScratchFolder;

using Directories = ScratchFolder;

TEST_F(Directories, AreMadeOnceAndRemovedWhenEmpty) {
  EXPECT_TRUE(CreateDirectoryA("Made", nullptr));
  EXPECT_FALSE(CreateDirectoryW(L"made", nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_TRUE(CreateDirectoryW(L"made\\Inner", nullptr));
  EXPECT_EQ(GetFileAttributesA("Made/Inner"), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
  EXPECT_FALSE(CreateDirectoryA("Missing\\Inner", nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

  EXPECT_FALSE(RemoveDirectoryA("MADE"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIR_NOT_EMPTY));
  writeFile("file.txt", "x");
  EXPECT_FALSE(RemoveDirectoryA("file.txt"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIRECTORY));
  EXPECT_FALSE(DeleteFileA("made"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_TRUE(RemoveDirectoryW(L"MADE\\INNER"));
  EXPECT_TRUE(RemoveDirectoryA("made"));
  EXPECT_EQ(GetFileAttributesA("Made"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(Directories, TheCurrentDirectoryIsFoundWithoutRegardToCaseAndReportedByItsRealName) {
  makeFolder("Data/Textures");
  ASSERT_TRUE(SetCurrentDirectoryA("DATA\\textures"));
  const std::string expected = folder() + "/Data/Textures";
  char buffer[MAX_PATH];
  EXPECT_EQ(GetCurrentDirectoryA(MAX_PATH, buffer), expected.size());
  EXPECT_EQ(std::string(buffer), expected);
  wchar_t wide[MAX_PATH];
  EXPECT_EQ(GetCurrentDirectoryW(MAX_PATH, wide), expected.size());
  // Too small a buffer gets the size needed, terminator included.
  EXPECT_EQ(GetCurrentDirectoryA(0, nullptr), expected.size() + 1);
  EXPECT_EQ(GetCurrentDirectoryA(4, buffer), expected.size() + 1);

  ASSERT_TRUE(SetCurrentDirectoryW(L"..\\.."));
  EXPECT_EQ(GetCurrentDirectoryA(MAX_PATH, buffer), folder().size());
  EXPECT_FALSE(SetCurrentDirectoryA("Nowhere"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(SetCurrentDirectoryA(nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(SystemDirectory, NamesAFolderThatExists) {
  char buffer[MAX_PATH];
  const UINT length = GetSystemDirectoryA(buffer, MAX_PATH);
  ASSERT_GT(length, 0u);
  EXPECT_EQ(GetFileAttributesA(buffer), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
  EXPECT_EQ(GetSystemDirectoryW(nullptr, 0), length + 1);
}

}  // namespace
