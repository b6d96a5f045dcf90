#include "d3dx10/font/FontMatch.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <memory>

namespace platform {

namespace {

struct PatternRelease {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternRelease>;

// True when one of the face's family names (fontconfig lists every language's) is `family`.
bool hasFamily(FcPattern* face, const std::string& family) {
  FcChar8* name = nullptr;
  for (int index = 0; FcPatternGetString(face, FC_FAMILY, index, &name) == FcResultMatch; ++index) {
    if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) return true;
  }
  return false;
}

Pattern bestMatch(const std::string& family, UINT weight, bool italic) {
  Pattern pattern(FcPatternCreate());
  if (!pattern) return nullptr;
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(weight == 0 ? FW_NORMAL : int(weight)));
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  return Pattern(FcFontMatch(nullptr, pattern.get(), &result));
}

}  // namespace

bool findFontFile(const std::string& family, UINT weight, bool italic, FontFile& file) {
  if (!FcInit()) return false;
  Pattern face = bestMatch(family, weight, italic);
  // fontconfig always offers something; a face of another family means the name is not installed.
  if (!face || family.empty() || !hasFamily(face.get(), family)) face = bestMatch(defaultFontFamily, weight, italic);
  FcChar8* path = nullptr;
  FcChar8* found = nullptr;
  if (!face || FcPatternGetString(face.get(), FC_FILE, 0, &path) != FcResultMatch ||
      FcPatternGetString(face.get(), FC_FAMILY, 0, &found) != FcResultMatch) {
    return false;
  }
  int index = 0;
  FcPatternGetInteger(face.get(), FC_INDEX, 0, &index);
  file = {reinterpret_cast<const char*>(path), index, reinterpret_cast<const char*>(found)};
  return true;
}

}  // namespace platform
