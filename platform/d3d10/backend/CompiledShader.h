// A shader object's stage as GL runs it: its GLSL, moved to GL's clip space, compiled into GL
// shader objects ready to be linked at draw time, with what the pipeline needs of it when it
// draws (the stream-output layout, the primitive a geometry stage takes in). The shader object
// owns it; it deletes its GL shaders.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <epoxy/gl.h>

#include "common/ShaderBytecode.h"
#include "d3d10/backend/StreamOutputLayout.h"

namespace platform {

class Device;
class GlContext;

class CompiledShader {
 public:
  // Compiles `glsl`, the text of `bytecode`'s stage (with its captures when `layout` streams).
  // DXGI_ERROR_DEVICE_REMOVED when the context is lost. The bytecode is sound but the driver may
  // not run it: E_FAIL, with the driver's word kept for whoever made the bytecode (see
  // ShaderDiagnostics).
  static HRESULT compile(Device& device, const ShaderBytecode& bytecode, const std::string& glsl,
                         StreamOutputLayout layout, std::unique_ptr<CompiledShader>& compiled);
  ~CompiledShader();
  CompiledShader(const CompiledShader&) = delete;
  CompiledShader& operator=(const CompiledShader&) = delete;

  // The GL shader to link after a geometry shader or not; a pixel shader compiled on its own
  // has one for each.
  GLuint shader(bool afterGeometry = false) const {
    return afterGeometry && afterGeometry_ != 0 ? afterGeometry_ : shader_;
  }
  const StreamOutputLayout& streamOutput() const { return streamOutput_; }
  // What a geometry shader takes in (GL_POINTS, GL_LINES, GL_TRIANGLES or their adjacency
  // forms), to which a draw's topology must belong; none for other stages and for stream
  // output straight from a vertex shader.
  std::optional<GLenum> inputPrimitive() const { return inputPrimitive_; }

 private:
  CompiledShader(GlContext& context, GLuint shader, GLuint afterGeometry, StreamOutputLayout layout,
                 std::optional<GLenum> inputPrimitive);

  GlContext& context_;
  GLuint shader_;
  GLuint afterGeometry_;
  StreamOutputLayout streamOutput_;
  std::optional<GLenum> inputPrimitive_;
};

}  // namespace platform
