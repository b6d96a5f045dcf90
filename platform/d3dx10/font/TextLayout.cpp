#include "d3dx10/font/TextLayout.h"

#include <algorithm>

namespace platform {

namespace {

bool isLineBreak(WCHAR character) { return character == L'\n' || character == L'\r'; }
bool isSpace(WCHAR character) { return character == L' ' || character == L'\t'; }

}  // namespace

int TextLayout::measure(const WCHAR* text, std::size_t begin, std::size_t end, UINT format,
                        const TextStyle& style) const {
  int pen = 0;
  for (std::size_t at = begin; at < end; ++at) {
    if (text[at] == L'\t' && (format & DT_EXPANDTABS) && style.tabWidth > 0) {
      pen = (pen / style.tabWidth + 1) * style.tabWidth;
    } else if (!isLineBreak(text[at])) {
      pen += style.advanceOf(text[at]);
    }
  }
  return pen;
}

void TextLayout::breakLines(const WCHAR* text, std::size_t length, const RECT& rect, UINT format,
                            const TextStyle& style) {
  const bool singleLine = format & DT_SINGLELINE;
  const bool wrap = (format & DT_WORDBREAK) && !singleLine;
  const int maxWidth = rect.right - rect.left;
  std::size_t begin = 0;
  while (begin <= length) {
    std::size_t end = begin;
    while (end < length && (singleLine || !isLineBreak(text[end]))) ++end;
    // One paragraph [begin, end): with wrapping, as many whole words a line as fit.
    std::size_t lineBegin = begin;
    while (true) {
      std::size_t lineEnd = end;
      if (wrap) {
        std::size_t fitted = lineBegin;
        std::size_t at = lineBegin;
        while (at < end) {
          std::size_t wordEnd = at;
          while (wordEnd < end && isSpace(text[wordEnd])) ++wordEnd;
          while (wordEnd < end && !isSpace(text[wordEnd])) ++wordEnd;
          if (fitted != lineBegin && measure(text, lineBegin, wordEnd, format, style) > maxWidth) break;
          fitted = at = wordEnd;
        }
        lineEnd = fitted;
      }
      // Spaces where a line breaks belong to neither line.
      std::size_t trimmed = lineEnd;
      while (wrap && trimmed > lineBegin && isSpace(text[trimmed - 1])) --trimmed;
      lines_.push_back({lineBegin, trimmed, measure(text, lineBegin, trimmed, format, style)});
      lineBegin = lineEnd;
      while (wrap && lineBegin < end && isSpace(text[lineBegin])) ++lineBegin;
      if (lineBegin >= end) break;
    }
    if (end >= length) break;
    // A CR LF pair is one break.
    begin = end + (text[end] == L'\r' && end + 1 < length && text[end + 1] == L'\n' ? 2 : 1);
    if (begin == length) break;
  }
}

void TextLayout::lay(const WCHAR* text, std::size_t length, const RECT& rect, UINT format, const TextStyle& style) {
  lines_.clear();
  characters_.clear();
  if (length > 0) breakLines(text, length, rect, format, style);

  const int blockHeight = int(lines_.size()) * style.lineHeight;
  int top = rect.top;
  if (format & DT_BOTTOM) {
    top = rect.bottom - blockHeight;
  } else if (format & DT_VCENTER) {
    top = rect.top + (rect.bottom - rect.top - blockHeight) / 2;
  }
  bounds_ = {rect.left, top, rect.left, top + blockHeight};
  bool first = true;
  int lineTop = top;
  for (const Line& line : lines_) {
    int x = rect.left;
    if (format & DT_RIGHT) {
      x = rect.right - line.width;
    } else if (format & DT_CENTER) {
      x = rect.left + (rect.right - rect.left - line.width) / 2;
    }
    bounds_.left = first ? x : std::min(bounds_.left, x);
    bounds_.right = first ? x + line.width : std::max<LONG>(bounds_.right, x + line.width);
    first = false;
    int pen = 0;
    for (std::size_t at = line.begin; at < line.end; ++at) {
      const WCHAR character = text[at];
      if (character == L'\t' && (format & DT_EXPANDTABS) && style.tabWidth > 0) {
        pen = (pen / style.tabWidth + 1) * style.tabWidth;
      } else if (!isLineBreak(character)) {
        characters_.push_back({UINT(character), x + pen, lineTop});
        pen += style.advanceOf(character);
      }
    }
    lineTop += style.lineHeight;
  }
}

}  // namespace platform
