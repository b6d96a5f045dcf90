// MultiByteToWideChar and WideCharToMultiByte. Every code page a program may name for the
// system's own (CP_ACP, CP_OEMCP, CP_THREAD_ACP) is UTF-8 here, as on a system set to use it.
#include <windows.h>

#include <cstddef>

#include "common/Utf8.h"

namespace {

bool isUtf8(UINT codePage) {
  return codePage == CP_UTF8 || codePage == CP_ACP || codePage == CP_OEMCP || codePage == CP_THREAD_ACP;
}

// CP_UTF8 takes only the flag that refuses invalid input; the system code pages also take the
// flags about composition and glyphs, which change nothing for UTF-8.
bool flagsFit(UINT codePage, DWORD flags, DWORD invalidFlag, DWORD systemFlags) {
  const DWORD allowed = codePage == CP_UTF8 ? invalidFlag : invalidFlag | systemFlags;
  return (flags & ~allowed) == 0;
}

int failWith(DWORD error) {
  SetLastError(error);
  return 0;
}

// The input's length in units: with -1 the text to its terminator, terminator included.
template <class Unit>
std::size_t inputLength(const Unit* text, int length) {
  if (length >= 0) return static_cast<std::size_t>(length);
  std::size_t count = 0;
  while (text[count] != Unit{}) ++count;
  return count + 1;
}

template <class Convert>
int convert(int capacity, Convert conversion, bool refuseInvalid) {
  bool invalid = false;
  const std::size_t needed = conversion(false, invalid);
  if (invalid && refuseInvalid) return failWith(ERROR_NO_UNICODE_TRANSLATION);
  if (needed > 0x7FFFFFFF) return failWith(ERROR_INVALID_PARAMETER);
  if (capacity == 0) return static_cast<int>(needed);
  if (needed > static_cast<std::size_t>(capacity)) return failWith(ERROR_INSUFFICIENT_BUFFER);
  conversion(true, invalid);
  return static_cast<int>(needed);
}

}  // namespace

extern "C" int WINAPI MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                                          LPWSTR lpWideCharStr, int cchWideChar) {
  if (lpMultiByteStr == nullptr || cbMultiByte == 0 || cbMultiByte < -1 || cchWideChar < 0 ||
      (cchWideChar > 0 && lpWideCharStr == nullptr) ||
      static_cast<const void*>(lpMultiByteStr) == static_cast<const void*>(lpWideCharStr)) {
    return failWith(ERROR_INVALID_PARAMETER);
  }
  if (!isUtf8(CodePage)) return failWith(ERROR_INVALID_PARAMETER);
  if (!flagsFit(CodePage, dwFlags, MB_ERR_INVALID_CHARS, MB_PRECOMPOSED | MB_COMPOSITE | MB_USEGLYPHCHARS)) {
    return failWith(ERROR_INVALID_FLAGS);
  }
  const std::size_t size = inputLength(lpMultiByteStr, cbMultiByte);
  return convert(
      cchWideChar,
      [&](bool write, bool& invalid) {
        return platform::decodeUtf8(lpMultiByteStr, size, write ? lpWideCharStr : nullptr, invalid);
      },
      (dwFlags & MB_ERR_INVALID_CHARS) != 0);
}

extern "C" int WINAPI WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                                          LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                                          LPBOOL lpUsedDefaultChar) {
  if (lpWideCharStr == nullptr || cchWideChar == 0 || cchWideChar < -1 || cbMultiByte < 0 ||
      (cbMultiByte > 0 && lpMultiByteStr == nullptr) ||
      static_cast<const void*>(lpWideCharStr) == static_cast<const void*>(lpMultiByteStr)) {
    return failWith(ERROR_INVALID_PARAMETER);
  }
  if (!isUtf8(CodePage)) return failWith(ERROR_INVALID_PARAMETER);
  // UTF-8 can encode every character, so it has no default character to stand in for one.
  if (CodePage == CP_UTF8 && (lpDefaultChar != nullptr || lpUsedDefaultChar != nullptr)) {
    return failWith(ERROR_INVALID_PARAMETER);
  }
  if (!flagsFit(CodePage, dwFlags, WC_ERR_INVALID_CHARS, WC_COMPOSITECHECK | WC_DEFAULTCHAR | WC_NO_BEST_FIT_CHARS)) {
    return failWith(ERROR_INVALID_FLAGS);
  }
  if (lpUsedDefaultChar != nullptr) *lpUsedDefaultChar = FALSE;
  const std::size_t count = inputLength(lpWideCharStr, cchWideChar);
  return convert(
      cbMultiByte,
      [&](bool write, bool& invalid) {
        return platform::encodeUtf8(lpWideCharStr, count, write ? lpMultiByteStr : nullptr, invalid);
      },
      (dwFlags & WC_ERR_INVALID_CHARS) != 0);
}
