#include "d3dx10/mesh/VertexDeclaration.h"

#include <strings.h>

#include <algorithm>

namespace platform {

UINT VertexDeclaration::formatSize(DXGI_FORMAT format) {
  switch (format) {
    case DXGI_FORMAT_R32G32B32A32_FLOAT:
    case DXGI_FORMAT_R32G32B32A32_UINT:
    case DXGI_FORMAT_R32G32B32A32_SINT:
      return 16;
    case DXGI_FORMAT_R32G32B32_FLOAT:
    case DXGI_FORMAT_R32G32B32_UINT:
    case DXGI_FORMAT_R32G32B32_SINT:
      return 12;
    case DXGI_FORMAT_R32G32_FLOAT:
    case DXGI_FORMAT_R32G32_UINT:
    case DXGI_FORMAT_R32G32_SINT:
    case DXGI_FORMAT_R16G16B16A16_FLOAT:
    case DXGI_FORMAT_R16G16B16A16_UNORM:
    case DXGI_FORMAT_R16G16B16A16_SNORM:
    case DXGI_FORMAT_R16G16B16A16_UINT:
    case DXGI_FORMAT_R16G16B16A16_SINT:
      return 8;
    case DXGI_FORMAT_R32_FLOAT:
    case DXGI_FORMAT_R32_UINT:
    case DXGI_FORMAT_R32_SINT:
    case DXGI_FORMAT_R8G8B8A8_UNORM:
    case DXGI_FORMAT_R8G8B8A8_SNORM:
    case DXGI_FORMAT_R8G8B8A8_UINT:
    case DXGI_FORMAT_R8G8B8A8_SINT:
    case DXGI_FORMAT_B8G8R8A8_UNORM:
    case DXGI_FORMAT_R16G16_FLOAT:
    case DXGI_FORMAT_R16G16_UNORM:
    case DXGI_FORMAT_R16G16_SNORM:
    case DXGI_FORMAT_R16G16_UINT:
    case DXGI_FORMAT_R16G16_SINT:
    case DXGI_FORMAT_R10G10B10A2_UNORM:
      return 4;
    default:
      return 0;
  }
}

bool VertexDeclaration::assign(const D3D10_INPUT_ELEMENT_DESC* elements, UINT count) {
  if (elements == nullptr || count == 0) return false;
  names_.clear();
  elements_.clear();
  strides_.clear();
  std::vector<UINT> ends(D3D10_IA_VERTEX_INPUT_RESOURCE_SLOT_COUNT, 0);
  for (UINT index = 0; index < count; ++index) {
    D3D10_INPUT_ELEMENT_DESC element = elements[index];
    const UINT size = formatSize(element.Format);
    if (element.SemanticName == nullptr || element.SemanticName[0] == '\0' || size == 0 ||
        element.InputSlot >= D3D10_IA_VERTEX_INPUT_RESOURCE_SLOT_COUNT) {
      return false;
    }
    if (element.AlignedByteOffset == D3D10_APPEND_ALIGNED_ELEMENT) element.AlignedByteOffset = ends[element.InputSlot];
    ends[element.InputSlot] = std::max(ends[element.InputSlot], element.AlignedByteOffset + size);
    names_.emplace_back(element.SemanticName);
    elements_.push_back(element);
  }
  // The names moved as the vector grew: point at them once they stay put.
  for (std::size_t index = 0; index < elements_.size(); ++index) elements_[index].SemanticName = names_[index].c_str();
  UINT slots = 0;
  for (const D3D10_INPUT_ELEMENT_DESC& element : elements_) slots = std::max(slots, element.InputSlot + 1);
  strides_.assign(ends.begin(), ends.begin() + slots);
  return true;
}

const D3D10_INPUT_ELEMENT_DESC* VertexDeclaration::find(const char* semantic, UINT index) const {
  for (const D3D10_INPUT_ELEMENT_DESC& element : elements_) {
    if (element.SemanticIndex == index && strcasecmp(element.SemanticName, semantic) == 0) return &element;
  }
  return nullptr;
}

}  // namespace platform
