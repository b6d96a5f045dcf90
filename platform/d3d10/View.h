// What the three views share: the texture they view, held for the view's life (a hold of the
// layer's, unseen in the texture's reference count, as the runtime keeps it), their full
// description, and what they show of the texture to GL (GlTextureView); each view adds its own
// validation and the parts of the description it reads.
#pragma once

#include "d3d10/DeviceChild.h"
#include "d3d10/GlTextureView.h"
#include "d3d10/TextureStorage.h"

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

// The level and slices a render-target or depth-stencil view shows, and its format: `array` is
// the dimension value that names a range of slices, `single` the one for a plain texture. No
// description shows level 0 of every slice. E_INVALIDARG for what Direct3D refuses.
template <typename Desc>
HRESULT targetRange(const TextureStorage& texture, const Desc* desc, int single, int array, ViewRange& range) {
  const TextureShape& resource = texture.shape();
  range = ViewRange{GL_TEXTURE_2D, viewFormatOf(texture, desc != nullptr ? desc->Format : DXGI_FORMAT_UNKNOWN),
                    0, 1, 0, resource.arraySize};
  if (range.format == nullptr) return E_INVALIDARG;
  if (desc != nullptr) {
    range.firstLevel = desc->Texture2D.MipSlice;
    if (range.firstLevel >= resource.mipLevels) return E_INVALIDARG;
    if (static_cast<int>(desc->ViewDimension) == single) return resource.arraySize == 1 ? S_OK : E_INVALIDARG;
    if (static_cast<int>(desc->ViewDimension) != array) return E_INVALIDARG;
    range.firstSlice = desc->Texture2DArray.FirstArraySlice;
    range.slices = desc->Texture2DArray.ArraySize;
    if (range.firstSlice >= resource.arraySize || range.slices == 0 ||
        range.slices > resource.arraySize - range.firstSlice) {
      return E_INVALIDARG;
    }
  }
  if (range.slices > 1) range.target = GL_TEXTURE_2D_ARRAY;
  return S_OK;
}

// Whether a target view of `range` needs a GL texture view: GL attaches one slice of a
// texture, or all of them layered, but no run of slices between.
inline bool targetNeedsObject(const TextureStorage& texture, const ViewRange& range) {
  const bool partLayered = range.slices > 1 && range.slices != texture.shape().arraySize;
  return partLayered || !GlTextureView::keepsFormat(texture, *range.format);
}

// The full description of a target view `desc` (null for the default) asks for, in `range`.
template <typename Desc>
Desc fullTargetDesc(const Desc* desc, const ViewRange& range, int single, int array) {
  Desc full{};
  if (desc != nullptr) full = *desc;
  full.Format = range.format->format;
  if (desc == nullptr && range.slices > 1) {
    full.ViewDimension = static_cast<decltype(full.ViewDimension)>(array);
    full.Texture2DArray.ArraySize = range.slices;
  } else if (desc == nullptr) {
    full.ViewDimension = static_cast<decltype(full.ViewDimension)>(single);
  }
  return full;
}

}  // namespace platform
