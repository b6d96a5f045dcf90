// A disk cache of compiled programs, so that a program's second start makes its effects without
// compiling their shaders again. It lives in $XDG_CACHE_HOME/tavrin/shaders (~/.cache without
// it); TAVRIN_SHADER_CACHE=0 turns it off. One file per program, named by a hash of its key and
// holding the whole key, so that only the same key finds it: the key holds everything the
// program's output depends on (the effect's text after its includes and macros, the flags, the
// program's entry, profile and arguments) and the build of the layer that wrote it.
// A file that cannot be read, is damaged, truncated, foreign or of another key is a miss, and
// the program's compile writes it anew; a folder that cannot be written only loses the cache.
#pragma once

#include <functional>
#include <string>

namespace platform {

class ShaderCache {
 public:
  // Hands the record stored under `key` to `use`, which says whether it could use it; false
  // when there is none, or `use` found it wanting.
  static bool load(const std::string& key, const std::function<bool(const std::string&)>& use);
  // Stores `record` under `key`, replacing what was there at once (a reader never sees half a
  // file); failures are silent.
  static void store(const std::string& key, const std::string& record);

  // The build of the layer: what makes records of another build misses.
  static const std::string& layerBuild();

  // Loads that found a record they could use, and loads that did not, since the process started.
  static unsigned long hits();
  static unsigned long misses();
};

}  // namespace platform
