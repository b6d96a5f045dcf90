#include "render/TextureShader.h"

#include <fstream>

TextureShader::TextureShader()
    : effect_(nullptr),
      technique_(nullptr),
      inputLayout_(nullptr),
      worldMatrixVariable_(nullptr),
      viewMatrixVariable_(nullptr),
      projectionMatrixVariable_(nullptr),
      textureVariable_(nullptr) {}

TextureShader::~TextureShader() {}

bool TextureShader::initialize(ID3D10Device* device, HWND window) {
  return loadEffect(device, window, L"../Tavrin/texture.fx");
}

void TextureShader::shutdown() { releaseEffect(); }

void TextureShader::draw(ID3D10Device* device, int indexCount, Matrix4x4 worldMatrix, Matrix4x4 viewMatrix,
                         Matrix4x4 projectionMatrix, ID3D10ShaderResourceView* texture) {
  setParameters(worldMatrix, viewMatrix, projectionMatrix, texture);
  drawPasses(device, indexCount);
}

bool TextureShader::loadEffect(ID3D10Device* device, HWND window, const WCHAR* fileName) {
  ID3D10Blob* errorMessage = nullptr;
  HRESULT result = D3DX10CreateEffectFromFileW(fileName, nullptr, nullptr, "fx_4_0", D3D10_SHADER_ENABLE_STRICTNESS, 0,
                                               device, nullptr, nullptr, &effect_, &errorMessage, nullptr);
  if (FAILED(result)) {
    if (errorMessage) {
      writeCompileErrors(errorMessage, window, fileName);
    } else {
      MessageBoxW(window, fileName, L"Missing Shader File", MB_OK);
    }
    return false;
  }

  technique_ = effect_->GetTechniqueByName("TextureTechnique");
  if (!technique_) {
    return false;
  }

  D3D10_INPUT_ELEMENT_DESC polygonLayout[2];
  polygonLayout[0].SemanticName = "POSITION";
  polygonLayout[0].SemanticIndex = 0;
  polygonLayout[0].Format = DXGI_FORMAT_R32G32B32_FLOAT;
  polygonLayout[0].InputSlot = 0;
  polygonLayout[0].AlignedByteOffset = 0;
  polygonLayout[0].InputSlotClass = D3D10_INPUT_PER_VERTEX_DATA;
  polygonLayout[0].InstanceDataStepRate = 0;

  polygonLayout[1].SemanticName = "TEXCOORD";
  polygonLayout[1].SemanticIndex = 0;
  polygonLayout[1].Format = DXGI_FORMAT_R32G32_FLOAT;
  polygonLayout[1].InputSlot = 0;
  polygonLayout[1].AlignedByteOffset = D3D10_APPEND_ALIGNED_ELEMENT;
  polygonLayout[1].InputSlotClass = D3D10_INPUT_PER_VERTEX_DATA;
  polygonLayout[1].InstanceDataStepRate = 0;

  const UINT numElements = 2;

  // Zeroed so that a pass whose description cannot be read leaves no signature to use.
  D3D10_PASS_DESC passDesc = {};
  technique_->GetPassByIndex(0)->GetDesc(&passDesc);

  result = device->CreateInputLayout(polygonLayout, numElements, passDesc.pIAInputSignature,
                                     passDesc.IAInputSignatureSize, &inputLayout_);
  if (FAILED(result)) {
    return false;
  }

  worldMatrixVariable_ = effect_->GetVariableByName("worldMatrix")->AsMatrix();
  viewMatrixVariable_ = effect_->GetVariableByName("viewMatrix")->AsMatrix();
  projectionMatrixVariable_ = effect_->GetVariableByName("projectionMatrix")->AsMatrix();
  textureVariable_ = effect_->GetVariableByName("shaderTexture")->AsShaderResource();

  return true;
}

void TextureShader::releaseEffect() {
  textureVariable_ = nullptr;
  worldMatrixVariable_ = nullptr;
  viewMatrixVariable_ = nullptr;
  projectionMatrixVariable_ = nullptr;

  if (inputLayout_) {
    inputLayout_->Release();
    inputLayout_ = nullptr;
  }

  technique_ = nullptr;

  if (effect_) {
    effect_->Release();
    effect_ = nullptr;
  }
}

void TextureShader::writeCompileErrors(ID3D10Blob* errorMessage, HWND window, const WCHAR* fileName) {
  const char* compileErrors = static_cast<const char*>(errorMessage->GetBufferPointer());
  const SIZE_T bufferSize = errorMessage->GetBufferSize();

  std::ofstream fout;
  fout.open("shader-error.txt");
  for (SIZE_T i = 0; i < bufferSize; i++) {
    fout << compileErrors[i];
  }
  fout.close();

  errorMessage->Release();

  MessageBoxW(window, L"Error compiling shader.  Check shader-error.txt for message.", fileName, MB_OK);
}

void TextureShader::setParameters(Matrix4x4 worldMatrix, Matrix4x4 viewMatrix, Matrix4x4 projectionMatrix,
                                  ID3D10ShaderResourceView* texture) {
  worldMatrixVariable_->SetMatrix(reinterpret_cast<float*>(&worldMatrix));
  viewMatrixVariable_->SetMatrix(reinterpret_cast<float*>(&viewMatrix));
  projectionMatrixVariable_->SetMatrix(reinterpret_cast<float*>(&projectionMatrix));
  textureVariable_->SetResource(texture);
}

void TextureShader::drawPasses(ID3D10Device* device, int indexCount) {
  device->IASetInputLayout(inputLayout_);

  D3D10_TECHNIQUE_DESC techniqueDesc = {};
  technique_->GetDesc(&techniqueDesc);

  for (UINT i = 0; i < techniqueDesc.Passes; ++i) {
    technique_->GetPassByIndex(i)->Apply(0);
    device->DrawIndexed(indexCount, 0, 0);
  }
}
