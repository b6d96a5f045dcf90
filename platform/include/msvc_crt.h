// The Microsoft C runtime's own functions beside the standard ones: case-blind comparisons,
// its snprintf, strdup, wide conversions and wide formatting (wide formats read %s as a wide string), and the
// floating-point control word.
#pragma once

#include <stdarg.h>
#include <stddef.h>
#include <wchar.h>

#ifdef __cplusplus
extern "C" {
#endif

int _stricmp(const char* string1, const char* string2);
int _strnicmp(const char* string1, const char* string2, size_t count);
char* _strdup(const char* strSource);
int _wcsicmp(const wchar_t* string1, const wchar_t* string2);
int _wcsnicmp(const wchar_t* string1, const wchar_t* string2, size_t count);
wchar_t* _wcsdup(const wchar_t* strSource);
int _wtoi(const wchar_t* str);

// Writes at most `count` characters: terminated when the result is shorter than `count`,
// not when it is `count` long; -1 when it is longer (the first `count` characters written).
int _snprintf(char* buffer, size_t count, const char* format, ...);
int _vsnprintf(char* buffer, size_t count, const char* format, va_list argptr);
// As _snprintf, with the runtime's wide format (see swprintf_s).
int _snwprintf(wchar_t* buffer, size_t count, const wchar_t* format, ...);
int _vsnwprintf(wchar_t* buffer, size_t count, const wchar_t* format, va_list argptr);

// Floating-point control word: exception masks, rounding, denormal handling. Sets the bits of
// `newValue` under `mask` and returns the word now in effect.
unsigned int _controlfp(unsigned int newValue, unsigned int mask);

#ifdef __cplusplus
}  // extern "C"
#endif

#define _EM_INEXACT 0x00000001u
#define _EM_UNDERFLOW 0x00000002u
#define _EM_OVERFLOW 0x00000004u
#define _EM_ZERODIVIDE 0x00000008u
#define _EM_INVALID 0x00000010u
#define _EM_DENORMAL 0x00080000u
#define _MCW_EM 0x0008001Fu
#define _RC_NEAR 0x00000000u
#define _RC_DOWN 0x00000100u
#define _RC_UP 0x00000200u
#define _RC_CHOP 0x00000300u
#define _MCW_RC 0x00000300u
#define _PC_64 0x00000000u
#define _PC_53 0x00010000u
#define _PC_24 0x00020000u
#define _MCW_PC 0x00030000u
#define _DN_SAVE 0x00000000u
#define _DN_FLUSH 0x01000000u
#define _MCW_DN 0x03000000u
#define _CW_DEFAULT (_RC_NEAR + _PC_53 + _EM_INVALID + _EM_ZERODIVIDE + _EM_OVERFLOW + _EM_UNDERFLOW + _EM_INEXACT + _EM_DENORMAL)
