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

void appendFromUtf8(const char* text, std::size_t length, std::wstring& wide) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  std::size_t at = 0;
  while (at < length) {
    const unsigned char lead = bytes[at];
    const std::size_t extra = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : 0;
    char32_t codePoint = extra == 3 ? lead & 0x07u : extra == 2 ? lead & 0x0Fu : lead & 0x1Fu;
    // ASCII, and bytes that lead nothing, stand for themselves.
    bool valid = extra > 0;
    for (std::size_t next = 1; valid && next <= extra; ++next) {
      if (at + next >= length || (bytes[at + next] & 0xC0) != 0x80) {
        valid = false;
      } else {
        codePoint = (codePoint << 6) | (bytes[at + next] & 0x3Fu);
      }
    }
    if (valid && isScalar(codePoint) && codePoint >= (extra == 1 ? 0x80u : extra == 2 ? 0x800u : 0x10000u)) {
      wide += static_cast<wchar_t>(codePoint);
      at += extra + 1;
    } else {
      wide += static_cast<wchar_t>(lead);
      ++at;
    }
  }
}

}  // namespace platform
