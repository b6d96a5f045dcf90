// The environment a test hands a process it starts: its own, with changes.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavrin::test {

// A variable to set, or (without a value) to remove.
using EnvironmentChange = std::pair<std::string, std::optional<std::string>>;

// This process's environment with the changes applied, as "NAME=value" entries; built before
// fork(), since the child may only make async-signal-safe calls.
std::vector<std::string> environmentWith(const std::vector<EnvironmentChange>& changes);

}  // namespace tavrin::test
