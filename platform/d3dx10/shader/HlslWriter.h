// Writes the HLSL the shaders are compiled from: the effect's tokens with the parser's
// edits applied, each token on a line of its own source line and, where it can, at its own
// column, so the HLSL compiler's line numbers lead back to the effect file. Generated code
// goes on lines of its own, attributed to the place that asked for it.
#pragma once

#include <string>
#include <vector>

#include "d3dx10/fx/EffectSyntax.h"

namespace platform {

class HlslWriter {
 public:
  // The effect's text without the functions `omitted` marks (by index in syntax.functions;
  // empty for none).
  void write(const EffectSyntax& syntax, const std::vector<bool>& omitted = {});
  void generated(const std::string& text, const SourceLocation& where);

  const std::string& text() const { return text_; }
  // The source place of 1-based output `line`; its column is that of `token` on the line
  // when the token is found there, else the line's first token's.
  SourceLocation origin(std::uint32_t line, const std::string& token) const;

 private:
  struct Placed {
    std::string text;
    std::uint32_t column;
  };
  struct Line {
    SourceLocation where;
    std::vector<Placed> tokens;
  };

  void token(const std::string& text, const SourceLocation& where);
  void newLine(const SourceLocation& where);

  std::string text_;
  std::vector<Line> lines_;
  std::uint32_t column_ = 1;
};

}  // namespace platform
