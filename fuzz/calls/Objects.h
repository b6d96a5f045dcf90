// The objects a call sequence has made, by kind. Each pool holds one program reference per
// entry; a call takes any of them (or none) as an argument, and Release may drop any at any
// time, bound or not.
#pragma once

#include <cstddef>
#include <vector>

#include <d3d10.h>

#include "CallInput.h"

namespace calls {

template <typename T>
class Pool {
 public:
  // Takes the reference `object` carries; a null one is not kept.
  void add(T* object) {
    if (object == nullptr) return;
    if (objects_.size() == capacity) {
      object->Release();
      return;
    }
    objects_.push_back(object);
  }

  // One of the pool or, now and then or when it is empty, null.
  T* any(CallInput& input) {
    const std::uint32_t choice = input.byte();
    if (objects_.empty() || choice % 8 == 7) return nullptr;
    return objects_[choice % objects_.size()];
  }

  // Fills `slots` with any of the pool (or null): what the Set calls take.
  template <std::size_t N>
  void fill(CallInput& input, T* (&slots)[N], UINT count) {
    for (UINT i = 0; i < count && i < N; ++i) slots[i] = any(input);
  }

  void releaseOne(CallInput& input) {
    if (objects_.empty()) return;
    const std::size_t index = input.byte() % objects_.size();
    objects_[index]->Release();
    objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
  }

  void releaseAll() {
    for (T* object : objects_) object->Release();
    objects_.clear();
  }

 private:
  // Enough to bind every slot of a stage several times over, small enough that a long input
  // cannot hold the machine's memory.
  static constexpr std::size_t capacity = 48;
  std::vector<T*> objects_;
};

struct Objects {
  Pool<ID3D10Buffer> buffers;
  Pool<ID3D10Texture1D> textures1D;
  Pool<ID3D10Texture2D> textures2D;
  Pool<ID3D10Texture3D> textures3D;
  Pool<ID3D10ShaderResourceView> shaderResourceViews;
  Pool<ID3D10RenderTargetView> renderTargetViews;
  Pool<ID3D10DepthStencilView> depthStencilViews;
  Pool<ID3D10BlendState> blendStates;
  Pool<ID3D10DepthStencilState> depthStencilStates;
  Pool<ID3D10RasterizerState> rasterizerStates;
  Pool<ID3D10SamplerState> samplerStates;
  Pool<ID3D10VertexShader> vertexShaders;
  Pool<ID3D10GeometryShader> geometryShaders;
  Pool<ID3D10PixelShader> pixelShaders;
  Pool<ID3D10InputLayout> inputLayouts;
  Pool<ID3D10Query> queries;
  Pool<ID3D10Predicate> predicates;
  Pool<ID3D10Counter> counters;

  // Any resource of any kind, or null.
  ID3D10Resource* anyResource(CallInput& input) {
    switch (input.byte() % 4) {
      case 0: return buffers.any(input);
      case 1: return textures1D.any(input);
      case 2: return textures2D.any(input);
      default: return textures3D.any(input);
    }
  }

  void releaseAll() {
    buffers.releaseAll();
    textures1D.releaseAll();
    textures2D.releaseAll();
    textures3D.releaseAll();
    shaderResourceViews.releaseAll();
    renderTargetViews.releaseAll();
    depthStencilViews.releaseAll();
    blendStates.releaseAll();
    depthStencilStates.releaseAll();
    rasterizerStates.releaseAll();
    samplerStates.releaseAll();
    vertexShaders.releaseAll();
    geometryShaders.releaseAll();
    pixelShaders.releaseAll();
    inputLayouts.releaseAll();
    queries.releaseAll();
    predicates.releaseAll();
    counters.releaseAll();
  }
};

}  // namespace calls
