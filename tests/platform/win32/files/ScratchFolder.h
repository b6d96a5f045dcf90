// A fixture that runs each test in a fresh folder of its own, made current, and removes it
// afterwards; with helpers to lay out files as the test needs them.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace tavrin::test {

class ScratchFolder : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The folder's absolute path, without a trailing separator.
  const std::string& folder() const { return folder_; }
  // Writes `contents` to `path` (relative, `/`-separated), making its folders.
  static void writeFile(const std::string& path, const std::string& contents);
  static void makeFolder(const std::string& path);
  // The file's contents, or "<missing>".
  static std::string contentsOf(const std::string& path);

 private:
  std::string folder_;
  std::string previous_;
};

}  // namespace tavrin::test
