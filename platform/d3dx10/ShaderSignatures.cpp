// The signature blobs of a shader's bytecode: a ShaderBytecode without GLSL that keeps the
// stage and the signatures asked for. An input signature keeps a vertex shader's inputs
// too, which is what CreateInputLayout reads.
#include <d3d10.h>

#include <cstring>
#include <new>

#include "common/FaultPoint.h"
#include "common/OutPointer.h"
#include "common/ShaderBytecode.h"
#include "d3dx10/Blob.h"

namespace platform {
namespace {

struct Kept {
  bool inputs;
  bool outputs;
};

HRESULT signatureBlob(const void* bytecode, SIZE_T length, Kept kept, ID3D10Blob** blob) {
  if (blob == nullptr) return E_INVALIDARG;
  try {
    ShaderBytecode shader;
    if (!parseShaderBytecode(bytecode, length, shader)) return E_INVALIDARG;
    ShaderBytecode signature;
    signature.stage = shader.stage;
    if (kept.inputs) {
      signature.inputs = std::move(shader.inputs);
      signature.inputSignature = std::move(shader.inputSignature);
    }
    if (kept.outputs) signature.outputSignature = std::move(shader.outputSignature);
    const std::vector<std::uint8_t> bytes = serializeShaderBytecode(signature);
    const HRESULT made = Blob::create(bytes.size(), blob);
    if (SUCCEEDED(made)) std::memcpy((*blob)->GetBufferPointer(), bytes.data(), bytes.size());
    return made;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

}  // namespace
}  // namespace platform

extern "C" HRESULT WINAPI D3D10GetInputSignatureBlob(const void* pShaderBytecode, SIZE_T BytecodeLength,
                                                     ID3D10Blob** ppSignatureBlob) {
  platform::nullOutPointers(ppSignatureBlob);
  PLATFORM_FAULT_POINT("D3D10GetInputSignatureBlob");
  return platform::signatureBlob(pShaderBytecode, BytecodeLength, {true, false}, ppSignatureBlob);
}

extern "C" HRESULT WINAPI D3D10GetOutputSignatureBlob(const void* pShaderBytecode, SIZE_T BytecodeLength,
                                                      ID3D10Blob** ppSignatureBlob) {
  platform::nullOutPointers(ppSignatureBlob);
  PLATFORM_FAULT_POINT("D3D10GetOutputSignatureBlob");
  return platform::signatureBlob(pShaderBytecode, BytecodeLength, {false, true}, ppSignatureBlob);
}

extern "C" HRESULT WINAPI D3D10GetInputAndOutputSignatureBlob(const void* pShaderBytecode, SIZE_T BytecodeLength,
                                                              ID3D10Blob** ppSignatureBlob) {
  platform::nullOutPointers(ppSignatureBlob);
  PLATFORM_FAULT_POINT("D3D10GetInputAndOutputSignatureBlob");
  return platform::signatureBlob(pShaderBytecode, BytecodeLength, {true, true}, ppSignatureBlob);
}
