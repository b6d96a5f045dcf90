// What the three views share: the texture they view, held for the view's life (a hold of the
// layer's, unseen in the texture's reference count, as the runtime keeps it), their full
// description, the levels and slices they show, and the backend's image of them
// (GlTextureView); each view adds its own validation and the parts of the description it reads.
// Each view makes and ends its image in its own .cpp, where the backend class is whole.
#pragma once

#include <memory>

#include "d3d10/DeviceChild.h"
#include "d3d10/TextureResource.h"
#include "d3d10/ViewRange.h"

namespace platform {

class GlTextureView;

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

  TextureResource& texture() const { return *texture_; }
  // The format the view shows its texture's texels in.
  const TextureFormat& format() const { return *range_.format; }
  GlTextureView& image() { return *image_; }
  // The levels and slices the view shows.
  const ViewRange& range() const { return range_; }

 protected:
  View(Device& device, TextureResource& texture, const Desc& desc, const ViewRange& range,
       std::unique_ptr<GlTextureView> image)
      : DeviceChild<Interface>(device), texture_(&texture), desc_(desc), range_(range), image_(std::move(image)) {
    texture.holdResource();
  }
  ~View() override { texture_->releaseResource(); }

  const Desc& desc() const { return desc_; }

 private:
  TextureResource* texture_;
  Desc desc_;
  ViewRange range_;
  std::unique_ptr<GlTextureView> image_;
};

}  // namespace platform
