#include "common/GlslEdit.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform {
namespace {

bool identifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool identifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Calls visit(begin, end) for every identifier, left to right, until it returns false; numbers
// (1.5e3, 0x1Fu) are passed over whole, so their letters are never identifiers.
template <typename Visit>
void eachIdentifier(const std::string& text, std::size_t from, Visit visit) {
  std::size_t at = from;
  while (at < text.size()) {
    const char c = text[at];
    if (!identifierStart(c) && !std::isdigit(static_cast<unsigned char>(c))) {
      ++at;
      continue;
    }
    std::size_t end = at + 1;
    while (end < text.size() && (identifierChar(text[end]) || (!identifierStart(c) && text[end] == '.'))) ++end;
    if (identifierStart(c) && !visit(at, end)) return;
    at = end;
  }
}

bool is(const std::string& text, std::size_t begin, std::size_t end, const std::string& word) {
  return end - begin == word.size() && text.compare(begin, word.size(), word) == 0;
}

std::size_t skipSpace(const std::string& text, std::size_t at) {
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

// The end of "( )" or "( void )" at `at`, after the ')'; npos when something else is there.
std::size_t emptyArguments(const std::string& text, std::size_t at) {
  at = skipSpace(text, at);
  if (at >= text.size() || text[at] != '(') return std::string::npos;
  at = skipSpace(text, at + 1);
  if (text.compare(at, 4, "void") == 0 && (at + 4 >= text.size() || !identifierChar(text[at + 4]))) {
    at = skipSpace(text, at + 4);
  }
  return at < text.size() && text[at] == ')' ? at + 1 : std::string::npos;
}

}  // namespace

bool GlslEdit::uses(const std::string& glsl, const std::string& name) {
  bool found = false;
  eachIdentifier(glsl, 0, [&](std::size_t begin, std::size_t end) {
    found = is(glsl, begin, end, name);
    return !found;
  });
  return found;
}

std::string GlslEdit::renamed(const std::string& glsl, const std::string& name, const std::string& replacement) {
  std::string out;
  std::size_t copied = 0;
  eachIdentifier(glsl, 0, [&](std::size_t begin, std::size_t end) {
    if (!is(glsl, begin, end, name)) return true;
    out.append(glsl, copied, begin - copied);
    out += replacement;
    copied = end;
    return true;
  });
  return out.append(glsl, copied, std::string::npos);
}

std::string GlslEdit::suffixed(const std::string& glsl, const std::string& name, const std::string& suffix) {
  std::string out;
  std::size_t copied = 0;
  eachIdentifier(glsl, 0, [&](std::size_t begin, std::size_t end) {
    if (begin < copied || !is(glsl, begin, end, name)) return true;
    std::size_t after = end;
    for (int depth = 0; after < glsl.size() && (glsl[after] == '[' || depth > 0); ++after) {
      if (glsl[after] == '[') ++depth;
      if (glsl[after] == ']') --depth;
    }
    out.append(glsl, copied, after - copied);
    out += suffix;
    copied = after;
    return true;
  });
  return out.append(glsl, copied, std::string::npos);
}

std::string GlslEdit::callsReplaced(const std::string& glsl, const std::string& function,
                                    const std::string& replacement) {
  std::string out;
  std::size_t copied = 0;
  eachIdentifier(glsl, 0, [&](std::size_t begin, std::size_t end) {
    if (begin < copied || !is(glsl, begin, end, function)) return true;
    const std::size_t close = emptyArguments(glsl, end);
    if (close == std::string::npos) return true;
    out.append(glsl, copied, begin - copied);
    out += replacement;
    copied = close;
    return true;
  });
  return out.append(glsl, copied, std::string::npos);
}

std::string GlslEdit::mainWrapped(const std::string& glsl, const std::string& inner, const std::string& before,
                                  const std::string& after) {
  std::size_t previousBegin = std::string::npos;
  std::size_t previousEnd = 0;
  std::size_t start = std::string::npos;
  std::size_t close = std::string::npos;
  eachIdentifier(glsl, 0, [&](std::size_t begin, std::size_t end) {
    const bool afterVoid = previousBegin != std::string::npos && is(glsl, previousBegin, previousEnd, "void") &&
                           skipSpace(glsl, previousEnd) == begin;
    if (afterVoid && is(glsl, begin, end, "main")) close = emptyArguments(glsl, end);
    if (close != std::string::npos) {
      start = previousBegin;
      return false;
    }
    previousBegin = begin;
    previousEnd = end;
    return true;
  });
  if (start == std::string::npos) return glsl;
  return glsl.substr(0, start) + "void " + inner + "()" + glsl.substr(close) + "void main()\n{\n" + before + "    " +
         inner + "();\n" + after + "}\n";
}

bool GlslEdit::declarationOf(const std::string& glsl, const std::string& name, GlslDeclaration& found) {
  bool declared = false;
  eachIdentifier(glsl, 0, [&](std::size_t begin, std::size_t end) {
    if (!is(glsl, begin, end, name)) return true;
    const std::size_t lineStart = glsl.rfind('\n', begin) == std::string::npos ? 0 : glsl.rfind('\n', begin) + 1;
    const std::size_t lineEnd = std::min(glsl.find('\n', end), glsl.size());
    std::size_t after = end;
    if (after < lineEnd && glsl[after] == '[') after = glsl.find(']', after) + 1;
    if (after == 0 || after >= lineEnd || glsl[after] != ';') return true;
    if (glsl.find_first_not_of(" \t\r", after + 1) < lineEnd) return true;
    std::size_t typeEnd = begin;
    while (typeEnd > lineStart && glsl[typeEnd - 1] == ' ') --typeEnd;
    std::size_t typeStart = typeEnd;
    while (typeStart > lineStart && identifierChar(glsl[typeStart - 1])) --typeStart;
    if (typeStart == typeEnd) return true;
    found.begin = lineStart;
    found.end = lineEnd;
    found.type = glsl.substr(typeStart, typeEnd - typeStart);
    found.array = glsl.substr(end, after - end);
    const std::size_t qualifiersStart = skipSpace(glsl, lineStart);
    found.qualifiers = typeStart > qualifiersStart ? glsl.substr(qualifiersStart, typeStart - 1 - qualifiersStart) : "";
    declared = true;
    return false;
  });
  return declared;
}

std::size_t GlslEdit::bodyStart(const std::string& glsl) {
  std::size_t at = 0;
  while (at < glsl.size()) {
    const std::size_t first = glsl.find_first_not_of(" \t\r", at);
    if (first == std::string::npos) return glsl.size();
    if (glsl[first] != '#' && glsl[first] != '\n') return at;
    const std::size_t end = glsl.find('\n', first);
    if (end == std::string::npos) return glsl.size();
    at = end + 1;
  }
  return at;
}

std::string GlslEdit::declared(const std::string& glsl, const std::string& declarations) {
  std::string out = glsl;
  return out.insert(bodyStart(glsl), declarations);
}

int GlslEdit::version(const std::string& glsl) {
  std::size_t line = 0;
  while (line < glsl.size()) {
    const std::size_t at = skipSpace(glsl, line);
    if (at < glsl.size() && glsl[at] == '#') {
      const std::size_t word = skipSpace(glsl, at + 1);
      if (glsl.compare(word, 7, "version") == 0) return std::atoi(glsl.c_str() + word + 7);
    }
    const std::size_t end = glsl.find('\n', at);
    if (end == std::string::npos) break;
    line = end + 1;
  }
  return 110;
}

std::string GlslEdit::geometryInputsSized(const std::string& glsl, unsigned vertices) {
  std::string out;
  std::size_t line = 0;
  while (line < glsl.size()) {
    std::size_t end = glsl.find('\n', line);
    end = end == std::string::npos ? glsl.size() : end + 1;
    std::string text = glsl.substr(line, end - line);
    const std::size_t close = text.rfind("];");
    const std::size_t open = close == std::string::npos ? std::string::npos : text.rfind('[', close);
    bool input = false;
    eachIdentifier(text, 0, [&](std::size_t begin, std::size_t wordEnd) {
      input = input || is(text, begin, wordEnd, "in");
      return !input && !is(text, begin, wordEnd, "out") && !is(text, begin, wordEnd, "uniform");
    });
    const bool sized = open != std::string::npos && close > open + 1 &&
                       text.find_first_not_of("0123456789", open + 1) == close;
    if (input && sized) {
      text.replace(open + 1, close - open - 1, std::to_string(vertices));
    }
    out += text;
    line = end;
  }
  return out;
}

}  // namespace platform
