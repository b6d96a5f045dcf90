// A mesh's vertex declaration, kept with its own copies of the semantic names, every offset
// resolved and each input slot's stride.
#pragma once

#include <d3d10.h>

#include <string>
#include <vector>

namespace platform {

class VertexDeclaration {
 public:
  VertexDeclaration() = default;
  // The elements point at this object's names: a copy would point at another's.
  VertexDeclaration(const VertexDeclaration&) = delete;
  VertexDeclaration& operator=(const VertexDeclaration&) = delete;

  // False for no elements, an empty semantic, a format without a known size or a slot past
  // the input slots.
  bool assign(const D3D10_INPUT_ELEMENT_DESC* elements, UINT count);

  const std::vector<D3D10_INPUT_ELEMENT_DESC>& elements() const { return elements_; }
  UINT slotCount() const { return UINT(strides_.size()); }
  UINT stride(UINT slot) const { return strides_[slot]; }
  // The element of that semantic (case-insensitive) and index; nullptr when there is none.
  const D3D10_INPUT_ELEMENT_DESC* find(const char* semantic, UINT index) const;
  static UINT formatSize(DXGI_FORMAT format);

 private:
  std::vector<std::string> names_;
  std::vector<D3D10_INPUT_ELEMENT_DESC> elements_;
  std::vector<UINT> strides_;
};

}  // namespace platform
