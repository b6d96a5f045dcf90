// The GL side every texture kind shares: one GL texture of the shape's target with its levels
// and slices, uploads, read-backs, maps, and the versions of its contents. Texture1D, Texture2D
// and Texture3D are COM fronts over it (Texture.h); views, copies, the command list and the
// pipeline see only this. Subresource n is level n % mipLevels of slice n / mipLevels; a 3D
// texture has one slice whose levels are `depth` images deep. The swap chain's back buffer has
// no GL storage: it stands for the window's default framebuffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

#include <d3d10.h>

#include "d3d10/ResourceVersion.h"
#include "d3d10/backend/GlFormats.h"
#include "gl/GlState.h"

namespace platform {

class Device;

// A texture of any kind as the layer holds it: its size, slices, levels, format and GL target,
// and how the program may use it.
struct TextureShape {
  GLenum target;  // GL_TEXTURE_1D, _1D_ARRAY, _2D, _2D_ARRAY, _CUBE_MAP (six slices), _3D,
                  // _2D_MULTISAMPLE or _2D_MULTISAMPLE_ARRAY
  UINT width;
  UINT height;  // 1 for 1D
  UINT depth;   // 1 but for 3D
  UINT arraySize;  // 1 for 3D
  UINT mipLevels;  // never 0
  UINT sampleCount;  // more than 1: one level, read and written only by the GPU
  DXGI_FORMAT format;
  D3D10_USAGE usage;
  UINT bindFlags;
  UINT cpuAccessFlags;
  UINT miscFlags;
};

// How a texture of `shape` keeps its texels: a typeless group with depth and colour members
// holds depth only where the texture is bound as a depth-stencil.
inline const TextureFormat* storageFormat(const TextureShape& shape) {
  return findStorageFormat(shape.format, (shape.bindFlags & D3D10_BIND_DEPTH_STENCIL) != 0);
}

// A size of level 0 at `level`: halved per level, down to 1.
inline UINT levelSize(UINT size, UINT level) { return size >> level > 0 ? size >> level : 1; }

class TextureStorage {
 public:
  TextureStorage(const TextureStorage&) = delete;
  TextureStorage& operator=(const TextureStorage&) = delete;

  // The COM object the storage belongs to, which a view hands out and holds (DeviceChild::hold).
  virtual ID3D10Resource& resource() = 0;
  virtual void holdResource() = 0;
  virtual void releaseResource() = 0;

  Device& device() const { return *device_; }
  const TextureShape& shape() const { return shape_; }
  const TextureFormat& format() const { return *format_; }
  D3D10_RESOURCE_DIMENSION dimension() const;
  bool isBackBuffer() const { return backBuffer_; }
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
  // The GL texture, created on first use for depth buffers that only ever alias the
  // window's own depth-stencil.
  GLuint glTexture();
  GLenum glTarget() const { return shape_.target; }
  // The GL image a subresource lives in: a cube face, or the texture's own target.
  GLenum imageTarget(UINT subresource) const;
  UINT subresourceCount() const { return shape_.mipLevels * shape_.arraySize; }
  UINT levelOf(UINT subresource) const { return subresource % shape_.mipLevels; }
  UINT sliceOf(UINT subresource) const { return subresource / shape_.mipLevels; }
  UINT levelWidth(UINT level) const { return levelSize(shape_.width, level); }
  UINT levelHeight(UINT level) const { return levelSize(shape_.height, level); }
  UINT levelDepth(UINT level) const { return levelSize(shape_.depth, level); }
  // The subresource's whole extent.
  D3D10_BOX levelBox(UINT subresource) const;
  // Attaches `level` of `layer` (an array slice, a cube face or a depth slice) to
  // `framebuffer`'s `attachment`.
  void attach(GLenum framebuffer, GLenum attachment, UINT level, UINT layer);
  // Sub-image writes into a bound texture, of texels in the transfer layout or of blocks;
  // `data` may be an offset into a bound pixel-unpack buffer.
  void writeTexels(UINT subresource, const D3D10_BOX& box, const void* data);
  void writeBlocks(UINT subresource, const D3D10_BOX& box, GLsizei bytes, const void* data);
  // GL reads a level of an array with every slice at once: whether it does for this texture,
  // and the bytes of one slice of `level`, `texelBytes` a texel, or as blocks for 0.
  bool readsSlicesTogether() const;
  std::size_t sliceBytes(UINT level, UINT texelBytes) const;
  // The subresource's texels in `format` and `type`, `texelBytes` each, or its blocks for 0.
  void readSubresource(UINT subresource, GLenum format, GLenum type, UINT texelBytes, void* out);
  // Restricts sampling to the levels a view exposes.
  // The texture is bound at `unit`.
  void useLevels(GlState& state, int unit, UINT mostDetailed, UINT count);

  // UpdateSubresource; `box` null means the whole subresource.
  void update(UINT subresource, const D3D10_BOX* box, const void* data, UINT rowPitch, UINT depthPitch);
  // How a level's texels travel between GL and memory unconverted: the format's own layout, or
  // RGBA8 for block-compressed formats the driver cannot hold as blocks.
  bool storesBlocks() const { return nativeBlocks_; }
  GLenum transferFormat() const { return format_->blockBytes != 0 ? GL_RGBA : glFormat_->uploadFormat; }
  GLenum transferType() const { return format_->blockBytes != 0 ? GL_UNSIGNED_BYTE : glFormat_->uploadType; }
  UINT transferTexelBytes() const { return format_->blockBytes != 0 ? 4 : format_->texelBytes; }
  bool mapped(UINT subresource) const { return subresource < mapped_.size() && mapped_[subresource]; }
  // The level's texels as RGBA8, top row first, every depth slice one after the other. False
  // for formats GL cannot return so.
  bool readLevel(UINT level, std::vector<std::uint8_t>& rgba);

  // Map and Unmap of every kind: a mapped 3D texture is the most any kind shows.
  HRESULT map(UINT subresource, D3D10_MAP mapType, UINT mapFlags, D3D10_MAPPED_TEXTURE3D& mapped);
  void unmap(UINT subresource);

 protected:
  TextureStorage(Device& device, const TextureShape& shape, bool backBuffer);
  virtual ~TextureStorage();
  // Gives the texture its GL storage, with `initialData` (one entry per subresource) or none.
  void allocate(const D3D10_SUBRESOURCE_DATA* initialData);

 private:
  void reserveStorage();
  void allocateSamples();
  void reserveLevel(UINT level);
  void upload(UINT subresource, const D3D10_BOX& box, const void* data, UINT rowPitch, UINT depthPitch);
  GLenum storedInternalFormat() const;
  HRESULT checkMap(UINT subresource, D3D10_MAP mapType, UINT mapFlags) const;

  Device* device_;
  TextureShape shape_;
  const TextureFormat* format_;
  const GlTextureFormat* glFormat_;
  bool backBuffer_;
  GLuint texture_ = 0;
  bool nativeBlocks_ = false;
  UINT baseLevel_ = 0;
  UINT maxLevel_ = 0;
  std::vector<std::vector<std::uint8_t>> mapShadows_;
  std::vector<D3D10_MAP> mapTypes_;
  std::vector<bool> mapped_;
  std::vector<std::uint8_t> slicesRead_;
  ResourceVersion contents_;
  ResourceVersion stencil_;
  HeldClear heldClear_;
  std::uint64_t heldContents_ = 0;
  std::uint64_t heldStencil_ = 0;
};

}  // namespace platform
