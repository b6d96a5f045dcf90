// The GL side of a texture (TextureResource): one GL texture of the target its shape's
// dimension names, with its levels and slices, and its uploads, read-backs and the levels a view
// samples. A 1D array keeps its slices as the rows of a 2D image and a 2D array as the images of
// a 3D one; a cube's six slices are GL's faces in the same order. The back buffer's storage holds
// no GL texture: it stands for the window's default framebuffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

#include <d3d10.h>

#include "d3d10/TextureShape.h"
#include "d3d10/backend/GlFormats.h"
#include "gl/GlState.h"

namespace platform {

class Device;
class TextureResource;

// The GL target of a texture or view shown as `dimension`; GL_NONE for UNKNOWN.
GLenum glTargetOf(D3D10_SRV_DIMENSION dimension);

class TextureStorage {
 public:
  // Made by its texture and ended with it; its GL texture comes with allocate().
  explicit TextureStorage(TextureResource& texture);
  ~TextureStorage();
  TextureStorage(const TextureStorage&) = delete;
  TextureStorage& operator=(const TextureStorage&) = delete;

  // Gives the texture its GL storage, with `initialData` (one entry per subresource) or none.
  void allocate(const D3D10_SUBRESOURCE_DATA* initialData);
  // The GL texture, created on first use for depth buffers that only ever alias the
  // window's own depth-stencil.
  GLuint glTexture();
  GLenum glTarget() const { return target_; }
  // The GL image a subresource lives in: a cube face, or the texture's own target.
  GLenum imageTarget(UINT subresource) const;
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
  // The subresource's `bytes` of texels laid out as Direct3D has them, for a map; left as they
  // are for block formats the driver holds decoded.
  void readTexels(UINT subresource, std::uint8_t* out, std::size_t bytes);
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
  // The level's texels as RGBA8, top row first, every depth slice one after the other. False
  // for formats GL cannot return so.
  bool readLevel(UINT level, std::vector<std::uint8_t>& rgba);

 private:
  Device& device() const;
  const TextureShape& shape() const;
  void reserveStorage();
  void allocateSamples();
  void reserveLevel(UINT level);
  void upload(UINT subresource, const D3D10_BOX& box, const void* data, UINT rowPitch, UINT depthPitch);
  GLenum storedInternalFormat() const;

  TextureResource& texture_;
  const TextureFormat* format_;
  const GlTextureFormat* glFormat_;
  GLenum target_;
  GLuint object_ = 0;
  bool nativeBlocks_ = false;
  UINT baseLevel_ = 0;
  UINT maxLevel_ = 0;
  std::vector<std::uint8_t> slicesRead_;
};

}  // namespace platform
