// The GL sampler object of each sampler state: made with the state, deleted when it dies.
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
  void make(const SamplerState& state);
  // 0 for a state made while the device had no context.
  GLuint of(const SamplerState& state) const;
  // Deletes the object made for `child`, if any.
  void forget(const ID3D10DeviceChild* child, GlState& gl);
  void clear(GlState& gl);

 private:
  std::unordered_map<const ID3D10DeviceChild*, GLuint> samplers_;
};

}  // namespace platform
