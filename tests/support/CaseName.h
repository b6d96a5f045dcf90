// Names parameterized cases after the `name` field of their table row, every character a test
// name may not hold turned into '_', so that a row may be named in words.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace tavrin::test {

template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& testCase) {
  std::string name = testCase.param.name;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

}  // namespace tavrin::test
