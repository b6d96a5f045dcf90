// The version checks answer as Windows 10 (10.0, build 19045) on a workstation, without a
// service pack: the release a program written today expects to find at least.
#include "win32/kernel/SystemVersion.h"

namespace {

constexpr DWORD majorVersion = 10;
constexpr DWORD minorVersion = 0;
constexpr DWORD buildNumber = 19045;
constexpr WORD suiteMask = 0x0100;  // VER_SUITE_SINGLEUSERTS, as a desktop edition reports

// Each type bit owns three bits of the condition mask, in the order of the type bits.
int conditionShift(DWORD typeBit) {
  int index = 0;
  while ((typeBit >> index) != 1) ++index;
  return 3 * index;
}

BYTE conditionOf(ULONGLONG conditionMask, DWORD typeBit) {
  return static_cast<BYTE>((conditionMask >> conditionShift(typeBit)) & 7);
}

bool holds(BYTE condition, ULONGLONG actual, ULONGLONG wanted) {
  switch (condition) {
    case VER_EQUAL: return actual == wanted;
    case VER_GREATER: return actual > wanted;
    case VER_GREATER_EQUAL: return actual >= wanted;
    case VER_LESS: return actual < wanted;
    case VER_LESS_EQUAL: return actual <= wanted;
    default: return false;
  }
}

// Major version, minor version, service pack major and minor compare as one number, in that
// order of weight, under the condition of the weightiest field the mask names.
bool releaseHolds(const RTL_OSVERSIONINFOEXW& wanted, ULONG typeMask, ULONGLONG conditionMask) {
  const struct {
    DWORD bit;
    ULONGLONG actual;
    ULONGLONG wanted;
  } fields[] = {
      {VER_MAJORVERSION, majorVersion, wanted.dwMajorVersion},
      {VER_MINORVERSION, minorVersion, wanted.dwMinorVersion},
      {VER_SERVICEPACKMAJOR, 0, wanted.wServicePackMajor},
      {VER_SERVICEPACKMINOR, 0, wanted.wServicePackMinor},
  };
  BYTE condition = 0;
  for (const auto& field : fields) {
    if ((typeMask & field.bit) == 0) continue;
    if (condition == 0) condition = conditionOf(conditionMask, field.bit);
    if (field.actual != field.wanted) return holds(condition, field.actual, field.wanted);
  }
  return condition == 0 || holds(condition, 0, 0);
}

bool suiteHolds(WORD wanted, BYTE condition) {
  if (condition == VER_AND) return (suiteMask & wanted) == wanted;
  if (condition == VER_OR) return (suiteMask & wanted) != 0;
  return false;
}

bool fieldHolds(ULONG typeMask, ULONGLONG conditionMask, DWORD bit, ULONGLONG actual, ULONGLONG wanted) {
  return (typeMask & bit) == 0 || holds(conditionOf(conditionMask, bit), actual, wanted);
}

}  // namespace

extern "C" ULONGLONG WINAPI VerSetConditionMask(ULONGLONG ConditionMask, DWORD TypeMask, BYTE Condition) {
  if (TypeMask == 0 || Condition == 0) return ConditionMask;
  const DWORD lowestType = TypeMask & (~TypeMask + 1);
  if (lowestType > VER_PRODUCT_TYPE) return ConditionMask;
  return ConditionMask | (static_cast<ULONGLONG>(Condition & 7) << conditionShift(lowestType));
}

extern "C" LONG WINAPI RtlVerifyVersionInfo(PRTL_OSVERSIONINFOEXW VersionInfo, ULONG TypeMask,
                                            ULONGLONG ConditionMask) {
  if (VersionInfo == nullptr || (TypeMask & 0xFF) == 0 || (TypeMask & ~0xFFu) != 0 || ConditionMask == 0) {
    return STATUS_INVALID_PARAMETER;
  }
  const bool matches =
      releaseHolds(*VersionInfo, TypeMask, ConditionMask) &&
      fieldHolds(TypeMask, ConditionMask, VER_BUILDNUMBER, buildNumber, VersionInfo->dwBuildNumber) &&
      fieldHolds(TypeMask, ConditionMask, VER_PLATFORMID, VER_PLATFORM_WIN32_NT, VersionInfo->dwPlatformId) &&
      fieldHolds(TypeMask, ConditionMask, VER_PRODUCT_TYPE, VER_NT_WORKSTATION, VersionInfo->wProductType) &&
      ((TypeMask & VER_SUITENAME) == 0 ||
       suiteHolds(VersionInfo->wSuiteMask, conditionOf(ConditionMask, VER_SUITENAME)));
  return matches ? STATUS_SUCCESS : STATUS_REVISION_MISMATCH;
}

extern "C" BOOL WINAPI VerifyVersionInfoW(LPOSVERSIONINFOEXW lpVersionInformation, DWORD dwTypeMask,
                                          DWORDLONG dwlConditionMask) {
  const LONG status = RtlVerifyVersionInfo(lpVersionInformation, dwTypeMask, dwlConditionMask);
  if (status == STATUS_SUCCESS) return TRUE;
  SetLastError(status == STATUS_REVISION_MISMATCH ? ERROR_OLD_WIN_VERSION : ERROR_BAD_ARGUMENTS);
  return FALSE;
}

extern "C" BOOL WINAPI VerifyVersionInfoA(LPOSVERSIONINFOEXA lpVersionInformation, DWORD dwTypeMask,
                                          DWORDLONG dwlConditionMask) {
  if (lpVersionInformation == nullptr) return VerifyVersionInfoW(nullptr, dwTypeMask, dwlConditionMask);
  RTL_OSVERSIONINFOEXW wide{};
  wide.dwOSVersionInfoSize = sizeof(wide);
  wide.dwMajorVersion = lpVersionInformation->dwMajorVersion;
  wide.dwMinorVersion = lpVersionInformation->dwMinorVersion;
  wide.dwBuildNumber = lpVersionInformation->dwBuildNumber;
  wide.dwPlatformId = lpVersionInformation->dwPlatformId;
  wide.wServicePackMajor = lpVersionInformation->wServicePackMajor;
  wide.wServicePackMinor = lpVersionInformation->wServicePackMinor;
  wide.wSuiteMask = lpVersionInformation->wSuiteMask;
  wide.wProductType = lpVersionInformation->wProductType;
  return VerifyVersionInfoW(&wide, dwTypeMask, dwlConditionMask);
}
