// Writes the generated blocks of every header in a folder that declares COM interfaces:
//   commacros <include folder>           rewrites the headers that are out of date
//   commacros --check <include folder>   only names them, and fails if there are any
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "HelperBlocks.h"
#include "InterfaceDeclarations.h"

namespace {

struct Header {
  std::filesystem::path path;
  std::string text;
  commacros::HeaderDeclarations declarations;
};

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<Header> readHeaders(const std::filesystem::path& folder) {
  std::vector<Header> headers;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".h") continue;
    Header header{entry.path(), readFile(entry.path()), {}};
    header.declarations = commacros::parseHeader(entry.path().filename().string(), header.text);
    headers.push_back(std::move(header));
  }
  std::sort(headers.begin(), headers.end(), [](const Header& a, const Header& b) { return a.path < b.path; });
  return headers;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::string(argv[1]) == "--check";
  if (argc != 2 && !check) {
    std::cerr << "usage: commacros [--check] <include folder>\n";
    return 2;
  }
  try {
    const std::vector<Header> headers = readHeaders(argv[argc - 1]);
    std::vector<commacros::Interface> all;
    for (const Header& header : headers)
      all.insert(all.end(), header.declarations.interfaces.begin(), header.declarations.interfaces.end());
    const std::vector<std::string> problems = commacros::checkInheritance(all);
    for (const std::string& problem : problems) std::cerr << problem << "\n";
    if (!problems.empty()) return 1;
    int stale = 0;
    for (const Header& header : headers) {
      if (header.declarations.interfaces.empty()) continue;
      const std::string rewritten = commacros::rewriteBlocks(header.path.filename().string(), header.text, header.declarations);
      if (rewritten == header.text) continue;
      ++stale;
      std::cerr << header.path.string() << (check ? ": generated blocks are out of date (run commacros)\n" : ": rewritten\n");
      if (!check) std::ofstream(header.path, std::ios::binary) << rewritten;
    }
    return check && stale > 0 ? 1 : 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
}
