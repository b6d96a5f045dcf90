#include "common/Utf8.h"

#include <algorithm>

namespace platform {
namespace {

bool isScalar(char32_t codePoint) { return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF); }
bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Writes the UTF-8 form of a scalar to `out` (when not null); returns its length.
std::size_t encodeScalar(char32_t codePoint, char* out) {
  char bytes[4];
  std::size_t length;
  if (codePoint < 0x80) {
    bytes[0] = static_cast<char>(codePoint);
    length = 1;
  } else if (codePoint < 0x800) {
    bytes[0] = static_cast<char>(0xC0 | (codePoint >> 6));
    bytes[1] = static_cast<char>(0x80 | (codePoint & 0x3F));
    length = 2;
  } else if (codePoint < 0x10000) {
    bytes[0] = static_cast<char>(0xE0 | (codePoint >> 12));
    bytes[1] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    bytes[2] = static_cast<char>(0x80 | (codePoint & 0x3F));
    length = 3;
  } else {
    bytes[0] = static_cast<char>(0xF0 | (codePoint >> 18));
    bytes[1] = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    bytes[2] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    bytes[3] = static_cast<char>(0x80 | (codePoint & 0x3F));
    length = 4;
  }
  if (out != nullptr) std::copy(bytes, bytes + length, out);
  return length;
}

void append(std::string& out, char32_t codePoint) {
  char bytes[4];
  out.append(bytes, encodeScalar(codePoint, bytes));
}

struct LeadByte {
  std::size_t length;      // 0: the byte can begin no sequence
  unsigned char low, high;  // the range of the byte after it
};

LeadByte leadByte(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

// Decodes the sequence at `bytes`; sets `consumed` to the bytes it took (the ill-formed
// prefix only, when it is ill-formed) and returns the scalar, or U+FFFD with `invalid` set.
char32_t decodeOne(const unsigned char* bytes, std::size_t size, std::size_t& consumed, bool& invalid) {
  consumed = 1;
  if (bytes[0] < 0x80) return bytes[0];
  const LeadByte lead = leadByte(bytes[0]);
  if (lead.length == 0) {
    invalid = true;
    return U'\uFFFD';
  }
  char32_t codePoint = bytes[0] & (0x7F >> lead.length);
  for (std::size_t index = 1; index < lead.length; ++index) {
    const unsigned char low = index == 1 ? lead.low : 0x80;
    const unsigned char high = index == 1 ? lead.high : 0xBF;
    if (index >= size || bytes[index] < low || bytes[index] > high) {
      invalid = true;
      return U'\uFFFD';
    }
    codePoint = (codePoint << 6) | (bytes[index] & 0x3F);
    consumed = index + 1;
  }
  return codePoint;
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

std::size_t decodeUtf8(const char* bytes, std::size_t size, wchar_t* out, bool& invalid) {
  const auto* units = reinterpret_cast<const unsigned char*>(bytes);
  std::size_t count = 0;
  for (std::size_t index = 0; index < size;) {
    std::size_t consumed;
    const char32_t codePoint = decodeOne(units + index, size - index, consumed, invalid);
    if (out != nullptr) out[count] = static_cast<wchar_t>(codePoint);
    ++count;
    index += consumed;
  }
  return count;
}

std::size_t encodeUtf8(const wchar_t* text, std::size_t count, char* out, bool& invalid) {
  std::size_t length = 0;
  for (std::size_t index = 0; index < count; ++index) {
    auto codePoint = static_cast<char32_t>(text[index]);
    if (isHighSurrogate(codePoint) && index + 1 < count && isLowSurrogate(static_cast<char32_t>(text[index + 1]))) {
      codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (static_cast<char32_t>(text[++index]) - 0xDC00);
    } else if (!isScalar(codePoint)) {
      invalid = true;
      codePoint = U'\uFFFD';
    }
    length += encodeScalar(codePoint, out == nullptr ? nullptr : out + length);
  }
  return length;
}

std::wstring fromUtf8(const std::string& utf8) {
  bool invalid = false;
  std::wstring wide(decodeUtf8(utf8.data(), utf8.size(), nullptr, invalid), L'\0');
  decodeUtf8(utf8.data(), utf8.size(), wide.data(), invalid);
  return wide;
}

std::wstring fromUtf8(const char* text) { return text == nullptr ? std::wstring() : fromUtf8(std::string(text)); }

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

}  // namespace platform
