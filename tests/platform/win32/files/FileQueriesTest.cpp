#include <windows.h>

#include <gtest/gtest.h>

#include "CaseName.h"
#include "ScratchFolder.h"

#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

using tavrin::test::ScratchFolder;

using Attributes = ScratchFolder;

TEST_F(Attributes, TellFoldersReadOnlyAndPlainFilesApartWithTheirSizesAndTimes) {
  writeFile("Files/plain.txt", "12345");
  writeFile("Files/locked.txt", "1");
  chmod("Files/locked.txt", 0444);
  EXPECT_EQ(GetFileAttributesA("files"), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
  EXPECT_EQ(GetFileAttributesA("files\\PLAIN.txt"), static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(GetFileAttributesW(L"Files/locked.txt"), static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));

  WIN32_FILE_ATTRIBUTE_DATA data{};
  ASSERT_TRUE(GetFileAttributesExW(L"Files\\plain.txt", GetFileExInfoStandard, &data));
  EXPECT_EQ(data.nFileSizeLow, 5u);
  EXPECT_EQ(data.nFileSizeHigh, 0u);
  // After 2000-01-01 in 100 ns steps from 1601: the epoch is converted, not copied.
  const ULONGLONG written = (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                            data.ftLastWriteTime.dwLowDateTime;
  EXPECT_GT(written, 125911584000000000ull);

  EXPECT_FALSE(GetFileAttributesExA("Files\\plain.txt", GetFileExMaxInfoLevel, &data));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_FALSE(GetFileAttributesExA("Files\\plain.txt", GetFileExInfoStandard, nullptr));
  EXPECT_FALSE(GetFileAttributesExA("Files\\none.txt", GetFileExInfoStandard, &data));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(GetFileAttributesA(nullptr), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

struct SearchCase {
  const char* name;
  const char* pattern;
  std::vector<std::string> found;  // in order; empty when the search fails
  DWORD error;
};

class Searches : public ScratchFolder, public testing::WithParamInterface<SearchCase> {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    for (const char* name : {"a.txt", "B.TXT", "c.dds", "noext"}) writeFile(std::string("Dir/") + name, "x");
    makeFolder("Dir/Sub");
  }
};

TEST_P(Searches, ListTheMatchingNamesWithoutRegardToCase) {
  const SearchCase& scenario = GetParam();
  WIN32_FIND_DATAA data;
  const HANDLE search = FindFirstFileA(scenario.pattern, &data);
  if (scenario.found.empty()) {
    EXPECT_EQ(search, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), scenario.error);
    return;
  }
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  std::vector<std::string> names{data.cFileName};
  while (FindNextFileA(search, &data)) names.emplace_back(data.cFileName);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
  EXPECT_EQ(names, scenario.found);
  EXPECT_TRUE(FindClose(search));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Searches,
    testing::Values(
        SearchCase{"Extension", "Dir\\*.txt", {"B.TXT", "a.txt"}, 0},
        SearchCase{"StarDotStarIsEverything", "Dir/*.*", {".", "..", "B.TXT", "Sub", "a.txt", "c.dds", "noext"}, 0},
        SearchCase{"QuestionMarkIsOneCharacter", "Dir\\?.DDS", {"c.dds"}, 0},
        SearchCase{"FolderInAnotherCase", "dir\\sub*", {"Sub"}, 0},
        SearchCase{"NoWildcardIsOneName", "DIR\\NOEXT", {"noext"}, 0},
        SearchCase{"NothingMatches", "Dir\\*.png", {}, ERROR_FILE_NOT_FOUND},
        SearchCase{"MissingFolder", "Missing\\*", {}, ERROR_PATH_NOT_FOUND}),
    tavrin::test::caseName<SearchCase>);

using SearchHandles = ScratchFolder;

TEST_F(SearchHandles, WideSearchesReportAttributesAndBadHandlesFail) {
  writeFile("Dir/file.bin", "1234");
  makeFolder("Dir/Inner");
  WIN32_FIND_DATAW data;
  const HANDLE search = FindFirstFileW(L"dir\\i*", &data);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  EXPECT_STREQ(data.cFileName, L"Inner");
  EXPECT_EQ(data.dwFileAttributes, static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
  EXPECT_FALSE(FindNextFileW(search, &data));
  EXPECT_TRUE(FindClose(search));
  EXPECT_FALSE(FindClose(search));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));

  const HANDLE file = FindFirstFileW(L"Dir\\FILE.BIN", &data);
  EXPECT_EQ(data.nFileSizeLow, 4u);
  EXPECT_FALSE(FindNextFileW(nullptr, &data));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  // A search is not a file, nor an event a search.
  char buffer[1];
  DWORD read = 0;
  EXPECT_FALSE(ReadFile(file, buffer, 1, &read, nullptr));
  const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  EXPECT_FALSE(FindClose(event));
  EXPECT_TRUE(CloseHandle(event));
  EXPECT_TRUE(FindClose(file));
  EXPECT_EQ(FindFirstFileW(L"Dir\\*", nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

}  // namespace
