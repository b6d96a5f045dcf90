// Runs recorded texture copies on the GPU. Texels go through a pixel buffer in the source's own
// memory layout, so a copy between formats of one family is bit for bit; the back buffer,
// which has no texture, is blitted from the window. Multisampled textures copy sample for sample
// and resolve by a framebuffer blit.
#pragma once

#include <cstddef>

#include <epoxy/gl.h>

#include "d3d10/Command.h"

namespace platform {

class GlContext;

class TextureCopier {
 public:
  explicit TextureCopier(GlContext& context) : context_(context) {}
  ~TextureCopier();
  TextureCopier(const TextureCopier&) = delete;
  TextureCopier& operator=(const TextureCopier&) = delete;

  void copy(const CopyTextureCommand& copy);
  void resolve(const ResolveTextureCommand& resolve);

 private:
  void blitFromWindow(const CopyTextureCommand& copy);
  void copySamples(const CopyTextureCommand& copy);
  // A subresource onto one of the same size through the copier's two framebuffers: samples
  // onto as many, or averaged onto one; `srgb` averages sRGB colours as linear ones.
  void blit(TextureResource& destination, UINT destinationSubresource, TextureResource& source, UINT sourceSubresource,
            bool srgb);
  // The source subresource's level into the pixel buffer, as blocks or as texels, bound for
  // unpacking when done; where in it the subresource starts.
  std::size_t readSource(TextureResource& source, UINT subresource, bool blocks);
  void writeTexels(const CopyTextureCommand& copy, std::size_t offset);
  void writeBlocks(const CopyTextureCommand& copy, std::size_t offset);

  GlContext& context_;
  GLuint framebuffers_[2] = {0, 0};  // read, draw
  GLuint pixels_ = 0;
  GLsizeiptr capacity_ = 0;
};

}  // namespace platform
