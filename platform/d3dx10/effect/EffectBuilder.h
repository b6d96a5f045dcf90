// Turns a CompiledEffect into the runtime objects of an Effect: constant buffers with their
// initial contents, the variable tree with its interfaces, shader and state objects made on
// the device, techniques and passes. A child's shared buffers and variables are linked to
// its pool's instead of made.
#pragma once

#include "d3dx10/effect/DriverReport.h"
#include "d3dx10/effect/Effect.h"

namespace platform {

class EffectBuilder {
 public:
  // What the driver says against the effect's shaders goes to `messages`.
  EffectBuilder(Effect& effect, const CompiledEffect& compiled, CompileMessages& messages);

  HRESULT build();

 private:
  HRESULT buffers();
  HRESULT ownBuffer(const ConstantBufferSyntax& syntax);
  bool linkBuffer(const ConstantBufferSyntax& syntax);
  bool variables();
  void ownVariable(const GlobalVariable& variable);
  bool linkVariable(const GlobalVariable& variable);
  bool linked(std::size_t variable) const { return pool_ != nullptr && compiled_.syntax.variables[variable].shared; }
  HRESULT shaderObjects();
  HRESULT linkPasses(DriverReport& report);
  // Per form of the shader object's program: whether a pass binds it.
  std::vector<bool> usedForms(std::size_t shaderObject) const;
  HRESULT stateObjects();
  void techniques();

  std::unique_ptr<VariableNode> node(const std::string& name, const std::string& semantic, const HlslType& type,
                                     std::uint32_t elements, ConstantStorage* storage, std::uint32_t offset,
                                     ObjectSlots* objects, std::uint32_t firstSlot);
  std::vector<std::unique_ptr<VariableNode>> annotations(const std::vector<Annotation>& list);
  void attachView(VariableNode& node, const HlslType& type);

  Effect& effect_;
  Effect* pool_;  // a child's pool effect
  const CompiledEffect& compiled_;
  CompileMessages& messages_;
  ConstantLayout layout_;
};

}  // namespace platform
