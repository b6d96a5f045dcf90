#include "d3dx10/shader/InterfaceWidening.h"

#include "common/GlslEdit.h"

namespace platform {

// "in vec2 name;" -> "in vec4 name;", "flat out uint name;" -> "flat out uvec4 name;", and
// every use of name -> "name.xy".
std::string widenInterfaces(const std::string& glsl, const std::vector<InterfaceValue>& values) {
  static const char* const swizzles[] = {"", ".x", ".xy", ".xyz"};
  std::string out = glsl;
  for (const InterfaceValue& value : values) {
    GlslDeclaration declaration;
    if (value.components >= 4 || value.components == 0 || !GlslEdit::declarationOf(out, value.name, declaration) ||
        (!GlslEdit::uses(declaration.qualifiers, "in") && !GlslEdit::uses(declaration.qualifiers, "out"))) {
      continue;
    }
    const char base = declaration.type[0];
    const std::string wide = base == 'i' ? "ivec4" : base == 'u' ? "uvec4" : "vec4";
    const std::string swizzle = swizzles[value.components];
    out = GlslEdit::suffixed(out.substr(0, declaration.begin), value.name, swizzle) + declaration.qualifiers + " " +
          wide + " " + value.name + declaration.array + ";" +
          GlslEdit::suffixed(out.substr(declaration.end), value.name, swizzle);
  }
  return out;
}

}  // namespace platform
