// Strings handed back to a program, in its character width, by the two conventions of the
// kernel's calls.
#pragma once

#include <windef.h>

#include <string>

#include "common/Utf8.h"

namespace platform {

inline std::string asText(const std::string& utf8, char) { return utf8; }
inline std::wstring asText(const std::string& utf8, wchar_t) { return fromUtf8(utf8); }

// As GetCurrentDirectory and GetFullPathName: the length without terminator when the text
// fits in `size` units, otherwise the size needed with it, writing nothing.
template <class Char>
DWORD copyOrMeasure(const std::string& utf8, Char* buffer, DWORD size) {
  const auto text = asText(utf8, Char{});
  if (buffer == nullptr || text.size() + 1 > size) return static_cast<DWORD>(text.size() + 1);
  text.copy(buffer, text.size());
  buffer[text.size()] = Char{};
  return static_cast<DWORD>(text.size());
}

// The wide form of a path argument in UTF-8; false for a null path or one no file can have.
inline bool pathArgument(const wchar_t* path, std::string& utf8) { return pathToUtf8(path, utf8); }
inline bool pathArgument(const char* path, std::string& utf8) {
  if (path == nullptr) return false;
  utf8 = path;
  return true;
}

}  // namespace platform
