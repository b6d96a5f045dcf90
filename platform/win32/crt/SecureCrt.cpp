#include <windows.h>

#include <climits>
#include <cstring>
#include <cwchar>

namespace {

errno_t fail(errno_t code) {
  errno = code;
  return code;
}

}  // namespace

extern "C" errno_t wcstombs_s(std::size_t* pReturnValue, char* mbstr, std::size_t sizeInBytes, const wchar_t* wcstr,
                              std::size_t count) {
  if (pReturnValue != nullptr) *pReturnValue = 0;
  if ((mbstr == nullptr) != (sizeInBytes == 0)) return fail(EINVAL);
  if (wcstr == nullptr) {
    if (mbstr != nullptr) mbstr[0] = '\0';
    return fail(EINVAL);
  }
  char character[MB_LEN_MAX];
  std::mbstate_t state{};
  if (mbstr == nullptr) {
    // A size query: count is ignored.
    std::size_t needed = 0;
    for (const wchar_t* source = wcstr; *source != L'\0'; ++source) {
      const std::size_t length = std::wcrtomb(character, *source, &state);
      if (length == static_cast<std::size_t>(-1)) return fail(EILSEQ);
      needed += length;
    }
    if (pReturnValue != nullptr) *pReturnValue = needed + 1;
    return 0;
  }
  const bool truncate = count == _TRUNCATE;
  const std::size_t limit = truncate ? sizeInBytes - 1 : count;
  std::size_t stored = 0;
  const wchar_t* source = wcstr;
  for (; *source != L'\0'; ++source) {
    const std::size_t length = std::wcrtomb(character, *source, &state);
    if (length == static_cast<std::size_t>(-1)) {
      mbstr[0] = '\0';
      return fail(EILSEQ);
    }
    if (stored + length > limit) break;
    if (stored + length > sizeInBytes - 1) {
      mbstr[0] = '\0';
      return fail(ERANGE);
    }
    std::memcpy(mbstr + stored, character, length);
    stored += length;
  }
  mbstr[stored] = '\0';
  if (pReturnValue != nullptr) *pReturnValue = stored + 1;
  return truncate && *source != L'\0' ? STRUNCATE : 0;
}

namespace {

size_t boundedLength(const char* text, size_t limit) { return strnlen(text, limit); }
size_t boundedLength(const wchar_t* text, size_t limit) { return wcsnlen(text, limit); }

// Appends `source` to the `length` characters already in `destination`; a destination that
// cannot take it all is left empty.
template <typename Char>
errno_t append(Char* destination, rsize_t numberOfElements, size_t length, const Char* source) {
  if (source == nullptr) {
    destination[0] = Char('\0');
    return fail(EINVAL);
  }
  const size_t added = boundedLength(source, numberOfElements - length);
  if (length + added == numberOfElements) {
    destination[0] = Char('\0');
    return fail(ERANGE);
  }
  std::memcpy(destination + length, source, (added + 1) * sizeof(Char));
  return 0;
}

template <typename Char>
errno_t copy(Char* destination, rsize_t numberOfElements, const Char* source) {
  if (destination == nullptr) return fail(EINVAL);
  if (numberOfElements == 0) return fail(ERANGE);
  return append(destination, numberOfElements, 0, source);
}

template <typename Char>
errno_t concatenate(Char* destination, rsize_t numberOfElements, const Char* source) {
  if (destination == nullptr) return fail(EINVAL);
  if (numberOfElements == 0) return fail(ERANGE);
  const size_t length = boundedLength(destination, numberOfElements);
  if (length == numberOfElements) return fail(EINVAL);  // not terminated within its size
  return append(destination, numberOfElements, length, source);
}

}  // namespace

extern "C" errno_t strcpy_s(char* strDestination, rsize_t numberOfElements, const char* strSource) {
  return copy(strDestination, numberOfElements, strSource);
}

extern "C" errno_t strcat_s(char* strDestination, rsize_t numberOfElements, const char* strSource) {
  return concatenate(strDestination, numberOfElements, strSource);
}

extern "C" errno_t wcscpy_s(wchar_t* strDestination, rsize_t numberOfElements, const wchar_t* strSource) {
  return copy(strDestination, numberOfElements, strSource);
}

extern "C" errno_t wcscat_s(wchar_t* strDestination, rsize_t numberOfElements, const wchar_t* strSource) {
  return concatenate(strDestination, numberOfElements, strSource);
}
