// Wide strings (UTF-32 here) to the UTF-8 that SDL and the terminal take.
#pragma once

#include <string>

namespace platform {

// A null string becomes an empty one; code points that cannot be encoded become U+FFFD.
std::string toUtf8(const wchar_t* text);

}  // namespace platform
