#include "d3dx10/effect/EffectShaderObject.h"

namespace platform {

const std::vector<std::uint8_t>& EffectShaderObject::bytecode(std::uint32_t form) const {
  const std::vector<std::vector<std::uint8_t>>& forms = program_.shader.forms;
  return forms[form < forms.size() ? form : 0];
}

HRESULT EffectShaderObject::create(ID3D10Device* device, const std::vector<bool>& used) {
  if (object_.streamOutput) return createStreamOutput(device);
  const std::size_t forms = program_.shader.forms.size();
  vertex_.resize(object_.stage == ShaderStage::Vertex ? forms : 0);
  geometry_.resize(object_.stage == ShaderStage::Geometry ? forms : 0);
  pixel_.resize(object_.stage == ShaderStage::Pixel ? forms : 0);
  for (std::uint32_t form = 0; form < forms; ++form) {
    if (form != 0 && (form >= used.size() || !used[form])) continue;
    const std::vector<std::uint8_t>& bytes = bytecode(form);
    HRESULT result = S_OK;
    switch (object_.stage) {
      case ShaderStage::Vertex: {
        result = device->CreateVertexShader(bytes.data(), bytes.size(), vertex_[form].put());
        break;
      }
      case ShaderStage::Geometry: {
        result = device->CreateGeometryShader(bytes.data(), bytes.size(), geometry_[form].put());
        break;
      }
      case ShaderStage::Pixel: {
        result = device->CreatePixelShader(bytes.data(), bytes.size(), pixel_[form].put());
        break;
      }
    }
    if (FAILED(result)) return result;
  }
  return S_OK;
}

HRESULT EffectShaderObject::createStreamOutput(ID3D10Device* device) {
  std::vector<D3D10_SO_DECLARATION_ENTRY> entries;
  for (const StreamOutputEntry& entry : object_.streamOutputEntries) {
    D3D10_SO_DECLARATION_ENTRY declaration{};
    declaration.SemanticName = entry.semanticName.empty() ? nullptr : entry.semanticName.c_str();
    declaration.SemanticIndex = entry.semanticIndex;
    declaration.StartComponent = entry.startComponent;
    declaration.ComponentCount = entry.componentCount;
    declaration.OutputSlot = entry.outputSlot;
    entries.push_back(declaration);
  }
  // A vertex shader feeding the stream directly is used in the form that feeds no rasterizer.
  const std::vector<std::uint8_t>& bytes = bytecode(program_.stage == ShaderStage::Vertex ? 1 : 0);
  ComPtr<ID3D10GeometryShader> shader;
  const HRESULT result =
      device->CreateGeometryShaderWithStreamOutput(bytes.data(), bytes.size(), entries.data(),
                                                   static_cast<UINT>(entries.size()), object_.streamOutputStride,
                                                   shader.put());
  if (SUCCEEDED(result)) geometry_.push_back(std::move(shader));
  return result;
}

}  // namespace platform
