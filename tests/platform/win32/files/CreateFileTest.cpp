#include <windows.h>

#include <gtest/gtest.h>

#include "CaseName.h"
#include "ScratchFolder.h"

#include <string>

namespace {

using tavrin::test::ScratchFolder;

constexpr const char* missing = "<missing>";

struct DispositionCase {
  const char* name;
  bool exists;
  DWORD disposition;
  DWORD access;
  bool opens;
  DWORD error;           // the last error afterwards, on success too
  const char* contents;  // of the file afterwards
};

class Dispositions : public ScratchFolder, public testing::WithParamInterface<DispositionCase> {};

TEST_P(Dispositions, CreateOpenOrTruncateAsDocumented) {
  const DispositionCase& scenario = GetParam();
  if (scenario.exists) writeFile("file.bin", "old");
  SetLastError(12345);
  const HANDLE file = CreateFileA("file.bin", scenario.access, 0, nullptr, scenario.disposition, 0, nullptr);
  EXPECT_EQ(file != INVALID_HANDLE_VALUE, scenario.opens);
  EXPECT_EQ(GetLastError(), scenario.error);
  if (file != INVALID_HANDLE_VALUE) {
    EXPECT_TRUE(CloseHandle(file));
  }
  EXPECT_EQ(contentsOf("file.bin"), scenario.contents);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Dispositions,
    testing::Values(
        DispositionCase{"CreateNewMakesAFile", false, CREATE_NEW, GENERIC_WRITE, true, ERROR_SUCCESS, ""},
        DispositionCase{"CreateNewRefusesAnExistingFile", true, CREATE_NEW, GENERIC_WRITE, false, ERROR_FILE_EXISTS, "old"},
        DispositionCase{"CreateAlwaysMakesAFile", false, CREATE_ALWAYS, GENERIC_WRITE, true, ERROR_SUCCESS, ""},
        DispositionCase{"CreateAlwaysTruncatesAndSaysSo", true, CREATE_ALWAYS, GENERIC_WRITE, true, ERROR_ALREADY_EXISTS, ""},
        DispositionCase{"OpenExistingKeepsTheFile", true, OPEN_EXISTING, GENERIC_READ | GENERIC_WRITE, true, ERROR_SUCCESS, "old"},
        DispositionCase{"OpenExistingForReadingNeverCreates", false, OPEN_EXISTING, GENERIC_READ, false, ERROR_FILE_NOT_FOUND, missing},
        DispositionCase{"OpenAlwaysMakesAFile", false, OPEN_ALWAYS, GENERIC_READ, true, ERROR_SUCCESS, ""},
        DispositionCase{"OpenAlwaysKeepsAnExistingFileAndSaysSo", true, OPEN_ALWAYS, GENERIC_WRITE, true, ERROR_ALREADY_EXISTS, "old"},
        DispositionCase{"TruncateExistingEmptiesTheFile", true, TRUNCATE_EXISTING, GENERIC_WRITE, true, ERROR_SUCCESS, ""},
        DispositionCase{"TruncateExistingNeedsTheFile", false, TRUNCATE_EXISTING, GENERIC_WRITE, false, ERROR_FILE_NOT_FOUND, missing},
        DispositionCase{"TruncateExistingForReadingIsRefused", true, TRUNCATE_EXISTING, GENERIC_READ, false, ERROR_INVALID_PARAMETER, "old"},
        DispositionCase{"NoDisposition", true, 0, GENERIC_READ, false, ERROR_INVALID_PARAMETER, "old"},
        DispositionCase{"UnknownDisposition", false, 6, GENERIC_WRITE, false, ERROR_INVALID_PARAMETER, missing}),
    tavrin::test::caseName<DispositionCase>);

struct SharingCase {
  const char* name;
  DWORD firstAccess, firstShare;
  DWORD secondAccess, secondShare;
  bool secondOpens;
};

class Sharing : public ScratchFolder, public testing::WithParamInterface<SharingCase> {};

constexpr DWORD readWrite = GENERIC_READ | GENERIC_WRITE;
constexpr DWORD shareBoth = FILE_SHARE_READ | FILE_SHARE_WRITE;

TEST_P(Sharing, ASecondOpenMustFitTheFirstsShareModeAndTheFirstsAccessItsShareMode) {
  const SharingCase& scenario = GetParam();
  writeFile("shared.bin", "data");
  const HANDLE first =
      CreateFileA("shared.bin", scenario.firstAccess, scenario.firstShare, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(first, INVALID_HANDLE_VALUE);
  // Another spelling of the path is the same file.
  const HANDLE second =
      CreateFileA("SHARED.BIN", scenario.secondAccess, scenario.secondShare, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_EQ(second != INVALID_HANDLE_VALUE, scenario.secondOpens);
  if (second == INVALID_HANDLE_VALUE) {
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  } else {
    CloseHandle(second);
  }
  CloseHandle(first);
  // Once the first handle is closed nothing stands in the way.
  const HANDLE again =
      CreateFileA("shared.bin", scenario.secondAccess, scenario.secondShare, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_NE(again, INVALID_HANDLE_VALUE);
  CloseHandle(again);
  EXPECT_EQ(contentsOf("shared.bin"), "data");
}

INSTANTIATE_TEST_SUITE_P(
    Table, Sharing,
    testing::Values(SharingCase{"ReadersSharingReading", GENERIC_READ, FILE_SHARE_READ, GENERIC_READ, FILE_SHARE_READ, true},
                    SharingCase{"WriterWhereOnlyReadingIsShared", GENERIC_READ, FILE_SHARE_READ, GENERIC_WRITE, shareBoth, false},
                    SharingCase{"WriterThatSharesNoReadingWithAReader", GENERIC_READ, shareBoth, GENERIC_WRITE, FILE_SHARE_WRITE, false},
                    SharingCase{"ReaderAndWriterSharingBoth", GENERIC_READ, shareBoth, readWrite, shareBoth, true},
                    SharingCase{"ExclusiveWriter", GENERIC_WRITE, 0, GENERIC_READ, shareBoth, false},
                    SharingCase{"QueryOnlyHandlesStillShareByTheirMode", 0, 0, GENERIC_READ, shareBoth, false},
                    SharingCase{"QueryOnlyOpenBesideAnExclusiveWriter", GENERIC_WRITE, 0, 0, shareBoth, true}),
    tavrin::test::caseName<SharingCase>);

using OpenFiles = ScratchFolder;

TEST_F(OpenFiles, DeletingAnOpenFileNeedsItsHandlesToShareDeletion) {
  writeFile("locked.bin", "x");
  writeFile("free.bin", "x");
  const HANDLE locked = CreateFileA("locked.bin", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  const HANDLE free = CreateFileA("free.bin", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  EXPECT_FALSE(DeleteFileA("Locked.bin"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  EXPECT_TRUE(DeleteFileW(L"free.bin"));
  CloseHandle(locked);
  CloseHandle(free);
  EXPECT_TRUE(DeleteFileA("locked.bin"));
  EXPECT_FALSE(DeleteFileA("locked.bin"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(OpenFiles, ReadsWritesAndSeeksMoveOneFilePosition) {
  const HANDLE file = CreateFileW(L"data.bin", readWrite, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD done = 0;
  ASSERT_TRUE(WriteFile(file, "0123456789", 10, &done, nullptr));
  EXPECT_EQ(done, 10u);
  EXPECT_EQ(GetFileSize(file, nullptr), 10u);
  LARGE_INTEGER size;
  ASSERT_TRUE(GetFileSizeEx(file, &size));
  EXPECT_EQ(size.QuadPart, 10);

  EXPECT_EQ(SetFilePointer(file, 2, nullptr, FILE_BEGIN), 2u);
  char buffer[16] = {};
  ASSERT_TRUE(ReadFile(file, buffer, 3, &done, nullptr));
  EXPECT_EQ(std::string(buffer, done), "234");
  EXPECT_EQ(SetFilePointer(file, -1, nullptr, FILE_CURRENT), 4u);
  LARGE_INTEGER distance, position;
  distance.QuadPart = -2;
  ASSERT_TRUE(SetFilePointerEx(file, distance, &position, FILE_END));
  EXPECT_EQ(position.QuadPart, 8);
  ASSERT_TRUE(ReadFile(file, buffer, sizeof buffer, &done, nullptr));
  EXPECT_EQ(std::string(buffer, done), "89");
  // At the end a read succeeds with nothing read.
  ASSERT_TRUE(ReadFile(file, buffer, sizeof buffer, &done, nullptr));
  EXPECT_EQ(done, 0u);

  EXPECT_EQ(SetFilePointer(file, -20, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NEGATIVE_SEEK));
  EXPECT_EQ(SetFilePointer(file, 0, nullptr, FILE_CURRENT), 10u);
  // Past 4 GiB only with the high part: without it the call fails and the position stays.
  LONG high = 1;
  EXPECT_EQ(SetFilePointer(file, 16, &high, FILE_BEGIN), 16u);
  EXPECT_EQ(high, 1);
  EXPECT_EQ(SetFilePointer(file, 0, nullptr, FILE_BEGIN), 0u);
  EXPECT_EQ(SetFilePointer(file, static_cast<LONG>(0x7FFFFFFF), nullptr, FILE_CURRENT), 0x7FFFFFFFu);
  EXPECT_EQ(SetFilePointer(file, static_cast<LONG>(0x7FFFFFFF), nullptr, FILE_CURRENT), 0xFFFFFFFEu);
  EXPECT_EQ(SetFilePointer(file, 1, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(SetFilePointer(file, 10, nullptr, FILE_BEGIN), 10u);

  OVERLAPPED at{};
  at.Offset = 5;
  ASSERT_TRUE(ReadFile(file, buffer, 2, &done, &at));
  EXPECT_EQ(std::string(buffer, done), "56");

  SetFilePointer(file, 4, nullptr, FILE_BEGIN);
  ASSERT_TRUE(SetEndOfFile(file));
  EXPECT_EQ(GetFileSize(file, nullptr), 4u);
  ASSERT_TRUE(CloseHandle(file));
  EXPECT_EQ(contentsOf("data.bin"), "0123");
}

TEST_F(OpenFiles, AHandleDoesOnlyWhatItWasOpenedFor) {
  writeFile("file.bin", "abc");
  const HANDLE reader = CreateFileA("file.bin", GENERIC_READ, shareBoth, nullptr, OPEN_EXISTING, 0, nullptr);
  const HANDLE writer = CreateFileA("file.bin", GENERIC_WRITE, shareBoth, nullptr, OPEN_EXISTING, 0, nullptr);
  char buffer[4];
  DWORD done = 99;
  EXPECT_FALSE(WriteFile(reader, "x", 1, &done, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_EQ(done, 0u);
  EXPECT_FALSE(ReadFile(writer, buffer, 1, &done, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_FALSE(SetEndOfFile(reader));
  CloseHandle(reader);
  CloseHandle(writer);
  EXPECT_EQ(contentsOf("file.bin"), "abc");
}

TEST_F(OpenFiles, BadHandlesAndBuffersFailWithoutACrash) {
  const HANDLE invalid[] = {INVALID_HANDLE_VALUE, nullptr, reinterpret_cast<HANDLE>(0x4444)};
  char buffer[4];
  DWORD done = 0;
  LARGE_INTEGER size;
  for (HANDLE handle : invalid) {
    EXPECT_FALSE(ReadFile(handle, buffer, 1, &done, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(WriteFile(handle, buffer, 1, &done, nullptr));
    EXPECT_EQ(SetFilePointer(handle, 0, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetFileSize(handle, nullptr), INVALID_FILE_SIZE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(GetFileSizeEx(handle, &size));
    EXPECT_FALSE(CloseHandle(handle));
  }
  // A handle of another kind is no file.
  const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  EXPECT_FALSE(ReadFile(event, buffer, 1, &done, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  CloseHandle(event);

  writeFile("file.bin", "abc");
  const HANDLE file = CreateFileA("file.bin", readWrite, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_FALSE(ReadFile(file, nullptr, 1, &done, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_FALSE(ReadFile(file, buffer, 1, nullptr, nullptr));
  EXPECT_FALSE(WriteFile(file, nullptr, 1, &done, nullptr));
  EXPECT_EQ(SetFilePointer(file, 0, nullptr, 7), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  CloseHandle(file);

  EXPECT_EQ(CreateFileA(nullptr, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  const wchar_t loneSurrogate[] = {L'a', static_cast<wchar_t>(0xD800), 0};
  EXPECT_EQ(CreateFileW(loneSurrogate, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_NAME));
}

TEST_F(OpenFiles, FoldersOpenOnlyWithBackupSemanticsAndDeleteOnCloseRemovesTheFile) {
  makeFolder("Folder");
  EXPECT_EQ(CreateFileA("folder", GENERIC_READ, shareBoth, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  const HANDLE folderHandle =
      CreateFileA("folder", GENERIC_READ, shareBoth, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  EXPECT_NE(folderHandle, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(CloseHandle(folderHandle));

  const HANDLE temporary =
      CreateFileA("scratch.tmp", readWrite, 0, nullptr, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  ASSERT_NE(temporary, INVALID_HANDLE_VALUE);
  EXPECT_EQ(contentsOf("scratch.tmp"), "");
  CloseHandle(temporary);
  EXPECT_EQ(contentsOf("scratch.tmp"), missing);
}

TEST(StandardHandles, TheStandardStreamsAreWritableFiles) {
  const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  ASSERT_NE(error, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetStdHandle(STD_ERROR_HANDLE), error);
  DWORD written = 0;
  EXPECT_TRUE(WriteFile(error, "standard error\n", 15, &written, nullptr));
  EXPECT_EQ(written, 15u);
  EXPECT_EQ(GetStdHandle(42), INVALID_HANDLE_VALUE);
}

}  // namespace
