#include "d3d10/backend/GlClipSpace.h"

#include "common/GlslEdit.h"

namespace platform {
namespace {

std::string withPixelPosition(const std::string& glsl) {
  if (!GlslEdit::uses(glsl, "gl_FragCoord")) return glsl;
  const std::string position = std::string("    platform_fragCoord = vec4(gl_FragCoord.x, ") + pixelPositionUniform +
                               ".x + " + pixelPositionUniform + ".y * gl_FragCoord.y, gl_FragCoord.zw);\n";
  const std::string moved = GlslEdit::renamed(glsl, "gl_FragCoord", "platform_fragCoord");
  return GlslEdit::declared(GlslEdit::mainWrapped(moved, "platform_main", position, ""),
                            std::string("uniform vec2 ") + pixelPositionUniform + ";\nvec4 platform_fragCoord;\n");
}

}  // namespace

std::string withGlClipSpace(ShaderStage stage, const std::string& glsl) {
  if (stage == ShaderStage::Pixel) return withPixelPosition(glsl);
  if (stage == ShaderStage::Vertex) {
    const std::string clip = vertexClipUniform;
    const std::string moved = GlslEdit::mainWrapped(glsl, "platform_main", "",
                                                    "    gl_Position.y *= " + clip + ".x;\n" +
                                                        "    gl_Position.z = gl_Position.z * " + clip +
                                                        ".y + gl_Position.w * " + clip + ".z;\n");
    return GlslEdit::declared(moved, "uniform vec3 " + clip + ";\n");
  }
  const std::string flip = geometryFlipUniform;
  const std::string emitVertex = "uniform float " + flip + ";\nvoid platform_emitVertex()\n{\n    gl_Position.y *= " +
                                 flip + ";\n    gl_Position.z = 2.0 * gl_Position.z - gl_Position.w;\n" +
                                 "    EmitVertex();\n}\n";
  return GlslEdit::declared(GlslEdit::callsReplaced(glsl, "EmitVertex", "platform_emitVertex()"), emitVertex);
}

}  // namespace platform
