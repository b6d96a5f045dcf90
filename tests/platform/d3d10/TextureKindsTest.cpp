// The kinds of texture side by side: rows (Texture1D, arrays of them), planes (Texture2D arrays
// and cube maps) and volumes (Texture3D) each keep their initial data and their maps, a target
// view of one slice clears that slice alone, and generated levels average each slice's own top
// level, and updates and copies reach their box alone or are dropped as the runtime drops them,
// byte for byte (read back through staging textures of the kind). Rows and volumes show through views of rows, arrays of rows and volumes,
// and are sampled by shaders. Bad descriptions are refused, cube maps' among them, and
// CheckFormatSupport promises what the layer accepts, cube maps too. Views of arrays of planes:
// TextureArrayTest; copies between formats and of blocks: TextureCopyTest.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CaseName.h"
#include "GraphicsFixture.h"
#include "common/ShaderBytecode.h"

namespace graphics_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

UINT levelSize(UINT size, UINT level) { return size >> level > 0 ? size >> level : 1; }

Bytes pattern(std::size_t bytes, std::uint8_t seed) {
  Bytes result(bytes);
  for (std::size_t i = 0; i < bytes; ++i) result[i] = static_cast<std::uint8_t>(seed * 37 + i * 11 + i / 7);
  return result;
}

// A texture as the tests make it: a row (1D, height and depth 1), a plane (2D, depth 1) or a
// volume (3D, one slice).
struct Shape {
  D3D10_RESOURCE_DIMENSION kind;
  UINT width, height, depth, slices, levels;
  DXGI_FORMAT format;
  UINT texelBytes;
  UINT misc = 0;  // a cube map's flag

  UINT subresources() const { return slices * levels; }
  UINT levelOf(UINT subresource) const { return subresource % levels; }
  UINT widthAt(UINT level) const { return levelSize(width, level); }
  UINT heightAt(UINT level) const { return levelSize(height, level); }
  UINT depthAt(UINT level) const { return levelSize(depth, level); }
  std::size_t rowBytes(UINT level) const { return std::size_t(widthAt(level)) * texelBytes; }
  std::size_t imageBytes(UINT level) const { return rowBytes(level) * heightAt(level); }
  std::size_t bytes(UINT subresource) const { return imageBytes(levelOf(subresource)) * depthAt(levelOf(subresource)); }
  D3D10_BOX whole(UINT subresource) const {
    const UINT level = levelOf(subresource);
    return {0, 0, 0, widthAt(level), heightAt(level), depthAt(level)};
  }
};

constexpr DXGI_FORMAT rgba = DXGI_FORMAT_R8G8B8A8_UNORM;

Shape row(UINT width, UINT slices, UINT levels, DXGI_FORMAT format = rgba, UINT texelBytes = 4) {
  return {D3D10_RESOURCE_DIMENSION_TEXTURE1D, width, 1, 1, slices, levels, format, texelBytes};
}

Shape plane(UINT width, UINT height, UINT slices, UINT levels, DXGI_FORMAT format = rgba, UINT texelBytes = 4) {
  return {D3D10_RESOURCE_DIMENSION_TEXTURE2D, width, height, 1, slices, levels, format, texelBytes};
}

Shape cube(UINT width, UINT levels) {
  return {D3D10_RESOURCE_DIMENSION_TEXTURE2D, width, width, 1, 6, levels, rgba, 4, D3D10_RESOURCE_MISC_TEXTURECUBE};
}

Shape volume(UINT width, UINT height, UINT depth, UINT levels, DXGI_FORMAT format = rgba, UINT texelBytes = 4) {
  return {D3D10_RESOURCE_DIMENSION_TEXTURE3D, width, height, depth, 1, levels, format, texelBytes};
}

std::vector<Bytes> patterns(const Shape& shape, std::uint8_t seed) {
  std::vector<Bytes> contents;
  for (UINT subresource = 0; subresource < shape.subresources(); ++subresource) {
    contents.push_back(pattern(shape.bytes(subresource), static_cast<std::uint8_t>(seed + subresource)));
  }
  return contents;
}

// Writes `box` of `from` (packed texels of a subresource at `fromLevel` of `fromShape`) at
// (x, y, z) of `to` (packed texels at `toLevel` of `toShape`).
void copyBox(Bytes& to, const Shape& toShape, UINT toLevel, UINT x, UINT y, UINT z, const Bytes& from,
             const Shape& fromShape, UINT fromLevel, const D3D10_BOX& box) {
  const std::size_t texel = fromShape.texelBytes;
  const std::size_t run = (box.right - box.left) * texel;
  for (UINT image = 0; image < box.back - box.front; ++image) {
    for (UINT line = 0; line < box.bottom - box.top; ++line) {
      const std::size_t source = (box.front + image) * fromShape.imageBytes(fromLevel) +
                                 (box.top + line) * fromShape.rowBytes(fromLevel) + box.left * texel;
      const std::size_t target = (z + image) * toShape.imageBytes(toLevel) + (y + line) * toShape.rowBytes(toLevel) +
                                 x * texel;
      std::memcpy(to.data() + target, from.data() + source, run);
    }
  }
}

// `box` of packed texels laid out with rows `rowPitch` and images `depthPitch` apart.
Bytes spread(const Bytes& packed, std::size_t rowBytes, UINT rows, UINT images, UINT rowPitch, UINT depthPitch) {
  Bytes spreadOut(std::size_t(depthPitch) * (images - 1) + std::size_t(rowPitch) * (rows - 1) + rowBytes, 0xEE);
  for (UINT image = 0; image < images; ++image) {
    for (UINT line = 0; line < rows; ++line) {
      std::memcpy(spreadOut.data() + image * depthPitch + line * rowPitch,
                  packed.data() + (image * rows + line) * rowBytes, rowBytes);
    }
  }
  return spreadOut;
}

class TextureKindsTest : public KeptObjectsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
  }

  // A texture of `shape` with `contents` (one packed entry per subresource, or none) as its
  // initial data, laid out with rows and images `padding` bytes further apart than they need.
  ID3D10Resource* make(const Shape& shape, const std::vector<Bytes>* contents, UINT bind = D3D10_BIND_SHADER_RESOURCE,
                       D3D10_USAGE usage = D3D10_USAGE_DEFAULT, UINT cpu = 0, UINT misc = 0, UINT padding = 0) {
    std::vector<Bytes> laidOut;
    std::vector<D3D10_SUBRESOURCE_DATA> data;
    for (UINT subresource = 0; contents != nullptr && subresource < shape.subresources(); ++subresource) {
      const UINT level = shape.levelOf(subresource);
      const UINT rowPitch = static_cast<UINT>(shape.rowBytes(level)) + padding;
      const UINT depthPitch = rowPitch * shape.heightAt(level) + padding;
      laidOut.push_back(spread((*contents)[subresource], shape.rowBytes(level), shape.heightAt(level),
                               shape.depthAt(level), rowPitch, depthPitch));
      data.push_back({laidOut.back().data(), rowPitch, depthPitch});
    }
    const D3D10_SUBRESOURCE_DATA* initial = contents != nullptr ? data.data() : nullptr;
    ID3D10Resource* made = nullptr;
    if (shape.kind == D3D10_RESOURCE_DIMENSION_TEXTURE1D) {
      const D3D10_TEXTURE1D_DESC desc{shape.width, shape.levels, shape.slices, shape.format, usage, bind, cpu, misc};
      ID3D10Texture1D* texture = nullptr;
      EXPECT_EQ(device_->CreateTexture1D(&desc, initial, &texture), S_OK);
      made = texture;
    } else if (shape.kind == D3D10_RESOURCE_DIMENSION_TEXTURE2D) {
      const D3D10_TEXTURE2D_DESC desc{shape.width, shape.height, shape.levels, shape.slices, shape.format, {1, 0},
                                      usage,       bind,         cpu,          misc | shape.misc};
      ID3D10Texture2D* texture = nullptr;
      EXPECT_EQ(device_->CreateTexture2D(&desc, initial, &texture), S_OK);
      made = texture;
    } else {
      const D3D10_TEXTURE3D_DESC desc{shape.width, shape.height, shape.depth, shape.levels, shape.format,
                                      usage,       bind,         cpu,         misc};
      ID3D10Texture3D* texture = nullptr;
      EXPECT_EQ(device_->CreateTexture3D(&desc, initial, &texture), S_OK);
      made = texture;
    }
    return keep(made);
  }

  // Map of any kind, as a 3D map shows it; a row has no pitches, a plane's images are a level's
  // rows.
  HRESULT map(ID3D10Resource* texture, const Shape& shape, UINT subresource, D3D10_MAP type,
              D3D10_MAPPED_TEXTURE3D& mapped) {
    mapped = {};
    if (shape.kind == D3D10_RESOURCE_DIMENSION_TEXTURE1D) {
      return static_cast<ID3D10Texture1D*>(texture)->Map(subresource, type, 0, &mapped.pData);
    }
    if (shape.kind == D3D10_RESOURCE_DIMENSION_TEXTURE2D) {
      D3D10_MAPPED_TEXTURE2D planeMapped{};
      const HRESULT result = static_cast<ID3D10Texture2D*>(texture)->Map(subresource, type, 0, &planeMapped);
      mapped = {planeMapped.pData, planeMapped.RowPitch, planeMapped.RowPitch * shape.heightAt(shape.levelOf(subresource))};
      return result;
    }
    return static_cast<ID3D10Texture3D*>(texture)->Map(subresource, type, 0, &mapped);
  }
  void unmap(ID3D10Resource* texture, const Shape& shape, UINT subresource) {
    if (shape.kind == D3D10_RESOURCE_DIMENSION_TEXTURE1D) {
      static_cast<ID3D10Texture1D*>(texture)->Unmap(subresource);
    } else if (shape.kind == D3D10_RESOURCE_DIMENSION_TEXTURE2D) {
      static_cast<ID3D10Texture2D*>(texture)->Unmap(subresource);
    } else {
      static_cast<ID3D10Texture3D*>(texture)->Unmap(subresource);
    }
  }

  // The mapped subresource's texels, packed.
  Bytes mappedBytes(const Shape& shape, UINT subresource, const D3D10_MAPPED_TEXTURE3D& mapped) {
    const UINT level = shape.levelOf(subresource);
    if (shape.kind == D3D10_RESOURCE_DIMENSION_TEXTURE1D) {
      const auto* start = static_cast<const std::uint8_t*>(mapped.pData);
      return Bytes(start, start + shape.bytes(subresource));
    }
    EXPECT_GE(mapped.RowPitch, shape.rowBytes(level));
    EXPECT_GE(mapped.DepthPitch, mapped.RowPitch * shape.heightAt(level));
    Bytes packed;
    for (UINT image = 0; image < shape.depthAt(level); ++image) {
      for (UINT line = 0; line < shape.heightAt(level); ++line) {
        const auto* start = static_cast<const std::uint8_t*>(mapped.pData) + std::size_t(image) * mapped.DepthPitch +
                            std::size_t(line) * mapped.RowPitch;
        packed.insert(packed.end(), start, start + shape.rowBytes(level));
      }
    }
    return packed;
  }

  // Every subresource's texels, packed, as a staging copy of the whole texture maps them.
  std::vector<Bytes> read(ID3D10Resource* texture, const Shape& shape) {
    ID3D10Resource* staging = make(shape, nullptr, 0, D3D10_USAGE_STAGING, D3D10_CPU_ACCESS_READ);
    if (staging == nullptr) return {};
    device_->CopyResource(staging, texture);
    std::vector<Bytes> contents;
    for (UINT subresource = 0; subresource < shape.subresources(); ++subresource) {
      D3D10_MAPPED_TEXTURE3D mapped{};
      EXPECT_EQ(map(staging, shape, subresource, D3D10_MAP_READ, mapped), S_OK);
      if (mapped.pData == nullptr) return {};
      contents.push_back(mappedBytes(shape, subresource, mapped));
      unmap(staging, shape, subresource);
    }
    return contents;
  }

  void expectContents(ID3D10Resource* texture, const Shape& shape, const std::vector<Bytes>& expected) {
    const std::vector<Bytes> contents = read(texture, shape);
    ASSERT_EQ(contents.size(), expected.size());
    for (UINT subresource = 0; subresource < expected.size(); ++subresource) {
      EXPECT_EQ(contents[subresource], expected[subresource]) << "subresource " << subresource;
    }
  }
};

struct InitialDataCase {
  const char* name;
  Shape shape;
  UINT padding;
};

const InitialDataCase initialDataCases[] = {
    {"row with levels", row(8, 1, 4), 0},
    {"array of rows", row(8, 3, 2), 0},
    {"row of single bytes, its pitch ignored", row(5, 1, 3, DXGI_FORMAT_R8_UNORM, 1), 3},
    {"volume with levels", volume(4, 4, 4, 3), 0},
    {"volume with rows and images apart", volume(4, 4, 4, 3), 12},
    {"flat volume of single bytes", volume(5, 3, 2, 2, DXGI_FORMAT_R8_UNORM, 1), 5},
    {"volume of wide texels", volume(3, 2, 5, 1, DXGI_FORMAT_R16G16B16A16_UNORM, 8), 0},
    {"array of planes", plane(8, 8, 3, 2), 0},
    {"array of single-level planes", plane(8, 8, 5, 1), 0},
    {"cube map", cube(8, 4), 0},
};

class TextureKindsInitialData : public TextureKindsTest, public ::testing::WithParamInterface<InitialDataCase> {};

TEST_P(TextureKindsInitialData, KeptInEverySubresource) {
  const InitialDataCase& test = GetParam();
  const std::vector<Bytes> contents = patterns(test.shape, 1);
  ID3D10Resource* texture = make(test.shape, &contents, D3D10_BIND_SHADER_RESOURCE, D3D10_USAGE_DEFAULT, 0, 0,
                                 test.padding);
  ASSERT_NE(texture, nullptr);
  expectContents(texture, test.shape, contents);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TextureKindsInitialData, ::testing::ValuesIn(initialDataCases),
                         tavrin::test::caseName<InitialDataCase>);

struct StagingCase {
  const char* name;
  Shape shape;
};

const StagingCase stagingCases[] = {
    {"array of rows", row(6, 2, 2)},
    {"array of planes", plane(8, 8, 3, 2)},
    {"volume", volume(3, 2, 4, 2)},
};

class TextureKindsStaging : public TextureKindsTest, public ::testing::WithParamInterface<StagingCase> {};

TEST_P(TextureKindsStaging, MapsEachSubresourceForWritingAndReading) {
  const Shape& shape = GetParam().shape;
  ID3D10Resource* staging =
      make(shape, nullptr, 0, D3D10_USAGE_STAGING, D3D10_CPU_ACCESS_READ | D3D10_CPU_ACCESS_WRITE);
  ASSERT_NE(staging, nullptr);
  const std::vector<Bytes> written = patterns(shape, 40);
  for (UINT subresource = 0; subresource < shape.subresources(); ++subresource) {
    D3D10_MAPPED_TEXTURE3D mapped{};
    ASSERT_EQ(map(staging, shape, subresource, D3D10_MAP_WRITE, mapped), S_OK);
    const UINT level = shape.levelOf(subresource);
    const UINT rowPitch = shape.kind == D3D10_RESOURCE_DIMENSION_TEXTURE1D ? 0 : mapped.RowPitch;
    const Bytes laidOut = spread(written[subresource], shape.rowBytes(level), shape.heightAt(level),
                                 shape.depthAt(level), rowPitch, mapped.DepthPitch);
    std::memcpy(mapped.pData, laidOut.data(), laidOut.size());
    unmap(staging, shape, subresource);
  }
  for (UINT subresource = 0; subresource < shape.subresources(); ++subresource) {
    D3D10_MAPPED_TEXTURE3D mapped{};
    ASSERT_EQ(map(staging, shape, subresource, D3D10_MAP_READ, mapped), S_OK);
    EXPECT_EQ(mappedBytes(shape, subresource, mapped), written[subresource]) << "subresource " << subresource;
    D3D10_MAPPED_TEXTURE3D again{};
    EXPECT_EQ(map(staging, shape, subresource, D3D10_MAP_READ, again), E_INVALIDARG) << "mapped already";
    EXPECT_EQ(again.pData, nullptr);
    unmap(staging, shape, subresource);
  }
  D3D10_MAPPED_TEXTURE3D past{};
  EXPECT_EQ(map(staging, shape, shape.subresources(), D3D10_MAP_READ, past), E_INVALIDARG);
  EXPECT_EQ(past.pData, nullptr);
  ID3D10Resource* unmappable = make(shape, nullptr);
  D3D10_MAPPED_TEXTURE3D refused{};
  EXPECT_EQ(map(unmappable, shape, 0, D3D10_MAP_READ, refused), E_INVALIDARG);
  EXPECT_EQ(refused.pData, nullptr);
  expectContents(staging, shape, written);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TextureKindsStaging, ::testing::ValuesIn(stagingCases),
                         tavrin::test::caseName<StagingCase>);

TEST_F(TextureKindsTest, StagingTexturesRefuseAMapWithoutAnOutPointer) {
  ID3D10Texture1D* texture = static_cast<ID3D10Texture1D*>(make(row(4, 1, 1), nullptr, 0, D3D10_USAGE_STAGING,
                                                                D3D10_CPU_ACCESS_READ));
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Map(0, D3D10_MAP_READ, 0, nullptr), E_INVALIDARG);
  ID3D10Texture3D* volumeTexture = static_cast<ID3D10Texture3D*>(
      make(volume(2, 2, 2, 1), nullptr, 0, D3D10_USAGE_STAGING, D3D10_CPU_ACCESS_READ));
  ASSERT_NE(volumeTexture, nullptr);
  EXPECT_EQ(volumeTexture->Map(0, D3D10_MAP_READ, 0, nullptr), E_INVALIDARG);
}

struct UpdateCase {
  const char* name;
  Shape shape;
  UINT subresource;
  bool hasBox;
  D3D10_BOX box;
  UINT padding;  // the source's rows and images this much further apart than they need
  bool writes;
};

const UpdateCase updateCases[] = {
    {"part of a row", row(8, 1, 2), 0, true, {2, 0, 0, 6, 1, 1}, 0, true},
    {"part of a lower level of one row of an array", row(8, 3, 2), 5, true, {1, 0, 0, 3, 1, 1}, 0, true},
    {"part of a lower level of one plane of an array", plane(8, 8, 4, 2), 5, true, {1, 3, 0, 3, 4, 1}, 0, true},
    {"a box of a plane from rows apart", plane(8, 8, 1, 4), 0, true, {2, 1, 0, 5, 7, 1}, 12, true},
    {"a box past a plane's lower level", plane(8, 8, 1, 4), 1, true, {0, 0, 0, 5, 4, 1}, 0, false},
    {"an empty box of a plane", plane(8, 8, 1, 4), 0, true, {2, 2, 0, 2, 4, 1}, 0, false},
    {"a level past a plane's last", plane(8, 8, 1, 4), 4, false, {}, 0, false},
    {"a whole row of an array", row(8, 3, 1), 1, false, {}, 0, true},
    {"a box inside a volume", volume(4, 4, 4, 2), 0, true, {1, 0, 1, 3, 2, 3}, 8, true},
    {"a whole lower level of a volume", volume(4, 4, 4, 2), 1, false, {}, 4, true},
    {"a box past the volume's depth", volume(4, 4, 4, 1), 0, true, {0, 0, 2, 2, 2, 5}, 0, false},
    {"a box of no depth", volume(4, 4, 4, 1), 0, true, {0, 0, 1, 2, 2, 1}, 0, false},
    {"a box below a row", row(8, 1, 1), 0, true, {0, 1, 0, 2, 2, 1}, 0, false},
    {"a subresource past the last", row(8, 2, 1), 2, false, {}, 0, false},
};

class TextureKindsUpdate : public TextureKindsTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(TextureKindsUpdate, WritesItsBoxAlone) {
  const UpdateCase& test = GetParam();
  std::vector<Bytes> contents = patterns(test.shape, 3);
  ID3D10Resource* texture = make(test.shape, &contents);
  ASSERT_NE(texture, nullptr);
  const UINT subresource = test.subresource % test.shape.subresources();
  const UINT level = test.shape.levelOf(subresource);
  const D3D10_BOX region = test.hasBox ? test.box : test.shape.whole(subresource);
  const UINT width = region.right > region.left ? region.right - region.left : 1;
  const UINT height = region.bottom > region.top ? region.bottom - region.top : 1;
  const UINT depth = region.back > region.front ? region.back - region.front : 1;
  const Bytes texels = pattern(std::size_t(width) * height * depth * test.shape.texelBytes, 99);
  const UINT rowPitch = width * test.shape.texelBytes + test.padding;
  const UINT depthPitch = rowPitch * height + test.padding;
  const Bytes source = spread(texels, width * test.shape.texelBytes, height, depth, rowPitch, depthPitch);
  device_->UpdateSubresource(texture, test.subresource, test.hasBox ? &test.box : nullptr, source.data(), rowPitch,
                             depthPitch);
  if (test.writes) {
    const D3D10_BOX packed{0, 0, 0, width, height, depth};
    const Shape box{test.shape.kind, width, height, depth, 1, 1, test.shape.format, test.shape.texelBytes};
    copyBox(contents[subresource], test.shape, level, region.left, region.top, region.front, texels, box, 0, packed);
  }
  expectContents(texture, test.shape, contents);
}

INSTANTIATE_TEST_SUITE_P(Boxes, TextureKindsUpdate, ::testing::ValuesIn(updateCases),
                         tavrin::test::caseName<UpdateCase>);

struct RegionCopyCase {
  const char* name;
  Shape shape;
  UINT destinationSubresource;
  UINT x, y, z;
  UINT sourceSubresource;
  bool hasBox;
  D3D10_BOX box;
  bool copies;
  std::optional<Shape> sourceShape = std::nullopt;  // when it is not `shape`
};

const Shape copyVolumes = volume(4, 4, 4, 2);
const Shape copyRows = row(8, 3, 1);
const Shape copyPlanes = plane(8, 8, 1, 4);

const RegionCopyCase regionCopyCases[] = {
    {"a box of a volume to an offset", copyVolumes, 0, 2, 1, 0, 0, true, {1, 0, 1, 3, 2, 3}, true},
    {"a whole lower level into the top level", copyVolumes, 0, 1, 1, 2, 1, false, {}, true},
    {"a box into a lower level", copyVolumes, 1, 0, 0, 1, 0, true, {2, 2, 0, 4, 4, 1}, true},
    {"past the destination's depth", copyVolumes, 0, 0, 0, 3, 0, true, {0, 0, 0, 2, 2, 2}, false},
    {"a box deeper than the source", copyVolumes, 0, 0, 0, 0, 0, true, {0, 0, 3, 1, 1, 5}, false},
    {"a box of no depth", copyVolumes, 0, 0, 0, 0, 0, true, {0, 0, 1, 1, 1, 1}, false},
    {"part of one row into another slice at an offset", copyRows, 2, 3, 0, 0, 0, true, {0, 0, 0, 4, 1, 1}, true},
    {"a row off its only line", copyRows, 1, 0, 1, 0, 0, true, {0, 0, 0, 4, 1, 1}, false},
    {"a row into depth", copyRows, 1, 0, 0, 1, 0, true, {0, 0, 0, 4, 1, 1}, false},
    {"a box of a plane to an offset", copyPlanes, 0, 3, 1, 0, 0, true, {1, 2, 0, 4, 5, 1}, true},
    {"a plane's whole level, no box", copyPlanes, 0, 0, 0, 0, 0, false, {}, true},
    {"a plane's lower level into a corner", copyPlanes, 0, 4, 4, 0, 1, false, {}, true},
    {"a box into a plane's lower level", copyPlanes, 2, 0, 0, 0, 0, true, {5, 6, 0, 7, 8, 1}, true},
    {"a box past the source plane", copyPlanes, 0, 0, 0, 0, 0, true, {4, 4, 0, 9, 6, 1}, false},
    {"an empty box of a plane", copyPlanes, 0, 0, 0, 0, 0, true, {3, 3, 0, 3, 5, 1}, false},
    {"a box of a plane with no depth", copyPlanes, 0, 0, 0, 0, 0, true, {0, 0, 0, 2, 2, 0}, false},
    {"an image past the destination plane", copyPlanes, 0, 6, 0, 0, 0, true, {0, 0, 0, 4, 4, 1}, false},
    {"a plane's level into a smaller one", copyPlanes, 1, 0, 0, 0, 0, false, {}, false},
    {"a plane into depth", copyPlanes, 0, 0, 0, 1, 0, true, {0, 0, 0, 2, 2, 1}, false},
    {"a level past the source plane's last", copyPlanes, 0, 0, 0, 0, 4, false, {}, false},
    {"a cube map's face into a slice of an array of planes", plane(8, 8, 4, 2), 2, 0, 0, 0, 3, false, {}, true,
     cube(8, 1)},
    {"a lower level of an array's slice into a face's corner", cube(8, 1), 5, 4, 4, 0, 7, false, {}, true,
     plane(8, 8, 4, 2)},
};

class TextureKindsRegionCopy : public TextureKindsTest, public ::testing::WithParamInterface<RegionCopyCase> {};

// The destination then copies whole into another texture of its shape.
TEST_P(TextureKindsRegionCopy, MovesABoxToAnOffsetWithinOneKind) {
  const RegionCopyCase& test = GetParam();
  const Shape& sourceShape = test.sourceShape ? *test.sourceShape : test.shape;
  const std::vector<Bytes> from = patterns(sourceShape, 10);
  std::vector<Bytes> to = patterns(test.shape, 50);
  ID3D10Resource* source = make(sourceShape, &from);
  ID3D10Resource* destination = make(test.shape, &to);
  ASSERT_NE(source, nullptr);
  ASSERT_NE(destination, nullptr);
  device_->CopySubresourceRegion(destination, test.destinationSubresource, test.x, test.y, test.z, source,
                                 test.sourceSubresource, test.hasBox ? &test.box : nullptr);
  if (test.copies) {
    const D3D10_BOX box = test.hasBox ? test.box : sourceShape.whole(test.sourceSubresource);
    copyBox(to[test.destinationSubresource], test.shape, test.shape.levelOf(test.destinationSubresource), test.x,
            test.y, test.z, from[test.sourceSubresource], sourceShape, sourceShape.levelOf(test.sourceSubresource),
            box);
  }
  expectContents(destination, test.shape, to);
  ID3D10Resource* whole = make(test.shape, nullptr);
  ASSERT_NE(whole, nullptr);
  device_->CopyResource(whole, destination);
  expectContents(whole, test.shape, to);
}

INSTANTIATE_TEST_SUITE_P(Boxes, TextureKindsRegionCopy, ::testing::ValuesIn(regionCopyCases),
                         tavrin::test::caseName<RegionCopyCase>);

TEST_F(TextureKindsTest, CopiesBetweenKindsAreDroppedWhateverTheSizes) {
  const Shape line = row(8, 1, 1);
  const std::vector<Bytes> lineContents = patterns(line, 7);
  ID3D10Resource* oneRow = make(line, &lineContents);
  const Bytes flat = pattern(32, 8);
  const D3D10_TEXTURE2D_DESC flatDesc{8, 1, 1, 1, rgba, {1, 0}, D3D10_USAGE_DEFAULT, D3D10_BIND_SHADER_RESOURCE, 0, 0};
  const D3D10_SUBRESOURCE_DATA flatData{flat.data(), 32, 0};
  ID3D10Texture2D* flatTexture = nullptr;
  ASSERT_EQ(device_->CreateTexture2D(&flatDesc, &flatData, &flatTexture), S_OK);
  keep(flatTexture);
  const Shape thin = volume(8, 1, 1, 1);
  const std::vector<Bytes> thinContents = patterns(thin, 9);
  ID3D10Resource* thinVolume = make(thin, &thinContents);
  ASSERT_NE(oneRow, nullptr);
  ASSERT_NE(thinVolume, nullptr);
  device_->CopyResource(oneRow, flatTexture);
  device_->CopySubresourceRegion(oneRow, 0, 0, 0, 0, thinVolume, 0, nullptr);
  device_->CopyResource(thinVolume, oneRow);
  expectContents(oneRow, line, lineContents);
  expectContents(thinVolume, thin, thinContents);
}

// One view of one slice at one level, cleared: a render target to `texel`, a depth stencil to
// depth 0.25 over 0.5 everywhere else.
struct SliceClear {
  const char* name;
  Shape shape;
  D3D10_RTV_DIMENSION targetDimension;  // D3D10_RTV_DIMENSION_UNKNOWN for a depth-stencil view
  D3D10_DSV_DIMENSION depthDimension;
  UINT level, slice;  // the volume's depth slice, or the array's slice
  std::uint8_t texel[4];
};

D3D10_RENDER_TARGET_VIEW_DESC targetViewOf(const SliceClear& clear) {
  D3D10_RENDER_TARGET_VIEW_DESC desc{DXGI_FORMAT_UNKNOWN, clear.targetDimension, {}};
  if (clear.targetDimension == D3D10_RTV_DIMENSION_TEXTURE3D) desc.Texture3D = {clear.level, clear.slice, 1};
  if (clear.targetDimension == D3D10_RTV_DIMENSION_TEXTURE1DARRAY) desc.Texture1DArray = {clear.level, clear.slice, 1};
  if (clear.targetDimension == D3D10_RTV_DIMENSION_TEXTURE2DARRAY) desc.Texture2DArray = {clear.level, clear.slice, 1};
  return desc;
}

D3D10_DEPTH_STENCIL_VIEW_DESC depthViewOf(const SliceClear& clear) {
  D3D10_DEPTH_STENCIL_VIEW_DESC desc{DXGI_FORMAT_UNKNOWN, clear.depthDimension, {}};
  if (clear.depthDimension == D3D10_DSV_DIMENSION_TEXTURE1DARRAY) desc.Texture1DArray = {clear.level, clear.slice, 1};
  if (clear.depthDimension == D3D10_DSV_DIMENSION_TEXTURE2DARRAY) desc.Texture2DArray = {clear.level, clear.slice, 1};
  return desc;
}

std::vector<Bytes> filled(const Shape& shape, float value) {
  std::vector<Bytes> contents;
  for (UINT subresource = 0; subresource < shape.subresources(); ++subresource) {
    contents.emplace_back(shape.bytes(subresource));
    for (std::size_t at = 0; at < contents.back().size(); at += 4) std::memcpy(contents.back().data() + at, &value, 4);
  }
  return contents;
}

constexpr auto noTarget = D3D10_RTV_DIMENSION_UNKNOWN;
constexpr auto noDepth = D3D10_DSV_DIMENSION_UNKNOWN;

const SliceClear sliceClears[] = {
    {"depth slice of a volume's top level", volume(4, 4, 4, 2), D3D10_RTV_DIMENSION_TEXTURE3D, noDepth, 0, 2,
     {255, 0, 0, 255}},
    {"depth slice of a volume's lower level", volume(4, 4, 4, 2), D3D10_RTV_DIMENSION_TEXTURE3D, noDepth, 1, 1,
     {0, 255, 0, 255}},
    {"slice of an array of rows", row(8, 3, 1), D3D10_RTV_DIMENSION_TEXTURE1DARRAY, noDepth, 0, 1, {0, 0, 255, 255}},
    {"lower level of a slice of an array of planes", plane(8, 8, 3, 2), D3D10_RTV_DIMENSION_TEXTURE2DARRAY, noDepth,
     1, 2, {255, 0, 0, 255}},
    {"face of a cube map", cube(8, 1), D3D10_RTV_DIMENSION_TEXTURE2DARRAY, noDepth, 0, 4, {255, 0, 0, 255}},
    {"slice of an array of depth rows", row(8, 2, 1, DXGI_FORMAT_D32_FLOAT, 4), noTarget,
     D3D10_DSV_DIMENSION_TEXTURE1DARRAY, 0, 1, {}},
    {"slice of an array of depth planes", plane(8, 8, 2, 1, DXGI_FORMAT_D32_FLOAT, 4), noTarget,
     D3D10_DSV_DIMENSION_TEXTURE2DARRAY, 0, 1, {}},
};

class TextureKindsSliceClear : public TextureKindsTest, public ::testing::WithParamInterface<SliceClear> {};

TEST_P(TextureKindsSliceClear, TargetViewsOfASliceClearThatSliceAlone) {
  const SliceClear& clear = GetParam();
  const Shape& shape = clear.shape;
  const bool depth = clear.targetDimension == noTarget;
  std::vector<Bytes> contents = depth ? filled(shape, 0.5f) : patterns(shape, 20);
  ID3D10Resource* texture = make(shape, &contents, depth ? D3D10_BIND_DEPTH_STENCIL : D3D10_BIND_RENDER_TARGET);
  ASSERT_NE(texture, nullptr);
  std::uint8_t texel[4];
  std::memcpy(texel, clear.texel, 4);
  if (depth) {
    const D3D10_DEPTH_STENCIL_VIEW_DESC desc = depthViewOf(clear);
    ID3D10DepthStencilView* view = nullptr;
    ASSERT_EQ(device_->CreateDepthStencilView(texture, &desc, &view), S_OK);
    keep(view);
    device_->ClearDepthStencilView(view, D3D10_CLEAR_DEPTH, 0.25f, 0);
    const float quarter = 0.25f;
    std::memcpy(texel, &quarter, 4);
  } else {
    const D3D10_RENDER_TARGET_VIEW_DESC desc = targetViewOf(clear);
    ID3D10RenderTargetView* view = nullptr;
    ASSERT_EQ(device_->CreateRenderTargetView(texture, &desc, &view), S_OK);
    keep(view);
    const FLOAT colour[4] = {clear.texel[0] / 255.0f, clear.texel[1] / 255.0f, clear.texel[2] / 255.0f, 1.0f};
    device_->ClearRenderTargetView(view, colour);
  }

  // A volume's slice is one image of its level's subresource; an array's, a whole subresource.
  const bool volumeSlice = shape.kind == D3D10_RESOURCE_DIMENSION_TEXTURE3D;
  const UINT subresource = volumeSlice ? clear.level : clear.slice * shape.levels + clear.level;
  const std::size_t image = shape.imageBytes(clear.level);
  const std::size_t begin = volumeSlice ? clear.slice * image : 0;
  const std::size_t end = volumeSlice ? begin + image : contents[subresource].size();
  for (std::size_t at = begin; at < end; at += 4) std::memcpy(contents[subresource].data() + at, texel, 4);
  expectContents(texture, shape, contents);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TextureKindsSliceClear, ::testing::ValuesIn(sliceClears),
                         tavrin::test::caseName<SliceClear>);

// Level 0 of each slice is linear in each coordinate, so every average is a whole number: the
// texel at the centre of the block it covers. Where it is one colour the averages are exact;
// elsewhere the driver may round a half either way.
struct GenerateMipsCase {
  const char* name;
  Shape shape;
  std::function<double(double x, double y, double z, UINT slice)> red;
  int tolerance;
};

const GenerateMipsCase generateMipsCases[] = {
    {"row", row(8, 1, 4), [](double x, double, double, UINT) { return 10 * x; }, 1},
    {"volume", volume(4, 4, 4, 3), [](double x, double y, double z, UINT) { return 8 * x + 16 * y + 32 * z; }, 1},
    {"array of planes, a colour a slice", plane(8, 8, 3, 4), [](double, double, double, UINT slice) {
       return 30.0 + 40 * slice; }, 0},
    {"cube map, a colour a face", cube(8, 4), [](double, double, double, UINT face) { return 30.0 + 25 * face; }, 0},
};

class TextureKindsGenerateMips : public TextureKindsTest, public ::testing::WithParamInterface<GenerateMipsCase> {};

TEST_P(TextureKindsGenerateMips, AveragesEachLevelFromTheTop) {
  const GenerateMipsCase& test = GetParam();
  const Shape& shape = test.shape;
  std::vector<Bytes> contents = patterns(shape, 5);
  std::vector<Bytes> expected;
  for (UINT subresource = 0; subresource < shape.subresources(); ++subresource) {
    const UINT level = shape.levelOf(subresource);
    const UINT slice = subresource / shape.levels;
    Bytes texels;
    const double block = double(1u << level);
    for (UINT z = 0; z < shape.depthAt(level); ++z) {
      for (UINT y = 0; y < shape.heightAt(level); ++y) {
        for (UINT x = 0; x < shape.widthAt(level); ++x) {
          const double centre = (block - 1) / 2;
          const double red = test.red(x * block + centre, shape.height > 1 ? y * block + centre : 0,
                                      shape.depth > 1 ? z * block + centre : 0, slice);
          texels.insert(texels.end(), {std::uint8_t(red), std::uint8_t(200 - red), 77, 255});
        }
      }
    }
    expected.push_back(texels);
    if (level == 0) contents[subresource] = texels;
  }
  ID3D10Resource* texture = make(shape, &contents, D3D10_BIND_SHADER_RESOURCE | D3D10_BIND_RENDER_TARGET,
                                 D3D10_USAGE_DEFAULT, 0, D3D10_RESOURCE_MISC_GENERATE_MIPS);
  ASSERT_NE(texture, nullptr);
  ID3D10ShaderResourceView* view = nullptr;
  ASSERT_EQ(device_->CreateShaderResourceView(texture, nullptr, &view), S_OK);
  keep(view);
  device_->GenerateMips(view);
  const std::vector<Bytes> generated = read(texture, shape);
  ASSERT_EQ(generated.size(), expected.size());
  for (UINT subresource = 0; subresource < shape.subresources(); ++subresource) {
    ASSERT_EQ(generated[subresource].size(), expected[subresource].size());
    for (std::size_t at = 0; at < expected[subresource].size(); ++at) {
      EXPECT_LE(std::abs(int(generated[subresource][at]) - int(expected[subresource][at])), test.tolerance)
          << "subresource " << subresource << " byte " << at;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TextureKindsGenerateMips, ::testing::ValuesIn(generateMipsCases),
                         tavrin::test::caseName<GenerateMipsCase>);

// Hand-written shaders over a quad covering the target, from the vertex index alone.
std::vector<std::uint8_t> quadShader() {
  platform::ShaderBytecode shader;
  shader.stage = platform::ShaderStage::Vertex;
  shader.glsl =
      "#version 330\nout vec2 uv;\n"
      "void main() { vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1); uv = corner;\n"
      "  gl_Position = vec4(corner.x * 2.0 - 1.0, 1.0 - corner.y * 2.0, 0.5, 1.0); }\n";
  return platform::serializeShaderBytecode(shader);
}

std::vector<std::uint8_t> samplingShader(const char* sampler, const char* coordinates,
                                         platform::TextureDimension dimension) {
  platform::ShaderBytecode shader;
  shader.stage = platform::ShaderStage::Pixel;
  shader.glsl = std::string("#version 330\nuniform ") + sampler +
                " image;\nlayout(std140) uniform Constants { uvec4 constants[1]; };\nin vec2 uv;\nout vec4 target;\n"
                "void main() { float w = uintBitsToFloat(constants[0].x); target = texture(image, " +
                coordinates + "); }\n";
  shader.constantBuffers = {{"Constants", 0, 1}};
  shader.samplers = {{"image", 0, 0, dimension}};
  return platform::serializeShaderBytecode(shader);
}

struct SamplingCase {
  const char* name;
  const char* sampler;
  const char* coordinates;
  platform::TextureDimension dimension;
  Shape shape;
  UINT slice;  // the array slice or depth slice the coordinates name with w
};

const SamplingCase samplingCases[] = {
    {"row", "sampler1D", "uv.x", platform::TextureDimension::Texture1D, row(4, 1, 1), 0},
    {"slice of an array of rows", "sampler1DArray", "vec2(uv.x, w)", platform::TextureDimension::Texture1DArray,
     row(4, 3, 1), 2},
    {"front of a volume", "sampler3D", "vec3(uv, w)", platform::TextureDimension::Texture3D, volume(4, 2, 4, 1), 0},
    {"back of a volume", "sampler3D", "vec3(uv, w)", platform::TextureDimension::Texture3D, volume(4, 2, 4, 1), 3},
};

class TextureKindsSampling : public TextureKindsTest, public ::testing::WithParamInterface<SamplingCase> {};

TEST_P(TextureKindsSampling, ShadersSampleRowsArraysOfRowsAndVolumes) {
  constexpr UINT size = 8;
  const D3D10_TEXTURE2D_DESC targetDesc{size, size, 1, 1, rgba, {1, 0}, D3D10_USAGE_DEFAULT, D3D10_BIND_RENDER_TARGET,
                                        0, 0};
  ID3D10Texture2D* target = nullptr;
  ASSERT_EQ(device_->CreateTexture2D(&targetDesc, nullptr, &target), S_OK);
  keep(target);
  ID3D10RenderTargetView* targetView = nullptr;
  ASSERT_EQ(device_->CreateRenderTargetView(target, nullptr, &targetView), S_OK);
  keep(targetView);
  device_->OMSetRenderTargets(1, &targetView, nullptr);
  const D3D10_VIEWPORT viewport{0, 0, size, size, 0.0f, 1.0f};
  device_->RSSetViewports(1, &viewport);
  const D3D10_RASTERIZER_DESC rasterizerDesc{D3D10_FILL_SOLID, D3D10_CULL_NONE, FALSE, 0, 0.0f, 0.0f,
                                             TRUE,             FALSE,           FALSE, FALSE};
  ID3D10RasterizerState* rasterizer = nullptr;
  ASSERT_EQ(device_->CreateRasterizerState(&rasterizerDesc, &rasterizer), S_OK);
  keep(rasterizer);
  device_->RSSetState(rasterizer);
  const D3D10_SAMPLER_DESC samplerDesc{D3D10_FILTER_MIN_MAG_MIP_POINT, D3D10_TEXTURE_ADDRESS_CLAMP,
                                       D3D10_TEXTURE_ADDRESS_CLAMP,    D3D10_TEXTURE_ADDRESS_CLAMP,
                                       0,                              1,
                                       D3D10_COMPARISON_NEVER,         {0, 0, 0, 0},
                                       0,                              D3D10_FLOAT32_MAX};
  ID3D10SamplerState* sampler = nullptr;
  ASSERT_EQ(device_->CreateSamplerState(&samplerDesc, &sampler), S_OK);
  keep(sampler);
  device_->PSSetSamplers(0, 1, &sampler);
  const D3D10_BUFFER_DESC constantsDesc{16, D3D10_USAGE_DEFAULT, D3D10_BIND_CONSTANT_BUFFER, 0, 0};
  ID3D10Buffer* constants = nullptr;
  ASSERT_EQ(device_->CreateBuffer(&constantsDesc, nullptr, &constants), S_OK);
  keep(constants);
  device_->PSSetConstantBuffers(0, 1, &constants);
  const std::vector<std::uint8_t> quad = quadShader();
  ID3D10VertexShader* vertexShader = nullptr;
  ASSERT_EQ(device_->CreateVertexShader(quad.data(), quad.size(), &vertexShader), S_OK);
  keep(vertexShader);
  device_->VSSetShader(vertexShader);
  device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP);

  // Every texel of every subresource its own colour.
  auto texelOf = [](UINT slice, UINT x, UINT y, UINT z) {
    return std::array<std::uint8_t, 4>{std::uint8_t(40 + 60 * x), std::uint8_t(30 + 70 * y + 20 * slice),
                                       std::uint8_t(200 - 40 * z), 255};
  };
  auto contentsOf = [&](const Shape& shape) {
    std::vector<Bytes> contents;
    for (UINT slice = 0; slice < shape.slices; ++slice) {
      Bytes texels;
      for (UINT z = 0; z < shape.depth; ++z) {
        for (UINT y = 0; y < shape.height; ++y) {
          for (UINT x = 0; x < shape.width; ++x) {
            const auto texel = texelOf(slice, x, y, z);
            texels.insert(texels.end(), texel.begin(), texel.end());
          }
        }
      }
      contents.push_back(texels);
    }
    return contents;
  };
  const SamplingCase& test = GetParam();
  const std::vector<std::uint8_t> bytes = samplingShader(test.sampler, test.coordinates, test.dimension);
  ID3D10PixelShader* pixelShader = nullptr;
  ASSERT_EQ(device_->CreatePixelShader(bytes.data(), bytes.size(), &pixelShader), S_OK);
  keep(pixelShader);
  device_->PSSetShader(pixelShader);
  const std::vector<Bytes> contents = contentsOf(test.shape);
  ID3D10Resource* texture = make(test.shape, &contents);
  ASSERT_NE(texture, nullptr);
  ID3D10ShaderResourceView* view = nullptr;
  ASSERT_EQ(device_->CreateShaderResourceView(texture, nullptr, &view), S_OK);
  keep(view);
  // An array names its slice by number, a volume its depth between 0 and 1.
  const bool isVolume = test.shape.kind == D3D10_RESOURCE_DIMENSION_TEXTURE3D;
  const float w = isVolume ? (test.slice + 0.5f) / test.shape.depth : float(test.slice);
  std::uint32_t constantBits[4] = {};
  std::memcpy(constantBits, &w, 4);
  device_->UpdateSubresource(constants, 0, nullptr, constantBits, 0, 0);

  for (bool bound : {true, false}) {
    SCOPED_TRACE(bound ? "view bound" : "slot empty");
    ID3D10ShaderResourceView* views[1] = {bound ? view : nullptr};
    device_->PSSetShaderResources(0, 1, views);
    device_->Draw(4, 0);
    platform::testing::Frame frame;
    ASSERT_TRUE(platform::testing::readTexture(target, 0, frame));
    for (int y = 1; y < int(size); y += 4) {
      for (int x = 1; x < int(size); x += 2) {
        // Each texel covers size / width columns and size / height lines.
        const UINT texelX = UINT(x) * test.shape.width / size;
        const UINT texelY = UINT(y) * test.shape.height / size;
        const auto expected = bound ? texelOf(isVolume ? 0 : test.slice, texelX, texelY, isVolume ? test.slice : 0)
                                    : std::array<std::uint8_t, 4>{0, 0, 0, 0};
        EXPECT_EQ(frame.pixel(x, y), expected) << "at " << x << ", " << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TextureKindsSampling, ::testing::ValuesIn(samplingCases),
                         tavrin::test::caseName<SamplingCase>);

// A row, an array of rows and a volume, each with two levels, of a colour format; a depth row and
// an array of depth rows; and a plain 2D texture, for the views to be made of.
class TextureKindsViews : public TextureKindsTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(TextureKindsTest::SetUp());
    const UINT colourBinding = D3D10_BIND_SHADER_RESOURCE | D3D10_BIND_RENDER_TARGET;
    line_ = make(row(4, 1, 2), nullptr, colourBinding);
    lines_ = make(row(4, 3, 2), nullptr, colourBinding);
    cube_ = make(volume(4, 4, 4, 2), nullptr, colourBinding);
    depthLine_ = make(row(4, 1, 1, DXGI_FORMAT_D32_FLOAT), nullptr, D3D10_BIND_DEPTH_STENCIL);
    depthLines_ = make(row(4, 3, 1, DXGI_FORMAT_D32_FLOAT), nullptr, D3D10_BIND_DEPTH_STENCIL);
    const D3D10_TEXTURE2D_DESC flatDesc{4, 4, 1, 1, rgba, {1, 0}, D3D10_USAGE_DEFAULT, colourBinding, 0, 0};
    ID3D10Texture2D* flat = nullptr;
    ASSERT_EQ(device_->CreateTexture2D(&flatDesc, nullptr, &flat), S_OK);
    flat_ = keep(flat);
    ASSERT_NE(line_, nullptr);
    ASSERT_NE(lines_, nullptr);
    ASSERT_NE(cube_, nullptr);
    ASSERT_NE(depthLine_, nullptr);
    ASSERT_NE(depthLines_, nullptr);
  }

 public:
  ID3D10Resource* line_ = nullptr;
  ID3D10Resource* lines_ = nullptr;
  ID3D10Resource* cube_ = nullptr;
  ID3D10Resource* depthLine_ = nullptr;
  ID3D10Resource* depthLines_ = nullptr;
  ID3D10Resource* flat_ = nullptr;
};

constexpr UINT all = UINT(-1);

struct ResourceViewCase {
  const char* name;
  ID3D10Resource* TextureKindsViews::*texture;
  D3D10_SRV_DIMENSION dimension;
  UINT mostDetailed, levels, firstSlice, slices;
  HRESULT expected;
};

const ResourceViewCase resourceViews[] = {
    {"row", &TextureKindsViews::line_, D3D10_SRV_DIMENSION_TEXTURE1D, 0, all, 0, 0, S_OK},
    {"row's lower level", &TextureKindsViews::line_, D3D10_SRV_DIMENSION_TEXTURE1D, 1, 1, 0, 0, S_OK},
    {"row's levels past the end", &TextureKindsViews::line_, D3D10_SRV_DIMENSION_TEXTURE1D, 1, 2, 0, 0, E_INVALIDARG},
    {"row seen as an array", &TextureKindsViews::line_, D3D10_SRV_DIMENSION_TEXTURE1DARRAY, 0, 2, 0, 1, S_OK},
    {"whole array of rows", &TextureKindsViews::lines_, D3D10_SRV_DIMENSION_TEXTURE1DARRAY, 0, 2, 0, 3, S_OK},
    {"part of an array of rows", &TextureKindsViews::lines_, D3D10_SRV_DIMENSION_TEXTURE1DARRAY, 0, 2, 1, 2, S_OK},
    {"rows past the end", &TextureKindsViews::lines_, D3D10_SRV_DIMENSION_TEXTURE1DARRAY, 0, 2, 2, 2, E_INVALIDARG},
    {"array of rows seen as one", &TextureKindsViews::lines_, D3D10_SRV_DIMENSION_TEXTURE1D, 0, 2, 0, 0, S_OK},
    {"volume", &TextureKindsViews::cube_, D3D10_SRV_DIMENSION_TEXTURE3D, 0, 2, 0, 0, S_OK},
    {"volume's lower level", &TextureKindsViews::cube_, D3D10_SRV_DIMENSION_TEXTURE3D, 1, all, 0, 0, S_OK},
    {"volume's levels past the end", &TextureKindsViews::cube_, D3D10_SRV_DIMENSION_TEXTURE3D, 2, 1, 0, 0, E_INVALIDARG},
    {"2D view of a row", &TextureKindsViews::line_, D3D10_SRV_DIMENSION_TEXTURE2D, 0, 1, 0, 0, E_INVALIDARG},
    {"3D view of a row", &TextureKindsViews::line_, D3D10_SRV_DIMENSION_TEXTURE3D, 0, 1, 0, 0, E_INVALIDARG},
    {"1D view of a volume", &TextureKindsViews::cube_, D3D10_SRV_DIMENSION_TEXTURE1D, 0, 1, 0, 0, E_INVALIDARG},
    {"cube view of a volume", &TextureKindsViews::cube_, D3D10_SRV_DIMENSION_TEXTURECUBE, 0, 1, 0, 0, E_INVALIDARG},
    {"2D array view of a volume", &TextureKindsViews::cube_, D3D10_SRV_DIMENSION_TEXTURE2DARRAY, 0, 1, 0, 4, E_INVALIDARG},
    {"1D view of a 2D texture", &TextureKindsViews::flat_, D3D10_SRV_DIMENSION_TEXTURE1D, 0, 1, 0, 0, E_INVALIDARG},
};

class TextureKindsViewsOfResources : public TextureKindsViews, public ::testing::WithParamInterface<ResourceViewCase> {};

TEST_P(TextureKindsViewsOfResources, ShowWhatTheirTexturesAllow) {
  const ResourceViewCase& test = GetParam();
  D3D10_SHADER_RESOURCE_VIEW_DESC desc{DXGI_FORMAT_UNKNOWN, test.dimension, {}};
  desc.Texture1DArray = {test.mostDetailed, test.levels, test.firstSlice, test.slices};
  if (test.dimension == D3D10_SRV_DIMENSION_TEXTURE2DARRAY) {
    desc.Texture2DArray = {test.mostDetailed, test.levels, test.firstSlice, test.slices};
  }
  ID3D10ShaderResourceView* view = reinterpret_cast<ID3D10ShaderResourceView*>(&desc);
  EXPECT_EQ(device_->CreateShaderResourceView(this->*test.texture, &desc, &view), test.expected);
  if (FAILED(test.expected)) {
    EXPECT_EQ(view, nullptr);
  }
  if (SUCCEEDED(test.expected)) keep(view);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TextureKindsViewsOfResources, ::testing::ValuesIn(resourceViews),
                         tavrin::test::caseName<ResourceViewCase>);

struct TargetViewCase {
  const char* name;
  ID3D10Resource* TextureKindsViews::*texture;
  D3D10_RTV_DIMENSION dimension;
  UINT mip, first, count;
  HRESULT expected;
};

const TargetViewCase targetViews[] = {
    {"row's lower level", &TextureKindsViews::line_, D3D10_RTV_DIMENSION_TEXTURE1D, 1, 0, 0, S_OK},
    {"row's level past the end", &TextureKindsViews::line_, D3D10_RTV_DIMENSION_TEXTURE1D, 2, 0, 0, E_INVALIDARG},
    {"one slice of rows", &TextureKindsViews::lines_, D3D10_RTV_DIMENSION_TEXTURE1DARRAY, 1, 2, 1, S_OK},
    {"several slices of rows", &TextureKindsViews::lines_, D3D10_RTV_DIMENSION_TEXTURE1DARRAY, 0, 0, 2, S_OK},
    {"a slice of rows past the end", &TextureKindsViews::lines_, D3D10_RTV_DIMENSION_TEXTURE1DARRAY, 0, 3, 1, E_INVALIDARG},
    {"plain view of an array of rows", &TextureKindsViews::lines_, D3D10_RTV_DIMENSION_TEXTURE1D, 0, 0, 0, E_INVALIDARG},
    {"one depth slice", &TextureKindsViews::cube_, D3D10_RTV_DIMENSION_TEXTURE3D, 0, 3, 1, S_OK},
    {"a depth slice of a lower level", &TextureKindsViews::cube_, D3D10_RTV_DIMENSION_TEXTURE3D, 1, 1, 1, S_OK},
    {"past a lower level's depth", &TextureKindsViews::cube_, D3D10_RTV_DIMENSION_TEXTURE3D, 1, 2, 1, E_INVALIDARG},
    {"every depth slice from the last", &TextureKindsViews::cube_, D3D10_RTV_DIMENSION_TEXTURE3D, 0, 3, all, S_OK},
    {"every depth slice", &TextureKindsViews::cube_, D3D10_RTV_DIMENSION_TEXTURE3D, 0, 0, all, S_OK},
    {"two depth slices", &TextureKindsViews::cube_, D3D10_RTV_DIMENSION_TEXTURE3D, 0, 1, 2, E_NOTIMPL},
    {"no depth slices", &TextureKindsViews::cube_, D3D10_RTV_DIMENSION_TEXTURE3D, 0, 0, 0, E_INVALIDARG},
    {"depth slices past the end", &TextureKindsViews::cube_, D3D10_RTV_DIMENSION_TEXTURE3D, 0, 3, 2, E_INVALIDARG},
    {"2D view of a volume", &TextureKindsViews::cube_, D3D10_RTV_DIMENSION_TEXTURE2D, 0, 0, 0, E_INVALIDARG},
    {"3D view of a row", &TextureKindsViews::line_, D3D10_RTV_DIMENSION_TEXTURE3D, 0, 0, 1, E_INVALIDARG},
    {"1D view of a 2D texture", &TextureKindsViews::flat_, D3D10_RTV_DIMENSION_TEXTURE1D, 0, 0, 0, E_INVALIDARG},
};

class TextureKindsViewsOfTargets : public TextureKindsViews, public ::testing::WithParamInterface<TargetViewCase> {};

TEST_P(TextureKindsViewsOfTargets, ShowWhatTheirTexturesAllow) {
  const TargetViewCase& test = GetParam();
  D3D10_RENDER_TARGET_VIEW_DESC desc{DXGI_FORMAT_UNKNOWN, test.dimension, {}};
  if (test.dimension == D3D10_RTV_DIMENSION_TEXTURE3D) {
    desc.Texture3D = {test.mip, test.first, test.count};
  } else {
    desc.Texture1DArray = {test.mip, test.first, test.count};
  }
  ID3D10RenderTargetView* view = reinterpret_cast<ID3D10RenderTargetView*>(&desc);
  EXPECT_EQ(device_->CreateRenderTargetView(this->*test.texture, &desc, &view), test.expected);
  if (FAILED(test.expected)) {
    EXPECT_EQ(view, nullptr);
  }
  if (SUCCEEDED(test.expected)) keep(view);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TextureKindsViewsOfTargets, ::testing::ValuesIn(targetViews),
                         tavrin::test::caseName<TargetViewCase>);

struct DepthViewCase {
  const char* name;
  ID3D10Resource* TextureKindsViews::*texture;
  D3D10_DSV_DIMENSION dimension;
  UINT first, count;
  HRESULT expected;
};

const DepthViewCase depthViews[] = {
    {"depth row", &TextureKindsViews::depthLine_, D3D10_DSV_DIMENSION_TEXTURE1D, 0, 0, S_OK},
    {"one slice of depth rows", &TextureKindsViews::depthLines_, D3D10_DSV_DIMENSION_TEXTURE1DARRAY, 2, 1, S_OK},
    {"several slices of depth rows", &TextureKindsViews::depthLines_, D3D10_DSV_DIMENSION_TEXTURE1DARRAY, 0, 3, S_OK},
    {"plain view of depth rows", &TextureKindsViews::depthLines_, D3D10_DSV_DIMENSION_TEXTURE1D, 0, 0, E_INVALIDARG},
    {"2D view of a depth row", &TextureKindsViews::depthLine_, D3D10_DSV_DIMENSION_TEXTURE2D, 0, 0, E_INVALIDARG},
    {"depth view of a volume", &TextureKindsViews::cube_, D3D10_DSV_DIMENSION_TEXTURE2D, 0, 0, E_INVALIDARG},
};

class TextureKindsViewsOfDepth : public TextureKindsViews, public ::testing::WithParamInterface<DepthViewCase> {};

TEST_P(TextureKindsViewsOfDepth, ShowWhatTheirTexturesAllow) {
  const DepthViewCase& test = GetParam();
  D3D10_DEPTH_STENCIL_VIEW_DESC desc{DXGI_FORMAT_UNKNOWN, test.dimension, {}};
  desc.Texture1DArray = {0, test.first, test.count};
  ID3D10DepthStencilView* view = reinterpret_cast<ID3D10DepthStencilView*>(&desc);
  EXPECT_EQ(device_->CreateDepthStencilView(this->*test.texture, &desc, &view), test.expected);
  if (FAILED(test.expected)) {
    EXPECT_EQ(view, nullptr);
  }
  if (SUCCEEDED(test.expected)) keep(view);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TextureKindsViewsOfDepth, ::testing::ValuesIn(depthViews),
                         tavrin::test::caseName<DepthViewCase>);

TEST_F(TextureKindsViews, OfTheWholeTextureShowLevelZeroOfEachSliceOrEveryLevel) {
  // Views of the whole texture: level 0 of every slice a target view shows (layered where there
  // are several), every level a resource view.
  ID3D10RenderTargetView* wholeTarget = nullptr;
  EXPECT_EQ(device_->CreateRenderTargetView(line_, nullptr, &wholeTarget), S_OK);
  keep(wholeTarget);
  D3D10_RENDER_TARGET_VIEW_DESC targetDesc{};
  ASSERT_EQ(device_->CreateRenderTargetView(lines_, nullptr, &wholeTarget), S_OK);
  keep(wholeTarget);
  wholeTarget->GetDesc(&targetDesc);
  EXPECT_EQ(targetDesc.ViewDimension, D3D10_RTV_DIMENSION_TEXTURE1DARRAY);
  EXPECT_EQ(targetDesc.Texture1DArray.ArraySize, 3u);
  ASSERT_EQ(device_->CreateRenderTargetView(cube_, nullptr, &wholeTarget), S_OK);
  keep(wholeTarget);
  wholeTarget->GetDesc(&targetDesc);
  EXPECT_EQ(targetDesc.ViewDimension, D3D10_RTV_DIMENSION_TEXTURE3D);
  EXPECT_EQ(targetDesc.Texture3D.WSize, 4u);
  ID3D10DepthStencilView* wholeDepth = nullptr;
  EXPECT_EQ(device_->CreateDepthStencilView(depthLine_, nullptr, &wholeDepth), S_OK);
  keep(wholeDepth);
  ID3D10ShaderResourceView* rowsView = nullptr;
  ASSERT_EQ(device_->CreateShaderResourceView(lines_, nullptr, &rowsView), S_OK);
  keep(rowsView);
  D3D10_SHADER_RESOURCE_VIEW_DESC described{};
  rowsView->GetDesc(&described);
  EXPECT_EQ(described.ViewDimension, D3D10_SRV_DIMENSION_TEXTURE1DARRAY);
  EXPECT_EQ(described.Texture1DArray.MipLevels, 2u);
  EXPECT_EQ(described.Texture1DArray.ArraySize, 3u);
  ID3D10ShaderResourceView* volumeView = nullptr;
  ASSERT_EQ(device_->CreateShaderResourceView(cube_, nullptr, &volumeView), S_OK);
  keep(volumeView);
  volumeView->GetDesc(&described);
  EXPECT_EQ(described.ViewDimension, D3D10_SRV_DIMENSION_TEXTURE3D);
  EXPECT_EQ(described.Texture3D.MipLevels, 2u);
  ID3D10Resource* viewed = nullptr;
  volumeView->GetResource(&viewed);
  EXPECT_EQ(viewed, cube_);
  D3D10_RESOURCE_DIMENSION kind = D3D10_RESOURCE_DIMENSION_UNKNOWN;
  if (viewed != nullptr) {
    viewed->GetType(&kind);
    viewed->Release();
  }
  EXPECT_EQ(kind, D3D10_RESOURCE_DIMENSION_TEXTURE3D);
}

// Texels enough for any texture the bad descriptions make.
const Bytes badTexels(16 * 16 * 16 * 4);
// A row's data has no pitch to read.
const D3D10_SUBRESOURCE_DATA rowData{badTexels.data(), 0, 0};

struct RowCase {
  const char* name;
  std::function<void(D3D10_TEXTURE1D_DESC&)> change;
  bool withData;
  HRESULT expected;
};

const RowCase badRows[] = {
    {"the widest row", [](auto& d) { d.Width = D3D10_REQ_TEXTURE1D_U_DIMENSION; }, false, S_OK},
    {"the most slices", [](auto& d) { d.ArraySize = D3D10_REQ_TEXTURE1D_ARRAY_AXIS_DIMENSION; }, false, S_OK},
    {"a full chain of levels", [](auto& d) { d.MipLevels = 0; }, false, S_OK},
    {"immutable with data", [](auto& d) { d.Usage = D3D10_USAGE_IMMUTABLE; }, true, S_OK},
    {"a depth row", [](auto& d) { d.Format = DXGI_FORMAT_D24_UNORM_S8_UINT; d.BindFlags = D3D10_BIND_DEPTH_STENCIL; },
     false, S_OK},
    {"a typeless depth row to sample", [](auto& d) { d.Format = DXGI_FORMAT_R24G8_TYPELESS; }, false, S_OK},
    {"no width", [](auto& d) { d.Width = 0; }, false, E_INVALIDARG},
    {"too wide", [](auto& d) { d.Width = D3D10_REQ_TEXTURE1D_U_DIMENSION + 1; }, false, E_INVALIDARG},
    {"no slices", [](auto& d) { d.ArraySize = 0; }, false, E_INVALIDARG},
    {"too many slices", [](auto& d) { d.ArraySize = D3D10_REQ_TEXTURE1D_ARRAY_AXIS_DIMENSION + 1; }, false,
     E_INVALIDARG},
    {"more levels than the width has", [](auto& d) { d.MipLevels = 5; }, false, E_INVALIDARG},
    {"a cube of rows", [](auto& d) { d.MiscFlags = D3D10_RESOURCE_MISC_TEXTURECUBE; }, false, E_INVALIDARG},
    {"an unknown miscellaneous flag", [](auto& d) { d.MiscFlags = 0x100; }, false, E_INVALIDARG},
    {"a row of blocks", [](auto& d) { d.Format = DXGI_FORMAT_BC1_UNORM; }, false, E_INVALIDARG},
    {"a depth row to sample",
     [](auto& d) { d.Format = DXGI_FORMAT_D32_FLOAT; d.BindFlags |= D3D10_BIND_DEPTH_STENCIL; }, false, E_INVALIDARG},
    {"a colour row as depth", [](auto& d) { d.BindFlags = D3D10_BIND_DEPTH_STENCIL; }, false, E_INVALIDARG},
    {"a target of a format no target takes",
     [](auto& d) { d.Format = DXGI_FORMAT_R8G8B8A8_SNORM; d.BindFlags |= D3D10_BIND_RENDER_TARGET; }, false,
     E_INVALIDARG},
    {"bound as a vertex buffer", [](auto& d) { d.BindFlags |= D3D10_BIND_VERTEX_BUFFER; }, false, E_INVALIDARG},
    {"levels generated without a target", [](auto& d) { d.MiscFlags = D3D10_RESOURCE_MISC_GENERATE_MIPS; }, false,
     E_INVALIDARG},
    {"levels generated for integers",
     [](auto& d) {
       d.Format = DXGI_FORMAT_R8G8B8A8_UINT;
       d.BindFlags |= D3D10_BIND_RENDER_TARGET;
       d.MiscFlags = D3D10_RESOURCE_MISC_GENERATE_MIPS;
     },
     false, E_INVALIDARG},
    {"immutable without data", [](auto& d) { d.Usage = D3D10_USAGE_IMMUTABLE; }, false, E_INVALIDARG},
    {"dynamic with levels",
     [](auto& d) { d.Usage = D3D10_USAGE_DYNAMIC; d.CPUAccessFlags = D3D10_CPU_ACCESS_WRITE; d.MipLevels = 2; },
     false, E_INVALIDARG},
    {"staging and bound", [](auto& d) { d.Usage = D3D10_USAGE_STAGING; d.CPUAccessFlags = D3D10_CPU_ACCESS_READ; },
     false, E_INVALIDARG},
    {"an unknown CPU access",
     [](auto& d) { d.Usage = D3D10_USAGE_STAGING; d.BindFlags = 0; d.CPUAccessFlags = 0x40000; }, false,
     E_INVALIDARG},
};

class TextureKindsBadRow : public TextureKindsTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(TextureKindsBadRow, IsRefusedWithTheOutPointerNulled) {
  const RowCase& test = GetParam();
  D3D10_TEXTURE1D_DESC desc{8, 1, 1, rgba, D3D10_USAGE_DEFAULT, D3D10_BIND_SHADER_RESOURCE, 0, 0};
  test.change(desc);
  ID3D10Texture1D* texture = reinterpret_cast<ID3D10Texture1D*>(&desc);
  EXPECT_EQ(device_->CreateTexture1D(&desc, test.withData ? &rowData : nullptr, &texture), test.expected);
  if (FAILED(test.expected)) {
    EXPECT_EQ(texture, nullptr);
  }
  if (SUCCEEDED(test.expected)) keep(texture);
}

INSTANTIATE_TEST_SUITE_P(Descriptions, TextureKindsBadRow, ::testing::ValuesIn(badRows),
                         tavrin::test::caseName<RowCase>);

TEST_F(TextureKindsTest, RowsWithoutTexelsOrDescriptionAreRefusedAndANullOutPointerOnlyValidates) {
  D3D10_SUBRESOURCE_DATA noTexels{nullptr, 64, 0};
  const D3D10_TEXTURE1D_DESC rowDesc{8, 1, 1, rgba, D3D10_USAGE_DEFAULT, D3D10_BIND_SHADER_RESOURCE, 0, 0};
  ID3D10Texture1D* refusedRow = reinterpret_cast<ID3D10Texture1D*>(&noTexels);
  EXPECT_EQ(device_->CreateTexture1D(&rowDesc, &noTexels, &refusedRow), E_INVALIDARG);
  EXPECT_EQ(refusedRow, nullptr);
  refusedRow = reinterpret_cast<ID3D10Texture1D*>(&noTexels);
  EXPECT_EQ(device_->CreateTexture1D(nullptr, nullptr, &refusedRow), E_INVALIDARG);
  EXPECT_EQ(refusedRow, nullptr);
  EXPECT_EQ(device_->CreateTexture1D(&rowDesc, nullptr, nullptr), S_FALSE);
}

struct VolumeCase {
  const char* name;
  std::function<void(D3D10_TEXTURE3D_DESC&)> change;
  D3D10_SUBRESOURCE_DATA data;
  HRESULT expected;
};

const VolumeCase badVolumes[] = {
    {"the widest volume", [](auto& d) { d.Width = D3D10_REQ_TEXTURE3D_U_V_OR_W_DIMENSION; d.Height = d.Depth = 1; },
     {}, S_OK},
    {"the deepest volume", [](auto& d) { d.Depth = D3D10_REQ_TEXTURE3D_U_V_OR_W_DIMENSION; d.Width = d.Height = 1; },
     {}, S_OK},
    {"levels down the longest side", [](auto& d) { d.Depth = 16; d.MipLevels = 5; }, {}, S_OK},
    {"one image deep, with no image pitch", [](auto& d) { d.Depth = 1; }, {badTexels.data(), 16, 0}, S_OK},
    {"no height", [](auto& d) { d.Height = 0; }, {}, E_INVALIDARG},
    {"no depth", [](auto& d) { d.Depth = 0; }, {}, E_INVALIDARG},
    {"too wide", [](auto& d) { d.Width = D3D10_REQ_TEXTURE3D_U_V_OR_W_DIMENSION + 1; }, {}, E_INVALIDARG},
    {"too deep", [](auto& d) { d.Depth = D3D10_REQ_TEXTURE3D_U_V_OR_W_DIMENSION + 1; }, {}, E_INVALIDARG},
    {"more levels than the longest side has", [](auto& d) { d.Depth = 16; d.MipLevels = 6; }, {}, E_INVALIDARG},
    {"bound as depth", [](auto& d) { d.Format = DXGI_FORMAT_D32_FLOAT; d.BindFlags = D3D10_BIND_DEPTH_STENCIL; }, {},
     E_INVALIDARG},
    {"a depth format unbound",
     [](auto& d) {
       d.Format = DXGI_FORMAT_D32_FLOAT;
       d.Usage = D3D10_USAGE_STAGING;
       d.BindFlags = 0;
       d.CPUAccessFlags = D3D10_CPU_ACCESS_READ;
     },
     {}, E_INVALIDARG},
    {"a volume of blocks", [](auto& d) { d.Format = DXGI_FORMAT_BC3_UNORM; }, {}, E_INVALIDARG},
    {"a cube", [](auto& d) { d.MiscFlags = D3D10_RESOURCE_MISC_TEXTURECUBE; }, {}, E_INVALIDARG},
    {"rows closer than a row", [](auto&) {}, {badTexels.data(), 15, 1024}, E_INVALIDARG},
    {"images closer than an image", [](auto&) {}, {badTexels.data(), 16, 63}, E_INVALIDARG},
    {"no texels", [](auto&) {}, {nullptr, 16, 64}, E_INVALIDARG},
};

class TextureKindsBadVolume : public TextureKindsTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(TextureKindsBadVolume, IsRefusedWithTheOutPointerNulled) {
  const VolumeCase& test = GetParam();
  D3D10_TEXTURE3D_DESC desc{4, 4, 4, 1, rgba, D3D10_USAGE_DEFAULT, D3D10_BIND_SHADER_RESOURCE, 0, 0};
  test.change(desc);
  const bool withData = test.data.pSysMem != nullptr || test.data.SysMemPitch != 0;
  ID3D10Texture3D* texture = reinterpret_cast<ID3D10Texture3D*>(&desc);
  EXPECT_EQ(device_->CreateTexture3D(&desc, withData ? &test.data : nullptr, &texture), test.expected);
  if (FAILED(test.expected)) {
    EXPECT_EQ(texture, nullptr);
  }
  if (SUCCEEDED(test.expected)) keep(texture);
}

INSTANTIATE_TEST_SUITE_P(Descriptions, TextureKindsBadVolume, ::testing::ValuesIn(badVolumes),
                         tavrin::test::caseName<VolumeCase>);

TEST_F(TextureKindsTest, AVolumeWithoutDescriptionIsRefused) {
  D3D10_SUBRESOURCE_DATA noTexels{nullptr, 64, 0};
  ID3D10Texture3D* refusedVolume = reinterpret_cast<ID3D10Texture3D*>(&noTexels);
  EXPECT_EQ(device_->CreateTexture3D(nullptr, nullptr, &refusedVolume), E_INVALIDARG);
  EXPECT_EQ(refusedVolume, nullptr);
}

// Planes, cube maps among them (six square faces); a refused one leaves nothing alive.
const D3D10_SUBRESOURCE_DATA shortRows{badTexels.data(), 4, 0};

struct PlaneCase {
  const char* name;
  std::function<void(D3D10_TEXTURE2D_DESC&)> change;
  const D3D10_SUBRESOURCE_DATA* data;
  HRESULT expected;
};

std::function<void(D3D10_TEXTURE2D_DESC&)> cubeOf(UINT width, UINT height, UINT faces) {
  return [=](D3D10_TEXTURE2D_DESC& d) {
    d.Width = width, d.Height = height, d.ArraySize = faces;
    d.MiscFlags = D3D10_RESOURCE_MISC_TEXTURECUBE;
  };
}

const PlaneCase badPlanes[] = {
    {"a cube map of six square faces", cubeOf(16, 16, 6), nullptr, S_OK},
    {"no width", [](auto& d) { d.Width = 0; }, nullptr, E_INVALIDARG},
    {"wider than 8192", [](auto& d) { d.Width = 8193; }, nullptr, E_INVALIDARG},
    {"more levels than the size has", [](auto& d) { d.Width = d.Height = 256; d.MipLevels = 10; }, nullptr,
     E_INVALIDARG},
    {"no slices", [](auto& d) { d.ArraySize = 0; }, nullptr, E_INVALIDARG},
    {"no samples", [](auto& d) { d.SampleDesc.Count = 0; }, nullptr, E_INVALIDARG},
    {"an unknown format", [](auto& d) { d.Format = DXGI_FORMAT_UNKNOWN; }, nullptr, E_INVALIDARG},
    {"a target of blocks", [](auto& d) { d.Format = DXGI_FORMAT_BC1_UNORM; d.BindFlags = D3D10_BIND_RENDER_TARGET; },
     nullptr, E_INVALIDARG},
    {"a depth plane to sample",
     [](auto& d) {
       d.Format = DXGI_FORMAT_D24_UNORM_S8_UINT;
       d.BindFlags = D3D10_BIND_DEPTH_STENCIL | D3D10_BIND_SHADER_RESOURCE;
     },
     nullptr, E_INVALIDARG},
    {"a colour plane as depth", [](auto& d) { d.BindFlags = D3D10_BIND_DEPTH_STENCIL; }, nullptr, E_INVALIDARG},
    {"dynamic with levels",
     [](auto& d) { d.Usage = D3D10_USAGE_DYNAMIC; d.CPUAccessFlags = D3D10_CPU_ACCESS_WRITE; d.MipLevels = 2; },
     nullptr, E_INVALIDARG},
    {"immutable without data", [](auto& d) { d.Usage = D3D10_USAGE_IMMUTABLE; }, nullptr, E_INVALIDARG},
    {"rows shorter than the width", [](auto&) {}, &shortRows, E_INVALIDARG},
    {"a cube map of five faces", cubeOf(16, 16, 5), nullptr, E_INVALIDARG},
    {"a cube map of twelve faces", cubeOf(16, 16, 12), nullptr, E_INVALIDARG},
    {"a cube map of oblong faces", cubeOf(16, 8, 6), nullptr, E_INVALIDARG},
};

class TextureKindsBadPlane : public TextureKindsTest, public ::testing::WithParamInterface<PlaneCase> {};

TEST_P(TextureKindsBadPlane, IsRefusedWithTheOutPointerNulledLeavingNothingAlive) {
  const PlaneCase& test = GetParam();
  D3D10_TEXTURE2D_DESC desc{4, 4, 1, 1, rgba, {1, 0}, D3D10_USAGE_DEFAULT, D3D10_BIND_SHADER_RESOURCE, 0, 0};
  test.change(desc);
  const int alive = platform::testing::liveObjects();
  ID3D10Texture2D* texture = reinterpret_cast<ID3D10Texture2D*>(&desc);
  EXPECT_EQ(device_->CreateTexture2D(&desc, test.data, &texture), test.expected);
  if (FAILED(test.expected)) {
    EXPECT_EQ(texture, nullptr);
    EXPECT_EQ(platform::testing::liveObjects(), alive) << "made something";
  }
  if (SUCCEEDED(test.expected)) keep(texture);
}

INSTANTIATE_TEST_SUITE_P(Descriptions, TextureKindsBadPlane, ::testing::ValuesIn(badPlanes),
                         tavrin::test::caseName<PlaneCase>);

class TextureKindsFormatSupport : public TextureKindsTest, public ::testing::WithParamInterface<DXGI_FORMAT> {};

const DXGI_FORMAT supportedFormats[] = {
    DXGI_FORMAT_R8G8B8A8_UNORM,      DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, DXGI_FORMAT_R8G8B8A8_UINT,
    DXGI_FORMAT_R8G8B8A8_SNORM,      DXGI_FORMAT_B8G8R8A8_UNORM,      DXGI_FORMAT_B8G8R8X8_UNORM,
    DXGI_FORMAT_R32G32B32A32_FLOAT,  DXGI_FORMAT_R32G32B32A32_SINT,   DXGI_FORMAT_R16G16_FLOAT,
    DXGI_FORMAT_R10G10B10A2_UNORM,   DXGI_FORMAT_R11G11B10_FLOAT,     DXGI_FORMAT_R32_FLOAT,
    DXGI_FORMAT_R32_UINT,            DXGI_FORMAT_R8_UNORM,            DXGI_FORMAT_A8_UNORM,
    DXGI_FORMAT_D32_FLOAT,           DXGI_FORMAT_D24_UNORM_S8_UINT,   DXGI_FORMAT_D16_UNORM,
    DXGI_FORMAT_BC1_UNORM,           DXGI_FORMAT_BC3_UNORM_SRGB,      DXGI_FORMAT_R32G32B32_FLOAT,
    DXGI_FORMAT_R16G16B16A16_SNORM,  DXGI_FORMAT_R16_UINT,            DXGI_FORMAT_R8G8B8A8_TYPELESS,
    DXGI_FORMAT_R32_TYPELESS,        DXGI_FORMAT_R24G8_TYPELESS,      DXGI_FORMAT_R16_TYPELESS,
    DXGI_FORMAT_R32G8X24_TYPELESS,   DXGI_FORMAT_D32_FLOAT_S8X24_UINT,
};

// For each format, what CheckFormatSupport reports is what the layer makes: each flag's
// resource or view is made where the flag is given and refused where it is not.
TEST_P(TextureKindsFormatSupport, PromisesWhatTheLayerAccepts) {
  ID3D10Buffer* indices = nullptr;
  const D3D10_BUFFER_DESC indexDesc{64, D3D10_USAGE_DEFAULT, D3D10_BIND_INDEX_BUFFER, 0, 0};
  ASSERT_EQ(device_->CreateBuffer(&indexDesc, nullptr, &indices), S_OK);
  keep(indices);
  platform::ShaderBytecode noInputs;
  noInputs.glsl = "#version 330\nvoid main() { gl_Position = vec4(0.0); }\n";
  const std::vector<std::uint8_t> signature = platform::serializeShaderBytecode(noInputs);

  auto staging2D = [](DXGI_FORMAT format, UINT size, UINT levels, UINT slices, UINT misc) {
    return D3D10_TEXTURE2D_DESC{size,   size, levels, slices, format, {1, 0}, D3D10_USAGE_STAGING, 0,
                                D3D10_CPU_ACCESS_READ | D3D10_CPU_ACCESS_WRITE, misc};
  };
  auto texture2D = [&](const D3D10_TEXTURE2D_DESC& desc) {
    ID3D10Texture2D* texture = nullptr;
    device_->CreateTexture2D(&desc, nullptr, &texture);
    return keep(texture);
  };
  auto bound2D = [&](DXGI_FORMAT format, UINT bind, UINT levels, UINT misc) {
    return texture2D(D3D10_TEXTURE2D_DESC{4, 4, levels, 1, format, {1, 0}, D3D10_USAGE_DEFAULT, bind, 0, misc});
  };
  auto made = [](bool ok) { return ok ? S_OK : E_FAIL; };
  struct Probe {
    UINT flag;
    const char* name;
    std::function<HRESULT(DXGI_FORMAT)> make;
  };
  const Probe probes[] = {
      {D3D10_FORMAT_SUPPORT_TEXTURE1D, "TEXTURE1D",
       [&](DXGI_FORMAT format) {
         const D3D10_TEXTURE1D_DESC desc{4, 1, 1, format, D3D10_USAGE_STAGING, 0, D3D10_CPU_ACCESS_READ, 0};
         ID3D10Texture1D* texture = nullptr;
         const HRESULT result = device_->CreateTexture1D(&desc, nullptr, &texture);
         keep(texture);
         return result;
       }},
      {D3D10_FORMAT_SUPPORT_TEXTURE2D, "TEXTURE2D",
       [&](DXGI_FORMAT format) { return made(texture2D(staging2D(format, 4, 1, 1, 0)) != nullptr); }},
      {D3D10_FORMAT_SUPPORT_TEXTURE3D, "TEXTURE3D",
       [&](DXGI_FORMAT format) {
         const D3D10_TEXTURE3D_DESC desc{4, 4, 4, 1, format, D3D10_USAGE_STAGING, 0, D3D10_CPU_ACCESS_READ, 0};
         ID3D10Texture3D* texture = nullptr;
         const HRESULT result = device_->CreateTexture3D(&desc, nullptr, &texture);
         keep(texture);
         return result;
       }},
      {D3D10_FORMAT_SUPPORT_TEXTURECUBE, "TEXTURECUBE",
       [&](DXGI_FORMAT format) {
         return made(texture2D(staging2D(format, 4, 1, 6, D3D10_RESOURCE_MISC_TEXTURECUBE)) != nullptr);
       }},
      {D3D10_FORMAT_SUPPORT_MIP, "MIP",
       [&](DXGI_FORMAT format) { return made(texture2D(staging2D(format, 4, 3, 1, 0)) != nullptr); }},
      {D3D10_FORMAT_SUPPORT_CPU_LOCKABLE, "CPU_LOCKABLE",
       [&](DXGI_FORMAT format) {
         ID3D10Texture2D* texture = texture2D(staging2D(format, 4, 1, 1, 0));
         D3D10_MAPPED_TEXTURE2D mapped{};
         if (texture == nullptr || FAILED(texture->Map(0, D3D10_MAP_READ_WRITE, 0, &mapped))) return E_FAIL;
         texture->Unmap(0);
         return S_OK;
       }},
      {D3D10_FORMAT_SUPPORT_SHADER_LOAD, "SHADER_LOAD",
       [&](DXGI_FORMAT format) {
         ID3D10Texture2D* texture = bound2D(format, D3D10_BIND_SHADER_RESOURCE, 1, 0);
         ID3D10ShaderResourceView* view = nullptr;
         const HRESULT result = texture != nullptr ? device_->CreateShaderResourceView(texture, nullptr, &view) : E_FAIL;
         keep(view);
         return result;
       }},
      {D3D10_FORMAT_SUPPORT_RENDER_TARGET, "RENDER_TARGET",
       [&](DXGI_FORMAT format) {
         ID3D10Texture2D* texture = bound2D(format, D3D10_BIND_RENDER_TARGET, 1, 0);
         ID3D10RenderTargetView* view = nullptr;
         const HRESULT result = texture != nullptr ? device_->CreateRenderTargetView(texture, nullptr, &view) : E_FAIL;
         keep(view);
         return result;
       }},
      {D3D10_FORMAT_SUPPORT_DEPTH_STENCIL, "DEPTH_STENCIL",
       [&](DXGI_FORMAT format) {
         ID3D10Texture2D* texture = bound2D(format, D3D10_BIND_DEPTH_STENCIL, 1, 0);
         ID3D10DepthStencilView* view = nullptr;
         const HRESULT result = texture != nullptr ? device_->CreateDepthStencilView(texture, nullptr, &view) : E_FAIL;
         keep(view);
         return result;
       }},
      {D3D10_FORMAT_SUPPORT_MIP_AUTOGEN, "MIP_AUTOGEN",
       [&](DXGI_FORMAT format) {
         ID3D10Texture2D* texture = bound2D(format, D3D10_BIND_RENDER_TARGET | D3D10_BIND_SHADER_RESOURCE, 3,
                                            D3D10_RESOURCE_MISC_GENERATE_MIPS);
         ID3D10ShaderResourceView* view = nullptr;
         const HRESULT result = texture != nullptr ? device_->CreateShaderResourceView(texture, nullptr, &view) : E_FAIL;
         if (keep(view) != nullptr) device_->GenerateMips(view);
         return result;
       }},
      {D3D10_FORMAT_SUPPORT_MULTISAMPLE_RENDERTARGET, "MULTISAMPLE_RENDERTARGET",
       [&](DXGI_FORMAT format) {
         UINT count = 2, levels = 0;
         while (count <= D3D10_MAX_MULTISAMPLE_SAMPLE_COUNT &&
                (device_->CheckMultisampleQualityLevels(format, count, &levels) != S_OK || levels == 0)) {
           ++count;
         }
         if (levels == 0) return E_FAIL;
         UINT support = 0;
         device_->CheckFormatSupport(format, &support);
         const bool depth = (support & D3D10_FORMAT_SUPPORT_DEPTH_STENCIL) != 0;
         const UINT bind = depth ? D3D10_BIND_DEPTH_STENCIL : D3D10_BIND_RENDER_TARGET;
         ID3D10Texture2D* texture =
             texture2D(D3D10_TEXTURE2D_DESC{4, 4, 1, 1, format, {count, 0}, D3D10_USAGE_DEFAULT, bind, 0, 0});
         if (texture == nullptr) return E_FAIL;
         if (depth) {
           ID3D10DepthStencilView* view = nullptr;
           const HRESULT result = device_->CreateDepthStencilView(texture, nullptr, &view);
           keep(view);
           return result;
         }
         ID3D10RenderTargetView* view = nullptr;
         const HRESULT result = device_->CreateRenderTargetView(texture, nullptr, &view);
         keep(view);
         return result;
       }},
      {D3D10_FORMAT_SUPPORT_IA_VERTEX_BUFFER, "IA_VERTEX_BUFFER",
       [&](DXGI_FORMAT format) {
         const D3D10_INPUT_ELEMENT_DESC element{"ANY", 0, format, 0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0};
         ID3D10InputLayout* layout = nullptr;
         const HRESULT result = device_->CreateInputLayout(&element, 1, signature.data(), signature.size(), &layout);
         keep(layout);
         return result;
       }},
      {D3D10_FORMAT_SUPPORT_IA_INDEX_BUFFER, "IA_INDEX_BUFFER",
       [&](DXGI_FORMAT format) {
         device_->IASetIndexBuffer(nullptr, DXGI_FORMAT_UNKNOWN, 0);
         device_->IASetIndexBuffer(indices, format, 0);
         ID3D10Buffer* bound = nullptr;
         DXGI_FORMAT boundFormat = DXGI_FORMAT_UNKNOWN;
         UINT offset = 0;
         device_->IAGetIndexBuffer(&bound, &boundFormat, &offset);
         if (bound != nullptr) bound->Release();
         return made(bound == indices && boundFormat == format);
       }},
  };
  const DXGI_FORMAT format = GetParam();
  UINT support = 0xDEADu;
  const HRESULT checked = device_->CheckFormatSupport(format, &support);
  EXPECT_EQ(checked, support != 0 ? S_OK : E_FAIL);
  for (const Probe& probe : probes) {
    SCOPED_TRACE(probe.name);
    const bool given = (support & probe.flag) != 0;
    EXPECT_EQ(SUCCEEDED(probe.make(format)), given);
  }
  // Flags with nothing of their own to make stand on those that have.
  if ((support & D3D10_FORMAT_SUPPORT_SHADER_SAMPLE) != 0) {
    EXPECT_NE(support & D3D10_FORMAT_SUPPORT_SHADER_LOAD, 0u);
  }
  if ((support & D3D10_FORMAT_SUPPORT_BLENDABLE) != 0) {
    EXPECT_NE(support & D3D10_FORMAT_SUPPORT_RENDER_TARGET, 0u);
  }
  if ((support & D3D10_FORMAT_SUPPORT_SO_BUFFER) != 0) {
    EXPECT_NE(support & D3D10_FORMAT_SUPPORT_IA_VERTEX_BUFFER, 0u);
  }
  const UINT buffers = D3D10_FORMAT_SUPPORT_IA_VERTEX_BUFFER | D3D10_FORMAT_SUPPORT_IA_INDEX_BUFFER;
  EXPECT_EQ((support & D3D10_FORMAT_SUPPORT_BUFFER) != 0, (support & buffers) != 0);
  // Loads and resolves of samples need a multisampled target to come from.
  if ((support & (D3D10_FORMAT_SUPPORT_MULTISAMPLE_RESOLVE | D3D10_FORMAT_SUPPORT_MULTISAMPLE_LOAD)) != 0) {
    EXPECT_NE(support & D3D10_FORMAT_SUPPORT_MULTISAMPLE_RENDERTARGET, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, TextureKindsFormatSupport, ::testing::ValuesIn(supportedFormats),
    [](const ::testing::TestParamInfo<DXGI_FORMAT>& tested) { return "Format" + std::to_string(tested.param); });

// What Direct3D 10 itself says of some formats.
struct Known {
  DXGI_FORMAT format;
  UINT has;
  UINT hasNot;
};

const Known knownFormats[] = {
    {DXGI_FORMAT_R8G8B8A8_UINT, D3D10_FORMAT_SUPPORT_SHADER_LOAD | D3D10_FORMAT_SUPPORT_RENDER_TARGET,
     D3D10_FORMAT_SUPPORT_SHADER_SAMPLE | D3D10_FORMAT_SUPPORT_BLENDABLE | D3D10_FORMAT_SUPPORT_MIP_AUTOGEN},
    {DXGI_FORMAT_R8G8B8A8_UNORM,
     D3D10_FORMAT_SUPPORT_SHADER_SAMPLE | D3D10_FORMAT_SUPPORT_BLENDABLE | D3D10_FORMAT_SUPPORT_DISPLAY |
         D3D10_FORMAT_SUPPORT_IA_VERTEX_BUFFER | D3D10_FORMAT_SUPPORT_BUFFER,
     D3D10_FORMAT_SUPPORT_SO_BUFFER | D3D10_FORMAT_SUPPORT_IA_INDEX_BUFFER},
    {DXGI_FORMAT_R32G32B32A32_FLOAT, D3D10_FORMAT_SUPPORT_SO_BUFFER | D3D10_FORMAT_SUPPORT_TEXTURE3D,
     D3D10_FORMAT_SUPPORT_DEPTH_STENCIL},
    {DXGI_FORMAT_R32_UINT, D3D10_FORMAT_SUPPORT_IA_INDEX_BUFFER | D3D10_FORMAT_SUPPORT_SO_BUFFER,
     D3D10_FORMAT_SUPPORT_SHADER_SAMPLE},
    {DXGI_FORMAT_D24_UNORM_S8_UINT, D3D10_FORMAT_SUPPORT_DEPTH_STENCIL | D3D10_FORMAT_SUPPORT_TEXTURE1D,
     D3D10_FORMAT_SUPPORT_TEXTURE3D | D3D10_FORMAT_SUPPORT_SHADER_SAMPLE | D3D10_FORMAT_SUPPORT_DISPLAY},
    {DXGI_FORMAT_BC1_UNORM, D3D10_FORMAT_SUPPORT_TEXTURE2D | D3D10_FORMAT_SUPPORT_SHADER_SAMPLE,
     D3D10_FORMAT_SUPPORT_TEXTURE1D | D3D10_FORMAT_SUPPORT_RENDER_TARGET | D3D10_FORMAT_SUPPORT_BUFFER},
    {DXGI_FORMAT_R16_UINT, D3D10_FORMAT_SUPPORT_IA_INDEX_BUFFER, D3D10_FORMAT_SUPPORT_TEXTURE2D},
    {DXGI_FORMAT_R24G8_TYPELESS, D3D10_FORMAT_SUPPORT_TEXTURE2D | D3D10_FORMAT_SUPPORT_TEXTURECUBE,
     D3D10_FORMAT_SUPPORT_TEXTURE3D | D3D10_FORMAT_SUPPORT_DEPTH_STENCIL | D3D10_FORMAT_SUPPORT_SHADER_SAMPLE},
    {DXGI_FORMAT_R24_UNORM_X8_TYPELESS,
     D3D10_FORMAT_SUPPORT_SHADER_SAMPLE | D3D10_FORMAT_SUPPORT_SHADER_SAMPLE_COMPARISON,
     D3D10_FORMAT_SUPPORT_TEXTURE2D | D3D10_FORMAT_SUPPORT_DEPTH_STENCIL | D3D10_FORMAT_SUPPORT_RENDER_TARGET},
};

class TextureKindsKnownFormatSupport : public TextureKindsTest, public ::testing::WithParamInterface<Known> {};

TEST_P(TextureKindsKnownFormatSupport, IsReported) {
  const Known& format = GetParam();
  UINT support = 0;
  ASSERT_EQ(device_->CheckFormatSupport(format.format, &support), S_OK);
  EXPECT_EQ(support & format.has, format.has);
  EXPECT_EQ(support & format.hasNot, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, TextureKindsKnownFormatSupport, ::testing::ValuesIn(knownFormats),
    [](const ::testing::TestParamInfo<Known>& tested) { return "Format" + std::to_string(tested.param.format); });

// A format a plane takes makes a bound cube map too and says so; one it does not take, neither.
struct CubeFormat {
  DXGI_FORMAT format;
  UINT bind;
  bool textures;
};

const CubeFormat cubeFormats[] = {
    {DXGI_FORMAT_R8G8B8A8_UNORM, D3D10_BIND_SHADER_RESOURCE | D3D10_BIND_RENDER_TARGET, true},
    {DXGI_FORMAT_R32_FLOAT, D3D10_BIND_SHADER_RESOURCE, true},
    {DXGI_FORMAT_BC1_UNORM, D3D10_BIND_SHADER_RESOURCE, true},
    {DXGI_FORMAT_D24_UNORM_S8_UINT, D3D10_BIND_DEPTH_STENCIL, true},
    {DXGI_FORMAT_R32G32B32_FLOAT, D3D10_BIND_SHADER_RESOURCE, false},
};

class TextureKindsCubeFormatSupport : public TextureKindsTest, public ::testing::WithParamInterface<CubeFormat> {};

TEST_P(TextureKindsCubeFormatSupport, MakesACubeMapOnlyWhereItSaysSo) {
  const CubeFormat& format = GetParam();
  const UINT textureBits = D3D10_FORMAT_SUPPORT_TEXTURE2D | D3D10_FORMAT_SUPPORT_TEXTURECUBE;
  UINT support = 0;
  EXPECT_EQ(device_->CheckFormatSupport(format.format, &support), S_OK);
  EXPECT_EQ(support & textureBits, format.textures ? textureBits : 0u);
  const D3D10_TEXTURE2D_DESC desc{4, 4, 1, 6, format.format, {1, 0}, D3D10_USAGE_DEFAULT, format.bind, 0,
                                  D3D10_RESOURCE_MISC_TEXTURECUBE};
  ID3D10Texture2D* cubeTexture = nullptr;
  EXPECT_EQ(device_->CreateTexture2D(&desc, nullptr, &cubeTexture), format.textures ? S_OK : E_INVALIDARG);
  keep(cubeTexture);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, TextureKindsCubeFormatSupport, ::testing::ValuesIn(cubeFormats),
    [](const ::testing::TestParamInfo<CubeFormat>& tested) { return "Format" + std::to_string(tested.param.format); });

TEST_F(TextureKindsTest, CheckFormatSupportRefusesANullOutPointerAndViewsOfAnotherFormatWithoutCasts) {
  EXPECT_EQ(device_->CheckFormatSupport(DXGI_FORMAT_R8G8B8A8_UNORM, nullptr), E_INVALIDARG);

  // Without casts, a view of another format of the family is refused.
  const D3D10_TEXTURE2D_DESC colourDesc{4, 4, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                       D3D10_BIND_SHADER_RESOURCE, 0, 0};
  ID3D10Texture2D* colour = nullptr;
  device_->CreateTexture2D(&colourDesc, nullptr, &colour);
  keep(colour);
  ASSERT_NE(colour, nullptr);
  D3D10_SHADER_RESOURCE_VIEW_DESC cast{DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, D3D10_SRV_DIMENSION_TEXTURE2D, {}};
  cast.Texture2D = {0, 1};
  ID3D10ShaderResourceView* castView = nullptr;
  EXPECT_EQ(device_->CreateShaderResourceView(colour, &cast, &castView), E_INVALIDARG);
  EXPECT_EQ(castView, nullptr);
}

}  // namespace
}  // namespace graphics_test
