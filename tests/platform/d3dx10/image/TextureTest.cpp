// The program's Texture: one view loaded from a file, lent without a reference, released
// exactly once however often release() is called.
#include "render/Texture.h"

#include "CaseName.h"
#include "TestDevice.h"
#include "d3dx10/image/ImageDecoder.h"
#include "d3dx10/image/ImageFile.h"

namespace {

using images::test::DdsPixels;
using platform::testing::liveObjects;

class TextureTest : public images::test::DeviceTest {};

TEST_F(TextureTest, LoadsAViewAndLendsTheSameOneUntilReleased) {
  const std::wstring path = widePath("seafloor.dds", images::test::ddsFile({16, 16, 5, DdsPixels::Dxt1}));
  Texture texture;
  EXPECT_EQ(texture.resourceView(), nullptr);
  ASSERT_TRUE(texture.load(device_, path.c_str()));
  ID3D10ShaderResourceView* view = texture.resourceView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(texture.resourceView(), view);
  EXPECT_EQ(liveObjects("ID3D10ShaderResourceView"), viewsBefore_ + 1);
  // Lending adds no reference: one AddRef/Release pair shows the count is still the one.
  EXPECT_EQ(view->AddRef(), 2u);
  EXPECT_EQ(view->Release(), 1u);

  texture.release();
  EXPECT_EQ(texture.resourceView(), nullptr);
  EXPECT_EQ(liveObjects("ID3D10ShaderResourceView"), viewsBefore_);
  EXPECT_EQ(liveObjects("ID3D10Texture2D"), texturesBefore_);
  texture.release();
  EXPECT_EQ(texture.resourceView(), nullptr);
  EXPECT_EQ(liveObjects("ID3D10ShaderResourceView"), viewsBefore_);
}

TEST_F(TextureTest, ReleaseOnAnEmptyTextureDoesNothing) {
  Texture texture;
  texture.release();
  texture.release();
  EXPECT_EQ(texture.resourceView(), nullptr);
}

// What a failed load is asked to load.
enum class LoadedPath { Missing, Directory, UnsupportedImage, GoodImage };

struct FailedLoadCase {
  const char* name;
  LoadedPath path;
  const char* failingCall;
};

class FailedTextureLoad : public TextureTest, public ::testing::WithParamInterface<FailedLoadCase> {
 protected:
  std::wstring path(LoadedPath path) const {
    switch (path) {
      case LoadedPath::Missing: {
        const std::string missing = directory_.file("missing.dds");
        return std::wstring(missing.begin(), missing.end());
      }
      case LoadedPath::Directory:
        return std::wstring(directory_.path().begin(), directory_.path().end());
      case LoadedPath::UnsupportedImage: {
        images::test::Bytes file = images::test::ddsFile({4, 4, 1, DdsPixels::Rgba});
        images::test::putUint32(&file, images::test::dds::caps2, 0xFE00);
        return widePath("cube.dds", file);
      }
      case LoadedPath::GoodImage:
        return widePath("good.png", images::test::pngFile(4, 4, 4, images::test::patternTexels(4, 4, 1)));
    }
    return {};
  }
};

const FailedLoadCase failedLoads[] = {
    {"missing file", LoadedPath::Missing, nullptr},
    {"directory", LoadedPath::Directory, nullptr},
    {"unsupported image", LoadedPath::UnsupportedImage, nullptr},
    {"the loader fails", LoadedPath::GoodImage, "D3DX10CreateShaderResourceViewFromFileW"},
    {"the device fails", LoadedPath::GoodImage, "ID3D10Device::CreateTexture2D"},
};

TEST_P(FailedTextureLoad, HoldsNoView) {
  const FailedLoadCase& c = GetParam();
  const std::wstring loaded = path(c.path);
  if (c.failingCall != nullptr) platform::testing::failCall(c.failingCall, 1, E_OUTOFMEMORY);
  Texture texture;
  EXPECT_FALSE(texture.load(device_, loaded.c_str()));
  EXPECT_EQ(texture.resourceView(), nullptr);
  texture.release();
  EXPECT_EQ(liveObjects("ID3D10ShaderResourceView"), viewsBefore_);
  EXPECT_EQ(liveObjects("ID3D10Texture2D"), texturesBefore_);
}

INSTANTIATE_TEST_SUITE_P(Loads, FailedTextureLoad, ::testing::ValuesIn(failedLoads),
                         tavrin::test::caseName<FailedLoadCase>);

TEST_F(TextureTest, LoadsTheProgramsOwnImage) {
  std::vector<std::uint8_t> file;
  ASSERT_EQ(platform::readImageFile(TAVRIN_SEAFLOOR_IMAGE, &file), S_OK);
  platform::DecodedImage decoded;
  ASSERT_EQ(platform::decodeImage({file.data(), file.size()}, &decoded), S_OK);

  Texture texture;
  ASSERT_TRUE(texture.load(device_, L"" TAVRIN_SEAFLOOR_IMAGE));
  ID3D10Resource* resource = nullptr;
  texture.resourceView()->GetResource(&resource);
  ID3D10Texture2D* image = images::test::asTexture(resource);
  resource->Release();
  D3D10_TEXTURE2D_DESC desc{};
  image->GetDesc(&desc);
  EXPECT_EQ(desc.Width, decoded.info.Width);
  EXPECT_EQ(desc.Height, decoded.info.Height);
  EXPECT_EQ(desc.MipLevels, decoded.info.MipLevels);
  EXPECT_EQ(images::test::readLevel(image, 0),
            images::test::Bytes(decoded.texels.begin(), decoded.texels.begin() + decoded.levels[0].size));
  image->Release();
  texture.release();
}

}  // namespace
