// The edits the layer makes to GLSL text on both sides of the API (after translation, and when
// the device adapts a shader to GL): whole identifiers and calls replaced, `main` wrapped in a
// new `main` that runs code around it, declarations put after the #version and #extension
// lines, and a geometry shader's input arrays sized by its primitive. Identifiers are matched
// as whole tokens, never inside longer names or numbers.
#pragma once

#include <string>

namespace platform {

// A global declared on a line of its own: "<qualifiers> <type> <name>[<size>];".
struct GlslDeclaration {
  std::size_t begin = 0, end = 0;  // the line, without its line end
  std::string qualifiers;          // "layout(location = 1) in"
  std::string type;                // "vec4"
  std::string array;               // "[6]", or empty
};

class GlslEdit {
 public:
  // Whether `name` occurs as an identifier.
  static bool uses(const std::string& glsl, const std::string& name);
  // Every identifier `name` becomes `replacement`.
  static std::string renamed(const std::string& glsl, const std::string& name, const std::string& replacement);
  // Every use of the identifier `name` followed by `suffix`, after the index that follows it if
  // any ("v[i]" -> "v[i].xy").
  static std::string suffixed(const std::string& glsl, const std::string& name, const std::string& suffix);
  // Every call `function()` (without arguments) becomes the text `replacement`.
  static std::string callsReplaced(const std::string& glsl, const std::string& function,
                                   const std::string& replacement);
  // `void main()` becomes `void inner()`, and a new main runs `before`, calls inner, then runs
  // `after` (statements, each ending with ';').
  static std::string mainWrapped(const std::string& glsl, const std::string& inner, const std::string& before,
                                 const std::string& after);
  // `declarations` put where declarations may first stand: after the leading # lines.
  static std::string declared(const std::string& glsl, const std::string& declarations);
  // The declaration of the global `name`; false when no line declares it alone.
  static bool declarationOf(const std::string& glsl, const std::string& name, GlslDeclaration& found);
  // Where declarations may first stand.
  static std::size_t bodyStart(const std::string& glsl);
  // The version the #version line asks for; 110, GLSL's default, without one.
  static int version(const std::string& glsl);
  // Every array input `in T name[N];` of a geometry shader sized `vertices`, the vertex count
  // of its input primitive.
  static std::string geometryInputsSized(const std::string& glsl, unsigned vertices);
};

}  // namespace platform
