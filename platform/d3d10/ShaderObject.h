// The three shader interfaces share one implementation: the layer's bytecode parsed and its
// GLSL compiled into a GL shader object, ready to be linked at draw time.
#pragma once

#include <optional>

#include <epoxy/gl.h>

#include "d3d10/backend/ConstantBufferBindings.h"
#include "d3d10/Device.h"
#include "d3d10/backend/DeviceBackend.h"
#include "d3d10/DeviceChild.h"
#include "d3d10/backend/DeviceShaderDiagnostics.h"
#include "d3d10/ShaderTypes.h"
#include "d3d10/backend/StreamOutputLayout.h"
#include "common/ShaderBytecode.h"

namespace platform {

template <typename Interface>
struct ShaderStageOf;
template <>
struct ShaderStageOf<ID3D10VertexShader> {
  static constexpr ShaderStage stage = ShaderStage::Vertex;
  static constexpr GLenum glStage = GL_VERTEX_SHADER;
};
template <>
struct ShaderStageOf<ID3D10GeometryShader> {
  static constexpr ShaderStage stage = ShaderStage::Geometry;
  static constexpr GLenum glStage = GL_GEOMETRY_SHADER;
};
template <>
struct ShaderStageOf<ID3D10PixelShader> {
  static constexpr ShaderStage stage = ShaderStage::Pixel;
  static constexpr GLenum glStage = GL_FRAGMENT_SHADER;
};

// Parses `bytes` as a shader of `stage`; E_INVALIDARG when they are not one.
HRESULT parseShader(const void* bytes, SIZE_T length, ShaderStage stage, ShaderBytecode& shader);
// The stage that feeds the rasterizer moves positions from Direct3D's clip space to GL's: depth
// from 0..w to -w..w, and, as render targets other than the window keep D3D's row order (row 0
// at the top), y flipped when drawing into them. A geometry shader always feeds it and gets the
// flip (1 or -1) as a uniform. Whether a vertex shader does depends on the program it is linked
// into, so it gets (y factor, z factor, w's share of z): (flip, 2, -1) when it feeds the
// rasterizer, (1, 1, 0) when a geometry shader follows. The device sets both at draw time;
// these are their names.
inline constexpr const char* vertexClipUniform = "platform_vertexClip";
inline constexpr const char* geometryFlipUniform = "platform_flipGeometryY";
// The same flip turns gl_FragCoord upside down on the window but not elsewhere; a pixel shader
// that reads it gets Direct3D's y as `x + y * gl_FragCoord.y` through this uniform.
inline constexpr const char* pixelPositionUniform = "platform_pixelY";
// The stage's GLSL with the move to GL's clip space added, or a pixel shader's with
// gl_FragCoord in D3D's rows.
std::string withGlClipSpace(ShaderStage stage, const std::string& glsl);
// Compiles GLSL into a new GL shader object; 0 with the driver's log in `log` when the
// driver rejects it, or when the text wants a newer GLSL than `driverVersion`.
GLuint compileShader(GLenum glStage, const std::string& glsl, int driverVersion, std::string& log);
void deleteShader(GLuint shader);
// The primitive a geometry stage's GLSL takes in (GL_POINTS, GL_LINES, GL_TRIANGLES or their
// adjacency forms); none for GLSL of another stage.
std::optional<GLenum> geometryInputPrimitive(const std::string& glsl);

template <typename Interface>
class ShaderObject final : public DeviceChild<Interface> {
 public:
  static HRESULT create(Device& device, const void* bytes, SIZE_T length, ShaderObject*& shader) {
    shader = nullptr;
    ShaderBytecode parsed;
    const HRESULT result = parseShader(bytes, length, ShaderStageOf<Interface>::stage, parsed);
    if (FAILED(result)) return result;
    const std::string glsl = parsed.glsl;
    return build(device, std::move(parsed), ShaderStageOf<Interface>::glStage, glsl, StreamOutputLayout{}, shader);
  }

  // A geometry shader with stream output; `bytes` may be a vertex shader's too, whose outputs
  // then go to the stream with no geometry stage between.
  static HRESULT createStreaming(Device& device, const void* bytes, SIZE_T length,
                                 const D3D10_SO_DECLARATION_ENTRY* entries, UINT entryCount, UINT stride,
                                 ShaderObject*& shader) {
    shader = nullptr;
    ShaderBytecode parsed;
    HRESULT result = parseShader(bytes, length, ShaderStage::Geometry, parsed);
    if (FAILED(result)) result = parseShader(bytes, length, ShaderStage::Vertex, parsed);
    if (FAILED(result)) return result;
    StreamOutputLayout layout;
    std::string glsl;
    result = buildStreamOutputLayout(parsed, entries, entryCount, stride, layout, glsl);
    if (FAILED(result)) return result;
    const GLenum glStage = layout.vertexStage ? GL_VERTEX_SHADER : GL_GEOMETRY_SHADER;
    return build(device, std::move(parsed), glStage, glsl, std::move(layout), shader);
  }

  const ShaderBytecode& bytecode() const { return bytecode_; }
  // The GL shader to link after a geometry shader or not; a pixel shader compiled on its own
  // has one for each.
  GLuint glShader(bool afterGeometry = false) const {
    return afterGeometry && afterGeometry_ != 0 ? afterGeometry_ : shader_;
  }
  const StreamOutputLayout& streamOutput() const { return streamOutput_; }
  // What a geometry shader takes in, to which a draw's topology must belong; none for other
  // stages and for stream output straight from a vertex shader.
  std::optional<GLenum> inputPrimitive() const { return inputPrimitive_; }

 private:
  static HRESULT build(Device& device, ShaderBytecode parsed, GLenum glStage, const std::string& glsl,
                       StreamOutputLayout layout, ShaderObject*& shader) {
    if (!device.backend().context().makeCurrent()) return DXGI_ERROR_DEVICE_REMOVED;
    std::string log = constantBufferRefusal(parsed, device.backend().context().uniformBufferLimits());
    const GLuint compiled = log.empty() ? compileStage(device, glStage, parsed.stage, glsl, log) : 0;
    const GLuint afterGeometry = compiled != 0 && !parsed.glslAfterGeometry.empty()
                                     ? compileStage(device, glStage, parsed.stage, parsed.glslAfterGeometry, log)
                                     : 0;
    // The bytecode is sound but the driver cannot run it: a failure, with the driver's word
    // kept for whoever made the bytecode (see ShaderDiagnostics).
    rememberShaderCompileLog(device, log);
    if (compiled == 0 || (afterGeometry == 0 && !parsed.glslAfterGeometry.empty())) {
      if (compiled != 0) deleteShader(compiled);
      return E_FAIL;
    }
    shader = new ShaderObject(device, std::move(parsed), compiled, afterGeometry, std::move(layout));
    return S_OK;
  }

  static GLuint compileStage(Device& device, GLenum glStage, ShaderStage stage, const std::string& glsl,
                             std::string& log) {
    return compileShader(glStage, withGlClipSpace(stage, glsl), device.backend().context().glslVersion(), log);
  }

  ShaderObject(Device& device, ShaderBytecode bytecode, GLuint shader, GLuint afterGeometry, StreamOutputLayout layout)
      : DeviceChild<Interface>(device),
        bytecode_(std::move(bytecode)),
        shader_(shader),
        afterGeometry_(afterGeometry),
        streamOutput_(std::move(layout)),
        inputPrimitive_(streamOutput_.vertexStage ? std::nullopt : geometryInputPrimitive(bytecode_.glsl)) {}
  ~ShaderObject() override {
    if (!this->device().backend().context().makeCurrent()) return;
    deleteShader(shader_);
    if (afterGeometry_ != 0) deleteShader(afterGeometry_);
  }

  ShaderBytecode bytecode_;
  GLuint shader_;
  GLuint afterGeometry_;
  StreamOutputLayout streamOutput_;
  std::optional<GLenum> inputPrimitive_;
};

}  // namespace platform
