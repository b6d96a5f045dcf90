#include "d3d10/Query.h"

#include <array>
#include <cstring>

#include "d3d10/CommandRecording.h"
#include "d3d10/Device.h"
#include "d3d10/backend/DeviceBackend.h"
#include "d3d10/Predicate.h"
#include "d3d10/backend/GlQuery.h"

namespace platform {

template <typename Interface>
HRESULT AsyncQuery<Interface>::validate(const D3D10_QUERY_DESC* desc) {
  if (desc == nullptr || desc->Query < D3D10_QUERY_EVENT || desc->Query > D3D10_QUERY_SO_OVERFLOW_PREDICATE) {
    return E_INVALIDARG;
  }
  if ((desc->MiscFlags & ~static_cast<UINT>(D3D10_QUERY_MISC_PREDICATEHINT)) != 0) return E_INVALIDARG;
  // The hint only means something to a predicate.
  if ((desc->MiscFlags & D3D10_QUERY_MISC_PREDICATEHINT) != 0 && !Predicate::isPredicate(desc->Query)) {
    return E_INVALIDARG;
  }
  return S_OK;
}

template <typename Interface>
AsyncQuery<Interface>::AsyncQuery(Device& device, const D3D10_QUERY_DESC& desc)
    : DeviceChild<Interface>(device),
      desc_(desc),
      query_(std::make_unique<GlQuery>(device.backend().context(), device.backend().querySegments(desc.Query),
                                       desc.Query)) {}

template <typename Interface>
AsyncQuery<Interface>::~AsyncQuery() = default;

template <typename Interface>
bool AsyncQuery<Interface>::predicating() {
  return this->device().predication().predicate == query_.get();
}

template <typename Interface>
void AsyncQuery<Interface>::Begin() {
  // Events and timestamps have no span to begin, and a predicate in use can be neither begun nor
  // ended. A query already begun starts again.
  if (GlQuery::endOnly(desc_.Query) || predicating()) return;
  recordQuery(this->device().recording(), CommandType::BeginQuery, *query_);
  phase_ = Phase::Begun;
}

template <typename Interface>
void AsyncQuery<Interface>::End() {
  if (predicating()) return;
  // An End with no Begin since the last End measures an empty span.
  if (!GlQuery::endOnly(desc_.Query) && phase_ != Phase::Begun) {
    recordQuery(this->device().recording(), CommandType::BeginQuery, *query_);
  }
  recordQuery(this->device().recording(), CommandType::EndQuery, *query_);
  query_->endRecorded();
  phase_ = Phase::Ended;
}

template <typename Interface>
HRESULT AsyncQuery<Interface>::GetData(void* pData, UINT DataSize, UINT GetDataFlags) {
  if ((GetDataFlags & ~static_cast<UINT>(D3D10_ASYNC_GETDATA_DONOTFLUSH)) != 0) return E_INVALIDARG;
  if (DataSize != 0 && (DataSize != GetDataSize() || pData == nullptr)) return E_INVALIDARG;
  // A hinting predicate's result is for predication alone.
  const bool hint = (desc_.MiscFlags & D3D10_QUERY_MISC_PREDICATEHINT) != 0;
  if (phase_ != Phase::Ended || hint) return DXGI_ERROR_INVALID_CALL;
  if ((GetDataFlags & D3D10_ASYNC_GETDATA_DONOTFLUSH) == 0) this->device().Flush();
  if (query_->endPending()) return S_FALSE;
  std::array<std::uint8_t, sizeof(D3D10_QUERY_DATA_PIPELINE_STATISTICS)> result{};
  if (!query_->result(result.data(), false)) return S_FALSE;
  if (DataSize != 0) std::memcpy(pData, result.data(), DataSize);
  return S_OK;
}

template <typename Interface>
UINT AsyncQuery<Interface>::GetDataSize() {
  return GlQuery::dataSize(desc_.Query);
}

template <typename Interface>
void AsyncQuery<Interface>::GetDesc(D3D10_QUERY_DESC* pDesc) {
  if (pDesc != nullptr) *pDesc = desc_;
}

template class AsyncQuery<ID3D10Query>;
template class AsyncQuery<ID3D10Predicate>;

}  // namespace platform
