#include "d3dx10/shader/SlotAssignment.h"

#include <d3d10.h>

#include <algorithm>

#include "d3dx10/shader/SpirvReflection.h"

namespace platform {
namespace {

using spirv_cross::CompilerGLSL;

constexpr std::uint32_t maxConstantBuffers = D3D10_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT;
constexpr std::uint32_t maxTextures = D3D10_COMMONSHADER_INPUT_RESOURCE_SLOT_COUNT;
constexpr std::uint32_t maxSamplers = D3D10_COMMONSHADER_SAMPLER_SLOT_COUNT;

// Assigns slots: explicit registers first, then the lowest free slots in the order given.
bool assignSlots(std::vector<ResourceBinding>& bindings, const std::vector<std::int32_t>& explicitSlots,
                 std::uint32_t limit) {
  std::vector<bool> used(limit, false);
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    if (explicitSlots[i] < 0) continue;
    const auto slot = static_cast<std::uint32_t>(explicitSlots[i]);
    if (slot + bindings[i].count > limit) return false;
    bindings[i].slot = slot;
    for (std::uint32_t k = 0; k < bindings[i].count; ++k) used[slot + k] = true;
  }
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    if (explicitSlots[i] >= 0) continue;
    std::uint32_t slot = 0;
    for (;; ++slot) {
      if (slot + bindings[i].count > limit) return false;
      bool free = true;
      for (std::uint32_t k = 0; k < bindings[i].count; ++k) free = free && !used[slot + k];
      if (free) break;
    }
    bindings[i].slot = slot;
    for (std::uint32_t k = 0; k < bindings[i].count; ++k) used[slot + k] = true;
  }
  return true;
}

}  // namespace

bool SlotAssignment::bind(const SpirvModules& modules, const EffectSyntax& syntax, TranslatedShader& out,
                          std::string& error) {
  CompilerGLSL compiler(modules.code);
  const spirv_cross::ShaderResources resources = compiler.get_shader_resources();
  const std::string prefix = ShaderTranslator::bufferPrefix;

  std::vector<std::int32_t> explicitSlots;
  for (const spirv_cross::Resource& block : resources.uniform_buffers) {
    const std::string name = compiler.get_name(block.base_type_id);
    if (name.compare(0, prefix.size(), prefix) != 0) {
      error = "internal error: unexpected uniform block '" + name + "'";
      return false;
    }
    const auto index = static_cast<std::uint32_t>(std::stoul(name.substr(prefix.size())));
    if (index >= syntax.buffers.size()) {
      error = "internal error: unknown constant buffer " + name;
      return false;
    }
    out.constantBuffers.push_back(ResourceBinding{index, 0, 1});
  }
  std::sort(out.constantBuffers.begin(), out.constantBuffers.end(),
            [](const ResourceBinding& a, const ResourceBinding& b) { return a.index < b.index; });
  for (const ResourceBinding& binding : out.constantBuffers) {
    const ConstantBufferSyntax& buffer = syntax.buffers[binding.index];
    explicitSlots.push_back(buffer.textureBuffer ? -1 : buffer.explicitSlot);
  }
  if (!assignSlots(out.constantBuffers, explicitSlots, maxConstantBuffers)) {
    error = "the shader uses more constant buffers than its stage has slots (14)";
    return false;
  }

  const auto bindObjects = [&](const spirv_cross::SmallVector<spirv_cross::Resource>& list,
                               std::vector<ResourceBinding>& bindings, std::uint32_t limit, const char* what) {
    for (const spirv_cross::Resource& resource : list) {
      const std::string name = compiler.get_name(resource.id);
      const std::int32_t variable = syntax.variableIndex(name);
      if (variable < 0) {
        error = std::string("the shader uses ") + what + " '" + name + "' that is not an effect variable";
        return false;
      }
      bindings.push_back(ResourceBinding{static_cast<std::uint32_t>(variable), 0,
                                         SpirvReflection::arraySize(compiler.get_type(resource.type_id))});
    }
    std::sort(bindings.begin(), bindings.end(),
              [](const ResourceBinding& a, const ResourceBinding& b) { return a.index < b.index; });
    std::vector<std::int32_t> slots;
    for (const ResourceBinding& binding : bindings) slots.push_back(syntax.variables[binding.index].explicitSlot);
    if (!assignSlots(bindings, slots, limit)) {
      error = std::string("the shader uses more ") + what + "s than its stage has slots";
      return false;
    }
    return true;
  };
  return bindObjects(resources.separate_images, out.textures, maxTextures, "texture") &&
         bindObjects(resources.separate_samplers, out.samplers, maxSamplers, "sampler");
}

const ResourceBinding* SlotAssignment::bindingOf(const std::vector<ResourceBinding>& bindings, std::uint32_t index) {
  for (const ResourceBinding& binding : bindings) {
    if (binding.index == index) return &binding;
  }
  return nullptr;
}

}  // namespace platform
