#include "d3d10/ShaderObject.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/GlslEdit.h"
#include "gl/GlCall.h"

namespace platform {

HRESULT parseShader(const void* bytes, SIZE_T length, ShaderStage stage, ShaderBytecode& shader) {
  if (bytes == nullptr || length == 0) return E_INVALIDARG;
  if (!parseShaderBytecode(bytes, length, shader)) return E_INVALIDARG;
  return shader.stage == stage ? S_OK : E_INVALIDARG;
}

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

namespace {

std::string versionText(int version) {
  return std::to_string(version / 100) + "." + std::to_string(version % 100 / 10) + std::to_string(version % 10);
}

}  // namespace

GLuint compileShader(GLenum glStage, const std::string& glsl, int driverVersion, std::string& log) {
  log.clear();
  const int wanted = GlslEdit::version(glsl);
  if (wanted > driverVersion) {
    log = "the shader needs GLSL " + versionText(wanted) + ", the driver compiles GLSL " + versionText(driverVersion);
    return 0;
  }
  const GLuint shader = gl(glCreateShader, glStage);
  const GLchar* source = glsl.c_str();
  const GLint length = static_cast<GLint>(glsl.size());
  gl(glShaderSource, shader, 1, &source, &length);
  gl(glCompileShader, shader);
  GLint compiled = GL_FALSE;
  gl(glGetShaderiv, shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  GLint logLength = 0;
  gl(glGetShaderiv, shader, GL_INFO_LOG_LENGTH, &logLength);
  std::vector<GLchar> text(static_cast<std::size_t>(logLength > 0 ? logLength : 1), '\0');
  gl(glGetShaderInfoLog, shader, static_cast<GLsizei>(text.size()), static_cast<GLsizei*>(nullptr), text.data());
  log = text.data();
  if (log.empty()) log = "the driver refused the shader without a message";
  gl(glDeleteShader, shader);
  return 0;
}

void deleteShader(GLuint shader) { gl(glDeleteShader, shader); }

std::optional<GLenum> geometryInputPrimitive(const std::string& glsl) {
  static const std::pair<const char*, GLenum> primitives[] = {
      {"points", GL_POINTS},       {"lines", GL_LINES},
      {"lines_adjacency", GL_LINES_ADJACENCY}, {"triangles", GL_TRIANGLES},
      {"triangles_adjacency", GL_TRIANGLES_ADJACENCY}};
  // "layout(triangles) in;", the one input layout a geometry stage declares.
  for (std::size_t at = glsl.find("layout("); at != std::string::npos; at = glsl.find("layout(", at + 1)) {
    const std::size_t open = at + 7;
    const std::size_t close = glsl.find(')', open);
    if (close == std::string::npos) return std::nullopt;
    if (glsl.compare(close, 5, ") in;") != 0) continue;
    const std::string name = glsl.substr(open, glsl.find_first_of(",) ", open) - open);
    for (const auto& [primitive, mode] : primitives) {
      if (name == primitive) return mode;
    }
  }
  return std::nullopt;
}

}  // namespace platform
