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

// A sequence's lead byte: its pattern under a mask, the sequence's length, and the smallest
// value it may encode (anything less is overlong).
struct SequenceKind {
  unsigned char mask;
  unsigned char pattern;
  std::size_t length;
  char32_t smallest;
};
constexpr SequenceKind sequenceKinds[] = {
    {0x80, 0x00, 1, 0}, {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};

// The length of the well-formed sequence at `text[at]`, with its scalar; 0 for none.
std::size_t decode(const std::string& text, std::size_t at, char32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(text[at]);
  for (const SequenceKind& kind : sequenceKinds) {
    if ((lead & kind.mask) != kind.pattern) continue;
    if (text.size() - at < kind.length) return 0;
    codePoint = lead & static_cast<unsigned char>(~kind.mask);
    for (std::size_t index = 1; index < kind.length; ++index) {
      const auto continuation = static_cast<unsigned char>(text[at + index]);
      if ((continuation & 0xC0) != 0x80) return 0;
      codePoint = (codePoint << 6) | (continuation & 0x3F);
    }
    return codePoint >= kind.smallest && isScalar(codePoint) ? kind.length : 0;
  }
  return 0;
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

std::wstring fromUtf8(const std::string& text) {
  std::wstring out;
  for (std::size_t at = 0; at < text.size();) {
    char32_t codePoint = 0;
    const std::size_t length = decode(text, at, codePoint);
    out += static_cast<wchar_t>(length == 0 ? U'\uFFFD' : codePoint);
    at += length == 0 ? 1 : length;
  }
  return out;
}

}  // namespace platform
