// What every DXGI object shares: private data and GetParent, which answers from the
// object's parent (held for the object's life) through QueryInterface.
#pragma once

#include <dxgi.h>

#include "common/ComObject.h"
#include "common/FaultPoint.h"
#include "common/PrivateData.h"
#include "dxgi/Interfaces.h"

namespace platform {

template <typename Interface>
class DxgiObject : public ComObject<Interface> {
 public:
  HRESULT STDMETHODCALLTYPE SetPrivateData(REFGUID Name, UINT DataSize, const void* pData) override {
    return privateData_.set(Name, DataSize, pData);
  }
  HRESULT STDMETHODCALLTYPE SetPrivateDataInterface(REFGUID Name, const IUnknown* pUnknown) override {
    return privateData_.setInterface(Name, pUnknown);
  }
  HRESULT STDMETHODCALLTYPE GetPrivateData(REFGUID Name, UINT* pDataSize, void* pData) override {
    return privateData_.get(Name, pDataSize, pData);
  }
  HRESULT STDMETHODCALLTYPE GetParent(REFIID riid, void** ppParent) override {
    if (ppParent == nullptr) return E_INVALIDARG;
    *ppParent = nullptr;
    if (parent_ == nullptr) return E_NOINTERFACE;
    return parent_->QueryInterface(riid, ppParent);
  }

 protected:
  explicit DxgiObject(IUnknown* parent) : parent_(parent) {
    if (parent_ != nullptr) parent_->AddRef();
  }
  ~DxgiObject() override {
    if (parent_ != nullptr) parent_->Release();
  }

 private:
  IUnknown* parent_;
  PrivateData privateData_;
};

}  // namespace platform
