#include "d3d10/Device.h"
#include "d3d10/SamplerState.h"

#include <cmath>

#include "gl/GlCall.h"
#include "d3d10/backend/StateConversions.h"

namespace platform {
namespace {

GLenum minification(D3D10_FILTER filter) {
  const bool linearMin = D3D10_DECODE_MIN_FILTER(filter) == D3D10_FILTER_TYPE_LINEAR;
  const bool linearMip = D3D10_DECODE_MIP_FILTER(filter) == D3D10_FILTER_TYPE_LINEAR;
  if (linearMin) return linearMip ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  return linearMip ? GL_NEAREST_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
}

}  // namespace

HRESULT SamplerState::validate(const D3D10_SAMPLER_DESC* desc) {
  if (desc == nullptr || !validFilter(desc->Filter)) return E_INVALIDARG;
  if (!validAddressMode(desc->AddressU) || !validAddressMode(desc->AddressV) || !validAddressMode(desc->AddressW)) {
    return E_INVALIDARG;
  }
  if (desc->MaxAnisotropy > D3D10_MAX_MAXANISOTROPY) return E_INVALIDARG;
  if (D3D10_DECODE_IS_COMPARISON_FILTER(desc->Filter) && !validComparison(desc->ComparisonFunc)) return E_INVALIDARG;
  if (std::isnan(desc->MinLOD) || std::isnan(desc->MaxLOD) || desc->MinLOD > desc->MaxLOD) return E_INVALIDARG;
  return std::isfinite(desc->MipLODBias) ? S_OK : E_INVALIDARG;
}

SamplerState::SamplerState(Device& device, const D3D10_SAMPLER_DESC& desc) : DeviceChild(device), desc_(desc) {}

SamplerState* SamplerState::create(Device& device, const D3D10_SAMPLER_DESC& desc) {
  SamplerState* state = new SamplerState(device, desc);
  if (!device.context().makeCurrent()) return state;
  GLuint& sampler = state->sampler_;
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
    gl(glSamplerParameterf, sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, static_cast<float>(desc.MaxAnisotropy));
  }
  return state;
}

SamplerState::~SamplerState() {
  if (sampler_ != 0 && device().context().makeCurrent()) {
    device().context().state().forgetSampler(sampler_);
    gl(glDeleteSamplers, 1, &sampler_);
  }
}

void SamplerState::GetDesc(D3D10_SAMPLER_DESC* desc) {
  if (desc != nullptr) *desc = desc_;
}

}  // namespace platform
