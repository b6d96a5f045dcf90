#include "ProgramFilesCopy.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace tavrin::test {
namespace {

const char* const programFiles[] = {"texture.fx", "data/seafloor.dds"};

}  // namespace

ProgramFilesCopy::~ProgramFilesCopy() {
  if (folder_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

bool ProgramFilesCopy::create(const std::string& programDirectory) {
  std::string folder = (std::filesystem::temp_directory_path() / "tavrin-files-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    error_ = "cannot make a folder like " + folder;
    return false;
  }
  folder_ = folder;
  for (const char* file : programFiles) {
    const std::filesystem::path target = path(file);
    std::error_code failure;
    std::filesystem::create_directories(target.parent_path(), failure);
    if (!failure) std::filesystem::copy_file(std::filesystem::path(programDirectory) / file, target, failure);
    if (failure) {
      error_ = "cannot copy " + std::string(file) + ": " + failure.message();
      return false;
    }
  }
  return true;
}

std::string ProgramFilesCopy::workingDirectory() const { return folder_ + "/Tavrin"; }

std::string ProgramFilesCopy::path(const std::string& relative) const { return workingDirectory() + "/" + relative; }

bool ProgramFilesCopy::remove(const std::string& relative) {
  std::error_code failure;
  return std::filesystem::remove(path(relative), failure);
}

bool ProgramFilesCopy::append(const std::string& relative, const std::string& text) {
  std::ofstream file(path(relative), std::ios::app);
  file << text;
  return static_cast<bool>(file);
}

}  // namespace tavrin::test
