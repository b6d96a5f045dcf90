// ID3D10InputLayout: the element descriptions matched against a vertex shader's input
// signature, kept as the vertex attributes they become.
#pragma once

#include <vector>

#include "d3d10/DeviceChild.h"
#include "d3d10/Formats.h"

namespace platform {

struct VertexAttribute {
  UINT location;
  const VertexFormat* format;
  UINT slot;
  UINT offset;
  UINT divisor;  // 0: per vertex
};

class InputLayout final : public DeviceChild<ID3D10InputLayout> {
 public:
  // Checks the elements and matches every signature input to one of them; E_INVALIDARG
  // when an element is malformed or an input has no element of the same semantic name
  // (case-insensitive), index and a compatible format.
  static HRESULT build(const D3D10_INPUT_ELEMENT_DESC* elements, UINT count, const void* signature,
                       SIZE_T signatureLength, std::vector<VertexAttribute>& attributes);
  static InputLayout* create(Device& device, std::vector<VertexAttribute> attributes);

  const std::vector<VertexAttribute>& attributes() const { return attributes_; }
  // Whether an attribute steps per instance.
  bool perInstance() const { return perInstance_; }

 private:
  InputLayout(Device& device, std::vector<VertexAttribute> attributes);

  std::vector<VertexAttribute> attributes_;
  bool perInstance_;
};

}  // namespace platform
