// A scratch copy of the files the program reads, laid out as it expects them:
// <folder>/Tavrin/texture.fx and <folder>/Tavrin/data/seafloor.dds. A program run from
// <folder>/Tavrin resolves "../Tavrin/..." inside the copy, so a test can remove or break a
// file without touching the project's own. The folder goes away with the object.
#pragma once

#include <string>

namespace tavrin::test {

class ProgramFilesCopy {
 public:
  ProgramFilesCopy() = default;
  ~ProgramFilesCopy();
  ProgramFilesCopy(const ProgramFilesCopy&) = delete;
  ProgramFilesCopy& operator=(const ProgramFilesCopy&) = delete;

  // Copies the files from `programDirectory` (the project's Tavrin/). False, with `error()`
  // set, when it cannot.
  bool create(const std::string& programDirectory);
  const std::string& error() const { return error_; }

  // <folder>/Tavrin: the working directory to run the program from.
  std::string workingDirectory() const;
  // A path below the working directory: "texture.fx", "data/seafloor.dds", "shader-error.txt".
  std::string path(const std::string& relative) const;

  bool remove(const std::string& relative);
  bool append(const std::string& relative, const std::string& text);

 private:
  std::string folder_;
  std::string error_;
};

}  // namespace tavrin::test
