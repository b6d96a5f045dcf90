#include "common/Utf8.h"

namespace platform {
namespace {

bool isScalar(char32_t codePoint) { return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF); }

void append(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

// The length of the well-formed sequence at `at`, with its value; 0 for none.
std::size_t decode(std::string_view text, std::size_t at, char32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  std::size_t length = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, minimum = 0x80, codePoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, minimum = 0x800, codePoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, minimum = 0x10000, codePoint = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t index = 1; index < length; ++index) {
    const auto next = static_cast<unsigned char>(text[at + index]);
    if ((next & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  if (codePoint < minimum || !isScalar(codePoint)) return 0;
  return length;
}

}  // namespace

std::wstring fromUtf8(std::string_view text) {
  std::wstring out;
  for (std::size_t at = 0; at < text.size();) {
    char32_t codePoint = 0;
    const std::size_t length = decode(text, at, codePoint);
    out += static_cast<wchar_t>(length == 0 ? U'\uFFFD' : codePoint);
    at += length == 0 ? 1 : length;
  }
  return out;
}

std::wstring fromUtf8(const char* text) { return text == nullptr ? std::wstring() : fromUtf8(std::string_view(text)); }

int toUtf16(char32_t codePoint, char16_t (&units)[2]) {
  if (!isScalar(codePoint)) codePoint = U'\uFFFD';
  if (codePoint < 0x10000) {
    units[0] = static_cast<char16_t>(codePoint);
    return 1;
  }
  codePoint -= 0x10000;
  units[0] = static_cast<char16_t>(0xD800 + (codePoint >> 10));
  units[1] = static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
  return 2;
}

std::string toUtf8(const wchar_t* text) {
  std::string out;
  if (text == nullptr) return out;
  for (; *text != L'\0'; ++text) {
    const auto codePoint = static_cast<char32_t>(*text);
    append(out, isScalar(codePoint) ? codePoint : U'\uFFFD');
  }
  return out;
}

bool pathToUtf8(const wchar_t* path, std::string& utf8) {
  if (path == nullptr) return false;
  utf8.clear();
  for (; *path != L'\0'; ++path) {
    const auto codePoint = static_cast<char32_t>(*path);
    if (!isScalar(codePoint)) return false;
    append(utf8, codePoint);
  }
  return true;
}

}  // namespace platform
