#include "d3d10/backend/TextureStorage.h"

#include <algorithm>
#include <cstring>

#include "common/BlockDecompression.h"
#include "d3d10/Device.h"
#include "d3d10/TextureResource.h"
#include "d3d10/backend/DeviceBackend.h"
#include "gl/GlCall.h"

namespace platform {
namespace {

// How many coordinates GL's images of `target` take: an array's slice is one more than its
// texels have (y of a 1D array, z of a 2D array).
int imageDimensions(GLenum target) {
  switch (target) {
    case GL_TEXTURE_1D: return 1;
    case GL_TEXTURE_2D_ARRAY:
    case GL_TEXTURE_3D: return 3;
    default: return 2;
  }
}

struct ImageBox {
  GLint x, y, z;
  GLsizei width, height, depth;
};

// Where `box` of a subresource of `slice` lies in its GL image.
ImageBox imageBox(GLenum target, UINT slice, const D3D10_BOX& box) {
  ImageBox image{GLint(box.left),
                 GLint(box.top),
                 GLint(box.front),
                 GLsizei(box.right - box.left),
                 GLsizei(box.bottom - box.top),
                 GLsizei(box.back - box.front)};
  if (target == GL_TEXTURE_1D_ARRAY) {
    image.y = GLint(slice);
    image.height = 1;
  } else if (target == GL_TEXTURE_2D_ARRAY) {
    image.z = GLint(slice);
    image.depth = 1;
  }
  return image;
}

// Rows of `source` (`rowPitch` bytes apart, in images `depthPitch` apart) packed tightly into
// `packed`.
const void* packRows(const void* source, UINT rowPitch, UINT depthPitch, UINT tightPitch, UINT rows, UINT images,
                     std::vector<std::uint8_t>& packed) {
  const std::size_t imageBytes = std::size_t(tightPitch) * rows;
  if (rowPitch == tightPitch && (images == 1 || depthPitch == imageBytes)) return source;
  packed.resize(imageBytes * images);
  const auto* bytes = static_cast<const std::uint8_t*>(source);
  for (UINT image = 0; image < images; ++image) {
    for (UINT row = 0; row < rows; ++row) {
      std::memcpy(packed.data() + image * imageBytes + std::size_t(row) * tightPitch,
                  bytes + std::size_t(image) * depthPitch + std::size_t(row) * rowPitch, tightPitch);
    }
  }
  return packed.data();
}

// Direct3D keeps a D24S8 texel's depth in its low 24 bits and its stencil in the top 8; GL's
// UNSIGNED_INT_24_8 has them the other way round. A turn of 8 bits one way or the other moves
// a texel between the two.
bool swapsDepthAndStencil(const GlTextureFormat& format) { return format.uploadType == GL_UNSIGNED_INT_24_8; }

void turnTexels(const std::uint8_t* from, std::uint8_t* to, std::size_t bytes, unsigned rightBits) {
  for (std::size_t at = 0; at + 4 <= bytes; at += 4) {
    std::uint32_t texel = 0;
    std::memcpy(&texel, from + at, 4);
    texel = texel >> rightBits | texel << (32 - rightBits);
    std::memcpy(to + at, &texel, 4);
  }
}

void toDirect3DDepthStencil(std::uint8_t* texels, std::size_t bytes) { turnTexels(texels, texels, bytes, 8); }

const void* toGlDepthStencil(const void* texels, std::size_t bytes, std::vector<std::uint8_t>& turned) {
  turned.resize(bytes);
  turnTexels(static_cast<const std::uint8_t*>(texels), turned.data(), bytes, 24);
  return turned.data();
}

// The channels GL lacks for the format, made up in how the texture reads.
void swizzle(const TextureFormat& format, GLenum target) {
  if (format.opaque) gl(glTexParameteri, target, GL_TEXTURE_SWIZZLE_A, GL_ONE);
  if (format.alphaOnly) {
    const GLint channels[4] = {GL_ZERO, GL_ZERO, GL_ZERO, GL_RED};
    gl(glTexParameteriv, target, GL_TEXTURE_SWIZZLE_RGBA, channels);
  }
}

}  // namespace

GLenum glTargetOf(D3D10_SRV_DIMENSION dimension) {
  switch (dimension) {
    case D3D10_SRV_DIMENSION_TEXTURE1D: return GL_TEXTURE_1D;
    case D3D10_SRV_DIMENSION_TEXTURE1DARRAY: return GL_TEXTURE_1D_ARRAY;
    case D3D10_SRV_DIMENSION_TEXTURE2D: return GL_TEXTURE_2D;
    case D3D10_SRV_DIMENSION_TEXTURE2DARRAY: return GL_TEXTURE_2D_ARRAY;
    case D3D10_SRV_DIMENSION_TEXTURE2DMS: return GL_TEXTURE_2D_MULTISAMPLE;
    case D3D10_SRV_DIMENSION_TEXTURE2DMSARRAY: return GL_TEXTURE_2D_MULTISAMPLE_ARRAY;
    case D3D10_SRV_DIMENSION_TEXTURECUBE: return GL_TEXTURE_CUBE_MAP;
    case D3D10_SRV_DIMENSION_TEXTURE3D: return GL_TEXTURE_3D;
    default: return GL_NONE;
  }
}

TextureStorage::TextureStorage(TextureResource& texture)
    : texture_(texture),
      format_(&texture.format()),
      glFormat_(&glTextureFormat(texture.format())),
      target_(glTargetOf(texture.shape().dimension)),
      maxLevel_(texture.shape().mipLevels - 1) {}

TextureStorage::~TextureStorage() {
  if (object_ != 0 && device().backend().context().makeCurrent()) {
    device().backend().context().state().forgetTexture(object_);
    gl(glDeleteTextures, 1, &object_);
  }
}

Device& TextureStorage::device() const { return texture_.device(); }

const TextureShape& TextureStorage::shape() const { return texture_.shape(); }

GLuint TextureStorage::glTexture() {
  if (object_ == 0 && !texture_.isBackBuffer()) allocate(nullptr);
  return object_;
}

void TextureStorage::allocate(const D3D10_SUBRESOURCE_DATA* initialData) {
  GlContext& context = device().backend().context();
  if (!context.makeCurrent()) return;
  if (shape().sampleCount > 1) {
    allocateSamples();
    return;
  }
  nativeBlocks_ = format_->blockBytes != 0 && (format_->srgb ? context.supportsSrgbS3tc() : context.supportsS3tc());
  gl(glGenTextures, 1, &object_);
  context.state().bindTexture(GlState::scratchUnit, target_, object_);
  gl(glTexParameteri, target_, GL_TEXTURE_BASE_LEVEL, 0);
  gl(glTexParameteri, target_, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(maxLevel_));
  swizzle(*format_, target_);
  // Texture views need immutable storage; GL 3.3 has only images of one level at a time.
  if (context.supportsTextureStorage()) {
    reserveStorage();
  } else {
    for (UINT level = 0; level < shape().mipLevels; ++level) reserveLevel(level);
  }
  if (initialData == nullptr) return;
  for (UINT subresource = 0; subresource < texture_.subresourceCount(); ++subresource) {
    const D3D10_SUBRESOURCE_DATA& data = initialData[subresource];
    upload(subresource, texture_.levelBox(subresource), data.pSysMem, data.SysMemPitch, data.SysMemSlicePitch);
  }
}

// One level of samples, with fixed positions as D3D10's patterns have; no levels to limit, since
// multisampled textures take no level parameters.
void TextureStorage::allocateSamples() {
  gl(glGenTextures, 1, &object_);
  device().backend().context().state().bindTexture(GlState::scratchUnit, target_, object_);
  swizzle(*format_, target_);
  const GLsizei samples = GLsizei(shape().sampleCount);
  const GLsizei width = GLsizei(shape().width), height = GLsizei(shape().height);
  if (target_ == GL_TEXTURE_2D_MULTISAMPLE) {
    gl(glTexImage2DMultisample, target_, samples, glFormat_->internalFormat, width, height, GLboolean{GL_TRUE});
  } else {
    gl(glTexImage3DMultisample, target_, samples, glFormat_->internalFormat, width, height, GLsizei(shape().arraySize),
       GLboolean{GL_TRUE});
  }
}

// Every image of the level at once, with no texels yet: each face of a cube, every slice of an
// array.
void TextureStorage::reserveLevel(UINT level) {
  const GLint glLevel = static_cast<GLint>(level);
  const bool array = readsSlicesTogether();
  const GLsizei width = GLsizei(texture_.levelWidth(level));
  const GLsizei height =
      target_ == GL_TEXTURE_1D_ARRAY ? GLsizei(shape().arraySize) : GLsizei(texture_.levelHeight(level));
  const GLsizei depth =
      target_ == GL_TEXTURE_2D_ARRAY ? GLsizei(shape().arraySize) : GLsizei(texture_.levelDepth(level));
  const UINT images = target_ == GL_TEXTURE_CUBE_MAP ? shape().arraySize : 1;
  const GLint internalFormat = static_cast<GLint>(storedInternalFormat());
  const void* none = nullptr;
  for (UINT face = 0; face < images; ++face) {
    const GLenum image = target_ == GL_TEXTURE_CUBE_MAP ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : target_;
    if (nativeBlocks_) {
      const GLsizei bytes = GLsizei(sliceBytes(level, 0) * (array ? shape().arraySize : 1));
      if (imageDimensions(target_) == 3) {
        gl(glCompressedTexImage3D, image, glLevel, glFormat_->internalFormat, width, height, depth, 0, bytes, none);
      } else {
        gl(glCompressedTexImage2D, image, glLevel, glFormat_->internalFormat, width, height, 0, bytes, none);
      }
      continue;
    }
    switch (imageDimensions(target_)) {
      case 1:
        gl(glTexImage1D, image, glLevel, internalFormat, width, 0, transferFormat(), transferType(), none);
        break;
      case 2:
        gl(glTexImage2D, image, glLevel, internalFormat, width, height, 0, transferFormat(), transferType(), none);
        break;
      default:
        gl(glTexImage3D, image, glLevel, internalFormat, width, height, depth, 0, transferFormat(), transferType(),
           none);
    }
  }
}

// Every level and image at once, of a size and format fixed for the texture's life.
void TextureStorage::reserveStorage() {
  const GLsizei levels = GLsizei(shape().mipLevels);
  const GLenum internalFormat = storedInternalFormat();
  const GLsizei width = GLsizei(shape().width);
  const GLsizei height = target_ == GL_TEXTURE_1D_ARRAY ? GLsizei(shape().arraySize) : GLsizei(shape().height);
  const GLsizei depth = target_ == GL_TEXTURE_2D_ARRAY ? GLsizei(shape().arraySize) : GLsizei(shape().depth);
  switch (imageDimensions(target_)) {
    case 1:
      gl(glTexStorage1D, target_, levels, internalFormat, width);
      break;
    case 2:
      gl(glTexStorage2D, target_, levels, internalFormat, width, height);
      break;
    default:
      gl(glTexStorage3D, target_, levels, internalFormat, width, height, depth);
  }
}

GLenum TextureStorage::storedInternalFormat() const {
  if (format_->blockBytes == 0 || nativeBlocks_) return glFormat_->internalFormat;
  // No S3TC in the driver: blocks are decoded on the CPU and kept as RGBA8.
  return format_->srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8;
}

GLenum TextureStorage::imageTarget(UINT subresource) const {
  return target_ == GL_TEXTURE_CUBE_MAP ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + texture_.sliceOf(subresource) : target_;
}

void TextureStorage::attach(GLenum framebuffer, GLenum attachment, UINT level, UINT layer) {
  const GLint glLevel = static_cast<GLint>(level);
  switch (target_) {
    case GL_TEXTURE_1D:
      gl(glFramebufferTexture1D, framebuffer, attachment, GLenum{GL_TEXTURE_1D}, glTexture(), glLevel);
      return;
    case GL_TEXTURE_2D:
    case GL_TEXTURE_2D_MULTISAMPLE:
      gl(glFramebufferTexture2D, framebuffer, attachment, target_, glTexture(), glLevel);
      return;
    case GL_TEXTURE_CUBE_MAP:
      gl(glFramebufferTexture2D, framebuffer, attachment, GLenum(GL_TEXTURE_CUBE_MAP_POSITIVE_X + layer), glTexture(),
         glLevel);
      return;
    default:
      gl(glFramebufferTextureLayer, framebuffer, attachment, glTexture(), glLevel, static_cast<GLint>(layer));
  }
}

bool TextureStorage::readsSlicesTogether() const {
  return target_ == GL_TEXTURE_1D_ARRAY || target_ == GL_TEXTURE_2D_ARRAY;
}

std::size_t TextureStorage::sliceBytes(UINT level, UINT texelBytes) const {
  if (texelBytes == 0) return static_cast<std::size_t>(levelBytes(texture_.shape(), *format_, level));
  return std::size_t(texture_.levelWidth(level)) * texture_.levelHeight(level) * texture_.levelDepth(level) *
         texelBytes;
}

void TextureStorage::readSubresource(UINT subresource, GLenum format, GLenum type, UINT texelBytes, void* out) {
  device().backend().context().state().bindTexture(GlState::scratchUnit, target_, object_);
  const UINT level = texture_.levelOf(subresource);
  const GLenum image = imageTarget(subresource);
  const std::size_t bytes = sliceBytes(level, texelBytes);
  void* destination = out;
  // The one slice asked for is cut out of all of them.
  if (readsSlicesTogether()) {
    slicesRead_.resize(bytes * shape().arraySize);
    destination = slicesRead_.data();
  }
  if (texelBytes == 0) {
    gl(glGetCompressedTexImage, image, GLint(level), destination);
  } else {
    gl(glGetTexImage, image, GLint(level), format, type, destination);
  }
  if (destination != out) std::memcpy(out, slicesRead_.data() + bytes * texture_.sliceOf(subresource), bytes);
}

void TextureStorage::upload(UINT subresource, const D3D10_BOX& box, const void* data, UINT rowPitch,
                            UINT depthPitch) {
  const UINT width = box.right - box.left, height = box.bottom - box.top;
  const UINT tightPitch = tightRowPitch(*format_, width);
  const UINT rows = rowCount(*format_, height);
  const UINT images = box.back - box.front;
  std::vector<std::uint8_t> packed;
  data = packRows(data, rowPitch, depthPitch, tightPitch, rows, images, packed);
  std::vector<std::uint8_t> swapped;
  if (swapsDepthAndStencil(*glFormat_)) data = toGlDepthStencil(data, std::size_t(tightPitch) * rows * images, swapped);
  if (nativeBlocks_) {
    writeBlocks(subresource, box, static_cast<GLsizei>(tightPitch * rows), data);
    return;
  }
  std::vector<std::uint8_t> decoded;
  if (format_->blockBytes != 0) {
    // Block formats are two-dimensional only.
    decoded.resize(static_cast<std::size_t>(width) * height * 4);
    if (!decompressBlocks(shape().format, width, height, data, tightPitch, decoded.data())) return;
    data = decoded.data();
  }
  writeTexels(subresource, box, data);
}

void TextureStorage::writeTexels(UINT subresource, const D3D10_BOX& box, const void* data) {
  const GLint level = static_cast<GLint>(texture_.levelOf(subresource));
  const GLenum image = imageTarget(subresource);
  const ImageBox at = imageBox(target_, texture_.sliceOf(subresource), box);
  switch (imageDimensions(target_)) {
    case 1:
      gl(glTexSubImage1D, image, level, at.x, at.width, transferFormat(), transferType(), data);
      return;
    case 2:
      gl(glTexSubImage2D, image, level, at.x, at.y, at.width, at.height, transferFormat(), transferType(), data);
      return;
    default:
      gl(glTexSubImage3D, image, level, at.x, at.y, at.z, at.width, at.height, at.depth, transferFormat(),
         transferType(), data);
  }
}

void TextureStorage::writeBlocks(UINT subresource, const D3D10_BOX& box, GLsizei bytes, const void* data) {
  const GLint level = static_cast<GLint>(texture_.levelOf(subresource));
  const GLenum image = imageTarget(subresource);
  const ImageBox at = imageBox(target_, texture_.sliceOf(subresource), box);
  if (imageDimensions(target_) == 3) {
    gl(glCompressedTexSubImage3D, image, level, at.x, at.y, at.z, at.width, at.height, at.depth,
       glFormat_->internalFormat, bytes, data);
  } else {
    gl(glCompressedTexSubImage2D, image, level, at.x, at.y, at.width, at.height, glFormat_->internalFormat, bytes,
       data);
  }
}

void TextureStorage::readTexels(UINT subresource, std::uint8_t* out, std::size_t bytes) {
  const bool readable = format_->blockBytes == 0 || nativeBlocks_;
  if (!readable || glTexture() == 0 || !device().backend().context().makeCurrent()) return;
  readSubresource(subresource, glFormat_->uploadFormat, glFormat_->uploadType, nativeBlocks_ ? 0 : format_->texelBytes,
                  out);
  if (swapsDepthAndStencil(*glFormat_)) toDirect3DDepthStencil(out, bytes);
}

void TextureStorage::useLevels(GlState& state, int unit, UINT mostDetailed, UINT count) {
  const UINT last = std::min(mostDetailed + count, shape().mipLevels) - 1;
  if (baseLevel_ == mostDetailed && maxLevel_ == last) return;
  state.activeTexture(unit);
  gl(glTexParameteri, target_, GL_TEXTURE_BASE_LEVEL, static_cast<GLint>(mostDetailed));
  gl(glTexParameteri, target_, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(last));
  baseLevel_ = mostDetailed;
  maxLevel_ = last;
}

void TextureStorage::update(UINT subresource, const D3D10_BOX* box, const void* data, UINT rowPitch,
                            UINT depthPitch) {
  if (texture_.isBackBuffer() || glTexture() == 0 || !device().backend().context().makeCurrent()) return;
  texture_.contents().bump();
  device().backend().context().state().bindTexture(GlState::scratchUnit, target_, object_);
  upload(subresource, box != nullptr ? *box : texture_.levelBox(subresource), data, rowPitch, depthPitch);
}

bool TextureStorage::readLevel(UINT level, std::vector<std::uint8_t>& rgba) {
  // The window's samples are resolved into its pixels; a texture's are beyond a read-back.
  const bool samples = shape().sampleCount > 1 && !texture_.isBackBuffer();
  if (level >= shape().mipLevels || format_->depth || format_->integer || samples) {
    return false;
  }
  device().submit();
  if (!device().backend().context().makeCurrent()) return false;
  const UINT width = texture_.levelWidth(level), height = texture_.levelHeight(level);
  rgba.resize(sliceBytes(level, 4));
  if (texture_.isBackBuffer()) {
    GlState& state = device().backend().context().state();
    device().backend().context().windowSamples().resolve(state);
    const GLuint previous = state.framebuffer();
    state.bindFramebuffer(0);
    gl(glReadBuffer, GL_BACK);
    gl(glReadPixels, 0, 0, GLsizei(width), GLsizei(height), GL_RGBA, GL_UNSIGNED_BYTE, static_cast<void*>(rgba.data()));
    state.bindFramebuffer(previous);
    // GL's rows run bottom-up.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (UINT row = 0; row < height / 2; ++row) {
      std::swap_ranges(rgba.begin() + row * rowBytes, rgba.begin() + (row + 1) * rowBytes,
                       rgba.begin() + (height - 1 - row) * rowBytes);
    }
    return true;
  }
  if (glTexture() == 0) return false;
  readSubresource(level, GL_RGBA, GL_UNSIGNED_BYTE, 4, rgba.data());
  if (format_->opaque) {
    for (std::size_t index = 3; index < rgba.size(); index += 4) rgba[index] = 255;
  }
  if (format_->alphaOnly) {
    for (std::size_t index = 0; index < rgba.size(); index += 4) {
      rgba[index + 3] = rgba[index];
      rgba[index] = rgba[index + 1] = rgba[index + 2] = 0;
    }
  }
  return true;
}

}  // namespace platform
