#include "d3dx10/shader/StreamHelpers.h"

#include <algorithm>
#include <set>

namespace platform {
namespace {

bool takesStream(const FunctionSyntax& function) {
  return std::any_of(function.parameters.begin(), function.parameters.end(), [](const FunctionParameter& parameter) {
    for (const char* stream : {"PointStream", "LineStream", "TriangleStream"}) {
      if (parameter.typeName.rfind(stream, 0) == 0) return true;
    }
    return false;
  });
}

// The names of the functions `entry` calls, at any depth, itself included.
std::set<std::string> reached(const EffectSyntax& syntax, const std::string& entry) {
  std::set<std::string> names{entry};
  std::vector<std::string> pending{entry};
  while (!pending.empty()) {
    const std::string name = pending.back();
    pending.pop_back();
    for (const FunctionSyntax& function : syntax.functions) {
      if (function.name != name) continue;
      for (const std::string& called : function.calls) {
        if (names.insert(called).second) pending.push_back(called);
      }
    }
  }
  return names;
}

}  // namespace

std::vector<bool> StreamHelpers::unreached(const EffectSyntax& syntax, const std::string& entry) {
  const std::set<std::string> names = reached(syntax, entry);
  std::vector<bool> omitted(syntax.functions.size(), false);
  bool any = false;
  for (std::size_t i = 0; i < syntax.functions.size(); ++i) {
    omitted[i] = takesStream(syntax.functions[i]) && names.count(syntax.functions[i].name) == 0;
    any = any || omitted[i];
  }
  return any ? omitted : std::vector<bool>();
}

}  // namespace platform
