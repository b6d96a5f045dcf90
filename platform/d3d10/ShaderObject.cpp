#include "d3d10/ShaderObject.h"

#include <regex>
#include <vector>

#include "gl/GlCall.h"

namespace platform {

HRESULT parseShader(const void* bytes, SIZE_T length, ShaderStage stage, ShaderBytecode& shader) {
  if (bytes == nullptr || length == 0) return E_INVALIDARG;
  if (!parseShaderBytecode(bytes, length, shader)) return E_INVALIDARG;
  return shader.stage == stage ? S_OK : E_INVALIDARG;
}

namespace {

// Where declarations may start: after the leading preprocessor lines (#version, #extension).
std::size_t bodyStart(const std::string& glsl) {
  std::size_t at = 0;
  while (at < glsl.size()) {
    std::size_t first = glsl.find_first_not_of(" \t\r", at);
    if (first == std::string::npos) return glsl.size();
    if (glsl[first] != '#' && glsl[first] != '\n') return at;
    const std::size_t end = glsl.find('\n', first);
    if (end == std::string::npos) return glsl.size();
    at = end + 1;
  }
  return at;
}

void replaceAll(std::string& text, const std::regex& pattern, const std::string& replacement) {
  text = std::regex_replace(text, pattern, replacement);
}

}  // namespace

namespace {

std::string withPixelPosition(const std::string& glsl) {
  const std::regex fragCoord(R"(\bgl_FragCoord\b)");
  if (!std::regex_search(glsl, fragCoord)) return glsl;
  std::string moved = glsl;
  replaceAll(moved, fragCoord, "platform_fragCoord");
  replaceAll(moved, std::regex(R"(\bvoid\s+main\s*\(\s*(void)?\s*\))"), "void platform_main()");
  moved.insert(bodyStart(moved), std::string("uniform vec2 ") + pixelPositionUniform + ";\nvec4 platform_fragCoord;\n");
  moved += std::string("void main()\n{\n    platform_fragCoord = vec4(gl_FragCoord.x, ") + pixelPositionUniform +
           ".x + " + pixelPositionUniform + ".y * gl_FragCoord.y, gl_FragCoord.zw);\n    platform_main();\n}\n";
  return moved;
}

}  // namespace

std::string withGlClipSpace(ShaderStage stage, const std::string& glsl) {
  if (stage == ShaderStage::Pixel) return withPixelPosition(glsl);
  std::string moved = glsl;
  if (stage == ShaderStage::Vertex) {
    const std::string clip = vertexClipUniform;
    replaceAll(moved, std::regex(R"(\bvoid\s+main\s*\(\s*(void)?\s*\))"), "void platform_main()");
    moved.insert(bodyStart(moved), "uniform vec3 " + clip + ";\n");
    moved += "void main()\n{\n    platform_main();\n    gl_Position.y *= " + clip + ".x;\n" +
             "    gl_Position.z = gl_Position.z * " + clip + ".y + gl_Position.w * " + clip + ".z;\n}\n";
    return moved;
  }
  replaceAll(moved, std::regex(R"(\bEmitVertex\s*\(\s*\))"), "platform_emitVertex()");
  const std::string flip = geometryFlipUniform;
  moved.insert(bodyStart(moved), "uniform float " + flip + ";\nvoid platform_emitVertex()\n{\n" +
                                     "    gl_Position.y *= " + flip + ";\n" +
                                     "    gl_Position.z = 2.0 * gl_Position.z - gl_Position.w;\n    EmitVertex();\n}\n");
  return moved;
}

namespace {

// The version the text's #version line asks for; 110 (GLSL's default) without one.
int versionOf(const std::string& glsl) {
  std::smatch found;
  if (!std::regex_search(glsl, found, std::regex(R"(^\s*#\s*version\s+(\d+))"))) return 110;
  return std::stoi(found[1].str());
}

std::string versionText(int version) {
  return std::to_string(version / 100) + "." + std::to_string(version % 100 / 10) + std::to_string(version % 10);
}

}  // namespace

GLuint compileShader(GLenum glStage, const std::string& glsl, int driverVersion, std::string& log) {
  log.clear();
  const int wanted = versionOf(glsl);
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

}  // namespace platform
