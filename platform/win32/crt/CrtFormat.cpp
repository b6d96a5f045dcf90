#include "win32/crt/CrtFormat.h"

namespace platform {
namespace {

template <typename Char>
bool isOneOf(Char c, const char* set) {
  for (; *set != '\0'; ++set)
    if (c == static_cast<Char>(*set)) return true;
  return false;
}

// The runtime's string and character conversions: which width they take, spelt for glibc.
template <typename Char>
void appendTextConversion(std::basic_string<Char>& out, const std::basic_string<Char>& length, Char conversion,
                          bool wideFormat) {
  const bool upper = conversion == Char('S') || conversion == Char('C');
  bool wide = wideFormat != upper;
  if (length == std::basic_string<Char>(1, Char('h'))) wide = false;
  if (length == std::basic_string<Char>(1, Char('l')) || length == std::basic_string<Char>(1, Char('w'))) wide = true;
  if (wide) out += Char('l');
  out += upper ? static_cast<Char>(conversion - Char('A') + Char('a')) : conversion;
}

template <typename Char>
std::basic_string<Char> convert(const Char* format, bool wideFormat) {
  std::basic_string<Char> out;
  const Char* at = format;
  while (*at != Char('\0')) {
    if (*at != Char('%')) {
      out += *at++;
      continue;
    }
    out += *at++;
    if (*at == Char('%')) {
      out += *at++;
      continue;
    }
    while (*at != Char('\0') && (isOneOf(*at, "-+ #0'*.") || (*at >= Char('0') && *at <= Char('9')))) out += *at++;
    std::basic_string<Char> length;
    if (at[0] == Char('I') && at[1] == Char('6') && at[2] == Char('4')) {
      length = {Char('l'), Char('l')};
      at += 3;
    } else if (at[0] == Char('I') && at[1] == Char('3') && at[2] == Char('2')) {
      at += 3;
    } else if (at[0] == Char('I')) {
      length = {Char('z')};
      at += 1;
    } else {
      while (*at != Char('\0') && isOneOf(*at, "hlwLjzt")) length += *at++;
    }
    if (*at == Char('\0')) break;
    const Char conversion = *at++;
    if (isOneOf(conversion, "sScC")) {
      appendTextConversion(out, length, conversion, wideFormat);
    } else {
      for (Char& c : length)
        if (c == Char('w')) c = Char('l');
      out += length;
      out += conversion;
    }
  }
  return out;
}

}  // namespace

std::string glibcFormat(const char* format) { return convert(format, false); }

std::wstring glibcFormat(const wchar_t* format) { return convert(format, true); }

}  // namespace platform
