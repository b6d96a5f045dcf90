// ID3D10Query and ID3D10Predicate: Begin and End are recorded on the device's command list and
// run with it; GetData runs the list first (unless told not to) and reads the result.
#pragma once

#include <memory>

#include "d3d10/DeviceChild.h"

namespace platform {

class GlQuery;

template <typename Interface>
class AsyncQuery : public DeviceChild<Interface> {
 public:
  static HRESULT validate(const D3D10_QUERY_DESC* desc);

  void STDMETHODCALLTYPE Begin() override;
  void STDMETHODCALLTYPE End() override;
  HRESULT STDMETHODCALLTYPE GetData(void* pData, UINT DataSize, UINT GetDataFlags) override;
  UINT STDMETHODCALLTYPE GetDataSize() override;
  void STDMETHODCALLTYPE GetDesc(D3D10_QUERY_DESC* pDesc) override;

  // What measures it when the command list runs.
  GlQuery& backend() { return *query_; }

 protected:
  AsyncQuery(Device& device, const D3D10_QUERY_DESC& desc);
  ~AsyncQuery() override;

 private:
  enum class Phase { Unused, Begun, Ended };

  // This is the device's bound predicate.
  bool predicating();

  D3D10_QUERY_DESC desc_;
  std::unique_ptr<GlQuery> query_;
  Phase phase_ = Phase::Unused;
};

class Query final : public AsyncQuery<ID3D10Query> {
 public:
  static Query* create(Device& device, const D3D10_QUERY_DESC& desc) { return new Query(device, desc); }

 private:
  Query(Device& device, const D3D10_QUERY_DESC& desc) : AsyncQuery(device, desc) {}
};

}  // namespace platform
