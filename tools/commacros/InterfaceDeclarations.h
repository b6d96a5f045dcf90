// What the COM helper generator reads from a header: the interfaces declared through
// DECLARE_INTERFACE(_) and the IIDs given by DEFINE_GUID.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace commacros {

struct Method {
  std::string name;
  std::vector<std::string> parameters;  // names, after `This`
};

struct Interface {
  std::string name;
  std::string base;  // empty for a root interface
  std::vector<Method> methods;
};

struct HeaderDeclarations {
  std::vector<Interface> interfaces;
  std::map<std::string, std::string> guids;  // IID_ name -> the DEFINE_GUID numbers
};

// Reads `text`; a malformed declaration is an error naming `file` and the line.
HeaderDeclarations parseHeader(const std::string& file, const std::string& text);

// The methods of each interface begin with those of its base, in their order (C lays the
// vtable out from the list alone). Returns one message per interface that breaks it.
std::vector<std::string> checkInheritance(const std::vector<Interface>& interfaces);

}  // namespace commacros
