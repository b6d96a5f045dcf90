#include <windows.h>

#include <gtest/gtest.h>

#include "CaseName.h"

namespace {

// ntdll's check, found as programs find it: no header declares it.
typedef LONG(WINAPI* VerifyVersion)(OSVERSIONINFOEXW*, ULONG, ULONGLONG);

VerifyVersion ntdllCheck() {
  const FARPROC found = GetProcAddress(GetModuleHandleA("ntdll.dll"), "RtlVerifyVersionInfo");
  // By way of the generic function type, which converts to any other without a warning.
  return reinterpret_cast<VerifyVersion>(reinterpret_cast<void (*)(void)>(found));
}

constexpr LONG revisionMismatch = static_cast<LONG>(0xC0000059);

TEST(VerSetConditionMask, GivesEachTypeThreeBitsInTheOrderOfTheTypeBits) {
  EXPECT_EQ(VerSetConditionMask(0, VER_MINORVERSION, VER_GREATER_EQUAL), 03ull);
  EXPECT_EQ(VerSetConditionMask(0, VER_MAJORVERSION, VER_EQUAL), 010ull);
  EXPECT_EQ(VerSetConditionMask(0, VER_PRODUCT_TYPE, VER_LESS), 04ull << 21);
  ULONGLONG mask = 0;
  VER_SET_CONDITION(mask, VER_MAJORVERSION, VER_GREATER_EQUAL);
  VER_SET_CONDITION(mask, VER_MINORVERSION, VER_GREATER_EQUAL);
  EXPECT_EQ(mask, 033ull);
  // Nothing to set: the mask comes back as it was.
  EXPECT_EQ(VerSetConditionMask(mask, 0, VER_EQUAL), mask);
  EXPECT_EQ(VerSetConditionMask(mask, VER_BUILDNUMBER, 0), mask);
}

struct VersionCase {
  const char* name;
  DWORD major, minor, build;
  DWORD typeMask;
  BYTE condition;  // for every type in the mask
  bool holds;
};

class RtlVerifyVersionInfo : public testing::TestWithParam<VersionCase> {};

// The system is Windows 10.0, build 19045, a workstation without a service pack.
TEST_P(RtlVerifyVersionInfo, ComparesWithWindows10) {
  const VersionCase& scenario = GetParam();
  const VerifyVersion check = ntdllCheck();
  ASSERT_NE(check, nullptr);
  RTL_OSVERSIONINFOEXW wanted = {};
  wanted.dwOSVersionInfoSize = sizeof(wanted);
  wanted.dwMajorVersion = scenario.major;
  wanted.dwMinorVersion = scenario.minor;
  wanted.dwBuildNumber = scenario.build;
  ULONGLONG mask = 0;
  for (DWORD type = 1; type <= VER_PRODUCT_TYPE; type <<= 1) {
    if (scenario.typeMask & type) mask = VerSetConditionMask(mask, type, scenario.condition);
  }
  EXPECT_EQ(check(&wanted, scenario.typeMask, mask), scenario.holds ? 0 : revisionMismatch);
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(VerifyVersionInfoW(&wanted, scenario.typeMask, mask), scenario.holds ? TRUE : FALSE);
  EXPECT_EQ(GetLastError(), scenario.holds ? static_cast<DWORD>(ERROR_SUCCESS) : static_cast<DWORD>(ERROR_OLD_WIN_VERSION));
}

constexpr DWORD release = VER_MAJORVERSION | VER_MINORVERSION;

INSTANTIATE_TEST_SUITE_P(
    Table, RtlVerifyVersionInfo,
    testing::Values(VersionCase{"AtLeastVista", 6, 0, 0, release, VER_GREATER_EQUAL, true},
                    VersionCase{"AtLeast8Point1", 6, 3, 0, release, VER_GREATER_EQUAL, true},
                    VersionCase{"AtLeast10", 10, 0, 0, release, VER_GREATER_EQUAL, true},
                    // The minor version counts only where the major versions are equal.
                    VersionCase{"AtLeast10Point1", 10, 1, 0, release, VER_GREATER_EQUAL, false},
                    VersionCase{"AtLeast11", 11, 0, 0, release, VER_GREATER_EQUAL, false},
                    VersionCase{"Exactly10", 10, 0, 0, release, VER_EQUAL, true},
                    VersionCase{"NewerThan10", 10, 0, 0, release, VER_GREATER, false},
                    VersionCase{"OlderThan11", 11, 0, 0, VER_MAJORVERSION, VER_LESS, true},
                    VersionCase{"AtLeastBuild19041", 0, 0, 19041, VER_BUILDNUMBER, VER_GREATER_EQUAL, true},
                    VersionCase{"AtLeastBuild22000", 0, 0, 22000, VER_BUILDNUMBER, VER_GREATER_EQUAL, false}),
    tavrin::test::caseName<VersionCase>);

TEST(RtlVerifyVersionInfoInput, WithNoTypeOrNoConditionIsAnInvalidParameter) {
  const VerifyVersion check = ntdllCheck();
  ASSERT_NE(check, nullptr);
  RTL_OSVERSIONINFOEXW wanted = {};
  wanted.dwOSVersionInfoSize = sizeof(wanted);
  const LONG invalidParameter = static_cast<LONG>(0xC000000D);
  EXPECT_EQ(check(&wanted, 0, VerSetConditionMask(0, VER_MAJORVERSION, VER_EQUAL)), invalidParameter);
  EXPECT_EQ(check(&wanted, VER_MAJORVERSION, 0), invalidParameter);
  EXPECT_EQ(check(nullptr, VER_MAJORVERSION, VerSetConditionMask(0, VER_MAJORVERSION, VER_EQUAL)), invalidParameter);
  EXPECT_EQ(VerifyVersionInfoW(nullptr, VER_MAJORVERSION, 1), FALSE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_ARGUMENTS));
}

}  // namespace
