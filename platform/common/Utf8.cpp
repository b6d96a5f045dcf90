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

}  // namespace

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
