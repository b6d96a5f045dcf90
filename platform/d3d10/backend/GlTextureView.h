// What a view shows of its texture to GL: the texture's own GL object when that can show it
// (the whole texture, or a level range of it, in the texture's own GL format), else a GL texture
// view (ARB_texture_view) of exactly the view's levels, slices and format, made with the view
// and deleted with it.
#pragma once

#include <epoxy/gl.h>

#include <d3d10.h>

#include "d3d10/ViewRange.h"
#include "d3d10/backend/GlFormats.h"
#include "gl/GlState.h"

namespace platform {

class GlContext;
class TextureResource;

// The format a view of `texture` asked for as `requested` shows: the texture's own for
// UNKNOWN, or a typed member of a typeless texture's family. Null for any other, as Direct3D
// refuses it, and for UNKNOWN on a typeless texture, whose bits mean nothing untyped.
const TextureFormat* viewFormatOf(const TextureResource& texture, DXGI_FORMAT requested);

class GlTextureView {
 public:
  // Whether the texture's own GL object reads `format` as the view means it.
  static bool keepsFormat(const TextureResource& texture, const TextureFormat& format);
  // S_OK when the driver can make views of `texture`, E_NOTIMPL without ARB_texture_view, or
  // for multisampled textures, whose storage is not immutable.
  static HRESULT available(const TextureResource& texture);

  // `ownObject`: the range needs a GL texture view (the caller checked available()).
  GlTextureView(TextureResource& texture, const ViewRange& range, bool ownObject);
  ~GlTextureView();
  GlTextureView(const GlTextureView&) = delete;
  GlTextureView& operator=(const GlTextureView&) = delete;

  const ViewRange& range() const { return range_; }
  // Binds the range at `unit` for sampling.
  void bind(GlState& state, int unit);
  // Attaches the range's first level to `framebuffer`'s `attachment`: every slice at once,
  // layered, when it shows several.
  void attach(GLenum framebuffer, GLenum attachment);

 private:
  TextureResource& texture_;
  // The view lets its texture go before its members die: the context is kept apart.
  GlContext& context_;
  ViewRange range_;
  GLenum target_;
  GLuint object_ = 0;
};

}  // namespace platform
