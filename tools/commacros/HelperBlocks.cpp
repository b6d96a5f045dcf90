#include "HelperBlocks.h"

#include <stdexcept>

namespace commacros {
namespace {

const char* const namesBegin = "// Interface names: written by tools/commacros.\n";
const char* const namesEnd = "// End of interface names.\n";
const char* const helpersBegin = "// COM helpers: written by tools/commacros.\n";
const char* const helpersEnd = "// End of COM helpers.\n";

std::string joined(const std::string& first, const std::vector<std::string>& rest) {
  std::string list = first;
  for (const std::string& item : rest) list += ", " + item;
  return list;
}

std::string interfaceNames(const HeaderDeclarations& declarations) {
  std::string block;
  for (const Interface& declared : declarations.interfaces)
    block += "typedef struct " + declared.name + " " + declared.name + ";\n";
  return block;
}

std::string helpers(const HeaderDeclarations& declarations) {
  std::string block = "#ifdef __cplusplus\n";
  for (const Interface& declared : declarations.interfaces) {
    const auto guid = declarations.guids.find(declared.name);
    if (guid != declarations.guids.end()) block += "__CRT_UUID_DECL(" + declared.name + ", " + guid->second + ")\n";
  }
  block += "#elif defined(COBJMACROS)\n";
  for (const Interface& declared : declarations.interfaces) {
    for (const Method& method : declared.methods) {
      const std::string arguments = joined("This", method.parameters);
      block += "#define " + declared.name + "_" + method.name + "(" + arguments + ") ((This)->lpVtbl->" + method.name +
               "(" + arguments + "))\n";
    }
  }
  return block + "#endif\n";
}

std::string replaceBetween(const std::string& file, const std::string& text, const std::string& begin,
                           const std::string& end, const std::string& contents) {
  const auto start = text.find(begin);
  const auto stop = start == std::string::npos ? start : text.find(end, start);
  if (stop == std::string::npos) throw std::runtime_error(file + ": no block \"" + begin.substr(0, begin.size() - 1) + "\"");
  const auto inside = start + begin.size();
  return text.substr(0, inside) + contents + text.substr(stop);
}

}  // namespace

std::string rewriteBlocks(const std::string& file, const std::string& text, const HeaderDeclarations& declarations) {
  const std::string named = replaceBetween(file, text, namesBegin, namesEnd, interfaceNames(declarations));
  return replaceBetween(file, named, helpersBegin, helpersEnd, helpers(declarations));
}

}  // namespace commacros
