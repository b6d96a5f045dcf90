// Where DrawText's characters go: lines broken at line ends and, with DT_WORDBREAK, between
// words that would pass the rectangle's right edge; each line aligned left, centred or right,
// the block top, centred or bottom; tabs, with DT_EXPANDTABS, to the next stop. Pure
// arithmetic on advances, so the same layout serves drawing and DT_CALCRECT.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace platform {

struct LaidCharacter {
  UINT character;
  int x;        // the pen
  int lineTop;  // the top of its line's cell
};

struct TextStyle {
  int lineHeight = 0;
  int tabWidth = 0;  // between tab stops
  std::function<int(UINT)> advanceOf;
};

class TextLayout {
 public:
  void lay(const WCHAR* text, std::size_t length, const RECT& rect, UINT format, const TextStyle& style);

  const std::vector<LaidCharacter>& characters() const { return characters_; }
  // The cells of the laid lines: their widest extent across, all of them down.
  const RECT& bounds() const { return bounds_; }

 private:
  struct Line {
    std::size_t begin, end;  // in the text, without the line break
    int width;
  };

  void breakLines(const WCHAR* text, std::size_t length, const RECT& rect, UINT format, const TextStyle& style);
  // The pen's travel over text[begin, end), tabs included.
  int measure(const WCHAR* text, std::size_t begin, std::size_t end, UINT format, const TextStyle& style) const;

  std::vector<Line> lines_;
  std::vector<LaidCharacter> characters_;
  RECT bounds_{};
};

}  // namespace platform
