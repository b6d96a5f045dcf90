// What every texture kind is to the rest of the layer: its shape and format, its subresources,
// maps, and the versions of its contents, over the backend's storage of its texels
// (TextureStorage). Texture1D, Texture2D and Texture3D are COM fronts over it (Texture.h); views,
// copies and the command list see only this. Subresource n is level n % mipLevels of slice
// n / mipLevels; a 3D texture has one slice whose levels are `depth` images deep. The swap
// chain's back buffer has no storage of its own: it stands for the window's default framebuffer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <d3d10.h>

#include "d3d10/Formats.h"
#include "d3d10/ResourceVersion.h"
#include "d3d10/TextureShape.h"

namespace platform {

class Device;
class TextureStorage;

class TextureResource {
 public:
  TextureResource(const TextureResource&) = delete;
  TextureResource& operator=(const TextureResource&) = delete;

  // The COM object the texture is, which a view hands out and holds (DeviceChild::hold).
  virtual ID3D10Resource& resource() = 0;
  virtual void holdResource() = 0;
  virtual void releaseResource() = 0;

  Device& device() const { return *device_; }
  const TextureShape& shape() const { return shape_; }
  const TextureFormat& format() const { return *format_; }
  D3D10_RESOURCE_DIMENSION dimension() const;
  bool isBackBuffer() const { return backBuffer_; }
  TextureStorage& storage() const { return *storage_; }
  // Versions of the texels, and of a depth-stencil format's stencil apart: draws and depth
  // clears rewrite the depth every frame while the stencil mostly stays as it is.
  ResourceVersion& contents() { return contents_; }
  ResourceVersion& stencilContents() { return stencil_; }
  // A depth buffer cleared while it stood apart from the back buffer keeps the clear, so long as
  // nothing writes over it, for the window's depth-stencil to take once the texture stands beside
  // the back buffer: a program may clear first and bind after. Called after the clear's versions
  // were bumped; a clear of the depth alone or of the stencil alone keeps a held clear of the
  // other part.
  struct HeldClear {
    UINT flags = 0;  // D3D10_CLEAR_DEPTH, D3D10_CLEAR_STENCIL
    FLOAT depth = 1.0f;
    UINT8 stencil = 0;
  };
  void holdClear(UINT flags, FLOAT depth, UINT8 stencil);
  // The parts of the held clear nothing has written over since, once.
  bool takeHeldClear(HeldClear& clear);

  UINT subresourceCount() const { return shape_.mipLevels * shape_.arraySize; }
  UINT levelOf(UINT subresource) const { return subresource % shape_.mipLevels; }
  UINT sliceOf(UINT subresource) const { return subresource / shape_.mipLevels; }
  UINT levelWidth(UINT level) const { return levelSize(shape_.width, level); }
  UINT levelHeight(UINT level) const { return levelSize(shape_.height, level); }
  UINT levelDepth(UINT level) const { return levelSize(shape_.depth, level); }
  // The subresource's whole extent.
  D3D10_BOX levelBox(UINT subresource) const;

  // Map and Unmap of every kind: a mapped 3D texture is the most any kind shows.
  HRESULT map(UINT subresource, D3D10_MAP mapType, UINT mapFlags, D3D10_MAPPED_TEXTURE3D& mapped);
  void unmap(UINT subresource);
  bool mapped(UINT subresource) const { return subresource < mapped_.size() && mapped_[subresource]; }

 protected:
  TextureResource(Device& device, const TextureShape& shape, bool backBuffer);
  virtual ~TextureResource();
  // Gives the texture its storage, with `initialData` (one entry per subresource) or none.
  void allocate(const D3D10_SUBRESOURCE_DATA* initialData);

 private:
  HRESULT checkMap(UINT subresource, D3D10_MAP mapType, UINT mapFlags) const;

  Device* device_;
  TextureShape shape_;
  const TextureFormat* format_;
  bool backBuffer_;
  std::unique_ptr<TextureStorage> storage_;
  std::vector<std::vector<std::uint8_t>> mapShadows_;
  std::vector<D3D10_MAP> mapTypes_;
  std::vector<bool> mapped_;
  ResourceVersion contents_;
  ResourceVersion stencil_;
  HeldClear heldClear_;
  std::uint64_t heldContents_ = 0;
  std::uint64_t heldStencil_ = 0;
};

}  // namespace platform
