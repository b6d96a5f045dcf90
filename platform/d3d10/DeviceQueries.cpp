// The Device's queries, predicates and counters. No counter can be made: the driver exposes no
// device-dependent counters, and the well-known ones are unsupported as a device may declare.
#include "common/ComPtr.h"
#include "common/OutPointer.h"
#include "d3d10/Device.h"
#include "d3d10/backend/DeviceBackend.h"
#include "d3d10/Predicate.h"

namespace platform {
namespace {

// E_INVALIDARG for a counter no device has, DXGI_ERROR_UNSUPPORTED for a well-known one.
HRESULT unsupportedCounter(const D3D10_COUNTER_DESC* desc) {
  if (desc == nullptr || desc->MiscFlags != 0) return E_INVALIDARG;
  const bool wellKnown =
      desc->Counter >= D3D10_COUNTER_GPU_IDLE && desc->Counter <= D3D10_COUNTER_TEXTURE_CACHE_HIT_RATE;
  return wellKnown ? DXGI_ERROR_UNSUPPORTED : E_INVALIDARG;
}

template <typename Object, typename Interface>
HRESULT deliverQuery(Device& device, const D3D10_QUERY_DESC& desc, Interface** out) {
  if (out == nullptr) return S_FALSE;
  if (!device.backend().makeCurrent()) return DXGI_ERROR_DEVICE_REMOVED;
  *out = Object::create(device, desc);
  return S_OK;
}

}  // namespace

HRESULT Device::CreateQuery(const D3D10_QUERY_DESC* pQueryDesc, ID3D10Query** ppQuery) {
  nullOutPointers(ppQuery);
  PLATFORM_FAULT_POINT("ID3D10Device::CreateQuery");
  const HRESULT valid = Query::validate(pQueryDesc);
  if (FAILED(valid)) return valid;
  if (Predicate::isPredicate(pQueryDesc->Query)) {
    ID3D10Predicate* predicate = nullptr;
    const HRESULT result = deliverQuery<Predicate>(*this, *pQueryDesc, ppQuery != nullptr ? &predicate : nullptr);
    if (ppQuery != nullptr) *ppQuery = predicate;
    return result;
  }
  return deliverQuery<Query>(*this, *pQueryDesc, ppQuery);
}

HRESULT Device::CreatePredicate(const D3D10_QUERY_DESC* pPredicateDesc, ID3D10Predicate** ppPredicate) {
  nullOutPointers(ppPredicate);
  PLATFORM_FAULT_POINT("ID3D10Device::CreatePredicate");
  const HRESULT valid = Predicate::validate(pPredicateDesc);
  if (FAILED(valid)) return valid;
  if (!Predicate::isPredicate(pPredicateDesc->Query)) return E_INVALIDARG;
  return deliverQuery<Predicate>(*this, *pPredicateDesc, ppPredicate);
}

void Device::SetPredication(ID3D10Predicate* pPredicate, BOOL PredicateValue) {
  if (pPredicate != nullptr && own<Predicate>(pPredicate) == nullptr) return;
  predicate_ = own<Predicate>(pPredicate);
  predicateValue_ = PredicateValue != FALSE ? TRUE : FALSE;
}

void Device::GetPredication(ID3D10Predicate** ppPredicate, BOOL* pPredicateValue) {
  if (ppPredicate != nullptr) {
    *ppPredicate = predicate_;
    if (predicate_ != nullptr) predicate_->AddRef();
  }
  if (pPredicateValue != nullptr) *pPredicateValue = predicateValue_;
}

Predication Device::predication() const {
  return Predication{predicate_ != nullptr ? &predicate_->backend() : nullptr, predicateValue_};
}

HRESULT Device::CreateCounter(const D3D10_COUNTER_DESC* pCounterDesc, ID3D10Counter** ppCounter) {
  nullOutPointers(ppCounter);
  PLATFORM_FAULT_POINT("ID3D10Device::CreateCounter");
  return unsupportedCounter(pCounterDesc);
}

void Device::CheckCounterInfo(D3D10_COUNTER_INFO* pCounterInfo) {
  if (pCounterInfo == nullptr) return;
  // No device-dependent counters (0 says so), none at once, and one unit of work in parallel.
  *pCounterInfo = D3D10_COUNTER_INFO{static_cast<D3D10_COUNTER>(0), 0, 1};
}

HRESULT Device::CheckCounter(const D3D10_COUNTER_DESC* pDesc, D3D10_COUNTER_TYPE*, UINT*, LPSTR, UINT*, LPSTR, UINT*,
                             LPSTR, UINT*) {
  PLATFORM_FAULT_POINT("ID3D10Device::CheckCounter");
  return unsupportedCounter(pDesc);
}

}  // namespace platform
