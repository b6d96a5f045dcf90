// Private interfaces a device of the layer keeps as its private data, under the interface's
// IID, for the parts that reach it only through the public API: the effect framework's shader
// diagnostics, DXGI's presenter.
#pragma once

#include <d3d10.h>

#include <atomic>

#include "common/ComPtr.h"
#include "common/InterfaceTraits.h"

namespace platform {

// The COM plumbing of such an object. Part of the device rather than an object a program made,
// it is not counted among the live objects.
template <typename Interface>
class DeviceAttachment : public Interface {
 public:
  DeviceAttachment() = default;
  DeviceAttachment(const DeviceAttachment&) = delete;
  DeviceAttachment& operator=(const DeviceAttachment&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = interfaceChainContains<Interface>(riid) ? static_cast<Interface*>(this) : nullptr;
    if (*object == nullptr) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG remaining = --references_;
    if (remaining == 0) delete this;
    return remaining;
  }

 protected:
  virtual ~DeviceAttachment() = default;

 private:
  std::atomic<ULONG> references_{1};
};

// Gives `device` `attachment` (which it then holds) under Interface's IID.
template <typename Interface>
void attach(ID3D10Device& device, DeviceAttachment<Interface>* attachment) {
  auto held = ComPtr<DeviceAttachment<Interface>>::adopt(attachment);
  device.SetPrivateDataInterface(InterfaceTraits<Interface>::iid(), held.get());
}

// The device's attachment of Interface; null for a device that keeps none.
template <typename Interface>
ComPtr<Interface> attachmentOf(ID3D10Device* device) {
  const GUID& guid = InterfaceTraits<Interface>::iid();
  IUnknown* held = nullptr;
  UINT size = sizeof held;
  if (device == nullptr || FAILED(device->GetPrivateData(guid, &size, &held)) || held == nullptr) {
    return ComPtr<Interface>();
  }
  void* found = nullptr;
  const HRESULT result = held->QueryInterface(guid, &found);
  held->Release();
  return ComPtr<Interface>::adopt(SUCCEEDED(result) ? static_cast<Interface*>(found) : nullptr);
}

}  // namespace platform
