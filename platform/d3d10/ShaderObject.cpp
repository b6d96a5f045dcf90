#include "d3d10/ShaderObject.h"

#include <cstdio>
#include <vector>

#include "d3d10/GlCall.h"

namespace platform {

HRESULT parseShader(const void* bytes, SIZE_T length, ShaderStage stage, ShaderBytecode& shader) {
  if (bytes == nullptr || length == 0) return E_INVALIDARG;
  if (!parseShaderBytecode(bytes, length, shader)) return E_INVALIDARG;
  return shader.stage == stage ? S_OK : E_INVALIDARG;
}

GLuint compileShader(GLenum glStage, const std::string& glsl) {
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
  std::vector<GLchar> log(static_cast<std::size_t>(logLength > 0 ? logLength : 1), '\0');
  gl(glGetShaderInfoLog, shader, static_cast<GLsizei>(log.size()), static_cast<GLsizei*>(nullptr), log.data());
  std::fprintf(stderr, "GLSL compilation failed: %s\n", log.data());
  gl(glDeleteShader, shader);
  return 0;
}

void deleteShader(GLuint shader) { gl(glDeleteShader, shader); }

}  // namespace platform
