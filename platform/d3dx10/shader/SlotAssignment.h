// The slots a shader's constant buffers, textures and samplers take at its stage: registers the
// effect gives explicitly first, then the lowest free slots in the effect's order; an array
// takes consecutive slots.
#pragma once

#include <string>
#include <vector>

#include "d3dx10/fx/EffectSyntax.h"
#include "d3dx10/shader/GlslangCompiler.h"
#include "d3dx10/shader/ShaderTranslator.h"

namespace platform {

class SlotAssignment {
 public:
  // Fills the bindings of `out`; false with `error` when the shader uses what the layer cannot
  // bind or more than its stage has slots for.
  static bool bind(const SpirvModules& modules, const EffectSyntax& syntax, TranslatedShader& out, std::string& error);
  // The binding of the effect's buffer or variable `index`; null when the shader has none.
  static const ResourceBinding* bindingOf(const std::vector<ResourceBinding>& bindings, std::uint32_t index);
};

}  // namespace platform
