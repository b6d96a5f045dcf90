// Counts the layer's live COM objects by kind, so tests can check that everything created
// is released exactly once.
#pragma once

#include <string>

namespace platform {

class LiveObjects {
 public:
  static void created(const char* kind);
  static void destroyed(const char* kind);
  static int count(const std::string& kind);
  static int total();
};

}  // namespace platform
