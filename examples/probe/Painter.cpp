#include "Painter.h"

#include <cstring>

#include "Report.h"

namespace {

const D3D10_INPUT_ELEMENT_DESC colouredElements[] = {
    {"POSITION", 0, DXGI_FORMAT_R32G32_FLOAT, 0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0},
    {"COLOR", 0, DXGI_FORMAT_R32G32B32A32_FLOAT, 0, 8, D3D10_INPUT_PER_VERTEX_DATA, 0},
};

const D3D10_INPUT_ELEMENT_DESC instancedElements[] = {
    {"POSITION", 0, DXGI_FORMAT_R32G32_FLOAT, 0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0},
    {"TEXCOORD", 0, DXGI_FORMAT_R32G32_FLOAT, 1, 0, D3D10_INPUT_PER_INSTANCE_DATA, 1},
};

const D3D10_INPUT_ELEMENT_DESC replayedElements[] = {
    {"POSITION", 0, DXGI_FORMAT_R32G32B32A32_FLOAT, 0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0},
    {"COLOR", 0, DXGI_FORMAT_R32G32B32A32_FLOAT, 0, D3D10_APPEND_ALIGNED_ELEMENT, D3D10_INPUT_PER_VERTEX_DATA, 0},
};

// The function of the probe's source compiled for `profile`; what failed otherwise.
std::string compileFunction(const char* function, const char* profile, Com<ID3D10Blob>& shader) {
  const char* const source = ProbeEffect::source();
  Com<ID3D10Blob> errors;
  const HRESULT result = D3D10CompileShader(source, std::strlen(source), "probe.hlsl", nullptr, nullptr, function,
                                            profile, 0, shader.put(), errors.put());
  if (SUCCEEDED(result)) return {};
  std::string failure = failedCall("D3D10CompileShader", result) + " (" + function + ")";
  if (errors) failure += ": " + std::string(static_cast<const char*>(errors->GetBufferPointer()));
  return failure;
}

}  // namespace

std::string Painter::create(ID3D10Device* device, const ProbeEffect& effect) {
  device_ = device;
  std::string failure = createCompiledSet("Place", "Paint", colouredElements, 2, coloured_);
  if (failure.empty()) failure = createSet(effect, ProbeEffect::instanced, instancedElements, 2, instanced_);
  if (failure.empty()) failure = createSet(effect, ProbeEffect::replayed, replayedElements, 2, replayed_);
  if (failure.empty()) failure = createSet(effect, ProbeEffect::sampledDepth, colouredElements, 2, sampledDepth_);
  if (failure.empty()) failure = createSet(effect, ProbeEffect::comparedDepth, colouredElements, 2, comparedDepth_);
  if (!failure.empty()) return failure;

  D3D10_RASTERIZER_DESC desc = {};
  desc.FillMode = D3D10_FILL_SOLID;
  desc.CullMode = D3D10_CULL_NONE;
  desc.DepthClipEnable = TRUE;
  const HRESULT created = device->CreateRasterizerState(&desc, noCulling_.put());
  return FAILED(created) ? failedCall("CreateRasterizerState", created) : std::string();
}

std::string Painter::createSet(const ProbeEffect& effect, const char* technique,
                               const D3D10_INPUT_ELEMENT_DESC* elements, UINT count, Set& set) {
  const std::string where = std::string(" (") + technique + ")";
  const Bytecode vertex = effect.vertexShader(technique);
  const Bytecode pixel = effect.pixelShader(technique);
  const Bytecode signature = effect.inputSignature(technique);
  if (vertex.data == nullptr || pixel.data == nullptr || signature.data == nullptr) {
    return "the effect gave no shader bytecode or input signature" + where;
  }
  HRESULT result = device_->CreateVertexShader(vertex.data, vertex.size, set.vertexShader.put());
  if (FAILED(result)) return failedCall("CreateVertexShader", result) + where;
  result = device_->CreatePixelShader(pixel.data, pixel.size, set.pixelShader.put());
  if (FAILED(result)) return failedCall("CreatePixelShader", result) + where;
  result = device_->CreateInputLayout(elements, count, signature.data, signature.size, set.layout.put());
  if (FAILED(result)) return failedCall("CreateInputLayout", result) + where;
  return {};
}

std::string Painter::createCompiledSet(const char* vertexFunction, const char* pixelFunction,
                                       const D3D10_INPUT_ELEMENT_DESC* elements, UINT count, Set& set) {
  Com<ID3D10Blob> vertex, pixel, signature;
  std::string failure = compileFunction(vertexFunction, D3D10GetVertexShaderProfile(device_), vertex);
  if (failure.empty()) failure = compileFunction(pixelFunction, D3D10GetPixelShaderProfile(device_), pixel);
  if (!failure.empty()) return failure;
  HRESULT result = D3D10GetInputSignatureBlob(vertex->GetBufferPointer(), vertex->GetBufferSize(), signature.put());
  if (FAILED(result)) return failedCall("D3D10GetInputSignatureBlob", result);
  const std::string where = std::string(" (") + vertexFunction + ", " + pixelFunction + ")";
  result = device_->CreateVertexShader(vertex->GetBufferPointer(), vertex->GetBufferSize(), set.vertexShader.put());
  if (FAILED(result)) return failedCall("CreateVertexShader", result) + where;
  result = device_->CreatePixelShader(pixel->GetBufferPointer(), pixel->GetBufferSize(), set.pixelShader.put());
  if (FAILED(result)) return failedCall("CreatePixelShader", result) + where;
  result = device_->CreateInputLayout(elements, count, signature->GetBufferPointer(), signature->GetBufferSize(),
                                      set.layout.put());
  if (FAILED(result)) return failedCall("CreateInputLayout", result) + where;
  return {};
}

void Painter::use(const Set& set) const {
  device_->IASetInputLayout(set.layout.get());
  device_->VSSetShader(set.vertexShader.get());
  device_->GSSetShader(nullptr);
  device_->PSSetShader(set.pixelShader.get());
  device_->RSSetState(noCulling_.get());
}
