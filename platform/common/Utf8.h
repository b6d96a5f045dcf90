// Wide strings (UTF-32 here) to the UTF-8 that SDL, the terminal and the file system take,
// and back.
// One encoder, two rules, chosen by the caller: text shown to a user keeps going past a value
// that is no Unicode scalar (a lone surrogate, beyond U+10FFFF) as U+FFFD; a path refuses it,
// since a file that cannot be named is not opened, whichever loader asks.
#pragma once

#include <string>

namespace platform {

// A null string becomes an empty one; values that cannot be encoded become U+FFFD.
std::string toUtf8(const wchar_t* text);

// False, leaving `utf8` unspecified, for a null path or one holding a value that is no
// Unicode scalar.
bool pathToUtf8(const wchar_t* path, std::string& utf8);

// Each byte that starts no well-formed sequence (a stray continuation, a truncated or overlong
// sequence, a surrogate, beyond U+10FFFF) becomes U+FFFD.
std::wstring fromUtf8(const std::string& text);

}  // namespace platform
