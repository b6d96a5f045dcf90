// The GL sampler object of each sampler state: made when a draw first binds the state, deleted
// when the state dies.
#pragma once

#include <unordered_map>

#include <epoxy/gl.h>

#include <d3d10.h>

#include "gl/GlState.h"

namespace platform {

class SamplerState;

class SamplerObjects {
 public:
  SamplerObjects() = default;
  SamplerObjects(const SamplerObjects&) = delete;
  SamplerObjects& operator=(const SamplerObjects&) = delete;

  // The context is current.
  GLuint of(const SamplerState& state);
  // Deletes the object made for `child`, if any.
  void forget(const ID3D10DeviceChild* child, GlState& gl);
  void clear(GlState& gl);

 private:
  std::unordered_map<const ID3D10DeviceChild*, GLuint> samplers_;
};

}  // namespace platform
