#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "d3d10/Formats.h"
#include "d3d10/backend/GlFormats.h"

namespace {

bool isGlDepthTransfer(GLenum uploadFormat) {
  return uploadFormat == GL_DEPTH_COMPONENT || uploadFormat == GL_DEPTH_STENCIL;
}

constexpr int lastFormat = DXGI_FORMAT_B8G8R8X8_UNORM_SRGB;

DXGI_FORMAT formatOf(int value) { return static_cast<DXGI_FORMAT>(value); }

// Every DXGI format up to the last that Direct3D 10 knows, kept as colour and kept as depth:
// each has GL storage of the same kind, so that no format of the front's table reaches GL
// without one.
class GlTextureFormatsTest : public testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(GlTextureFormatsTest, EveryTextureFormatHasGlStorageOfItsKind) {
  const auto [format, depthBound] = GetParam();
  const platform::TextureFormat* texture = platform::findStorageFormat(formatOf(format), depthBound);
  if (texture == nullptr) GTEST_SKIP() << "no texture format";
  const platform::GlTextureFormat& gl = platform::glTextureFormat(*texture);
  EXPECT_NE(gl.internalFormat, 0u);
  EXPECT_NE(gl.uploadFormat, 0u);
  EXPECT_NE(gl.uploadType, 0u);
  EXPECT_EQ(isGlDepthTransfer(gl.uploadFormat), texture->depth || texture->readsDepth);
}

INSTANTIATE_TEST_SUITE_P(Formats, GlTextureFormatsTest,
                         testing::Combine(testing::Range(1, lastFormat + 1), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<int, bool>>& row) {
                           return "Format" + std::to_string(std::get<0>(row.param)) +
                                  (std::get<1>(row.param) ? "BoundAsDepth" : "BoundAsColour");
                         });

class GlVertexFormatsTest : public testing::TestWithParam<int> {};

TEST_P(GlVertexFormatsTest, EveryVertexFormatIsReadByGlWithItsComponents) {
  const DXGI_FORMAT format = formatOf(GetParam());
  const platform::VertexFormat* vertex = platform::findVertexFormat(format);
  if (vertex == nullptr) GTEST_SKIP() << "no vertex format";
  const platform::GlVertexFormat& gl = platform::glVertexFormat(*vertex);
  EXPECT_NE(gl.type, 0u);
  const GLint size = format == DXGI_FORMAT_B8G8R8A8_UNORM ? GL_BGRA : static_cast<GLint>(vertex->components);
  EXPECT_EQ(gl.size, size);
  EXPECT_FALSE(vertex->integer && gl.normalized);
}

INSTANTIATE_TEST_SUITE_P(Formats, GlVertexFormatsTest, testing::Range(1, lastFormat + 1),
                         [](const testing::TestParamInfo<int>& row) { return "Format" + std::to_string(row.param); });

TEST(GlFormats, AGroupWithDepthAndColourMembersIsHeldByHowItIsBound) {
  EXPECT_EQ(platform::glTextureFormat(*platform::findStorageFormat(DXGI_FORMAT_R32_TYPELESS, false)).internalFormat,
            GLenum{GL_R32F});
  EXPECT_EQ(platform::glTextureFormat(*platform::findStorageFormat(DXGI_FORMAT_R32_TYPELESS, true)).internalFormat,
            GLenum{GL_DEPTH_COMPONENT32F});
  EXPECT_EQ(platform::glTextureFormat(*platform::findStorageFormat(DXGI_FORMAT_R16_TYPELESS, true)).internalFormat,
            GLenum{GL_DEPTH_COMPONENT16});
}

}  // namespace
