// Finding a font file for a face name, weight and italic through fontconfig.
#pragma once

#include <windows.h>

#include <string>

namespace platform {

inline constexpr const char* defaultFontFamily = "DejaVu Sans";

struct FontFile {
  std::string path;
  int index = 0;       // the face within the file
  std::string family;  // the family of the face found
};

// The system's best face of `family` for the weight (FW_*, 0 for normal) and italic; when no
// family of that name is installed (or the name is empty), the default family's. False when
// fontconfig finds no font file at all.
bool findFontFile(const std::string& family, UINT weight, bool italic, FontFile& file);

}  // namespace platform
