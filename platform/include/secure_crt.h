// The C runtime's bounds-checked string functions. Where the runtime would call its
// invalid-parameter handler, these return the error code (as when the handler lets the
// program continue).
#pragma once

#include <cerrno>
#include <cstddef>

typedef int errno_t;
typedef std::size_t rsize_t;

#define _TRUNCATE ((std::size_t)-1)
#ifndef STRUNCATE
#define STRUNCATE 80
#endif

extern "C" {

// Converts `wcstr` in the current locale, at most `count` bytes (or as many as fit with
// _TRUNCATE) into `mbstr` of `sizeInBytes`; the result is always terminated. With a null
// `mbstr` and a zero size it reports the size needed, terminator included.
errno_t wcstombs_s(std::size_t* pReturnValue, char* mbstr, std::size_t sizeInBytes, const wchar_t* wcstr,
                   std::size_t count);

errno_t strcpy_s(char* strDestination, rsize_t numberOfElements, const char* strSource);

}  // extern "C"

template <std::size_t size>
errno_t wcstombs_s(std::size_t* pReturnValue, char (&mbstr)[size], const wchar_t* wcstr, std::size_t count) {
  return wcstombs_s(pReturnValue, mbstr, size, wcstr, count);
}

template <std::size_t size>
errno_t strcpy_s(char (&strDestination)[size], const char* strSource) {
  return strcpy_s(strDestination, size, strSource);
}
