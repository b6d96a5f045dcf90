// Names parameterized cases after the `name` field of their table row, every character a test
// name may not hold turned into '_', so that a row may be named in words.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace tavrin::test {

// `text` with every character a test name may not hold turned into '_'.
inline std::string testName(std::string text) {
  for (char& c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return text;
}

template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& testCase) {
  return testName(testCase.param.name);
}

}  // namespace tavrin::test
