// The three shader interfaces share one implementation: the layer's bytecode parsed and
// checked, with the stage compiled for the device's driver (a CompiledShader, which the draws
// link at draw time).
#pragma once

#include <memory>
#include <string>

#include <d3d10.h>

#include "common/ShaderBytecode.h"
#include "d3d10/DeviceChild.h"
#include "d3d10/ShaderTypes.h"

namespace platform {

class CompiledShader;
class Device;
struct StreamOutputLayout;

template <typename Interface>
class ShaderObject final : public DeviceChild<Interface> {
 public:
  static HRESULT create(Device& device, const void* bytes, SIZE_T length, ShaderObject*& shader);
  // A geometry shader with stream output; `bytes` may be a vertex shader's too, whose outputs
  // then go to the stream with no geometry stage between.
  static HRESULT createStreaming(Device& device, const void* bytes, SIZE_T length,
                                 const D3D10_SO_DECLARATION_ENTRY* entries, UINT entryCount, UINT stride,
                                 ShaderObject*& shader);

  const ShaderBytecode& bytecode() const { return bytecode_; }
  // The stage as the driver runs it.
  const CompiledShader& compiled() const { return *compiled_; }

 private:
  // Compiles `glsl`, the parsed shader's own text or with stream-output captures added.
  static HRESULT build(Device& device, ShaderBytecode&& parsed, const std::string& glsl, StreamOutputLayout&& layout,
                       ShaderObject*& shader);

  ShaderObject(Device& device, ShaderBytecode bytecode, std::unique_ptr<CompiledShader> compiled);
  ~ShaderObject() override;

  ShaderBytecode bytecode_;
  std::unique_ptr<CompiledShader> compiled_;
};

extern template class ShaderObject<ID3D10VertexShader>;
extern template class ShaderObject<ID3D10GeometryShader>;
extern template class ShaderObject<ID3D10PixelShader>;

}  // namespace platform
