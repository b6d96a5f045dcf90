#include "ScratchFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tavrin::test {

void ScratchFolder::SetUp() {
  previous_ = std::filesystem::current_path().string();
  std::string pattern = (std::filesystem::temp_directory_path() / "tavrin-files-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  folder_ = pattern;
  std::filesystem::current_path(folder_);
}

void ScratchFolder::TearDown() {
  std::filesystem::current_path(previous_);
  std::filesystem::remove_all(folder_);
}

void ScratchFolder::writeFile(const std::string& path, const std::string& contents) {
  const std::filesystem::path file(path);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream(path, std::ios::binary) << contents;
}

void ScratchFolder::makeFolder(const std::string& path) { std::filesystem::create_directories(path); }

std::string ScratchFolder::contentsOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return "<missing>";
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

}  // namespace tavrin::test
