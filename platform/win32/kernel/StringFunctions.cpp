// The lstr* string functions. As documented, a null string has length 0; the comparisons
// give -1, 0 or 1, ordering a null string before every other and the case-insensitive ones
// folding case per character.
#include <windows.h>

#include <type_traits>

#include "win32/kernel/NameCase.h"

namespace {

template <class Char>
int length(const Char* text) {
  if (text == nullptr) return 0;
  int count = 0;
  while (text[count] != Char{}) ++count;
  return count;
}

template <class Char>
Char* copy(Char* destination, const Char* source) {
  if (destination == nullptr || source == nullptr) return nullptr;
  Char* out = destination;
  while ((*out++ = *source++) != Char{}) {
  }
  return destination;
}

template <class Char>
Char* copyAtMost(Char* destination, const Char* source, int size) {
  if (destination == nullptr || source == nullptr || size <= 0) return nullptr;
  int index = 0;
  for (; index + 1 < size && source[index] != Char{}; ++index) destination[index] = source[index];
  destination[index] = Char{};
  return destination;
}

template <class Char>
Char* concatenate(Char* destination, const Char* source) {
  if (destination == nullptr || source == nullptr) return nullptr;
  copy(destination + length(destination), source);
  return destination;
}

// A byte of the ANSI forms is folded only when it is ASCII: beyond, it is part of a UTF-8
// sequence, no character of its own.
template <class Char>
wchar_t folded(Char unit, bool ignoreCase) {
  const auto character = static_cast<wchar_t>(static_cast<std::make_unsigned_t<Char>>(unit));
  return ignoreCase && (sizeof(Char) > 1 || character < 0x80) ? platform::upperCase(character) : character;
}

template <class Char>
int compare(const Char* first, const Char* second, bool ignoreCase) {
  if (first == nullptr || second == nullptr) return first == second ? 0 : (first == nullptr ? -1 : 1);
  for (;; ++first, ++second) {
    const wchar_t a = folded(*first, ignoreCase);
    const wchar_t b = folded(*second, ignoreCase);
    if (a != b) return a < b ? -1 : 1;
    if (a == 0) return 0;
  }
}

}  // namespace

extern "C" int WINAPI lstrlenA(LPCSTR lpString) { return length(lpString); }
extern "C" int WINAPI lstrlenW(LPCWSTR lpString) { return length(lpString); }
extern "C" LPSTR WINAPI lstrcpyA(LPSTR lpString1, LPCSTR lpString2) { return copy(lpString1, lpString2); }
extern "C" LPWSTR WINAPI lstrcpyW(LPWSTR lpString1, LPCWSTR lpString2) { return copy(lpString1, lpString2); }
extern "C" LPSTR WINAPI lstrcpynA(LPSTR lpString1, LPCSTR lpString2, int iMaxLength) {
  return copyAtMost(lpString1, lpString2, iMaxLength);
}
extern "C" LPWSTR WINAPI lstrcpynW(LPWSTR lpString1, LPCWSTR lpString2, int iMaxLength) {
  return copyAtMost(lpString1, lpString2, iMaxLength);
}
extern "C" LPSTR WINAPI lstrcatA(LPSTR lpString1, LPCSTR lpString2) { return concatenate(lpString1, lpString2); }
extern "C" LPWSTR WINAPI lstrcatW(LPWSTR lpString1, LPCWSTR lpString2) { return concatenate(lpString1, lpString2); }
extern "C" int WINAPI lstrcmpA(LPCSTR lpString1, LPCSTR lpString2) { return compare(lpString1, lpString2, false); }
extern "C" int WINAPI lstrcmpW(LPCWSTR lpString1, LPCWSTR lpString2) { return compare(lpString1, lpString2, false); }
extern "C" int WINAPI lstrcmpiA(LPCSTR lpString1, LPCSTR lpString2) { return compare(lpString1, lpString2, true); }
extern "C" int WINAPI lstrcmpiW(LPCWSTR lpString1, LPCWSTR lpString2) { return compare(lpString1, lpString2, true); }
