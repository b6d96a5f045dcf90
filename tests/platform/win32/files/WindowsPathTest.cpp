#include <windows.h>

#include <gtest/gtest.h>

#include "CaseName.h"
#include "ScratchFolder.h"

#include <cstring>
#include <filesystem>
#include <string>

namespace {

using tavrin::test::ScratchFolder;

struct LookupCase {
  const char* name;
  const char* path;
  bool absolute;         // the path is given after the scratch folder's own, with backslashes
  const char* contents;  // what is read, or null when the open fails
  DWORD error;
};

class PathLookup : public ScratchFolder, public testing::WithParamInterface<LookupCase> {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    writeFile("Data/Textures/SeaFloor.DDS", "dds");
    writeFile("Data/shader.fx", "fx");
    writeFile("Case/Both.txt", "upper");
    writeFile("Case/both.txt", "lower");
    writeFile("Donn\xC3\xA9" "es/\xC3\x89t\xC3\xA9.txt", "accents");
  }

  std::string pathOf(const LookupCase& scenario) const {
    if (!scenario.absolute) return scenario.path;
    std::string windows = folder();
    for (char& character : windows) character = character == '/' ? '\\' : character;
    return windows + "\\" + scenario.path;
  }
};

std::string readThroughHandle(HANDLE file) {
  char buffer[32];
  DWORD read = 0;
  EXPECT_TRUE(ReadFile(file, buffer, sizeof buffer, &read, nullptr));
  return std::string(buffer, read);
}

TEST_P(PathLookup, FindsTheFileAsWindowsWould) {
  const LookupCase& scenario = GetParam();
  const std::string path = pathOf(scenario);
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (scenario.contents == nullptr) {
    EXPECT_EQ(file, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), scenario.error);
    EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), scenario.error);
    return;
  }
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_EQ(readThroughHandle(file), scenario.contents);
  CloseHandle(file);
  // The wide form finds the same file.
  wchar_t wide[MAX_PATH];
  ASSERT_GT(MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, wide, MAX_PATH), 0);
  EXPECT_EQ(GetFileAttributesW(wide), static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PathLookup,
    testing::Values(LookupCase{"AsSpelt", "Data/shader.fx", false, "fx", 0},
                    LookupCase{"Backslashes", "Data\\shader.fx", false, "fx", 0},
                    LookupCase{"MixedSeparatorsRepeated", "Data\\\\Textures//SeaFloor.DDS", false, "dds", 0},
                    LookupCase{"EveryComponentInAnotherCase", "DATA\\textures\\seafloor.dds", false, "dds", 0},
                    LookupCase{"DotAndDotDot", ".\\data\\TEXTURES\\..\\Shader.FX", false, "fx", 0},
                    LookupCase{"AbsoluteWithBackslashes", "data\\Shader.fx", true, "fx", 0},
                    LookupCase{"ExactSpellingWinsOverAnotherCase", "Case\\both.txt", false, "lower", 0},
                    LookupCase{"AmongCaseTwinsTheFirstInByteOrder", "Case\\BOTH.TXT", false, "upper", 0},
                    LookupCase{"LettersBeyondAsciiInAnotherCase", "DONN\xC3\x89" "ES\\\xC3\xA9T\xC3\x89.TXT", false, "accents", 0},
                    LookupCase{"MissingFile", "data\\missing.fx", false, nullptr, ERROR_FILE_NOT_FOUND},
                    LookupCase{"MissingFolder", "Nowhere\\shader.fx", false, nullptr, ERROR_PATH_NOT_FOUND},
                    LookupCase{"FileUsedAsAFolder", "Data\\shader.fx\\inner", false, nullptr, ERROR_PATH_NOT_FOUND}),
    tavrin::test::caseName<LookupCase>);

using NewFiles = ScratchFolder;

TEST_F(NewFiles, ANewFileGoesIntoTheFolderFoundAndKeepsTheNameGiven) {
  makeFolder("Data");
  const HANDLE file = CreateFileW(L"data\\New.TXT", GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(file, "made", 4, &written, nullptr));
  CloseHandle(file);
  EXPECT_EQ(contentsOf("Data/New.TXT"), "made");
  EXPECT_FALSE(std::filesystem::exists("data"));
}

struct FullPathCase {
  const char* name;
  const char* path;
  const char* expected;  // after the current folder, or absolute when it begins with '/'
  const char* filePart;  // null when the path ends in a separator
};

class FullPathNames : public ScratchFolder, public testing::WithParamInterface<FullPathCase> {};

TEST_P(FullPathNames, AreMadeAbsoluteAndTidiedWithoutLookingAtTheDisk) {
  const FullPathCase& scenario = GetParam();
  const std::string expected =
      scenario.expected[0] == '/' ? std::string(scenario.expected) : folder() + "/" + scenario.expected;
  char buffer[MAX_PATH];
  LPSTR filePart = nullptr;
  const DWORD length = GetFullPathNameA(scenario.path, MAX_PATH, buffer, &filePart);
  ASSERT_EQ(length, expected.size());
  EXPECT_EQ(std::string(buffer), expected);
  if (scenario.filePart == nullptr) {
    EXPECT_EQ(filePart, nullptr);
  } else {
    ASSERT_NE(filePart, nullptr);
    EXPECT_STREQ(filePart, scenario.filePart);
  }
  wchar_t wide[MAX_PATH];
  const std::wstring widePath(scenario.path, scenario.path + std::strlen(scenario.path));
  EXPECT_EQ(GetFullPathNameW(widePath.c_str(), MAX_PATH, wide, nullptr), length);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FullPathNames,
    testing::Values(FullPathCase{"Relative", "Data\\shader.fx", "Data/shader.fx", "shader.fx"},
                    FullPathCase{"DotsTakenOut", ".\\a\\b\\..\\c.txt", "a/c.txt", "c.txt"},
                    FullPathCase{"RepeatedSeparators", "a//b\\\\c", "a/b/c", "c"},
                    FullPathCase{"TrailingSeparatorStays", "folder\\", "folder/", nullptr},
                    FullPathCase{"Absolute", "\\abs\\.\\y.dds", "/abs/y.dds", "y.dds"},
                    FullPathCase{"DotDotStopsAtTheRoot", "\\..\\..\\top", "/top", "top"},
                    FullPathCase{"NeedNotExist", "no\\such\\file", "no/such/file", "file"}),
    tavrin::test::caseName<FullPathCase>);

TEST_F(NewFiles, FullPathNameReportsTheSizeNeededAndRefusesEmptyAndNullNames) {
  const std::string expected = folder() + "/file.txt";
  char small[4] = "xyz";
  EXPECT_EQ(GetFullPathNameA("file.txt", sizeof small, small, nullptr), expected.size() + 1);
  EXPECT_STREQ(small, "xyz");
  EXPECT_EQ(GetFullPathNameA("file.txt", 0, nullptr, nullptr), expected.size() + 1);
  EXPECT_EQ(GetFullPathNameA("", MAX_PATH, small, nullptr), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_NAME));
  EXPECT_EQ(GetFullPathNameW(nullptr, MAX_PATH, nullptr, nullptr), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

}  // namespace
