#include "d3d10/backend/CompiledShader.h"

#include <utility>
#include <vector>

#include "common/GlslEdit.h"
#include "d3d10/Device.h"
#include "d3d10/backend/ConstantBufferBindings.h"
#include "d3d10/backend/DeviceBackend.h"
#include "d3d10/backend/DeviceShaderDiagnostics.h"
#include "d3d10/backend/GlClipSpace.h"
#include "gl/GlCall.h"
#include "gl/GlContext.h"

namespace platform {
namespace {

GLenum glStageOf(ShaderStage stage) {
  switch (stage) {
    case ShaderStage::Vertex: return GL_VERTEX_SHADER;
    case ShaderStage::Geometry: return GL_GEOMETRY_SHADER;
    case ShaderStage::Pixel: return GL_FRAGMENT_SHADER;
  }
  return GL_VERTEX_SHADER;
}

std::string versionText(int version) {
  return std::to_string(version / 100) + "." + std::to_string(version % 100 / 10) + std::to_string(version % 10);
}

// A new GL shader object of `glsl`; 0 with the driver's log in `log` when the driver rejects
// it, or when the text wants a newer GLSL than `driverVersion`.
GLuint compileGlsl(GLenum glStage, const std::string& glsl, int driverVersion, std::string& log) {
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

GLuint compileStage(GlContext& context, ShaderStage stage, const std::string& glsl, std::string& log) {
  return compileGlsl(glStageOf(stage), withGlClipSpace(stage, glsl), context.glslVersion(), log);
}

// The primitive a geometry stage's GLSL takes in; none for GLSL of another stage.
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

}  // namespace

HRESULT CompiledShader::compile(Device& device, const ShaderBytecode& bytecode, const std::string& glsl,
                                StreamOutputLayout layout, std::unique_ptr<CompiledShader>& compiled) {
  GlContext& context = device.backend().context();
  if (!context.makeCurrent()) return DXGI_ERROR_DEVICE_REMOVED;
  std::string log = constantBufferRefusal(bytecode, context.uniformBufferLimits());
  const GLuint shader = log.empty() ? compileStage(context, bytecode.stage, glsl, log) : 0;
  const GLuint afterGeometry = shader != 0 && !bytecode.glslAfterGeometry.empty()
                                   ? compileStage(context, bytecode.stage, bytecode.glslAfterGeometry, log)
                                   : 0;
  rememberShaderCompileLog(device, log);
  if (shader == 0 || (afterGeometry == 0 && !bytecode.glslAfterGeometry.empty())) {
    if (shader != 0) gl(glDeleteShader, shader);
    return E_FAIL;
  }
  const std::optional<GLenum> inputPrimitive =
      layout.vertexStage ? std::nullopt : geometryInputPrimitive(bytecode.glsl);
  compiled.reset(new CompiledShader(context, shader, afterGeometry, std::move(layout), inputPrimitive));
  return S_OK;
}

CompiledShader::CompiledShader(GlContext& context, GLuint shader, GLuint afterGeometry, StreamOutputLayout layout,
                               std::optional<GLenum> inputPrimitive)
    : context_(context),
      shader_(shader),
      afterGeometry_(afterGeometry),
      streamOutput_(std::move(layout)),
      inputPrimitive_(inputPrimitive) {}

CompiledShader::~CompiledShader() {
  if (!context_.makeCurrent()) return;
  gl(glDeleteShader, shader_);
  if (afterGeometry_ != 0) gl(glDeleteShader, afterGeometry_);
}

}  // namespace platform
