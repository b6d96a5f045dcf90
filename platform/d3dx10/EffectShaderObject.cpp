#include "d3dx10/EffectShaderObject.h"

namespace platform {

EffectShaderObject::~EffectShaderObject() {
  for (ID3D10VertexShader* shader : vertex_) {
    if (shader != nullptr) shader->Release();
  }
  for (ID3D10PixelShader* shader : pixel_) {
    if (shader != nullptr) shader->Release();
  }
  if (geometry_ != nullptr) geometry_->Release();
}

const std::vector<std::uint8_t>& EffectShaderObject::bytecode(int form) const {
  const TranslatedShader& shader = program_.shader;
  return shader.bytecode[form].empty() ? shader.bytecode[0] : shader.bytecode[form];
}

HRESULT EffectShaderObject::create(ID3D10Device* device, bool withGeometryForm) {
  if (object_.streamOutput) return createStreamOutput(device);
  const int forms = withGeometryForm ? 2 : 1;
  for (int form = 0; form < forms; ++form) {
    const std::vector<std::uint8_t>& bytes = bytecode(form);
    HRESULT result = S_OK;
    switch (object_.stage) {
      case ShaderKind::Vertex: result = device->CreateVertexShader(bytes.data(), bytes.size(), &vertex_[form]); break;
      case ShaderKind::Pixel: result = device->CreatePixelShader(bytes.data(), bytes.size(), &pixel_[form]); break;
      case ShaderKind::Geometry:
        result = form == 0 ? device->CreateGeometryShader(bytes.data(), bytes.size(), &geometry_) : S_OK;
        break;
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
  const std::vector<std::uint8_t>& bytes = bytecode(program_.kind == ShaderKind::Vertex ? 1 : 0);
  const HRESULT result =
      device->CreateGeometryShaderWithStreamOutput(bytes.data(), bytes.size(), entries.data(),
                                                   static_cast<UINT>(entries.size()), object_.streamOutputStride,
                                                   &geometry_);
  if (result == E_NOTIMPL) {
    available_ = false;
    return S_OK;
  }
  return result;
}

}  // namespace platform
