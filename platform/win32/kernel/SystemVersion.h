// The native version check, which ntdll exports and no user-mode header declares: programs
// find it through GetProcAddress.
#pragma once

#include <windows.h>

#define STATUS_SUCCESS ((LONG)0x00000000L)
#define STATUS_INVALID_PARAMETER ((LONG)0xC000000DL)
#define STATUS_REVISION_MISMATCH ((LONG)0xC0000059L)

extern "C" LONG WINAPI RtlVerifyVersionInfo(PRTL_OSVERSIONINFOEXW VersionInfo, ULONG TypeMask,
                                            ULONGLONG ConditionMask);
