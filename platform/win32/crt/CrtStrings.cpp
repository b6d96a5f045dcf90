// The runtime's string extras, narrow and wide (case-blind comparisons, in which ASCII letters
// compare as lowercase as in the "C" locale; strdup; _wtoi), and _getpid.
#include <windows.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include <process.h>
#include <unistd.h>

namespace {

long lowered(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  return byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte;
}

long lowered(wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : static_cast<long>(c); }

template <typename Char>
int compareBlind(const Char* string1, const Char* string2, size_t count) {
  if (string1 == nullptr || string2 == nullptr) {
    errno = EINVAL;
    return INT_MAX;
  }
  for (size_t index = 0; index < count; ++index) {
    const long difference = lowered(string1[index]) - lowered(string2[index]);
    if (difference != 0 || string1[index] == Char('\0')) return (difference > 0) - (difference < 0);
  }
  return 0;
}

template <typename Char>
Char* duplicate(const Char* source) {
  if (source == nullptr) return nullptr;
  size_t size = 1;
  while (source[size - 1] != Char('\0')) ++size;
  Char* copy = static_cast<Char*>(std::malloc(size * sizeof(Char)));
  if (copy != nullptr) std::memcpy(copy, source, size * sizeof(Char));
  return copy;
}

}  // namespace

extern "C" int _strnicmp(const char* string1, const char* string2, size_t count) {
  return compareBlind(string1, string2, count);
}

extern "C" int _stricmp(const char* string1, const char* string2) { return compareBlind(string1, string2, SIZE_MAX); }

extern "C" int _wcsnicmp(const wchar_t* string1, const wchar_t* string2, size_t count) {
  return compareBlind(string1, string2, count);
}

extern "C" int _wcsicmp(const wchar_t* string1, const wchar_t* string2) {
  return compareBlind(string1, string2, SIZE_MAX);
}

extern "C" char* _strdup(const char* strSource) { return duplicate(strSource); }

extern "C" wchar_t* _wcsdup(const wchar_t* strSource) { return duplicate(strSource); }

// As atoi: leading space, a sign and digits; what overflows an int is clamped.
extern "C" int _wtoi(const wchar_t* str) {
  if (str == nullptr) {
    errno = EINVAL;
    return 0;
  }
  const long value = std::wcstol(str, nullptr, 10);
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

extern "C" int _getpid(void) { return static_cast<int>(getpid()); }
