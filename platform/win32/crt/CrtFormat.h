// The Microsoft C runtime's printf formats in the GNU C library's terms. In a wide format the
// runtime reads %s and %c as wide, %S and %C as narrow; in a narrow format the other way
// round; h always means narrow and l or w wide. Integer sizes %I64, %I32 and %I become ll,
// nothing and z. Everything else is passed through.
#pragma once

#include <string>

namespace platform {

std::string glibcFormat(const char* format);
std::wstring glibcFormat(const wchar_t* format);

}  // namespace platform
