// Linked into every test program: before anything runs, XDG_CACHE_HOME points at a new empty
// folder of the test's own, removed when the test ends, so that no test reads or fills the
// user's caches (the layer's shader cache, the GL driver's) and no two runs share one. The
// processes a test starts inherit it.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

class PrivateCache {
 public:
  PrivateCache() : owner_(getpid()) {
    std::string folder = (std::filesystem::temp_directory_path() / "tavrin-test-cache-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
      std::perror("tavrin tests: no private cache folder");
      std::abort();
    }
    folder_ = folder;
    setenv("XDG_CACHE_HOME", folder_.c_str(), 1);
  }
  // Only the test itself removes it: children forked from it (compile servers and their
  // children) end through the same destructors.
  ~PrivateCache() {
    if (getpid() != owner_) return;
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  PrivateCache(const PrivateCache&) = delete;
  PrivateCache& operator=(const PrivateCache&) = delete;

 private:
  pid_t owner_;
  std::string folder_;
};

const PrivateCache cache;

}  // namespace
