// Case folding as Windows compares names: by character, upper case, over all of Unicode where
// the C library knows the mapping (its C.UTF-8 locale), over ASCII letters otherwise.
#pragma once

#include <string>

namespace platform {

wchar_t upperCase(wchar_t character);

// Whether two UTF-8 names are the same without regard to case.
bool sameNameIgnoringCase(const std::string& first, const std::string& second);

// ASCII letters only, for names that are ASCII by definition (modules).
inline char asciiLower(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

}  // namespace platform
