// Wide strings (UTF-32 here) to the UTF-8 that SDL, the terminal and the file system take, and
// back. One encoder, two rules, chosen by the caller: text shown to a user keeps going past a
// value that is no Unicode scalar (a lone surrogate, beyond U+10FFFF) as U+FFFD; a path
// refuses it, since a file that cannot be named is not opened, whichever loader asks.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// A null string becomes an empty one; values that cannot be encoded become U+FFFD.
std::string toUtf8(const wchar_t* text);

// False, leaving `utf8` unspecified, for a null path or one holding a value that is no
// Unicode scalar.
bool pathToUtf8(const wchar_t* path, std::string& utf8);

// The code-page conversions' counted forms. Each writes to `out` when it is not null and
// returns the number of units the text makes. An ill-formed part (for UTF-8 each maximal
// ill-formed subsequence; for wide text a lone surrogate or a value beyond U+10FFFF) becomes
// one U+FFFD and sets `invalid`. A UTF-16 surrogate pair held in two wide characters is the
// one character it stands for.
std::size_t decodeUtf8(const char* bytes, std::size_t size, wchar_t* out, bool& invalid);
std::size_t encodeUtf8(const wchar_t* text, std::size_t count, char* out, bool& invalid);

// A UTF-8 string as wide text, each maximal ill-formed subsequence one U+FFFD.
std::wstring fromUtf8(const std::string& utf8);
// The same for an ANSI string of the API: null becomes an empty string.
std::wstring fromUtf8(const char* text);

// The UTF-16 code units of a scalar value: one, or a surrogate pair (high first). A value that
// is no scalar gives U+FFFD.
int toUtf16(char32_t codePoint, char16_t (&units)[2]);

}  // namespace platform
