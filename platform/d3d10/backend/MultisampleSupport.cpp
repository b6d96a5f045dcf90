#include "d3d10/backend/MultisampleSupport.h"

#include <vector>

#include "d3d10/backend/GlFormats.h"
#include "gl/GlCall.h"
#include "gl/GlContext.h"

namespace platform {
namespace {

constexpr std::uint32_t countBit(UINT count) { return std::uint32_t{1} << (count - 1); }

GLint glInteger(GLenum name) {
  GLint value = 0;
  gl(glGetIntegerv, name, &value);
  return value;
}

}  // namespace

UINT MultisampleSupport::qualityLevels(DXGI_FORMAT format, UINT count) {
  const TextureFormat* texture = findTextureFormat(format);
  if (texture == nullptr) return 0;
  if (count == 1) return 1;
  const auto index = static_cast<std::size_t>(format);
  if (index >= counts_.size()) return 0;
  if ((counts_[index] & asked) == 0) counts_[index] = asked | askDriver(*texture);
  return (counts_[index] & countBit(count)) != 0 ? 1 : 0;
}

std::uint32_t MultisampleSupport::askDriver(const TextureFormat& format) const {
  // Only what can be drawn into is worth multisampling; blocks cannot be.
  if (format.blockBytes != 0 || !(format.renderable || format.depth)) return countBit(1);
  const GLint most = glInteger(format.depth     ? GL_MAX_DEPTH_TEXTURE_SAMPLES
                               : format.integer ? GL_MAX_INTEGER_SAMPLES
                                                : GL_MAX_COLOR_TEXTURE_SAMPLES);
  std::uint32_t counts = countBit(1);
  auto add = [&](GLint count) {
    if (count > 1 && count <= most && count <= D3D10_MAX_MULTISAMPLE_SAMPLE_COUNT) counts |= countBit(UINT(count));
  };
  if (!context_.supportsFormatQuery()) {
    // Without the query, the powers of two up to the limit, all of which GL accepts.
    for (GLint count = 2; count <= most; count *= 2) add(count);
    return counts;
  }
  GLint listed = 0;
  gl(glGetInternalformativ, GLenum{GL_TEXTURE_2D_MULTISAMPLE}, glTextureFormat(format).internalFormat, GLenum{GL_NUM_SAMPLE_COUNTS},
     GLsizei{1}, &listed);
  if (listed <= 0) return counts;
  std::vector<GLint> samples(static_cast<std::size_t>(listed));
  gl(glGetInternalformativ, GLenum{GL_TEXTURE_2D_MULTISAMPLE}, glTextureFormat(format).internalFormat, GLenum{GL_SAMPLES}, listed,
     samples.data());
  for (GLint count : samples) add(count);
  return counts;
}

}  // namespace platform
