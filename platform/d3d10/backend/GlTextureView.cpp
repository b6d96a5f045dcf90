#include "d3d10/backend/GlTextureView.h"

#include "d3d10/Device.h"
#include "d3d10/TextureResource.h"
#include "d3d10/backend/DeviceBackend.h"
#include "d3d10/backend/TextureStorage.h"
#include "gl/GlCall.h"
#include "gl/GlContext.h"

namespace platform {
namespace {

// The GL format `format` lives in within `texture`: block formats the driver cannot hold are
// kept decoded, and every view of a depth texture reads its depth.
GLenum glFormatOf(const TextureResource& texture, const TextureFormat& format) {
  if (texture.format().depth) return glTextureFormat(texture.format()).internalFormat;
  if (format.blockBytes == 0 || texture.storage().storesBlocks()) return glTextureFormat(format).internalFormat;
  return format.srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8;
}

void swizzleFor(GLenum target, const TextureFormat& format) {
  GLint swizzle[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
  if (format.opaque) swizzle[3] = GL_ONE;
  if (format.alphaOnly) {
    swizzle[0] = swizzle[1] = swizzle[2] = GL_ZERO;
    swizzle[3] = GL_RED;
  }
  gl(glTexParameteriv, target, GL_TEXTURE_SWIZZLE_RGBA, static_cast<const GLint*>(swizzle));
}

}  // namespace

const TextureFormat* viewFormatOf(const TextureResource& texture, DXGI_FORMAT requested) {
  const TextureFormat& own = texture.format();
  if (requested == DXGI_FORMAT_UNKNOWN || requested == own.format) return own.typeless ? nullptr : &own;
  if (!own.typeless || !sameFormatFamily(requested, own.format)) return nullptr;
  const TextureFormat* typed = findTextureFormat(requested);
  return typed != nullptr && !typed->typeless ? typed : nullptr;
}

bool GlTextureView::keepsFormat(const TextureResource& texture, const TextureFormat& format) {
  const TextureFormat& own = texture.format();
  return glFormatOf(texture, format) == glFormatOf(texture, own) && format.opaque == own.opaque &&
         format.alphaOnly == own.alphaOnly;
}

HRESULT GlTextureView::available(const TextureResource& texture) {
  const bool immutable = texture.shape().sampleCount == 1;
  return immutable && texture.device().backend().context().supportsTextureViews() ? S_OK : E_NOTIMPL;
}

GlTextureView::GlTextureView(TextureResource& texture, const ViewRange& range, bool ownObject)
    : texture_(texture),
      context_(texture.device().backend().context()),
      range_(range),
      target_(glTargetOf(range.dimension)) {
  if (!ownObject || !context_.makeCurrent()) return;
  const GLuint original = texture.storage().glTexture();
  if (original == 0) return;
  gl(glGenTextures, 1, &object_);
  // A view of a 3D texture shows all its depth; attach() picks the depth slice.
  const bool volume = target_ == GL_TEXTURE_3D;
  gl(glTextureView, object_, target_, original, glFormatOf(texture, *range.format), range.firstLevel,
     range.levels, volume ? 0 : range.firstSlice, volume ? 1 : range.slices);
  // A view starts with its texture's parameters; its levels and swizzle are its own.
  context_.state().bindTexture(GlState::scratchUnit, target_, object_);
  gl(glTexParameteri, target_, GL_TEXTURE_BASE_LEVEL, 0);
  gl(glTexParameteri, target_, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(range.levels - 1));
  swizzleFor(target_, *range.format);
}

GlTextureView::~GlTextureView() {
  if (object_ == 0 || !context_.makeCurrent()) return;
  context_.state().forgetTexture(object_);
  gl(glDeleteTextures, 1, &object_);
}

void GlTextureView::bind(GlState& state, int unit) {
  if (object_ != 0) {
    state.bindTexture(unit, target_, object_);
    return;
  }
  TextureStorage& storage = texture_.storage();
  state.bindTexture(unit, storage.glTarget(), storage.glTexture());
  storage.useLevels(state, unit, range_.firstLevel, range_.levels);
}

void GlTextureView::attach(GLenum framebuffer, GLenum attachment) {
  if (object_ != 0 && target_ == GL_TEXTURE_3D && range_.slices == 1) {
    gl(glFramebufferTextureLayer, framebuffer, attachment, object_, 0, static_cast<GLint>(range_.firstSlice));
  } else if (object_ != 0) {
    gl(glFramebufferTexture, framebuffer, attachment, object_, 0);
  } else if (range_.slices > 1) {
    gl(glFramebufferTexture, framebuffer, attachment, texture_.storage().glTexture(),
       static_cast<GLint>(range_.firstLevel));
  } else {
    texture_.storage().attach(framebuffer, attachment, range_.firstLevel, range_.firstSlice);
  }
}

}  // namespace platform
