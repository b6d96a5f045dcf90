#include "d3dx10/shader/ClipDistances.h"

#include <strings.h>

#include <cctype>

#include "common/GlslEdit.h"

namespace platform {
namespace {

struct Carried {
  const char* original;
  const char* carried;
  D3D10_NAME value;
};

constexpr Carried carried[] = {{"SV_ClipDistance", "TV_CLIPDISTANCE", D3D10_NAME_CLIP_DISTANCE},
                               {"SV_CullDistance", "TV_CULLDISTANCE", D3D10_NAME_CULL_DISTANCE}};

// The digits `text` ends with after `prefix` (case-insensitive); false when it is something else.
bool indexAfter(const std::string& text, const char* prefix, std::string& digits) {
  const std::size_t length = std::char_traits<char>::length(prefix);
  if (text.size() < length || strncasecmp(text.c_str(), prefix, length) != 0) return false;
  digits = text.substr(length);
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

void carryClipDistancesAsValues(std::vector<Token>& tokens) {
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::Identifier || !tokens[i - 1].is(":")) continue;
    for (const Carried& distance : carried) {
      std::string digits;
      if (indexAfter(tokens[i].text, distance.original, digits)) tokens[i].text = distance.carried + digits;
    }
  }
}

bool carriedDistance(const std::string& semanticName, std::string& original, D3D10_NAME& value) {
  for (const Carried& distance : carried) {
    if (semanticName != distance.carried) continue;
    original = distance.original;
    value = distance.value;
    return true;
  }
  return false;
}

std::string clipDistanceWrites(const std::vector<ClipDistanceOutput>& outputs, std::uint32_t& mask) {
  static const char lanes[] = "xyzw";
  std::string statements;
  mask = 0;
  for (const ClipDistanceOutput& output : outputs) {
    for (std::uint32_t c = 0; c < output.components && c < 4; ++c) {
      const std::uint32_t distance = output.semanticIndex * 4 + c;
      if (distance >= 8) continue;
      statements += "gl_ClipDistance[" + std::to_string(distance) + "] = " + output.glslName + "." + lanes[c] + "; ";
      mask |= 1u << distance;
    }
  }
  return statements;
}

std::string afterVertexMain(const std::string& glsl, const std::string& statements) {
  if (statements.empty()) return glsl;
  return GlslEdit::mainWrapped(glsl, "tv_vertexMain", "", "    " + statements + "\n");
}

std::string beforeEachVertex(const std::string& glsl, const std::string& statements) {
  if (statements.empty()) return glsl;
  return GlslEdit::callsReplaced(glsl, "EmitVertex", statements + "EmitVertex()");
}

}  // namespace platform
