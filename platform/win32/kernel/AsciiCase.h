// Case folding of ASCII letters, as file and module names are compared here.
#pragma once

namespace platform {

inline char asciiLower(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

}  // namespace platform
