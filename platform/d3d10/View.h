// What the three views share: the texture they view, held for the view's life (a hold of the
// layer's, unseen in the texture's reference count, as the runtime keeps it), and their
// full description; each view adds its own validation and the parts of the description it reads.
#pragma once

#include "d3d10/DeviceChild.h"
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

 protected:
  View(Device& device, TextureStorage& texture, const Desc& desc)
      : DeviceChild<Interface>(device), texture_(&texture), desc_(desc) {
    texture.holdResource();
  }
  ~View() override { texture_->releaseResource(); }

  const Desc& desc() const { return desc_; }

 private:
  TextureStorage* texture_;
  Desc desc_;
};

// A render-target or depth-stencil view shows one level of one slice: `array` is the
// dimension value that names a range of slices, `single` the one for a plain texture. A range
// of more than one slice would need layered rendering, which is beyond this layer.
template <typename Desc>
HRESULT validateTargetSlice(const TextureStorage& texture, const Desc* desc, int single, int array) {
  const TextureShape& resource = texture.shape();
  if (desc == nullptr) return resource.arraySize == 1 ? S_OK : E_NOTIMPL;
  if (desc->Format != DXGI_FORMAT_UNKNOWN && desc->Format != resource.format) return E_INVALIDARG;
  if (desc->Texture2D.MipSlice >= resource.mipLevels) return E_INVALIDARG;
  if (static_cast<int>(desc->ViewDimension) == single) return resource.arraySize == 1 ? S_OK : E_INVALIDARG;
  if (static_cast<int>(desc->ViewDimension) != array) return E_INVALIDARG;
  const UINT first = desc->Texture2DArray.FirstArraySlice, count = desc->Texture2DArray.ArraySize;
  if (first >= resource.arraySize || count == 0 || count > resource.arraySize - first) return E_INVALIDARG;
  return count == 1 ? S_OK : E_NOTIMPL;
}

// The same for a multisampled texture, whose dimensions name no level: the whole texture, or
// one slice of an array.
template <typename Desc>
HRESULT validateMultisampleTarget(const TextureStorage& texture, const Desc* desc, int single, int array) {
  const TextureShape& resource = texture.shape();
  if (desc == nullptr) return resource.arraySize == 1 ? S_OK : E_NOTIMPL;
  if (desc->Format != DXGI_FORMAT_UNKNOWN && desc->Format != resource.format) return E_INVALIDARG;
  if (static_cast<int>(desc->ViewDimension) == single) return resource.arraySize == 1 ? S_OK : E_INVALIDARG;
  if (static_cast<int>(desc->ViewDimension) != array) return E_INVALIDARG;
  const UINT first = desc->Texture2DMSArray.FirstArraySlice, count = desc->Texture2DMSArray.ArraySize;
  if (first >= resource.arraySize || count == 0 || count > resource.arraySize - first) return E_INVALIDARG;
  return count == 1 ? S_OK : E_NOTIMPL;
}

// The slice a view that passed validateTargetSlice() shows.
template <typename Desc>
UINT targetSlice(const Desc& desc, int array) {
  return static_cast<int>(desc.ViewDimension) == array ? desc.Texture2DArray.FirstArraySlice : 0;
}

// The level and slice a view that passed either validation shows: a multisampled view has one
// level, and its array keeps the slice where a plain array keeps the level.
template <typename Desc>
UINT targetLevel(const Desc& desc, int multisampled, int multisampledArray) {
  const int dimension = static_cast<int>(desc.ViewDimension);
  return dimension == multisampled || dimension == multisampledArray ? 0 : desc.Texture2D.MipSlice;
}
template <typename Desc>
UINT targetLayer(const Desc& desc, int array, int multisampledArray) {
  if (static_cast<int>(desc.ViewDimension) == multisampledArray) return desc.Texture2DMSArray.FirstArraySlice;
  return targetSlice(desc, array);
}

}  // namespace platform
