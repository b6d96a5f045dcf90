// The runtime's bounded printf family over the GNU C library's, with the runtime's format
// letters (CrtFormat.h) and its rules for what a short buffer gets.
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

#include "win32/crt/CrtFormat.h"
#include "win32/crt/CrtPrintf.h"

namespace platform {

bool formatAll(std::string& out, const char* format, va_list arguments) {
  va_list measuring;
  va_copy(measuring, arguments);
  const std::string converted = platform::glibcFormat(format);
  const int length = std::vsnprintf(nullptr, 0, converted.c_str(), measuring);
  va_end(measuring);
  if (length < 0) return false;
  out.resize(static_cast<size_t>(length) + 1);
  std::vsnprintf(out.data(), out.size(), converted.c_str(), arguments);
  out.resize(static_cast<size_t>(length));
  return true;
}

// vswprintf reports only that a buffer is too short, so the buffer grows until the text fits,
// up to a bound past which the failure is the format's.
bool formatAll(std::wstring& out, const wchar_t* format, va_list arguments) {
  const std::wstring converted = platform::glibcFormat(format);
  for (size_t capacity = 256; capacity <= (size_t{1} << 24); capacity *= 2) {
    out.resize(capacity);
    va_list attempt;
    va_copy(attempt, arguments);
    const int length = std::vswprintf(out.data(), capacity, converted.c_str(), attempt);
    va_end(attempt);
    if (length >= 0) {
      out.resize(static_cast<size_t>(length));
      return true;
    }
  }
  return false;
}

}  // namespace platform

namespace {

using platform::formatAll;

// _snprintf's rule: a text shorter than `count` is terminated, one of exactly `count`
// characters is not, and a longer one is cut at `count` and reported as -1.
template <typename Char>
int boundedPrint(Char* buffer, size_t count, const Char* format, va_list arguments) {
  std::basic_string<Char> text;
  if (format == nullptr || (buffer == nullptr && count != 0) || !formatAll(text, format, arguments)) {
    errno = EINVAL;
    return -1;
  }
  if (buffer == nullptr) return static_cast<int>(text.size());
  const size_t stored = text.size() < count ? text.size() : count;
  std::memcpy(buffer, text.data(), stored * sizeof(Char));
  if (text.size() < count) buffer[text.size()] = Char('\0');
  return text.size() <= count ? static_cast<int>(text.size()) : -1;
}

}  // namespace

extern "C" int _vsnprintf(char* buffer, size_t count, const char* format, va_list argptr) {
  return boundedPrint(buffer, count, format, argptr);
}

extern "C" int _snprintf(char* buffer, size_t count, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int result = boundedPrint(buffer, count, format, arguments);
  va_end(arguments);
  return result;
}

extern "C" int _vsnwprintf(wchar_t* buffer, size_t count, const wchar_t* format, va_list argptr) {
  return boundedPrint(buffer, count, format, argptr);
}

extern "C" int _snwprintf(wchar_t* buffer, size_t count, const wchar_t* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int result = boundedPrint(buffer, count, format, arguments);
  va_end(arguments);
  return result;
}

namespace {

// A buffer too short for the text is left empty: the runtime's handler, allowed to return.
template <typename Char>
int securePrint(Char* buffer, size_t sizeOfBuffer, const Char* format, va_list arguments) {
  if (buffer == nullptr || sizeOfBuffer == 0 || format == nullptr) {
    errno = EINVAL;
    return -1;
  }
  std::basic_string<Char> text;
  const bool formatted = formatAll(text, format, arguments);
  if (!formatted || text.size() >= sizeOfBuffer) {
    buffer[0] = Char('\0');
    errno = formatted ? ERANGE : EINVAL;
    return -1;
  }
  std::memcpy(buffer, text.c_str(), (text.size() + 1) * sizeof(Char));
  return static_cast<int>(text.size());
}

}  // namespace

extern "C" int swprintf_s(wchar_t* buffer, size_t sizeOfBuffer, const wchar_t* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int result = securePrint(buffer, sizeOfBuffer, format, arguments);
  va_end(arguments);
  return result;
}

extern "C" int sprintf_s(char* buffer, size_t sizeOfBuffer, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int result = securePrint(buffer, sizeOfBuffer, format, arguments);
  va_end(arguments);
  return result;
}
