// The C runtime's bounds-checked string functions. Where the runtime would call its
// invalid-parameter handler, these return the error code (as when the handler lets the
// program continue) and, where the destination is usable, leave it an empty string.
#pragma once

#include <errno.h>
#include <stddef.h>
#include <wchar.h>

typedef int errno_t;
typedef size_t rsize_t;

#define _TRUNCATE ((size_t)-1)
#ifndef STRUNCATE
#define STRUNCATE 80
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Converts `wcstr` in the current locale, at most `count` bytes (or as many as fit with
// _TRUNCATE) into `mbstr` of `sizeInBytes`; the result is always terminated. With a null
// `mbstr` and a zero size it reports the size needed, terminator included.
errno_t wcstombs_s(size_t* pReturnValue, char* mbstr, size_t sizeInBytes, const wchar_t* wcstr, size_t count);

errno_t strcpy_s(char* strDestination, rsize_t numberOfElements, const char* strSource);
errno_t strcat_s(char* strDestination, rsize_t numberOfElements, const char* strSource);
errno_t wcscpy_s(wchar_t* strDestination, rsize_t numberOfElements, const wchar_t* strSource);
errno_t wcscat_s(wchar_t* strDestination, rsize_t numberOfElements, const wchar_t* strSource);

// Formats as the runtime does in wide formats: %s and %c take wide strings and characters,
// %S and %C narrow ones, %hs/%hc narrow and %ls/%lc/%ws/%wc wide; %I64, %I32 and %I size
// integers. Returns the characters written, or -1 (with an empty buffer) when they do not fit.
int swprintf_s(wchar_t* buffer, size_t sizeOfBuffer, const wchar_t* format, ...);
// The same for narrow text, where %S and %C are the wide ones.
int sprintf_s(char* buffer, size_t sizeOfBuffer, const char* format, ...);

#ifdef __cplusplus
}  // extern "C"

template <size_t size>
errno_t wcstombs_s(size_t* pReturnValue, char (&mbstr)[size], const wchar_t* wcstr, size_t count) {
  return wcstombs_s(pReturnValue, mbstr, size, wcstr, count);
}

template <size_t size>
errno_t strcpy_s(char (&strDestination)[size], const char* strSource) {
  return strcpy_s(strDestination, size, strSource);
}

template <size_t size>
errno_t strcat_s(char (&strDestination)[size], const char* strSource) {
  return strcat_s(strDestination, size, strSource);
}

template <size_t size>
errno_t wcscpy_s(wchar_t (&strDestination)[size], const wchar_t* strSource) {
  return wcscpy_s(strDestination, size, strSource);
}

template <size_t size>
errno_t wcscat_s(wchar_t (&strDestination)[size], const wchar_t* strSource) {
  return wcscat_s(strDestination, size, strSource);
}

template <size_t size, typename... Arguments>
int sprintf_s(char (&buffer)[size], const char* format, Arguments... arguments) {
  return sprintf_s(buffer, size, format, arguments...);
}

template <size_t size, typename... Arguments>
int swprintf_s(wchar_t (&buffer)[size], const wchar_t* format, Arguments... arguments) {
  return swprintf_s(buffer, size, format, arguments...);
}
#endif
