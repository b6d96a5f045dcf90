// What the COM object of every texture kind shares: a device child (DeviceChild) that is the
// layer's texture (TextureResource), which views hold through it. Each kind adds its description,
// GetDesc and Map with its own mapped type.
#pragma once

#include "d3d10/DeviceChild.h"
#include "d3d10/TextureResource.h"

namespace platform {

template <typename Interface>
class Texture : public DeviceChild<Interface>, public TextureResource {
 public:
  // Both bases know the device; it is the same one.
  using DeviceChild<Interface>::device;

  void STDMETHODCALLTYPE GetType(D3D10_RESOURCE_DIMENSION* type) override {
    if (type != nullptr) *type = dimension();
  }
  void STDMETHODCALLTYPE SetEvictionPriority(UINT priority) override { evictionPriority_ = priority; }
  UINT STDMETHODCALLTYPE GetEvictionPriority() override { return evictionPriority_; }
  void STDMETHODCALLTYPE Unmap(UINT subresource) override { unmap(subresource); }

  ID3D10Resource& resource() override { return *this; }
  void holdResource() override { this->hold(); }
  void releaseResource() override { this->releaseHold(); }

 protected:
  Texture(Device& owner, const TextureShape& shape, bool backBuffer)
      : DeviceChild<Interface>(owner), TextureResource(owner, shape, backBuffer) {}
  ~Texture() override = default;

 private:
  UINT evictionPriority_ = 0;
};

}  // namespace platform
