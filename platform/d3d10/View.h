// What the three views share: the texture they view, held for the view's life (a hold of the
// layer's, unseen in the texture's reference count, as the runtime keeps it), their full
// description, and what they show of the texture to GL (GlTextureView); each view adds its own
// validation and the parts of the description it reads.
#pragma once

#include "d3d10/DeviceChild.h"
#include "d3d10/backend/GlTextureView.h"
#include "d3d10/backend/TextureStorage.h"

namespace platform {

template <typename Interface, typename Desc>
class View : public DeviceChild<Interface> {
 public:
  void STDMETHODCALLTYPE GetResource(ID3D10Resource** resource) override {
    if (resource == nullptr) return;
    ID3D10Resource& viewed = texture_->resource();
    viewed.AddRef();
    *resource = &viewed;
  }
  void STDMETHODCALLTYPE GetDesc(Desc* desc) override {
    if (desc != nullptr) *desc = desc_;
  }

  TextureStorage& texture() const { return *texture_; }
  // The format the view shows its texture's texels in.
  const TextureFormat& format() const { return *image_.range().format; }
  GlTextureView& image() { return image_; }
  // The levels and slices the view shows.
  const ViewRange& range() const { return image_.range(); }

 protected:
  View(Device& device, TextureStorage& texture, const Desc& desc, const ViewRange& range, bool ownObject)
      : DeviceChild<Interface>(device), texture_(&texture), desc_(desc), image_(texture, range, ownObject) {
    texture.holdResource();
  }
  ~View() override { texture_->releaseResource(); }

  const Desc& desc() const { return desc_; }

 private:
  TextureStorage* texture_;
  Desc desc_;
  GlTextureView image_;
};

}  // namespace platform
