// strsafe.h over one template per operation, for both widths; the byte forms count the
// characters that whole bytes hold.
#include <strsafe.h>

#include <cstring>
#include <string>

#include "win32/crt/CrtPrintf.h"

namespace {

template <typename Char>
size_t length(const Char* text, size_t limit) {
  size_t count = 0;
  while (count < limit && text[count] != Char('\0')) ++count;
  return count;
}

bool usable(size_t cchDest) { return cchDest != 0 && cchDest <= STRSAFE_MAX_CCH; }

// Writes as much of text[0, count) as fits after `start` characters, always terminated.
template <typename Char>
HRESULT place(Char* destination, size_t cchDest, size_t start, const Char* text, size_t count) {
  const size_t room = cchDest - start - 1;
  const size_t stored = count < room ? count : room;
  std::memcpy(destination + start, text, stored * sizeof(Char));
  destination[start + stored] = Char('\0');
  return stored == count ? S_OK : STRSAFE_E_INSUFFICIENT_BUFFER;
}

template <typename Char>
HRESULT copy(Char* destination, size_t cchDest, const Char* source) {
  if (destination == nullptr || !usable(cchDest)) return STRSAFE_E_INVALID_PARAMETER;
  if (source == nullptr) {
    destination[0] = Char('\0');
    return STRSAFE_E_INVALID_PARAMETER;
  }
  return place(destination, cchDest, 0, source, length(source, STRSAFE_MAX_CCH));
}

template <typename Char>
HRESULT concatenate(Char* destination, size_t cchDest, const Char* source) {
  if (destination == nullptr || !usable(cchDest)) return STRSAFE_E_INVALID_PARAMETER;
  const size_t start = length(destination, cchDest);
  if (start == cchDest) return STRSAFE_E_INVALID_PARAMETER;  // not terminated within its size
  if (source == nullptr) return STRSAFE_E_INVALID_PARAMETER;
  return place(destination, cchDest, start, source, length(source, STRSAFE_MAX_CCH));
}

template <typename Char>
HRESULT measure(const Char* text, size_t cchMax, size_t* pcchLength) {
  size_t count = 0;
  HRESULT result = STRSAFE_E_INVALID_PARAMETER;
  if (text != nullptr && cchMax <= STRSAFE_MAX_CCH) {
    count = length(text, cchMax);
    if (count < cchMax) result = S_OK;
  }
  if (pcchLength != nullptr) *pcchLength = SUCCEEDED(result) ? count : 0;
  return result;
}

template <typename Char>
HRESULT print(Char* destination, size_t cchDest, const Char* format, va_list arguments) {
  if (destination == nullptr || !usable(cchDest)) return STRSAFE_E_INVALID_PARAMETER;
  std::basic_string<Char> text;
  if (format == nullptr || !platform::formatAll(text, format, arguments)) {
    destination[0] = Char('\0');
    return STRSAFE_E_INVALID_PARAMETER;
  }
  return place(destination, cchDest, 0, text.c_str(), text.size());
}

}  // namespace

extern "C" {

HRESULT WINAPI StringCchCopyA(STRSAFE_LPSTR pszDest, size_t cchDest, STRSAFE_LPCSTR pszSrc) {
  return copy(pszDest, cchDest, pszSrc);
}
HRESULT WINAPI StringCchCopyW(STRSAFE_LPWSTR pszDest, size_t cchDest, STRSAFE_LPCWSTR pszSrc) {
  return copy(pszDest, cchDest, pszSrc);
}
HRESULT WINAPI StringCchCatA(STRSAFE_LPSTR pszDest, size_t cchDest, STRSAFE_LPCSTR pszSrc) {
  return concatenate(pszDest, cchDest, pszSrc);
}
HRESULT WINAPI StringCchCatW(STRSAFE_LPWSTR pszDest, size_t cchDest, STRSAFE_LPCWSTR pszSrc) {
  return concatenate(pszDest, cchDest, pszSrc);
}
HRESULT WINAPI StringCchLengthA(STRSAFE_LPCSTR psz, size_t cchMax, size_t* pcchLength) {
  return measure(psz, cchMax, pcchLength);
}
HRESULT WINAPI StringCchLengthW(STRSAFE_LPCWSTR psz, size_t cchMax, size_t* pcchLength) {
  return measure(psz, cchMax, pcchLength);
}
HRESULT WINAPI StringCchVPrintfA(STRSAFE_LPSTR pszDest, size_t cchDest, STRSAFE_LPCSTR pszFormat, va_list argList) {
  return print(pszDest, cchDest, pszFormat, argList);
}
HRESULT WINAPI StringCchVPrintfW(STRSAFE_LPWSTR pszDest, size_t cchDest, STRSAFE_LPCWSTR pszFormat,
                                 va_list argList) {
  return print(pszDest, cchDest, pszFormat, argList);
}
HRESULT WINAPI StringCchPrintfA(STRSAFE_LPSTR pszDest, size_t cchDest, STRSAFE_LPCSTR pszFormat, ...) {
  va_list arguments;
  va_start(arguments, pszFormat);
  const HRESULT result = print(pszDest, cchDest, pszFormat, arguments);
  va_end(arguments);
  return result;
}
HRESULT WINAPI StringCchPrintfW(STRSAFE_LPWSTR pszDest, size_t cchDest, STRSAFE_LPCWSTR pszFormat, ...) {
  va_list arguments;
  va_start(arguments, pszFormat);
  const HRESULT result = print(pszDest, cchDest, pszFormat, arguments);
  va_end(arguments);
  return result;
}

HRESULT WINAPI StringCbCopyA(STRSAFE_LPSTR pszDest, size_t cbDest, STRSAFE_LPCSTR pszSrc) {
  return copy(pszDest, cbDest, pszSrc);
}
HRESULT WINAPI StringCbCopyW(STRSAFE_LPWSTR pszDest, size_t cbDest, STRSAFE_LPCWSTR pszSrc) {
  return copy(pszDest, cbDest / sizeof(wchar_t), pszSrc);
}
HRESULT WINAPI StringCbCatA(STRSAFE_LPSTR pszDest, size_t cbDest, STRSAFE_LPCSTR pszSrc) {
  return concatenate(pszDest, cbDest, pszSrc);
}
HRESULT WINAPI StringCbCatW(STRSAFE_LPWSTR pszDest, size_t cbDest, STRSAFE_LPCWSTR pszSrc) {
  return concatenate(pszDest, cbDest / sizeof(wchar_t), pszSrc);
}
HRESULT WINAPI StringCbLengthA(STRSAFE_LPCSTR psz, size_t cbMax, size_t* pcbLength) {
  return measure(psz, cbMax, pcbLength);
}
HRESULT WINAPI StringCbLengthW(STRSAFE_LPCWSTR psz, size_t cbMax, size_t* pcbLength) {
  const HRESULT result = measure(psz, cbMax / sizeof(wchar_t), pcbLength);
  if (pcbLength != nullptr) *pcbLength *= sizeof(wchar_t);
  return result;
}
HRESULT WINAPI StringCbPrintfA(STRSAFE_LPSTR pszDest, size_t cbDest, STRSAFE_LPCSTR pszFormat, ...) {
  va_list arguments;
  va_start(arguments, pszFormat);
  const HRESULT result = print(pszDest, cbDest, pszFormat, arguments);
  va_end(arguments);
  return result;
}
HRESULT WINAPI StringCbPrintfW(STRSAFE_LPWSTR pszDest, size_t cbDest, STRSAFE_LPCWSTR pszFormat, ...) {
  va_list arguments;
  va_start(arguments, pszFormat);
  const HRESULT result = print(pszDest, cbDest / sizeof(wchar_t), pszFormat, arguments);
  va_end(arguments);
  return result;
}

}  // extern "C"
