#include "InterfaceDeclarations.h"

#include <cctype>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace commacros {
namespace {

std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

[[noreturn]] void fail(const std::string& file, int line, const std::string& message) {
  throw std::runtime_error(file + ":" + std::to_string(line) + ": " + message);
}

// Splits a parameter list at the commas outside brackets.
std::vector<std::string> splitParameters(const std::string& list) {
  std::vector<std::string> parts;
  int depth = 0;
  std::string current;
  for (char c : list) {
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') --depth;
    if (c == ',' && depth == 0) {
      parts.push_back(trim(current));
      current.clear();
    } else {
      current += c;
    }
  }
  parts.push_back(trim(current));
  return parts;
}

// The declared name of one parameter: its last identifier before any array bounds.
std::string parameterName(const std::string& parameter) {
  const std::string declarator = parameter.substr(0, parameter.find('['));
  std::smatch match;
  static const std::regex lastIdentifier(R"(([A-Za-z_]\w*)\s*$)");
  if (!std::regex_search(declarator, match, lastIdentifier)) return "";
  return match[1];
}

Method parseMethod(const std::string& file, int line, const std::string& statement) {
  static const std::regex shape(R"(^STDMETHODV?(?:\((\w+)\)|_\(([^,]+),\s*(\w+)\))\s*\((.*)\)\s*PURE$)");
  std::smatch match;
  if (!std::regex_match(statement, match, shape)) fail(file, line, "not a method declaration: " + statement);
  Method method{match[1].matched ? match[1].str() : match[3].str(), {}};
  const std::vector<std::string> parameters = splitParameters(match[4]);
  if (parameters.size() == 1 && parameters[0] == "THIS") return method;
  if (parameters[0].rfind("THIS_ ", 0) != 0) fail(file, line, method.name + " does not begin with THIS or THIS_");
  std::vector<std::string> rest = parameters;
  rest[0] = trim(rest[0].substr(6));
  for (const std::string& parameter : rest) {
    const std::string name = parameterName(parameter);
    if (name.empty() || parameter == name || parameter == "...")
      fail(file, line, method.name + ": a parameter without a name: " + parameter);
    // The macro's parameters must not capture the method's name or `This` in its expansion.
    if (name == method.name || name == "This") fail(file, line, method.name + ": a parameter named " + name);
    method.parameters.push_back(name);
  }
  return method;
}

}  // namespace

HeaderDeclarations parseHeader(const std::string& file, const std::string& text) {
  static const std::regex interfaceMacro(R"(^#define INTERFACE (\w+)\s*$)");
  static const std::regex declaration(R"(^DECLARE_INTERFACE(?:\((\w+)\)|_\((\w+),\s*(\w+)\))\s*\{\s*$)");
  static const std::regex guid(R"(^DEFINE_GUID\(IID_(\w+),\s*(.*)\);\s*$)");
  HeaderDeclarations result;
  std::istringstream lines(text);
  std::string line;
  std::string currentInterfaceMacro;
  bool open = false;
  int cplusplusDepth = 0;
  std::string statement;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    std::smatch match;
    if (open) {
      if (trim(line) == "};") {
        if (!trim(statement).empty()) fail(file, number, "unfinished declaration in " + result.interfaces.back().name);
        open = false;
        continue;
      }
      // A comment line inside a declaration says what a method does, and a C++-only part holds
      // helpers that call the methods: neither declares one.
      const std::string trimmed = trim(line);
      if (cplusplusDepth > 0 || trimmed == "#ifdef __cplusplus") {
        if (trimmed.rfind("#if", 0) == 0) ++cplusplusDepth;
        if (trimmed.rfind("#endif", 0) == 0) --cplusplusDepth;
        continue;
      }
      if (trimmed.rfind("//", 0) == 0) continue;
      statement += " " + trim(line);
      if (!statement.empty() && statement.back() == ';') {
        statement.pop_back();
        static const std::regex spaces(R"(\s+)");
        result.interfaces.back().methods.push_back(
            parseMethod(file, number, std::regex_replace(trim(statement), spaces, " ")));
        statement.clear();
      }
    } else if (std::regex_match(line, match, interfaceMacro)) {
      currentInterfaceMacro = match[1];
    } else if (std::regex_match(line, match, guid)) {
      result.guids[match[1]] = match[2];
    } else if (std::regex_match(line, match, declaration)) {
      Interface declared{match[1].matched ? match[1].str() : match[2].str(), match[3].matched ? match[3].str() : "", {}};
      if (declared.name != currentInterfaceMacro)
        fail(file, number, declared.name + " is declared while INTERFACE is " + currentInterfaceMacro);
      result.interfaces.push_back(declared);
      open = true;
    }
  }
  if (open) fail(file, number, result.interfaces.back().name + " is not closed");
  return result;
}

std::vector<std::string> checkInheritance(const std::vector<Interface>& interfaces) {
  std::map<std::string, const Interface*> byName;
  for (const Interface& declared : interfaces) byName[declared.name] = &declared;
  std::vector<std::string> problems;
  for (const Interface& declared : interfaces) {
    if (declared.base.empty()) continue;
    const auto base = byName.find(declared.base);
    if (base == byName.end()) {
      problems.push_back(declared.name + ": its base " + declared.base + " is not declared");
      continue;
    }
    const std::vector<Method>& inherited = base->second->methods;
    bool prefix = inherited.size() <= declared.methods.size();
    for (std::size_t i = 0; prefix && i < inherited.size(); ++i)
      prefix = inherited[i].name == declared.methods[i].name;
    if (!prefix) problems.push_back(declared.name + " does not begin with the methods of " + declared.base);
  }
  return problems;
}

}  // namespace commacros
