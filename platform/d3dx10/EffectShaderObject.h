// One shader object of an effect: the device shaders made from a compiled program. A vertex
// or pixel shader may exist in two forms (see TranslatedShader): the one that follows or
// precedes a geometry shader is only made when a pass needs it.
#pragma once

#include <d3d10.h>

#include <memory>

#include "d3dx10/CompiledEffect.h"
#include "d3dx10/VariableNode.h"

namespace platform {

class EffectShaderObject {
 public:
  EffectShaderObject(const CompiledShaderObject& object, const CompiledProgram& program)
      : object_(object), program_(program) {}
  ~EffectShaderObject();
  EffectShaderObject(const EffectShaderObject&) = delete;
  EffectShaderObject& operator=(const EffectShaderObject&) = delete;

  // A stream-output shader the device cannot make leaves the object unavailable, not the
  // effect unmade.
  HRESULT create(ID3D10Device* device, bool withGeometryForm);

  ShaderKind stage() const { return object_.stage; }
  const CompiledShaderObject& object() const { return object_; }
  const CompiledProgram& program() const { return program_; }
  bool available() const { return available_; }
  const std::vector<std::uint8_t>& bytecode(int form) const;

  ID3D10VertexShader* vertexShader(int form) const { return vertex_[form]; }
  ID3D10GeometryShader* geometryShader() const { return geometry_; }
  ID3D10PixelShader* pixelShader(int form) const { return pixel_[form]; }

  // The anonymous shader variable a pass reports for a shader compiled inline.
  std::unique_ptr<VariableNode> variable;

 private:
  HRESULT createStreamOutput(ID3D10Device* device);

  const CompiledShaderObject& object_;
  const CompiledProgram& program_;
  bool available_ = true;
  ID3D10VertexShader* vertex_[2] = {nullptr, nullptr};
  ID3D10GeometryShader* geometry_ = nullptr;
  ID3D10PixelShader* pixel_[2] = {nullptr, nullptr};
};

}  // namespace platform
