#include "d3dx10/shader/HlslWriter.h"

namespace platform {

void HlslWriter::write(const EffectSyntax& syntax, const std::vector<bool>& omitted) {
  std::size_t nextEdit = 0;
  std::size_t nextFunction = 0;
  const std::vector<Token>& tokens = syntax.tokens;
  for (std::size_t i = 0; i < tokens.size();) {
    while (nextFunction < omitted.size() && (!omitted[nextFunction] || syntax.functions[nextFunction].end <= i)) {
      ++nextFunction;
    }
    if (nextFunction < omitted.size() && syntax.functions[nextFunction].begin == i) {
      i = syntax.functions[nextFunction].end;
      while (nextEdit < syntax.edits.size() && syntax.edits[nextEdit].begin < i) ++nextEdit;
      continue;
    }
    if (nextEdit < syntax.edits.size() && syntax.edits[nextEdit].begin == i) {
      const TextEdit& edit = syntax.edits[nextEdit++];
      if (!edit.replacement.empty()) token(edit.replacement, tokens[i].where);
      i = edit.end > i ? edit.end : i + 1;
      continue;
    }
    const Token& current = tokens[i++];
    if (current.kind == TokenKind::Pragma || current.kind == TokenKind::End) continue;
    token(current.text, current.where);
  }
}

void HlslWriter::generated(const std::string& text, const SourceLocation& where) {
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    newLine(where);
    text_ += line;
    column_ += static_cast<std::uint32_t>(line.size());
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

SourceLocation HlslWriter::origin(std::uint32_t line, const std::string& token) const {
  if (lines_.empty()) return SourceLocation{};
  const Line& found = lines_[line >= 1 && line <= lines_.size() ? line - 1 : lines_.size() - 1];
  SourceLocation where = found.where;
  for (const Placed& placed : found.tokens) {
    if (!token.empty() && placed.text == token) {
      where.column = placed.column;
      return where;
    }
  }
  return where;
}

void HlslWriter::token(const std::string& text, const SourceLocation& where) {
  if (lines_.empty() || lines_.back().where.file != where.file || lines_.back().where.line != where.line) {
    newLine(where);
  }
  if (where.column > column_) {
    text_.append(where.column - column_, ' ');
    column_ = where.column;
  } else if (column_ > 1) {
    text_ += ' ';
    ++column_;
  }
  lines_.back().tokens.push_back(Placed{text, where.column});
  text_ += text;
  column_ += static_cast<std::uint32_t>(text.size());
}

void HlslWriter::newLine(const SourceLocation& where) {
  if (!lines_.empty()) text_ += '\n';
  lines_.push_back(Line{where, {}});
  column_ = 1;
}

}  // namespace platform
