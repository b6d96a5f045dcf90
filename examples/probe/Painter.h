// The device's own shaders and input layouts, and the calls that bind one set to draw with.
// The coloured set is compiled function by function with D3D10CompileShader, its input layout
// made from D3D10GetInputSignatureBlob; the others come from the probe's effect bytecode.
#pragma once

#include <d3d10.h>

#include <string>

#include "Com.h"
#include "ProbeEffect.h"

class Painter {
 public:
  // Makes every set; a description of the first call that failed, or empty.
  std::string create(ID3D10Device* device, const ProbeEffect& effect);

  // Each binds its input layout, vertex shader and pixel shader, no geometry shader, and a
  // rasterizer state that culls nothing.
  void useColoured() const { use(coloured_); }
  void useInstanced() const { use(instanced_); }
  void useReplayed() const { use(replayed_); }
  // Over coloured vertices: the shadow map in t0 read through s0, or through s1 against b1's Reference.
  void useSampledDepth() const { use(sampledDepth_); }
  void useComparedDepth() const { use(comparedDepth_); }

 private:
  struct Set {
    Com<ID3D10InputLayout> layout;
    Com<ID3D10VertexShader> vertexShader;
    Com<ID3D10PixelShader> pixelShader;
  };

  std::string createSet(const ProbeEffect& effect, const char* technique, const D3D10_INPUT_ELEMENT_DESC* elements,
                        UINT count, Set& set);
  std::string createCompiledSet(const char* vertexFunction, const char* pixelFunction,
                                const D3D10_INPUT_ELEMENT_DESC* elements, UINT count, Set& set);
  void use(const Set& set) const;

  ID3D10Device* device_ = nullptr;
  Set coloured_;
  Set instanced_;
  Set replayed_;
  Set sampledDepth_;
  Set comparedDepth_;
  Com<ID3D10RasterizerState> noCulling_;
};
