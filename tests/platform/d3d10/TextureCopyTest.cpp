// Texture copies and updates between formats, read back byte for byte through staging textures:
// regions in formats of one family, of blocks and of depth, whole resources of every format and
// usage, and the calls the runtime drops, which leave the destination as it was. The boxes and
// offsets of copies and updates for every kind of texture: TextureKindsTest.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "CaseName.h"
#include "GraphicsFixture.h"

namespace graphics_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

bool isBlocks(DXGI_FORMAT format) { return format == DXGI_FORMAT_BC1_UNORM || format == DXGI_FORMAT_BC1_UNORM_SRGB; }
bool isDepth(DXGI_FORMAT format) { return format == DXGI_FORMAT_D24_UNORM_S8_UINT || format == DXGI_FORMAT_D32_FLOAT; }
UINT levelSize(UINT size, UINT level) { return size >> level > 0 ? size >> level : 1; }
// Bytes per texel, or per 4x4 block, and the size of a unit in texels.
UINT unitBytes(DXGI_FORMAT format) {
  if (isBlocks(format)) return 8;
  const bool wide = format == DXGI_FORMAT_R32G32B32A32_FLOAT || format == DXGI_FORMAT_R32G32B32A32_UINT;
  return wide ? 16 : 4;
}
UINT unitSize(DXGI_FORMAT format) { return isBlocks(format) ? 4 : 1; }
UINT units(DXGI_FORMAT format, UINT texels) { return (texels + unitSize(format) - 1) / unitSize(format); }

// Every 32-bit word a finite float, so float formats hold the bytes unchanged.
Bytes pattern(DXGI_FORMAT format, UINT width, UINT height, std::uint32_t seed) {
  Bytes bytes(static_cast<std::size_t>(units(format, width)) * units(format, height) * unitBytes(format));
  for (std::size_t word = 0; word < bytes.size() / 4; ++word) {
    const std::uint32_t value = 0x3E000000u | (seed << 20) | static_cast<std::uint32_t>(word * 0x1357u % 0xFFFFFu);
    for (int byte = 0; byte < 4; ++byte) bytes[word * 4 + byte] = static_cast<std::uint8_t>(value >> (8 * byte));
  }
  return bytes;
}

struct Texture {
  ID3D10Texture2D* texture = nullptr;
  DXGI_FORMAT format = DXGI_FORMAT_UNKNOWN;
  UINT width = 0;
  UINT height = 0;
  std::vector<Bytes> levels;  // what each level holds
};

class TextureCopyTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
  }
  void TearDown() override {
    for (ID3D10Texture2D* texture : textures_) texture->Release();
    if (device_ != nullptr) device_->Release();
    GraphicsTest::TearDown();
  }

  Texture make(DXGI_FORMAT format, UINT width, UINT height, UINT levels, std::uint32_t seed,
               D3D10_USAGE usage = D3D10_USAGE_DEFAULT) {
    Texture made{nullptr, format, width, height, {}};
    std::vector<D3D10_SUBRESOURCE_DATA> data;
    for (UINT level = 0; level < levels; ++level) {
      const UINT levelWidth = levelSize(width, level);
      made.levels.push_back(pattern(format, levelWidth, levelSize(height, level), seed + level));
      data.push_back({made.levels.back().data(), units(format, levelWidth) * unitBytes(format), 0});
    }
    D3D10_TEXTURE2D_DESC desc{width, height, levels, 1, format, {1, 0}, usage, 0, 0, 0};
    if (usage == D3D10_USAGE_STAGING) desc.CPUAccessFlags = D3D10_CPU_ACCESS_READ | D3D10_CPU_ACCESS_WRITE;
    if (usage != D3D10_USAGE_STAGING) {
      desc.BindFlags = isDepth(format) ? D3D10_BIND_DEPTH_STENCIL : D3D10_BIND_SHADER_RESOURCE;
    }
    if (usage == D3D10_USAGE_DYNAMIC) desc.CPUAccessFlags = D3D10_CPU_ACCESS_WRITE;
    EXPECT_EQ(device_->CreateTexture2D(&desc, data.data(), &made.texture), S_OK);
    if (made.texture != nullptr) textures_.push_back(made.texture);
    return made;
  }

  // The level's bytes as a staging copy of the whole texture maps them.
  Bytes read(const Texture& texture, UINT level) {
    D3D10_TEXTURE2D_DESC desc{};
    texture.texture->GetDesc(&desc);
    desc.Usage = D3D10_USAGE_STAGING;
    desc.BindFlags = 0;
    desc.CPUAccessFlags = D3D10_CPU_ACCESS_READ;
    ID3D10Texture2D* staging = nullptr;
    EXPECT_EQ(device_->CreateTexture2D(&desc, nullptr, &staging), S_OK);
    if (staging == nullptr) return {};
    textures_.push_back(staging);
    device_->CopyResource(staging, texture.texture);
    D3D10_MAPPED_TEXTURE2D mapped{};
    EXPECT_EQ(staging->Map(level, D3D10_MAP_READ, 0, &mapped), S_OK);
    if (mapped.pData == nullptr) return {};
    const UINT rowBytes = units(texture.format, levelSize(texture.width, level)) * unitBytes(texture.format);
    const UINT rows = units(texture.format, levelSize(texture.height, level));
    Bytes bytes;
    for (UINT row = 0; row < rows; ++row) {
      const auto* start =
          static_cast<const std::uint8_t*>(mapped.pData) + static_cast<std::size_t>(row) * mapped.RowPitch;
      bytes.insert(bytes.end(), start, start + rowBytes);
    }
    staging->Unmap(level);
    return bytes;
  }

  ID3D10Device* device_ = nullptr;
  std::vector<ID3D10Texture2D*> textures_;
};

// `to`'s level with the box of `from`'s level written at (x, y); coordinates in texels.
Bytes afterCopy(const Texture& to, UINT toLevel, UINT x, UINT y, const Texture& from, UINT fromLevel,
                const D3D10_BOX& box) {
  Bytes result = to.levels[toLevel];
  const DXGI_FORMAT format = from.format;
  const UINT unit = unitSize(format), bytes = unitBytes(format);
  const std::size_t fromPitch = units(format, levelSize(from.width, fromLevel)) * bytes;
  const std::size_t toPitch = units(format, levelSize(to.width, toLevel)) * bytes;
  for (UINT row = 0; row < units(format, box.bottom - box.top); ++row) {
    for (UINT column = 0; column < units(format, box.right - box.left) * bytes; ++column) {
      result[(y / unit + row) * toPitch + x / unit * bytes + column] =
          from.levels[fromLevel][(box.top / unit + row) * fromPitch + box.left / unit * bytes + column];
    }
  }
  return result;
}

struct RegionCase {
  const char* name;
  DXGI_FORMAT sourceFormat;
  DXGI_FORMAT destinationFormat;
  UINT sourceLevel;
  UINT destinationLevel;
  bool hasBox;
  D3D10_BOX box;
  UINT x, y, z;
  bool copies;
};

constexpr DXGI_FORMAT rgba = DXGI_FORMAT_R8G8B8A8_UNORM;

const RegionCase regionCopies[] = {
    {"unorm into sRGB", rgba, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, 0, 0, true, {0, 0, 0, 8, 8, 1}, 0, 0, 0, true},
    {"uint into unorm", DXGI_FORMAT_R8G8B8A8_UINT, rgba, 0, 0, true, {2, 2, 0, 6, 3, 1}, 1, 5, 0, true},
    {"float into uint", DXGI_FORMAT_R32_FLOAT, DXGI_FORMAT_R32_UINT, 0, 0, true, {0, 0, 0, 3, 3, 1}, 5, 5, 0, true},
    {"BGRA into its sRGB", DXGI_FORMAT_B8G8R8A8_UNORM, DXGI_FORMAT_B8G8R8A8_UNORM_SRGB, 0, 0, false, {}, 0, 0, 0,
     true},
    {"blocks on block bounds", DXGI_FORMAT_BC1_UNORM, DXGI_FORMAT_BC1_UNORM, 0, 0, true, {4, 0, 0, 8, 4, 1},
     0, 4, 0, true},
    {"other family", rgba, DXGI_FORMAT_B8G8R8A8_UNORM, 0, 0, false, {}, 0, 0, 0, false},
    {"same size, other family", rgba, DXGI_FORMAT_R32_FLOAT, 0, 0, false, {}, 0, 0, 0, false},
    {"blocks off block bounds", DXGI_FORMAT_BC1_UNORM, DXGI_FORMAT_BC1_UNORM, 0, 0, true, {2, 0, 0, 6, 4, 1}, 0,
     0, 0, false},
    {"blocks to an unaligned spot", DXGI_FORMAT_BC1_UNORM, DXGI_FORMAT_BC1_UNORM, 0, 0, true, {0, 0, 0, 4, 4, 1},
     2, 0, 0, false},
    {"part of a depth buffer", DXGI_FORMAT_D24_UNORM_S8_UINT, DXGI_FORMAT_D24_UNORM_S8_UINT, 0, 0, true,
     {0, 0, 0, 4, 4, 1}, 0, 0, 0, false},
};

class TextureCopyRegion : public TextureCopyTest, public ::testing::WithParamInterface<RegionCase> {};

TEST_P(TextureCopyRegion, MovesTheBoxOrRefusesAsTheRuntimeDoes) {
  const RegionCase& test = GetParam();
  const UINT levels = isDepth(test.sourceFormat) ? 1 : 4;
  const Texture from = make(test.sourceFormat, 8, 8, levels, 1);
  const Texture to = make(test.destinationFormat, 8, 8, levels, 5);
  ASSERT_NE(from.texture, nullptr);
  ASSERT_NE(to.texture, nullptr);
  device_->CopySubresourceRegion(to.texture, test.destinationLevel, test.x, test.y, test.z, from.texture,
                                 test.sourceLevel, test.hasBox ? &test.box : nullptr);
  const UINT readLevel = test.destinationLevel < levels ? test.destinationLevel : 0;
  if (!test.copies) {
    EXPECT_EQ(read(to, readLevel), to.levels[readLevel]);
    return;
  }
  const D3D10_BOX whole{0, 0, 0, levelSize(8, test.sourceLevel), levelSize(8, test.sourceLevel), 1};
  EXPECT_EQ(read(to, test.destinationLevel),
            afterCopy(to, test.destinationLevel, test.x, test.y, from, test.sourceLevel,
                      test.hasBox ? test.box : whole));
  for (UINT level = 0; level < levels; ++level) {
    if (level == test.destinationLevel) continue;
    EXPECT_EQ(read(to, level), to.levels[level]) << "level " << level;
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, TextureCopyRegion, ::testing::ValuesIn(regionCopies),
                         tavrin::test::caseName<RegionCase>);

TEST_F(TextureCopyTest, CopySubresourceRegionBetweenLevelsOfOneTexture) {
  const Texture texture = make(DXGI_FORMAT_R8G8B8A8_UNORM, 8, 8, 2, 3);
  device_->CopySubresourceRegion(texture.texture, 0, 2, 2, 0, texture.texture, 1, nullptr);
  const D3D10_BOX whole{0, 0, 0, 4, 4, 1};
  EXPECT_EQ(read(texture, 0), afterCopy(texture, 0, 2, 2, texture, 1, whole));
  const D3D10_BOX box{0, 0, 0, 2, 2, 1};
  device_->CopySubresourceRegion(texture.texture, 1, 0, 0, 0, texture.texture, 1, &box);
  EXPECT_EQ(read(texture, 1), texture.levels[1]);
}

struct WholeCase {
  const char* name;
  DXGI_FORMAT sourceFormat;
  D3D10_USAGE sourceUsage;
  UINT levels;
  DXGI_FORMAT destinationFormat;
  D3D10_USAGE destinationUsage;
  UINT destinationWidth;
  UINT destinationLevels;
  bool copies;
};

constexpr D3D10_USAGE normal = D3D10_USAGE_DEFAULT;

const WholeCase wholeCopies[] = {
    {"mipmapped colour", rgba, normal, 4, rgba, normal, 8, 4, true},
    {"immutable source", rgba, D3D10_USAGE_IMMUTABLE, 4, rgba, normal, 8, 4, true},
    {"dynamic source", rgba, D3D10_USAGE_DYNAMIC, 1, rgba, normal, 8, 1, true},
    {"staging to default", rgba, D3D10_USAGE_STAGING, 4, rgba, normal, 8, 4, true},
    {"sRGB family", DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, normal, 4, DXGI_FORMAT_R8G8B8A8_UINT, normal, 8, 4, true},
    {"wide float family", DXGI_FORMAT_R32G32B32A32_FLOAT, normal, 2, DXGI_FORMAT_R32G32B32A32_UINT, normal, 8, 2,
     true},
    {"blocks", DXGI_FORMAT_BC1_UNORM, normal, 4, DXGI_FORMAT_BC1_UNORM, normal, 8, 4, true},
    {"depth and stencil", DXGI_FORMAT_D24_UNORM_S8_UINT, normal, 1, DXGI_FORMAT_D24_UNORM_S8_UINT, normal, 8, 1,
     true},
    {"float depth", DXGI_FORMAT_D32_FLOAT, normal, 1, DXGI_FORMAT_D32_FLOAT, normal, 8, 1, true},
    {"other width", rgba, normal, 1, rgba, normal, 16, 1, false},
    {"other level count", rgba, normal, 4, rgba, normal, 8, 3, false},
    {"other family", rgba, normal, 1, DXGI_FORMAT_B8G8R8A8_UNORM, normal, 8, 1, false},
    {"immutable destination", rgba, normal, 1, rgba, D3D10_USAGE_IMMUTABLE, 8, 1, false},
};

class TextureCopyWhole : public TextureCopyTest, public ::testing::WithParamInterface<WholeCase> {};

TEST_P(TextureCopyWhole, CopiesEveryLevelOfEveryKindAndRefusesMismatches) {
  const WholeCase& test = GetParam();
  const Texture from = make(test.sourceFormat, 8, 8, test.levels, 2, test.sourceUsage);
  const Texture to = make(test.destinationFormat, test.destinationWidth, 8, test.destinationLevels, 9,
                          test.destinationUsage);
  ASSERT_NE(from.texture, nullptr);
  ASSERT_NE(to.texture, nullptr);
  device_->CopyResource(to.texture, from.texture);
  for (UINT level = 0; level < test.destinationLevels; ++level) {
    EXPECT_EQ(read(to, level), test.copies ? from.levels[level] : to.levels[level]) << "level " << level;
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, TextureCopyWhole, ::testing::ValuesIn(wholeCopies),
                         tavrin::test::caseName<WholeCase>);

struct UpdateCase {
  const char* name;
  DXGI_FORMAT format;
  UINT level;
  bool hasBox;
  D3D10_BOX box;
  UINT extraPitch;
  bool writes;
};

const UpdateCase updateCases[] = {
    {"whole smaller level", DXGI_FORMAT_R32_FLOAT, 1, false, {}, 4, true},
    {"blocks on block bounds", DXGI_FORMAT_BC1_UNORM, 0, true, {4, 4, 0, 8, 8, 1}, 8, true},
    {"blocks off block bounds", DXGI_FORMAT_BC1_UNORM, 0, true, {0, 2, 0, 4, 6, 1}, 0, false},
};

class TextureCopyUpdate : public TextureCopyTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(TextureCopyUpdate, WritesTheBoxFromRowsAPitchApart) {
  const UpdateCase& test = GetParam();
  const Texture to = make(test.format, 8, 8, 4, 4);
  ASSERT_NE(to.texture, nullptr);
  const UINT level = test.level < 4 ? test.level : 0;
  const D3D10_BOX box = test.hasBox ? test.box : D3D10_BOX{0, 0, 0, levelSize(8, level), levelSize(8, level), 1};
  const UINT width = box.right - box.left, height = box.bottom - box.top;
  const Texture source{nullptr, test.format, width, height, {pattern(test.format, width, height, 7)}};
  const UINT tightPitch = units(test.format, width) * unitBytes(test.format);
  const UINT pitch = tightPitch + test.extraPitch;
  // The caller's rows lie `pitch` apart, padding between them.
  Bytes padded(static_cast<std::size_t>(pitch) * units(test.format, height), 0xEE);
  for (UINT row = 0; row < units(test.format, height); ++row) {
    std::copy_n(source.levels[0].begin() + row * tightPitch, tightPitch, padded.begin() + row * pitch);
  }
  device_->UpdateSubresource(to.texture, test.level, test.hasBox ? &test.box : nullptr, padded.data(), pitch, 0);
  const D3D10_BOX all{0, 0, 0, width, height, 1};
  const Bytes expected = test.writes ? afterCopy(to, level, box.left, box.top, source, 0, all) : to.levels[level];
  EXPECT_EQ(read(to, level), expected);
}

INSTANTIATE_TEST_SUITE_P(Formats, TextureCopyUpdate, ::testing::ValuesIn(updateCases),
                         tavrin::test::caseName<UpdateCase>);

}  // namespace
}  // namespace graphics_test
