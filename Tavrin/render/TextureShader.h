// Draws indexed, textured triangles through the effect in "../Tavrin/texture.fx": compiles
// it once, resolves its technique and variables to handles, and sets the matrices and the
// texture before running every pass of the technique. Effect-file problems are reported in
// detail: a box for a missing file, and the compiler's messages in "shader-error.txt".
#pragma once

#include <windows.h>
#include <d3d10.h>
#include <d3dx10.h>

#include "render/MathTypes.h"

class TextureShader {
 public:
  TextureShader();
  TextureShader(const TextureShader&) = delete;
  TextureShader& operator=(const TextureShader&) = delete;
  ~TextureShader();

  // Compiles the effect and creates the input layout; `window` owns the message boxes.
  bool initialize(ID3D10Device* device, HWND window);
  // Releases what initialize made; safe after a failed or partial initialize, and twice.
  void shutdown();
  // Sets the three matrices and the texture, then draws `indexCount` indices once per pass.
  void draw(ID3D10Device* device, int indexCount, Matrix4x4 worldMatrix, Matrix4x4 viewMatrix,
            Matrix4x4 projectionMatrix, ID3D10ShaderResourceView* texture);

 private:
  bool loadEffect(ID3D10Device* device, HWND window, const WCHAR* fileName);
  void releaseEffect();
  void writeCompileErrors(ID3D10Blob* errorMessage, HWND window, const WCHAR* fileName);
  void setParameters(Matrix4x4 worldMatrix, Matrix4x4 viewMatrix, Matrix4x4 projectionMatrix,
                     ID3D10ShaderResourceView* texture);
  void drawPasses(ID3D10Device* device, int indexCount);

  ID3D10Effect* effect_;
  ID3D10EffectTechnique* technique_;
  ID3D10InputLayout* inputLayout_;
  ID3D10EffectMatrixVariable* worldMatrixVariable_;
  ID3D10EffectMatrixVariable* viewMatrixVariable_;
  ID3D10EffectMatrixVariable* projectionMatrixVariable_;
  ID3D10EffectShaderResourceVariable* textureVariable_;
};
