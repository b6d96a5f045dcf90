// The D3DX10 texture loaders on a device: each kind of file becomes a texture holding
// exactly the decoded texels at every level, load options are honoured or refused, and no
// failure (bad file, bad argument, device failure) leaves an object alive.
#include <d3dx10.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "CaseName.h"
#include "TestDevice.h"
#include "d3dx10/image/ImageDecoder.h"
#include "d3dx10/image/MipChain.h"

namespace {

using images::test::asTexture;
using images::test::Bytes;
using images::test::DdsDescription;
using images::test::DdsPixels;
using images::test::readLevel;

// What a level should read back as: the decoder's texels, block-compressed ones decoded.
Bytes expectedLevel(const platform::DecodedImage& image, std::size_t level) {
  const platform::ImageLevel& described = image.levels[level];
  const std::uint8_t* texels = image.texels.data() + described.offset;
  if (image.format == DXGI_FORMAT_R8G8B8A8_UNORM || image.format == DXGI_FORMAT_R8G8B8A8_UNORM_SRGB) {
    return Bytes(texels, texels + described.size);
  }
  return images::test::decodedBlocks(image.format, described.width, described.height, texels);
}

bool isBlockCompressed(DXGI_FORMAT format) {
  return format == DXGI_FORMAT_BC1_UNORM || format == DXGI_FORMAT_BC1_UNORM_SRGB || format == DXGI_FORMAT_BC2_UNORM ||
         format == DXGI_FORMAT_BC2_UNORM_SRGB || format == DXGI_FORMAT_BC3_UNORM || format == DXGI_FORMAT_BC3_UNORM_SRGB;
}

// A driver that samples BC formats itself may round interpolated values one step apart from
// our decoder. Where S3TC is switched off (the CTest run with Mesa's extension override) the
// device decodes with ours, and the texels must match exactly.
int tolerance(DXGI_FORMAT format) {
  const char* overrides = std::getenv("MESA_EXTENSION_OVERRIDE");
  const bool cpuDecoding = overrides != nullptr && std::strstr(overrides, "-GL_EXT_texture_compression_s3tc") != nullptr;
  return isBlockCompressed(format) && !cpuDecoding ? 1 : 0;
}

// Texels equal to within `tolerance` per channel; the first few differences are reported.
::testing::AssertionResult sameTexels(const Bytes& actual, const Bytes& expected, int tolerance) {
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure() << actual.size() << " bytes read back, " << expected.size() << " expected";
  }
  ::testing::AssertionResult result = ::testing::AssertionSuccess();
  int reported = 0;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    if (std::abs(actual[i] - expected[i]) <= tolerance) continue;
    if (reported == 0) result = ::testing::AssertionFailure();
    if (reported++ < 8) result << "texel " << i / 4 << " channel " << i % 4 << ": " << int{actual[i]} << " for " << int{expected[i]} << "; ";
  }
  return result;
}

// The decoded image with the chain a load without options gives it.
platform::DecodedImage defaultChain(const Bytes& file) {
  platform::DecodedImage image;
  EXPECT_EQ(platform::decodeImage({file.data(), file.size()}, &image), S_OK);
  if (image.levels.size() == 1) {
    EXPECT_EQ(platform::resizeMipChain(&image, 0xFFFFFFFF), S_OK);
  }
  return image;
}

struct GoodFile {
  const char* name;
  Bytes bytes;
  DXGI_FORMAT format;
  UINT width, height, mipLevels;
};

Bytes png(UINT width, UINT height, int channels) {
  Bytes texels;
  const Bytes rgba = images::test::patternTexels(width, height, 9);
  for (std::size_t i = 0; i < rgba.size(); i += 4) texels.insert(texels.end(), &rgba[i], &rgba[i] + channels);
  return images::test::pngFile(width, height, channels, texels);
}

const GoodFile goodFiles[] = {
    {"RGBA 5x3, one level", images::test::ddsFile({5, 3, 1, DdsPixels::Rgba}), DXGI_FORMAT_R8G8B8A8_UNORM, 5, 3, 3},
    {"RGBA 8x8, its own 4 levels", images::test::ddsFile({8, 8, 4, DdsPixels::Rgba}), DXGI_FORMAT_R8G8B8A8_UNORM, 8, 8, 4},
    {"RGBA 16x16, 2 of its levels", images::test::ddsFile({16, 16, 2, DdsPixels::Rgba}), DXGI_FORMAT_R8G8B8A8_UNORM, 16, 16, 2},
    {"BGRA 7x2", images::test::ddsFile({7, 2, 1, DdsPixels::Bgra}), DXGI_FORMAT_R8G8B8A8_UNORM, 7, 2, 3},
    {"BGRX 3x9 with mips", images::test::ddsFile({3, 9, 4, DdsPixels::Bgrx}), DXGI_FORMAT_R8G8B8A8_UNORM, 3, 9, 4},
    {"DXT1 8x8 with mips", images::test::ddsFile({8, 8, 4, DdsPixels::Dxt1}), DXGI_FORMAT_BC1_UNORM, 8, 8, 4},
    {"DXT1 12x20, one level", images::test::ddsFile({12, 20, 1, DdsPixels::Dxt1}), DXGI_FORMAT_BC1_UNORM, 12, 20, 5},
    {"DXT5 5x7 (partial blocks), its 3 levels", images::test::ddsFile({5, 7, 3, DdsPixels::Dxt5}), DXGI_FORMAT_BC3_UNORM,
     5, 7, 3},
    {"DXT3 16x8 with mips", images::test::ddsFile({16, 8, 5, DdsPixels::Dxt3}), DXGI_FORMAT_BC2_UNORM, 16, 8, 5},
    {"DXT5 8x4 with mips", images::test::ddsFile({8, 4, 4, DdsPixels::Dxt5}), DXGI_FORMAT_BC3_UNORM, 8, 4, 4},
    {"DX10 BC1_UNORM_SRGB 4x4", images::test::ddsFile({4, 4, 1, DdsPixels::Extended, DXGI_FORMAT_BC1_UNORM_SRGB}),
     DXGI_FORMAT_BC1_UNORM_SRGB, 4, 4, 3},
    {"DX10 BC3_UNORM 8x8 with mips", images::test::ddsFile({8, 8, 4, DdsPixels::Extended, DXGI_FORMAT_BC3_UNORM}),
     DXGI_FORMAT_BC3_UNORM, 8, 8, 4},
    {"DX10 R8G8B8A8_UNORM_SRGB 6x6", images::test::ddsFile({6, 6, 1, DdsPixels::Extended, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB}),
     DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, 6, 6, 3},
    {"DX10 B8G8R8A8_UNORM 4x2 with mips", images::test::ddsFile({4, 2, 3, DdsPixels::Extended, DXGI_FORMAT_B8G8R8A8_UNORM}),
     DXGI_FORMAT_R8G8B8A8_UNORM, 4, 2, 3},
    {"PNG RGBA 5x7", png(5, 7, 4), DXGI_FORMAT_R8G8B8A8_UNORM, 5, 7, 3},
    {"PNG grey 3x3", png(3, 3, 1), DXGI_FORMAT_R8G8B8A8_UNORM, 3, 3, 2},
    {"BMP 9x4", images::test::bmpFile(9, 4, 3, Bytes(9 * 4 * 3, 77)), DXGI_FORMAT_R8G8B8A8_UNORM, 9, 4, 4},
    {"TGA 4x4 run-length", images::test::tgaFile(4, 4, 4, images::test::patternTexels(4, 4, 2), true),
     DXGI_FORMAT_R8G8B8A8_UNORM, 4, 4, 3},
    {"JPEG 16x8", images::test::jpegFile(16, 8, 3, Bytes(16 * 8 * 3, 120)), DXGI_FORMAT_R8G8B8A8_UNORM, 16, 8, 5},
};

class TextureLoading : public images::test::DeviceTest {};

// The kinds of file share the suite's device.
class GoodTextureFile : public TextureLoading, public testing::WithParamInterface<GoodFile> {};

TEST_P(GoodTextureFile, BecomesATextureHoldingItsTexels) {
  const GoodFile& good = GetParam();
  ID3D10Resource* resource = nullptr;
  HRESULT reported = E_FAIL;
  ASSERT_EQ(D3DX10CreateTextureFromFileW(device_, widePath("good", good.bytes).c_str(), nullptr, nullptr, &resource,
                                         &reported),
            S_OK);
  EXPECT_EQ(reported, S_OK);
  ID3D10Texture2D* texture = asTexture(resource);
  resource->Release();
  ASSERT_NE(texture, nullptr);

  D3D10_TEXTURE2D_DESC desc{};
  texture->GetDesc(&desc);
  EXPECT_EQ(desc.Width, good.width);
  EXPECT_EQ(desc.Height, good.height);
  EXPECT_EQ(desc.MipLevels, good.mipLevels);
  EXPECT_EQ(desc.ArraySize, 1u);
  EXPECT_EQ(desc.Format, good.format);
  EXPECT_EQ(desc.Usage, D3D10_USAGE_DEFAULT);
  EXPECT_EQ(desc.BindFlags, static_cast<UINT>(D3D10_BIND_SHADER_RESOURCE));
  EXPECT_EQ(desc.CPUAccessFlags, 0u);

  const platform::DecodedImage image = defaultChain(good.bytes);
  ASSERT_EQ(image.levels.size(), good.mipLevels);
  for (UINT level = 0; level < good.mipLevels; ++level) {
    EXPECT_TRUE(sameTexels(readLevel(texture, level), expectedLevel(image, level), tolerance(good.format)))
        << "level " << level;
  }
  texture->Release();
}

INSTANTIATE_TEST_SUITE_P(Kinds, GoodTextureFile, testing::ValuesIn(goodFiles), tavrin::test::caseName<GoodFile>);

TEST_F(TextureLoading, AViewCoversTheWholeTextureAndHoldsItsOnlyReference) {
  const Bytes file = images::test::ddsFile({8, 8, 4, DdsPixels::Dxt5});
  ID3D10ShaderResourceView* view = nullptr;
  HRESULT reported = E_FAIL;
  ASSERT_EQ(D3DX10CreateShaderResourceViewFromFileW(device_, widePath("view.dds", file).c_str(), nullptr, nullptr,
                                                    &view, &reported),
            S_OK);
  EXPECT_EQ(reported, S_OK);
  ASSERT_NE(view, nullptr);
  D3D10_SHADER_RESOURCE_VIEW_DESC viewDesc{};
  view->GetDesc(&viewDesc);
  EXPECT_EQ(viewDesc.Format, DXGI_FORMAT_BC3_UNORM);
  EXPECT_EQ(viewDesc.ViewDimension, D3D10_SRV_DIMENSION_TEXTURE2D);
  EXPECT_EQ(viewDesc.Texture2D.MostDetailedMip, 0u);
  EXPECT_EQ(viewDesc.Texture2D.MipLevels, 4u);

  ID3D10Resource* resource = nullptr;
  view->GetResource(&resource);
  ID3D10Texture2D* texture = asTexture(resource);
  resource->Release();
  const platform::DecodedImage image = defaultChain(file);
  EXPECT_TRUE(sameTexels(readLevel(texture, 0), expectedLevel(image, 0), tolerance(DXGI_FORMAT_BC3_UNORM)));
  EXPECT_TRUE(sameTexels(readLevel(texture, 3), expectedLevel(image, 3), tolerance(DXGI_FORMAT_BC3_UNORM)));
  texture->Release();

  EXPECT_EQ(platform::testing::liveObjects("ID3D10Texture2D"), texturesBefore_ + 1);
  EXPECT_EQ(view->Release(), 0u);
  EXPECT_EQ(platform::testing::liveObjects("ID3D10Texture2D"), texturesBefore_);
}

TEST_F(TextureLoading, NarrowPathsAndMemoryLoadTheSameTexture) {
  const Bytes file = images::test::ddsFile({4, 4, 3, DdsPixels::Bgra});
  const std::string path = directory_.file("narrow.dds");
  ASSERT_TRUE(images::test::writeFile(path, file));
  const platform::DecodedImage image = defaultChain(file);

  ID3D10Resource* fromFile = nullptr;
  ASSERT_EQ(D3DX10CreateTextureFromFileA(device_, path.c_str(), nullptr, nullptr, &fromFile, nullptr), S_OK);
  ID3D10Resource* fromMemory = nullptr;
  ASSERT_EQ(D3DX10CreateTextureFromMemory(device_, file.data(), file.size(), nullptr, nullptr, &fromMemory, nullptr), S_OK);
  ID3D10ShaderResourceView* viewFromFile = nullptr;
  ASSERT_EQ(D3DX10CreateShaderResourceViewFromFileA(device_, path.c_str(), nullptr, nullptr, &viewFromFile, nullptr), S_OK);
  ID3D10ShaderResourceView* viewFromMemory = nullptr;
  ASSERT_EQ(D3DX10CreateShaderResourceViewFromMemory(device_, file.data(), file.size(), nullptr, nullptr,
                                                     &viewFromMemory, nullptr),
            S_OK);

  for (ID3D10Resource* resource : {fromFile, fromMemory}) {
    ID3D10Texture2D* texture = asTexture(resource);
    EXPECT_EQ(readLevel(texture, 1), expectedLevel(image, 1));
    texture->Release();
    resource->Release();
  }
  for (ID3D10ShaderResourceView* view : {viewFromFile, viewFromMemory}) {
    ID3D10Resource* resource = nullptr;
    view->GetResource(&resource);
    ID3D10Texture2D* texture = asTexture(resource);
    EXPECT_EQ(readLevel(texture, 2), expectedLevel(image, 2));
    texture->Release();
    resource->Release();
    view->Release();
  }
}

// A load with options; the texture's description, or the failure.
HRESULT loadWith(ID3D10Device* device, const Bytes& file, D3DX10_IMAGE_LOAD_INFO& loadInfo, D3D10_TEXTURE2D_DESC* desc) {
  ID3D10Resource* resource = nullptr;
  const HRESULT result = D3DX10CreateTextureFromMemory(device, file.data(), file.size(), &loadInfo, nullptr, &resource, nullptr);
  if (FAILED(result)) {
    EXPECT_EQ(resource, nullptr);
    return result;
  }
  ID3D10Texture2D* texture = asTexture(resource);
  texture->GetDesc(desc);
  texture->Release();
  resource->Release();
  return result;
}

const Bytes fourLevels = images::test::ddsFile({8, 8, 4, DdsPixels::Rgba});
const Bytes oneLevel = png(8, 4, 4);
const Bytes bgra = images::test::ddsFile({4, 4, 1, DdsPixels::Bgra});

struct LoadOptionCase {
  const char* name;
  const Bytes& file;
  std::function<void(D3DX10_IMAGE_LOAD_INFO&)> set;
  HRESULT result;
  UINT mipLevels;
};

const LoadOptionCase loadOptions[] = {
    {"defaults, own levels", fourLevels, [](D3DX10_IMAGE_LOAD_INFO&) {}, S_OK, 4},
    {"defaults, one level", oneLevel, [](D3DX10_IMAGE_LOAD_INFO&) {}, S_OK, 4},
    {"0 levels: the full chain", oneLevel, [](D3DX10_IMAGE_LOAD_INFO& i) { i.MipLevels = 0; }, S_OK, 4},
    {"levels from the file", oneLevel, [](D3DX10_IMAGE_LOAD_INFO& i) { i.MipLevels = D3DX10_FROM_FILE; }, S_OK, 1},
    {"one level", fourLevels, [](D3DX10_IMAGE_LOAD_INFO& i) { i.MipLevels = 1; }, S_OK, 1},
    {"two of four levels", fourLevels, [](D3DX10_IMAGE_LOAD_INFO& i) { i.MipLevels = 2; }, S_OK, 2},
    {"more levels than fit", oneLevel, [](D3DX10_IMAGE_LOAD_INFO& i) { i.MipLevels = 9; }, S_OK, 4},
    {"the file's own sides", fourLevels,
     [](D3DX10_IMAGE_LOAD_INFO& i) {
       i.Width = 8;
       i.Height = D3DX10_FROM_FILE;
       i.Depth = 1;
     },
     S_OK, 4},
    {"the format it loads as", bgra, [](D3DX10_IMAGE_LOAD_INFO& i) { i.Format = DXGI_FORMAT_R8G8B8A8_UNORM; }, S_OK, 3},
    {"immutable", oneLevel, [](D3DX10_IMAGE_LOAD_INFO& i) { i.Usage = D3D10_USAGE_IMMUTABLE; }, S_OK, 4},
    {"filters are accepted", oneLevel,
     [](D3DX10_IMAGE_LOAD_INFO& i) {
       i.Filter = D3DX10_FILTER_POINT;
       i.MipFilter = D3DX10_FILTER_LINEAR;
     },
     S_OK, 4},
    {"scaling", fourLevels, [](D3DX10_IMAGE_LOAD_INFO& i) { i.Width = 16; }, E_NOTIMPL, 0},
    {"a converted format", fourLevels, [](D3DX10_IMAGE_LOAD_INFO& i) { i.Format = DXGI_FORMAT_BC1_UNORM; }, E_NOTIMPL, 0},
    {"skipped top levels", fourLevels, [](D3DX10_IMAGE_LOAD_INFO& i) { i.FirstMipLevel = 1; }, E_NOTIMPL, 0},
    {"a depth", fourLevels, [](D3DX10_IMAGE_LOAD_INFO& i) { i.Depth = 2; }, E_NOTIMPL, 0},
    {"a usage the device refuses with initial data", oneLevel,
     [](D3DX10_IMAGE_LOAD_INFO& i) {
       i.Usage = D3D10_USAGE_STAGING;
       i.BindFlags = D3D10_BIND_SHADER_RESOURCE;
     },
     E_INVALIDARG, 0},
};

class LoadOption : public TextureLoading, public testing::WithParamInterface<LoadOptionCase> {};

TEST_P(LoadOption, IsHonouredOrRefused) {
  const LoadOptionCase& c = GetParam();
  D3DX10_IMAGE_LOAD_INFO loadInfo;
  c.set(loadInfo);
  D3D10_TEXTURE2D_DESC desc{};
  EXPECT_EQ(loadWith(device_, c.file, loadInfo, &desc), c.result) << c.name;
  if (SUCCEEDED(c.result)) {
    EXPECT_EQ(desc.MipLevels, c.mipLevels) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Options, LoadOption, testing::ValuesIn(loadOptions), tavrin::test::caseName<LoadOptionCase>);

TEST_F(TextureLoading, TheSourceDescriptionComesBackThroughTheLoadInfo) {
  const Bytes file = images::test::ddsFile({4, 2, 3, DdsPixels::Bgrx});
  D3DX10_IMAGE_INFO source{};
  D3DX10_IMAGE_LOAD_INFO loadInfo;
  loadInfo.pSrcInfo = &source;
  loadInfo.Usage = D3D10_USAGE_IMMUTABLE;
  loadInfo.MipLevels = 2;
  D3D10_TEXTURE2D_DESC desc{};
  ASSERT_EQ(loadWith(device_, file, loadInfo, &desc), S_OK);
  EXPECT_EQ(desc.Usage, D3D10_USAGE_IMMUTABLE);
  EXPECT_EQ(desc.Format, DXGI_FORMAT_R8G8B8A8_UNORM);
  EXPECT_EQ(source.Format, DXGI_FORMAT_B8G8R8X8_UNORM);
  EXPECT_EQ(source.Width, 4u);
  EXPECT_EQ(source.Height, 2u);
  EXPECT_EQ(source.MipLevels, 3u);
  EXPECT_EQ(source.ImageFileFormat, D3DX10_IFF_DDS);
}

// A pointer no call may use: what an out-pointer holds before a call must clear it, or a
// thread pump the loaders must refuse without touching.
template <typename Interface>
Interface* notAnObject() {
  static int marker;
  return reinterpret_cast<Interface*>(&marker);
}

Bytes truncated(Bytes file, std::size_t length) {
  file.resize(length);
  return file;
}

Bytes withUint32(Bytes file, std::size_t offset, std::uint32_t value) {
  images::test::putUint32(&file, offset, value);
  return file;
}

const Bytes goodDxt1 = images::test::ddsFile({8, 8, 4, DdsPixels::Dxt1});
const Bytes goodPng = png(8, 8, 4);

struct BadFileCase {
  const char* name;
  Bytes file;
};

namespace dds = images::test::dds;

const BadFileCase badFiles[] = {
    {"empty", {}},
    {"DDS header only", truncated(goodDxt1, dds::dataWithoutExtendedHeader)},
    {"DDS last level short", truncated(goodDxt1, goodDxt1.size() - 1)},
    {"DDS 8193 wide", withUint32(goodDxt1, dds::width, 8193)},
    {"DDS 0 high", withUint32(goodDxt1, dds::height, 0)},
    {"DDS with too many levels", withUint32(goodDxt1, dds::mipCount, 5)},
    {"DDS cube map", withUint32(goodDxt1, dds::caps2, 0xFE00)},
    {"DDS header size 0", withUint32(goodDxt1, dds::headerSize, 0)},
    {"DDS unsupported format", withUint32(goodDxt1, dds::fourCc, images::test::fourCc("ATI2"))},
    {"PNG cut short", truncated(goodPng, goodPng.size() / 2)},
    {"PNG 8193 wide", images::test::withPngSides(goodPng, 8193, 8)},
    {"not an image", Bytes(100, 0x11)},
};

class BadTextureFile : public TextureLoading, public testing::WithParamInterface<BadFileCase> {};

TEST_P(BadTextureFile, LeavesNothingBehind) {
  const BadFileCase& c = GetParam();
  const std::wstring path = widePath("bad", c.file);
  ID3D10ShaderResourceView* view = notAnObject<ID3D10ShaderResourceView>();
  HRESULT reported = S_OK;
  EXPECT_EQ(D3DX10CreateShaderResourceViewFromFileW(device_, path.c_str(), nullptr, nullptr, &view, &reported),
            D3DX10_ERR_INVALID_DATA)
      << c.name;
  EXPECT_EQ(reported, D3DX10_ERR_INVALID_DATA) << c.name;
  EXPECT_EQ(view, nullptr) << c.name;
  ID3D10Resource* resource = notAnObject<ID3D10Resource>();
  EXPECT_EQ(D3DX10CreateTextureFromFileW(device_, path.c_str(), nullptr, nullptr, &resource, nullptr),
            D3DX10_ERR_INVALID_DATA)
      << c.name;
  EXPECT_EQ(resource, nullptr) << c.name;
  EXPECT_EQ(platform::testing::liveObjects("ID3D10Texture2D"), texturesBefore_) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Files, BadTextureFile, testing::ValuesIn(badFiles), tavrin::test::caseName<BadFileCase>);

class BadArgument;

struct BadArgumentCase {
  const char* name;
  std::function<HRESULT(BadArgument&, HRESULT*)> call;
  HRESULT expected;
  bool viewPassed = true;
};

// What the failing calls pass.
class BadArgument : public TextureLoading, public testing::WithParamInterface<BadArgumentCase> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(TextureLoading::SetUp());
    good_ = widePath("good.dds", file_);
    const std::string missingPath = directory_.file("missing.dds");
    missing_.assign(missingPath.begin(), missingPath.end());
    folder_ = directory_.path();
  }

 public:  // the calls' table reaches these
  using TextureLoading::device_;
  const Bytes file_ = images::test::ddsFile({4, 4, 1, DdsPixels::Rgba});
  std::wstring good_;
  std::wstring missing_;
  std::string folder_;
  const WCHAR loneSurrogate_[3] = {L'x', static_cast<WCHAR>(0xDFFF), L'\0'};
  ID3DX10ThreadPump* const pump_ = notAnObject<ID3DX10ThreadPump>();
  ID3D10ShaderResourceView* view_ = notAnObject<ID3D10ShaderResourceView>();
};

const BadArgumentCase badArguments[] = {
    {"missing file",
     [](BadArgument& test, HRESULT* r) {
       return D3DX10CreateShaderResourceViewFromFileW(test.device_, test.missing_.c_str(), nullptr, nullptr, &test.view_, r);
     },
     D3D10_ERROR_FILE_NOT_FOUND},
    {"directory",
     [](BadArgument& test, HRESULT* r) {
       return D3DX10CreateShaderResourceViewFromFileA(test.device_, test.folder_.c_str(), nullptr, nullptr, &test.view_, r);
     },
     E_ACCESSDENIED},
    {"null path",
     [](BadArgument& test, HRESULT* r) {
       return D3DX10CreateShaderResourceViewFromFileW(test.device_, nullptr, nullptr, nullptr, &test.view_, r);
     },
     E_INVALIDARG},
    {"path with a lone surrogate",
     [](BadArgument& test, HRESULT* r) {
       return D3DX10CreateShaderResourceViewFromFileW(test.device_, test.loneSurrogate_, nullptr, nullptr, &test.view_, r);
     },
     E_INVALIDARG},
    {"null device",
     [](BadArgument& test, HRESULT* r) {
       return D3DX10CreateShaderResourceViewFromFileW(nullptr, test.good_.c_str(), nullptr, nullptr, &test.view_, r);
     },
     E_INVALIDARG},
    {"null device, memory",
     [](BadArgument& test, HRESULT* r) {
       return D3DX10CreateShaderResourceViewFromMemory(nullptr, test.file_.data(), test.file_.size(), nullptr, nullptr,
                                                       &test.view_, r);
     },
     E_INVALIDARG},
    {"null out-pointer",
     [](BadArgument& test, HRESULT* r) {
       return D3DX10CreateShaderResourceViewFromFileW(test.device_, test.good_.c_str(), nullptr, nullptr, nullptr, r);
     },
     E_INVALIDARG, false},
    {"null texture out-pointer",
     [](BadArgument& test, HRESULT* r) {
       return D3DX10CreateTextureFromFileW(test.device_, test.good_.c_str(), nullptr, nullptr, nullptr, r);
     },
     E_INVALIDARG, false},
    {"a thread pump",
     [](BadArgument& test, HRESULT* r) {
       return D3DX10CreateShaderResourceViewFromFileW(test.device_, test.good_.c_str(), nullptr, test.pump_, &test.view_, r);
     },
     E_NOTIMPL},
};

TEST_P(BadArgument, FailsCleanly) {
  const BadArgumentCase& c = GetParam();
  HRESULT reported = S_OK;
  EXPECT_EQ(c.call(*this, &reported), c.expected);
  EXPECT_EQ(reported, c.expected);
  if (c.viewPassed) {
    EXPECT_EQ(view_, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Calls, BadArgument, testing::ValuesIn(badArguments), tavrin::test::caseName<BadArgumentCase>);

struct DeviceFailureCase {
  const char* operation;
  HRESULT failure;
};

const DeviceFailureCase deviceFailureCases[] = {
    {"ID3D10Device::CreateTexture2D", E_OUTOFMEMORY},
    {"ID3D10Device::CreateShaderResourceView", E_OUTOFMEMORY},
    {"D3DX10CreateShaderResourceViewFromFileW", E_FAIL},
};

class DeviceFailure : public TextureLoading, public ::testing::WithParamInterface<DeviceFailureCase> {};

TEST_P(DeviceFailure, LeavesNothingBehind) {
  const std::wstring path = widePath("good.dds", images::test::ddsFile({8, 8, 1, DdsPixels::Dxt3}));
  const DeviceFailureCase& c = GetParam();
  platform::testing::failCall(c.operation, 1, c.failure);
  ID3D10ShaderResourceView* view = nullptr;
  HRESULT reported = S_OK;
  EXPECT_EQ(D3DX10CreateShaderResourceViewFromFileW(device_, path.c_str(), nullptr, nullptr, &view, &reported), c.failure)
      << c.operation;
  EXPECT_EQ(reported, c.failure) << c.operation;
  EXPECT_EQ(view, nullptr) << c.operation;
  EXPECT_EQ(platform::testing::liveObjects("ID3D10Texture2D"), texturesBefore_) << c.operation;
  EXPECT_EQ(platform::testing::liveObjects("ID3D10ShaderResourceView"), viewsBefore_) << c.operation;
}

INSTANTIATE_TEST_SUITE_P(Calls, DeviceFailure, ::testing::ValuesIn(deviceFailureCases),
                         [](const ::testing::TestParamInfo<DeviceFailureCase>& tested) { return tavrin::test::testName(tested.param.operation); });

}  // namespace
