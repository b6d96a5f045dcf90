#include "Environment.h"

extern char** environ;

namespace tavrin::test {

std::vector<std::string> environmentWith(const std::vector<EnvironmentChange>& changes) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable(*entry);
    const std::string name = variable.substr(0, variable.find('='));
    bool changed = false;
    for (const auto& change : changes) changed = changed || change.first == name;
    if (!changed) result.push_back(variable);
  }
  for (const auto& change : changes) {
    if (change.second) result.push_back(change.first + "=" + *change.second);
  }
  return result;
}

}  // namespace tavrin::test
