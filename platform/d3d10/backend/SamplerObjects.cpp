#include "d3d10/backend/SamplerObjects.h"

#include <algorithm>

#include "d3d10/states/SamplerState.h"
#include "d3d10/backend/StateConversions.h"
#include "gl/GlCall.h"

namespace platform {
namespace {

GLenum minification(D3D10_FILTER filter) {
  const bool linearMin = D3D10_DECODE_MIN_FILTER(filter) == D3D10_FILTER_TYPE_LINEAR;
  const bool linearMip = D3D10_DECODE_MIP_FILTER(filter) == D3D10_FILTER_TYPE_LINEAR;
  if (linearMin) return linearMip ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  return linearMip ? GL_NEAREST_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
}

GLuint makeSampler(const D3D10_SAMPLER_DESC& desc) {
  GLuint sampler = 0;
  gl(glGenSamplers, 1, &sampler);
  gl(glSamplerParameteri, sampler, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minification(desc.Filter)));
  const bool linearMag = D3D10_DECODE_MAG_FILTER(desc.Filter) == D3D10_FILTER_TYPE_LINEAR;
  gl(glSamplerParameteri, sampler, GL_TEXTURE_MAG_FILTER, linearMag ? GL_LINEAR : GL_NEAREST);
  gl(glSamplerParameteri, sampler, GL_TEXTURE_WRAP_S, static_cast<GLint>(toGlAddressMode(desc.AddressU)));
  gl(glSamplerParameteri, sampler, GL_TEXTURE_WRAP_T, static_cast<GLint>(toGlAddressMode(desc.AddressV)));
  gl(glSamplerParameteri, sampler, GL_TEXTURE_WRAP_R, static_cast<GLint>(toGlAddressMode(desc.AddressW)));
  gl(glSamplerParameterf, sampler, GL_TEXTURE_LOD_BIAS, desc.MipLODBias);
  gl(glSamplerParameterf, sampler, GL_TEXTURE_MIN_LOD, desc.MinLOD);
  gl(glSamplerParameterf, sampler, GL_TEXTURE_MAX_LOD, desc.MaxLOD);
  gl(glSamplerParameterfv, sampler, GL_TEXTURE_BORDER_COLOR, desc.BorderColor);
  if (D3D10_DECODE_IS_COMPARISON_FILTER(desc.Filter)) {
    gl(glSamplerParameteri, sampler, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    gl(glSamplerParameteri, sampler, GL_TEXTURE_COMPARE_FUNC, static_cast<GLint>(toGlComparison(desc.ComparisonFunc)));
  }
  if (D3D10_DECODE_IS_ANISOTROPIC_FILTER(desc.Filter) && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
    // Direct3D ignores a count of 0 where GL refuses anything below 1.
    gl(glSamplerParameterf, sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, static_cast<float>(std::max(1u, desc.MaxAnisotropy)));
  }
  return sampler;
}

}  // namespace

void SamplerObjects::make(const SamplerState& state) {
  samplers_.emplace(static_cast<const ID3D10DeviceChild*>(&state), makeSampler(state.desc()));
}

GLuint SamplerObjects::of(const SamplerState& state) const {
  const auto found = samplers_.find(static_cast<const ID3D10DeviceChild*>(&state));
  return found != samplers_.end() ? found->second : 0;
}

void SamplerObjects::forget(const ID3D10DeviceChild* child, GlState& gl) {
  const auto found = samplers_.find(child);
  if (found == samplers_.end()) return;
  gl.forgetSampler(found->second);
  platform::gl(glDeleteSamplers, 1, &found->second);
  samplers_.erase(found);
}

void SamplerObjects::clear(GlState& gl) {
  for (auto& [child, sampler] : samplers_) {
    gl.forgetSampler(sampler);
    platform::gl(glDeleteSamplers, 1, &sampler);
  }
  samplers_.clear();
}

}  // namespace platform
