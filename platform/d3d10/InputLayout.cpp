#include "d3d10/Device.h"
#include "d3d10/InputLayout.h"

#include <strings.h>

#include <algorithm>
#include <array>

#include "common/ShaderBytecode.h"

namespace platform {
namespace {

struct PlacedElement {
  const D3D10_INPUT_ELEMENT_DESC* desc;
  const VertexFormat* format;
  UINT offset;
};

HRESULT placeElements(const D3D10_INPUT_ELEMENT_DESC* elements, UINT count, std::vector<PlacedElement>& placed) {
  std::array<UINT, D3D10_IA_VERTEX_INPUT_RESOURCE_SLOT_COUNT> slotEnds{};
  for (UINT index = 0; index < count; ++index) {
    const D3D10_INPUT_ELEMENT_DESC& element = elements[index];
    if (element.SemanticName == nullptr || element.SemanticName[0] == '\0') return E_INVALIDARG;
    const VertexFormat* format = findVertexFormat(element.Format);
    if (format == nullptr || element.InputSlot >= D3D10_IA_VERTEX_INPUT_RESOURCE_SLOT_COUNT) return E_INVALIDARG;
    if (element.InputSlotClass == D3D10_INPUT_PER_VERTEX_DATA) {
      if (element.InstanceDataStepRate != 0) return E_INVALIDARG;
    } else if (element.InputSlotClass != D3D10_INPUT_PER_INSTANCE_DATA) {
      return E_INVALIDARG;
    }
    for (const PlacedElement& other : placed) {
      if (other.desc->SemanticIndex == element.SemanticIndex &&
          strcasecmp(other.desc->SemanticName, element.SemanticName) == 0) {
        return E_INVALIDARG;
      }
    }
    const UINT offset =
        element.AlignedByteOffset == D3D10_APPEND_ALIGNED_ELEMENT ? slotEnds[element.InputSlot] : element.AlignedByteOffset;
    if (offset % 4 != 0 || offset > D3D10_SO_BUFFER_MAX_STRIDE_IN_BYTES) return E_INVALIDARG;
    slotEnds[element.InputSlot] = offset + format->bytes;
    placed.push_back({&element, format, offset});
  }
  return S_OK;
}

}  // namespace

HRESULT InputLayout::build(const D3D10_INPUT_ELEMENT_DESC* elements, UINT count, const void* signature,
                           SIZE_T signatureLength, std::vector<VertexAttribute>& attributes) {
  if (count > D3D10_IA_VERTEX_INPUT_STRUCTURE_ELEMENT_COUNT || (count != 0 && elements == nullptr)) {
    return E_INVALIDARG;
  }
  if (signature == nullptr || signatureLength == 0) return E_INVALIDARG;
  ShaderBytecode shader;
  if (!parseShaderBytecode(signature, signatureLength, shader) || shader.stage != ShaderStage::Vertex) {
    return E_INVALIDARG;
  }
  std::vector<PlacedElement> placed;
  const HRESULT result = placeElements(elements, count, placed);
  if (FAILED(result)) return result;
  attributes.clear();
  for (const ShaderInput& input : shader.inputs) {
    const PlacedElement* match = nullptr;
    for (const PlacedElement& element : placed) {
      if (element.desc->SemanticIndex == input.semanticIndex &&
          strcasecmp(element.desc->SemanticName, input.semanticName.c_str()) == 0) {
        match = &element;
      }
    }
    if (match == nullptr || match->format->componentType != input.componentType) return E_INVALIDARG;
    const UINT divisor =
        match->desc->InputSlotClass == D3D10_INPUT_PER_INSTANCE_DATA ? match->desc->InstanceDataStepRate : 0;
    attributes.push_back({input.location, match->format, match->desc->InputSlot, match->offset, divisor});
  }
  return S_OK;
}

InputLayout::InputLayout(Device& device, std::vector<VertexAttribute> attributes)
    : DeviceChild(device),
      attributes_(std::move(attributes)),
      perInstance_(std::any_of(attributes_.begin(), attributes_.end(),
                               [](const VertexAttribute& attribute) { return attribute.divisor != 0; })) {}

InputLayout* InputLayout::create(Device& device, std::vector<VertexAttribute> attributes) {
  return new InputLayout(device, std::move(attributes));
}

}  // namespace platform
