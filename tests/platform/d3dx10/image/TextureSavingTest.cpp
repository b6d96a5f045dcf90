// Textures saved to memory and to files in each format and loaded back through the loader,
// compared texel by texel; mip levels filtered again; and what bad calls get.
#include <d3dx10.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "TextureTarget.h"

namespace graphics_test {
namespace {

constexpr UINT width = 16, height = 8;

// Opaque, every texel different, smooth enough for JPEG to keep close.
Rgba pattern(UINT x, UINT y, UINT level) {
  return {std::uint8_t(x * 15), std::uint8_t(y * 30), std::uint8_t(128 + level * 40), 255};
}

class TextureSavingTest : public TextureTargetTest {
 protected:
  void SetUp() override {
    TextureTargetTest::SetUp();
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
  }

  // A width x height texture of `levels` mip levels, each level its own pattern.
  ID3D10Texture2D* patterned(DXGI_FORMAT format, UINT levels, D3D10_USAGE usage = D3D10_USAGE_DEFAULT) {
    std::vector<std::vector<Rgba>> texels(levels);
    std::vector<D3D10_SUBRESOURCE_DATA> data(levels);
    for (UINT level = 0; level < levels; ++level) {
      const UINT w = std::max(1u, width >> level), h = std::max(1u, height >> level);
      for (UINT y = 0; y < h; ++y) {
        for (UINT x = 0; x < w; ++x) {
          Rgba texel = pattern(x, y, level);
          if (format == DXGI_FORMAT_B8G8R8A8_UNORM) std::swap(texel[0], texel[2]);
          texels[level].push_back(texel);
        }
      }
      data[level] = {texels[level].data(), w * 4, 0};
    }
    const D3D10_TEXTURE2D_DESC desc{width, height, levels, 1, format, {1, 0}, usage, D3D10_BIND_SHADER_RESOURCE, 0, 0};
    ID3D10Texture2D* texture = nullptr;
    EXPECT_EQ(device_->CreateTexture2D(&desc, data.data(), &texture), S_OK);
    return keep(texture);
  }

  ID3D10Texture2D* loaded(const void* bytes, SIZE_T size) {
    D3DX10_IMAGE_LOAD_INFO info;
    info.MipLevels = 1;
    ID3D10Resource* resource = nullptr;
    EXPECT_EQ(D3DX10CreateTextureFromMemory(device_, bytes, size, &info, nullptr, &resource, nullptr), S_OK);
    keep(resource);
    return static_cast<ID3D10Texture2D*>(resource);
  }

  // The largest difference of any channel between level `level` of `texture` and the pattern.
  int differenceFromPattern(ID3D10Texture2D* texture, UINT level) {
    const std::vector<std::uint8_t> texels = readTexels(texture, level);
    const UINT w = std::max(1u, width >> level), h = std::max(1u, height >> level);
    if (texels.size() != std::size_t(w) * h * 4) return 256;
    int largest = 0;
    for (UINT y = 0; y < h; ++y) {
      for (UINT x = 0; x < w; ++x) {
        const Rgba expected = pattern(x, y, level);
        for (int channel = 0; channel < 4; ++channel)
          largest = std::max(largest, std::abs(int(texels[(y * w + x) * 4 + channel]) - int(expected[channel])));
      }
    }
    return largest;
  }
};

struct SaveCase {
  const char* name;
  D3DX10_IMAGE_FILE_FORMAT format;
  DXGI_FORMAT texelFormat;
  int tolerance;
};

class SavedTextures : public TextureSavingTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(SavedTextures, LoadBackAsTheyWere) {
  ID3D10Texture2D* texture = patterned(GetParam().texelFormat, 1);
  ID3D10Blob* saved = nullptr;
  ASSERT_EQ(D3DX10SaveTextureToMemory(texture, GetParam().format, &saved, 0), S_OK);
  keep(saved);
  D3DX10_IMAGE_INFO info{};
  ASSERT_EQ(D3DX10GetImageInfoFromMemory(saved->GetBufferPointer(), saved->GetBufferSize(), nullptr, &info, nullptr),
            S_OK);
  EXPECT_EQ(info.ImageFileFormat, GetParam().format);
  EXPECT_EQ(info.Width, width);
  EXPECT_EQ(info.Height, height);
  EXPECT_LE(differenceFromPattern(loaded(saved->GetBufferPointer(), saved->GetBufferSize()), 0), GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, SavedTextures,
    testing::Values(SaveCase{"Dds", D3DX10_IFF_DDS, DXGI_FORMAT_R8G8B8A8_UNORM, 0},
                    SaveCase{"DdsOfBgra", D3DX10_IFF_DDS, DXGI_FORMAT_B8G8R8A8_UNORM, 0},
                    SaveCase{"Png", D3DX10_IFF_PNG, DXGI_FORMAT_R8G8B8A8_UNORM, 0},
                    SaveCase{"PngOfBgra", D3DX10_IFF_PNG, DXGI_FORMAT_B8G8R8A8_UNORM, 0},
                    SaveCase{"Bmp", D3DX10_IFF_BMP, DXGI_FORMAT_R8G8B8A8_UNORM, 0},
                    SaveCase{"Jpg", D3DX10_IFF_JPG, DXGI_FORMAT_R8G8B8A8_UNORM, 12}),
    [](const testing::TestParamInfo<SaveCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(TextureSavingTest, ADdsKeepsEveryMipLevel) {
  ID3D10Texture2D* texture = patterned(DXGI_FORMAT_R8G8B8A8_UNORM, 3);
  ID3D10Blob* saved = nullptr;
  ASSERT_EQ(D3DX10SaveTextureToMemory(texture, D3DX10_IFF_DDS, &saved, 0), S_OK);
  keep(saved);
  D3DX10_IMAGE_LOAD_INFO info;
  ID3D10Resource* resource = nullptr;
  ASSERT_EQ(D3DX10CreateTextureFromMemory(device_, saved->GetBufferPointer(), saved->GetBufferSize(), &info, nullptr,
                                          &resource, nullptr),
            S_OK);
  keep(resource);
  auto* back = static_cast<ID3D10Texture2D*>(resource);
  D3D10_TEXTURE2D_DESC desc{};
  back->GetDesc(&desc);
  EXPECT_EQ(desc.MipLevels, 3u);
  for (UINT level = 0; level < 3; ++level) EXPECT_EQ(differenceFromPattern(back, level), 0) << "level " << level;
}

TEST_F(TextureSavingTest, SavedFilesLoadBackFromTheirPaths) {
  ID3D10Texture2D* texture = patterned(DXGI_FORMAT_R8G8B8A8_UNORM, 1);
  const std::string directory = testing::TempDir();
  const std::string narrowPath = directory + "saved-texture.png";
  const std::wstring widePath = std::wstring(directory.begin(), directory.end()) + L"saved-texture.dds";
  ASSERT_EQ(D3DX10SaveTextureToFileA(texture, D3DX10_IFF_PNG, narrowPath.c_str()), S_OK);
  ASSERT_EQ(D3DX10SaveTextureToFileW(texture, D3DX10_IFF_DDS, widePath.c_str()), S_OK);
  for (const std::wstring& path : {std::wstring(narrowPath.begin(), narrowPath.end()), widePath}) {
    D3DX10_IMAGE_LOAD_INFO info;
    info.MipLevels = 1;
    ID3D10Resource* resource = nullptr;
    ASSERT_EQ(D3DX10CreateTextureFromFileW(device_, path.c_str(), &info, nullptr, &resource, nullptr), S_OK);
    keep(resource);
    EXPECT_EQ(differenceFromPattern(static_cast<ID3D10Texture2D*>(resource), 0), 0);
  }
  std::remove(narrowPath.c_str());
  std::remove(std::string(widePath.begin(), widePath.end()).c_str());
}

TEST_F(TextureSavingTest, FilterTextureRemakesTheLevelsBelowTheSource) {
  // Level 0 a flat colour, the levels below it something else until filtered.
  std::vector<Rgba> flat(width * height, Rgba{200, 100, 50, 255});
  std::vector<Rgba> other(width * height, Rgba{0, 0, 0, 0});
  const D3D10_SUBRESOURCE_DATA data[3] = {{flat.data(), width * 4, 0}, {other.data(), width * 2, 0},
                                          {other.data(), width, 0}};
  const D3D10_TEXTURE2D_DESC desc{width, height, 3, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                  D3D10_BIND_SHADER_RESOURCE, 0, 0};
  ID3D10Texture2D* texture = nullptr;
  ASSERT_EQ(device_->CreateTexture2D(&desc, data, &texture), S_OK);
  keep(texture);
  ASSERT_EQ(D3DX10FilterTexture(texture, 0, D3DX10_FILTER_BOX), S_OK);
  for (UINT level = 1; level < 3; ++level) {
    const std::vector<std::uint8_t> texels = readTexels(texture, level);
    ASSERT_FALSE(texels.empty());
    EXPECT_EQ(texels[0], 200);
    EXPECT_EQ(texels[1], 100);
    EXPECT_EQ(texels[texels.size() - 2], 50);
  }
}

TEST_F(TextureSavingTest, BadCallsGetInvalidCall) {
  ID3D10Texture2D* texture = patterned(DXGI_FORMAT_R8G8B8A8_UNORM, 2);
  ID3D10Blob* blob = reinterpret_cast<ID3D10Blob*>(this);
  EXPECT_EQ(D3DX10SaveTextureToMemory(nullptr, D3DX10_IFF_PNG, &blob, 0), D3DERR_INVALIDCALL);
  EXPECT_EQ(blob, nullptr);
  EXPECT_EQ(D3DX10SaveTextureToMemory(texture, D3DX10_IFF_PNG, nullptr, 0), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10SaveTextureToMemory(texture, D3DX10_IFF_PNG, &blob, 1), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10SaveTextureToMemory(texture, D3DX10_IFF_TIFF, &blob, 0), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10SaveTextureToMemory(texture, D3DX10_IMAGE_FILE_FORMAT(77), &blob, 0), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10SaveTextureToFileA(texture, D3DX10_IFF_PNG, nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10SaveTextureToFileW(texture, D3DX10_IFF_PNG, L""), D3DERR_INVALIDCALL);
  const D3D10_TEXTURE2D_DESC floatDesc{4, 4, 1, 1, DXGI_FORMAT_R32G32B32A32_FLOAT, {1, 0}, D3D10_USAGE_DEFAULT,
                                       D3D10_BIND_SHADER_RESOURCE, 0, 0};
  ID3D10Texture2D* floats = nullptr;
  ASSERT_EQ(device_->CreateTexture2D(&floatDesc, nullptr, &floats), S_OK);
  keep(floats);
  EXPECT_EQ(D3DX10SaveTextureToMemory(floats, D3DX10_IFF_DDS, &blob, 0), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10FilterTexture(texture, 2, D3DX10_FILTER_BOX), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10FilterTexture(texture, 0, 0x1234), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10FilterTexture(nullptr, 0, D3DX10_DEFAULT), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10FilterTexture(patterned(DXGI_FORMAT_R8G8B8A8_UNORM, 2, D3D10_USAGE_IMMUTABLE), 0, D3DX10_DEFAULT),
            D3DERR_INVALIDCALL);
}

}  // namespace
}  // namespace graphics_test
