// Texture arrays and cube maps: views take the dimensions their texture has, and levels generated
// just after a clear reach the copies that follow. Initial data, maps, updates, copies, slice
// clears, generated levels, bad descriptions and format support of every kind: TextureKindsTest;
// views of part of a texture: TextureViewTest. Bytes are read back through staging textures.
#include <cstdint>
#include <cstring>
#include <vector>

#include "CaseName.h"
#include "GraphicsFixture.h"

namespace graphics_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr UINT size = 8;
UINT levelSize(UINT level) { return size >> level > 0 ? size >> level : 1; }

Bytes pattern(UINT bytes, std::uint8_t seed) {
  Bytes result(bytes);
  for (UINT i = 0; i < bytes; ++i) result[i] = static_cast<std::uint8_t>(seed * 37 + i * 11);
  return result;
}

class TextureArrayTest : public KeptObjectsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
  }

  // RGBA8 (or `format`, 4 bytes a texel) with a pattern of its own in every subresource.
  ID3D10Texture2D* make(UINT slices, UINT levels, UINT misc, UINT bind, std::vector<Bytes>& contents,
                        DXGI_FORMAT format = DXGI_FORMAT_R8G8B8A8_UNORM) {
    std::vector<D3D10_SUBRESOURCE_DATA> data;
    contents.clear();
    for (UINT subresource = 0; subresource < slices * levels; ++subresource) {
      const UINT width = levelSize(subresource % levels);
      contents.push_back(pattern(width * width * 4, static_cast<std::uint8_t>(subresource + 1)));
      if (format == DXGI_FORMAT_D32_FLOAT) {
        for (std::size_t at = 3; at < contents.back().size(); at += 4) contents.back()[at] = 0x3E;
      }
      data.push_back({contents.back().data(), width * 4, 0});
    }
    D3D10_TEXTURE2D_DESC desc{size, size, levels, slices, format, {1, 0}, D3D10_USAGE_DEFAULT, bind, 0, misc};
    ID3D10Texture2D* texture = nullptr;
    EXPECT_EQ(device_->CreateTexture2D(&desc, data.data(), &texture), S_OK);
    return keep(texture);
  }

  void expectContents(ID3D10Texture2D* texture, const std::vector<Bytes>& contents) {
    for (UINT subresource = 0; subresource < contents.size(); ++subresource) {
      EXPECT_EQ(readTexels(texture, subresource), contents[subresource]) << "subresource " << subresource;
    }
  }
};

class TextureArrayViews : public TextureArrayTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(TextureArrayTest::SetUp());
    std::vector<Bytes> unused;
    single_ = make(1, 2, 0, D3D10_BIND_SHADER_RESOURCE | D3D10_BIND_RENDER_TARGET, unused);
    array_ = make(4, 2, 0, D3D10_BIND_SHADER_RESOURCE | D3D10_BIND_RENDER_TARGET, unused);
    cube_ =
        make(6, 2, D3D10_RESOURCE_MISC_TEXTURECUBE, D3D10_BIND_SHADER_RESOURCE | D3D10_BIND_RENDER_TARGET, unused);
    ASSERT_NE(single_, nullptr);
    ASSERT_NE(array_, nullptr);
    ASSERT_NE(cube_, nullptr);
  }

 public:
  ID3D10Texture2D* single_ = nullptr;
  ID3D10Texture2D* array_ = nullptr;
  ID3D10Texture2D* cube_ = nullptr;
};

struct ArrayResourceViewCase {
  const char* name;
  ID3D10Texture2D* TextureArrayViews::*texture;
  D3D10_SRV_DIMENSION dimension;
  UINT mostDetailed, levels, firstSlice, slices;
  HRESULT expected;
};

const ArrayResourceViewCase arrayResourceViews[] = {
    {"whole array", &TextureArrayViews::array_, D3D10_SRV_DIMENSION_TEXTURE2DARRAY, 0, 2, 0, 4, S_OK},
    {"array's lower level", &TextureArrayViews::array_, D3D10_SRV_DIMENSION_TEXTURE2DARRAY, 1, 1, 0, 4, S_OK},
    {"cube", &TextureArrayViews::cube_, D3D10_SRV_DIMENSION_TEXTURECUBE, 0, UINT(-1), 0, 0, S_OK},
    {"cube's lower level", &TextureArrayViews::cube_, D3D10_SRV_DIMENSION_TEXTURECUBE, 1, 1, 0, 0, S_OK},
    {"slices past the end", &TextureArrayViews::array_, D3D10_SRV_DIMENSION_TEXTURE2DARRAY, 0, 2, 2, 3, E_INVALIDARG},
    {"no slices", &TextureArrayViews::array_, D3D10_SRV_DIMENSION_TEXTURE2DARRAY, 0, 2, 0, 0, E_INVALIDARG},
    {"levels past the end", &TextureArrayViews::array_, D3D10_SRV_DIMENSION_TEXTURE2DARRAY, 1, 2, 0, 4, E_INVALIDARG},
    {"cube of a plain texture", &TextureArrayViews::single_, D3D10_SRV_DIMENSION_TEXTURECUBE, 0, 1, 0, 0, E_INVALIDARG},
    {"cube of an array", &TextureArrayViews::array_, D3D10_SRV_DIMENSION_TEXTURECUBE, 0, 1, 0, 0, E_INVALIDARG},
    {"3D view of a 2D texture", &TextureArrayViews::single_, D3D10_SRV_DIMENSION_TEXTURE3D, 0, 1, 0, 0, E_INVALIDARG},
};

class TextureArrayResourceViews : public TextureArrayViews, public ::testing::WithParamInterface<ArrayResourceViewCase> {};

TEST_P(TextureArrayResourceViews, TakeTheDimensionsTheirTextureHas) {
  const ArrayResourceViewCase& test = GetParam();
  D3D10_SHADER_RESOURCE_VIEW_DESC desc{DXGI_FORMAT_UNKNOWN, test.dimension, {}};
  desc.Texture2DArray = {test.mostDetailed, test.levels, test.firstSlice, test.slices};
  ID3D10ShaderResourceView* view = reinterpret_cast<ID3D10ShaderResourceView*>(&desc);
  EXPECT_EQ(device_->CreateShaderResourceView(this->*test.texture, &desc, &view), test.expected);
  if (FAILED(test.expected)) {
    EXPECT_EQ(view, nullptr);
  }
  keep(view);
}

INSTANTIATE_TEST_SUITE_P(Views, TextureArrayResourceViews, ::testing::ValuesIn(arrayResourceViews),
                         tavrin::test::caseName<ArrayResourceViewCase>);

struct ArrayTargetViewCase {
  const char* name;
  ID3D10Texture2D* TextureArrayViews::*texture;
  D3D10_RTV_DIMENSION dimension;
  UINT mip, firstSlice, slices;
  HRESULT expected;
};

const ArrayTargetViewCase arrayTargetViews[] = {
    {"one slice", &TextureArrayViews::array_, D3D10_RTV_DIMENSION_TEXTURE2DARRAY, 1, 3, 1, S_OK},
    {"one cube face", &TextureArrayViews::cube_, D3D10_RTV_DIMENSION_TEXTURE2DARRAY, 0, 5, 1, S_OK},
    {"slice past the end", &TextureArrayViews::array_, D3D10_RTV_DIMENSION_TEXTURE2DARRAY, 0, 4, 1, E_INVALIDARG},
    {"level past the end", &TextureArrayViews::array_, D3D10_RTV_DIMENSION_TEXTURE2DARRAY, 2, 0, 1, E_INVALIDARG},
    {"plain view of an array", &TextureArrayViews::array_, D3D10_RTV_DIMENSION_TEXTURE2D, 0, 0, 0, E_INVALIDARG},
};

class TextureArrayTargetViews : public TextureArrayViews, public ::testing::WithParamInterface<ArrayTargetViewCase> {};

TEST_P(TextureArrayTargetViews, TakeTheDimensionsTheirTextureHas) {
  const ArrayTargetViewCase& test = GetParam();
  D3D10_RENDER_TARGET_VIEW_DESC desc{DXGI_FORMAT_UNKNOWN, test.dimension, {}};
  desc.Texture2DArray = {test.mip, test.firstSlice, test.slices};
  ID3D10RenderTargetView* view = nullptr;
  EXPECT_EQ(device_->CreateRenderTargetView(this->*test.texture, &desc, &view), test.expected);
  keep(view);
}

INSTANTIATE_TEST_SUITE_P(Views, TextureArrayTargetViews, ::testing::ValuesIn(arrayTargetViews),
                         tavrin::test::caseName<ArrayTargetViewCase>);

TEST_F(TextureArrayViews, ADefaultViewOfACubeShowsItAsACube) {
  ID3D10ShaderResourceView* defaultView = nullptr;
  ASSERT_EQ(device_->CreateShaderResourceView(cube_, nullptr, &defaultView), S_OK);
  keep(defaultView);
  D3D10_SHADER_RESOURCE_VIEW_DESC described{};
  defaultView->GetDesc(&described);
  EXPECT_EQ(described.ViewDimension, D3D10_SRV_DIMENSION_TEXTURECUBE);
  EXPECT_EQ(described.TextureCube.MipLevels, 2u);
}

struct ClearCase {
  const char* name;
  DXGI_FORMAT format;
  UINT bind;
};

const ClearCase clearCases[] = {
    {"depth", DXGI_FORMAT_D32_FLOAT, D3D10_BIND_DEPTH_STENCIL},
    {"colour", DXGI_FORMAT_R8G8B8A8_UNORM, D3D10_BIND_RENDER_TARGET},
};

class TextureArrayMipsAfterAClear : public TextureArrayTest, public ::testing::WithParamInterface<ClearCase> {};

// Clears wait in the driver until something needs them; levels generated while one waits must
// still reach the copies that follow. Each round is a new texture on the same device, its
// level 0 one colour of its own.
TEST_P(TextureArrayMipsAfterAClear, ReachTheCopiesThatFollow) {
  constexpr UINT levels = 4;
  constexpr int rounds = 8;
  const ClearCase& clear = GetParam();
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE(testing::Message() << clear.name << " clear, round " << round);
    std::vector<Bytes> contents;
    ID3D10Texture2D* texture =
        make(1, levels, D3D10_RESOURCE_MISC_GENERATE_MIPS, D3D10_BIND_SHADER_RESOURCE | D3D10_BIND_RENDER_TARGET,
             contents);
    std::vector<Bytes> targetContents;
    ID3D10Texture2D* target = make(1, 1, 0, clear.bind, targetContents, clear.format);
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(target, nullptr);
    const std::uint8_t texel[4] = {static_cast<std::uint8_t>(20 + 25 * round), 90,
                                   static_cast<std::uint8_t>(230 - 25 * round), 255};
    Bytes top(size * size * 4);
    for (UINT at = 0; at < size * size; ++at) std::memcpy(top.data() + at * 4, texel, 4);
    device_->UpdateSubresource(texture, 0, nullptr, top.data(), size * 4, 0);
    ID3D10ShaderResourceView* view = nullptr;
    ASSERT_EQ(device_->CreateShaderResourceView(texture, nullptr, &view), S_OK);
    keep(view);
    if (clear.bind == D3D10_BIND_DEPTH_STENCIL) {
      ID3D10DepthStencilView* depth = nullptr;
      ASSERT_EQ(device_->CreateDepthStencilView(target, nullptr, &depth), S_OK);
      device_->ClearDepthStencilView(keep(depth), D3D10_CLEAR_DEPTH, 0.25f, 0);
    } else {
      ID3D10RenderTargetView* colour = nullptr;
      ASSERT_EQ(device_->CreateRenderTargetView(target, nullptr, &colour), S_OK);
      const FLOAT red[4] = {1, 0, 0, 1};
      device_->ClearRenderTargetView(keep(colour), red);
    }
    device_->GenerateMips(view);
    for (UINT level = 1; level < levels; ++level) {
      const UINT width = levelSize(level);
      EXPECT_EQ(readTexels(texture, level), Bytes(top.begin(), top.begin() + width * width * 4)) << "level " << level;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Clears, TextureArrayMipsAfterAClear, ::testing::ValuesIn(clearCases), tavrin::test::caseName<ClearCase>);

}  // namespace
}  // namespace graphics_test
