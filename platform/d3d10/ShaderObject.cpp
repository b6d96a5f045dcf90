#include "d3d10/ShaderObject.h"

#include <string>
#include <utility>

#include "d3d10/backend/CompiledShader.h"
#include "d3d10/backend/StreamOutputLayout.h"

namespace platform {
namespace {

template <typename Interface>
struct StageOf;
template <>
struct StageOf<ID3D10VertexShader> {
  static constexpr ShaderStage stage = ShaderStage::Vertex;
};
template <>
struct StageOf<ID3D10GeometryShader> {
  static constexpr ShaderStage stage = ShaderStage::Geometry;
};
template <>
struct StageOf<ID3D10PixelShader> {
  static constexpr ShaderStage stage = ShaderStage::Pixel;
};

// Parses `bytes` as a shader of `stage`; E_INVALIDARG when they are not one.
HRESULT parseShader(const void* bytes, SIZE_T length, ShaderStage stage, ShaderBytecode& shader) {
  if (bytes == nullptr || length == 0) return E_INVALIDARG;
  if (!parseShaderBytecode(bytes, length, shader)) return E_INVALIDARG;
  return shader.stage == stage ? S_OK : E_INVALIDARG;
}

}  // namespace

template <typename Interface>
HRESULT ShaderObject<Interface>::create(Device& device, const void* bytes, SIZE_T length, ShaderObject*& shader) {
  shader = nullptr;
  ShaderBytecode parsed;
  const HRESULT result = parseShader(bytes, length, StageOf<Interface>::stage, parsed);
  if (FAILED(result)) return result;
  return build(device, std::move(parsed), parsed.glsl, StreamOutputLayout{}, shader);
}

template <typename Interface>
HRESULT ShaderObject<Interface>::createStreaming(Device& device, const void* bytes, SIZE_T length,
                                                 const D3D10_SO_DECLARATION_ENTRY* entries, UINT entryCount,
                                                 UINT stride, ShaderObject*& shader) {
  shader = nullptr;
  ShaderBytecode parsed;
  HRESULT result = parseShader(bytes, length, ShaderStage::Geometry, parsed);
  if (FAILED(result)) result = parseShader(bytes, length, ShaderStage::Vertex, parsed);
  if (FAILED(result)) return result;
  StreamOutputLayout layout;
  std::string glsl;
  result = buildStreamOutputLayout(parsed, entries, entryCount, stride, layout, glsl);
  if (FAILED(result)) return result;
  return build(device, std::move(parsed), glsl, std::move(layout), shader);
}

template <typename Interface>
HRESULT ShaderObject<Interface>::build(Device& device, ShaderBytecode&& parsed, const std::string& glsl,
                                       StreamOutputLayout&& layout, ShaderObject*& shader) {
  std::unique_ptr<CompiledShader> compiled;
  const HRESULT result = CompiledShader::compile(device, parsed, glsl, std::move(layout), compiled);
  if (FAILED(result)) return result;
  shader = new ShaderObject(device, std::move(parsed), std::move(compiled));
  return S_OK;
}

template <typename Interface>
ShaderObject<Interface>::ShaderObject(Device& device, ShaderBytecode bytecode, std::unique_ptr<CompiledShader> compiled)
    : DeviceChild<Interface>(device), bytecode_(std::move(bytecode)), compiled_(std::move(compiled)) {}

template <typename Interface>
ShaderObject<Interface>::~ShaderObject() = default;

template class ShaderObject<ID3D10VertexShader>;
template class ShaderObject<ID3D10GeometryShader>;
template class ShaderObject<ID3D10PixelShader>;

}  // namespace platform
