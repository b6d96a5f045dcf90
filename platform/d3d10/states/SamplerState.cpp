#include "d3d10/Device.h"
#include "d3d10/backend/DeviceBackend.h"
#include "d3d10/states/SamplerState.h"

#include <cmath>

#include "d3d10/states/StateValidation.h"

namespace platform {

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
  device.backend().pipeline().makeSampler(*state);
  return state;
}

void SamplerState::GetDesc(D3D10_SAMPLER_DESC* desc) {
  if (desc != nullptr) *desc = desc_;
}

}  // namespace platform
