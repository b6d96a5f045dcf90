// One shader object of an effect: the device shaders made from a compiled program. A vertex
// or pixel shader may exist in two forms (see TranslatedShader): the one that follows or
// precedes a geometry shader is only made when a pass needs it.
#pragma once

#include <d3d10.h>

#include <memory>

#include "common/ComPtr.h"
#include "d3dx10/shader/CompiledEffect.h"
#include "d3dx10/effect/VariableNode.h"

namespace platform {

class EffectShaderObject {
 public:
  EffectShaderObject(const CompiledShaderObject& object, const CompiledProgram& program)
      : object_(object), program_(program) {}
  EffectShaderObject(const EffectShaderObject&) = delete;
  EffectShaderObject& operator=(const EffectShaderObject&) = delete;

  // Makes a device shader for form 0 of the program, which shader variables hand out, and for
  // each form `used` marks (the passes' forms).
  HRESULT create(ID3D10Device* device, const std::vector<bool>& used);

  ShaderStage stage() const { return object_.stage; }
  const CompiledShaderObject& object() const { return object_; }
  const CompiledProgram& program() const { return program_; }
  const std::vector<std::uint8_t>& bytecode(std::uint32_t form) const;

  ID3D10VertexShader* vertexShader(std::uint32_t form) const {
    return form < vertex_.size() ? vertex_[form].get() : nullptr;
  }
  ID3D10GeometryShader* geometryShader(std::uint32_t form) const {
    return form < geometry_.size() ? geometry_[form].get() : nullptr;
  }
  ID3D10PixelShader* pixelShader(std::uint32_t form) const { return form < pixel_.size() ? pixel_[form].get() : nullptr; }

  // The anonymous shader variable a pass reports for a shader compiled inline.
  std::unique_ptr<VariableNode> variable;

 private:
  HRESULT createStreamOutput(ID3D10Device* device);

  const CompiledShaderObject& object_;
  const CompiledProgram& program_;
  std::vector<ComPtr<ID3D10VertexShader>> vertex_;
  std::vector<ComPtr<ID3D10GeometryShader>> geometry_;
  std::vector<ComPtr<ID3D10PixelShader>> pixel_;
};

}  // namespace platform
