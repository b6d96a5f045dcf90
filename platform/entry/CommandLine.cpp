#include "entry/CommandLine.h"

#include "common/Utf8.h"

namespace platform {
namespace {

bool needsQuotes(const std::string& argument) {
  return argument.empty() || argument.find_first_of(" \t\"") != std::string::npos;
}

// Backslashes are literal except before a quote, where each pair stands for one backslash.
void appendQuoted(std::string& line, const std::string& argument) {
  line += '"';
  std::size_t backslashes = 0;
  for (char character : argument) {
    if (character == '\\') {
      ++backslashes;
      continue;
    }
    if (character == '"') backslashes = backslashes * 2 + 1;
    line.append(backslashes, '\\');
    backslashes = 0;
    line += character;
  }
  line.append(backslashes * 2, '\\');
  line += '"';
}

}  // namespace

std::string commandLineAfterProgramName(int argc, char** argv) {
  std::string line;
  for (int index = 1; index < argc; ++index) {
    if (index > 1) line += ' ';
    const std::string argument = argv[index];
    if (needsQuotes(argument)) {
      appendQuoted(line, argument);
    } else {
      line += argument;
    }
  }
  return line;
}

WideArguments::WideArguments(int argc, char** argv) {
  for (int index = 0; index < argc; ++index) texts_.push_back(fromUtf8(argv[index]));
  for (std::wstring& text : texts_) pointers_.push_back(text.data());
  pointers_.push_back(nullptr);
}

}  // namespace platform
