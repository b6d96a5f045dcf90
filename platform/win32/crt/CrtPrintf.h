// The whole text of a printf in the runtime's format letters (CrtFormat.h), for the runtime's
// bounded printf family and strsafe.h. False when glibc cannot format it (a string that does
// not convert in the current locale, say).
#pragma once

#include <cstdarg>
#include <string>

namespace platform {

bool formatAll(std::string& out, const char* format, va_list arguments);
bool formatAll(std::wstring& out, const wchar_t* format, va_list arguments);

}  // namespace platform
