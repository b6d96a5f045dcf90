// Shaders sampling a Texture2DArray, a TextureCube, a Texture1D, a Texture1DArray and a
// Texture3D through views of those dimensions: the slice, face or depth the shader asks for,
// from the levels the view shows, read back from a texture target.
#include <d3dx10.h>

#include <array>
#include <cstdint>
#include <vector>

#include "EffectSources.h"
#include "GraphicsFixture.h"

namespace effects::test {
namespace {

using Texel = std::array<std::uint8_t, 4>;

constexpr UINT targetSize = 16;
constexpr UINT sourceSize = 4;

// A distinct solid colour for each subresource.
Texel colourOf(UINT subresource) {
  return {static_cast<std::uint8_t>(40 * (subresource + 1)), static_cast<std::uint8_t>(255 - 30 * subresource),
          static_cast<std::uint8_t>(subresource % 2 == 0 ? 200 : 20), 255};
}

class LayeredSamplingTest : public graphics_test::KeptObjectsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
    const D3D10_TEXTURE2D_DESC desc{targetSize, targetSize, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0},
                                    D3D10_USAGE_DEFAULT, D3D10_BIND_RENDER_TARGET, 0, 0};
    ASSERT_EQ(device_->CreateTexture2D(&desc, nullptr, &colour_), S_OK);
    keep(colour_);
    ASSERT_EQ(device_->CreateRenderTargetView(colour_, nullptr, &target_), S_OK);
    keep(target_);
    device_->OMSetRenderTargets(1, &target_, nullptr);
    const D3D10_VIEWPORT viewport{0, 0, targetSize, targetSize, 0.0f, 1.0f};
    device_->RSSetViewports(1, &viewport);
    effect_ = keep(loadEffectFile(device_, dataPath("layered_sampling.fx")));
    ASSERT_NE(effect_, nullptr);
    const std::vector<float> quad = {-1, 1, 0, 1, -1, 0, -1, -1, 0, -1, 1, 0, 1, 1, 0, 1, -1, 0};
    const D3D10_BUFFER_DESC bufferDesc{static_cast<UINT>(quad.size() * sizeof(float)), D3D10_USAGE_DEFAULT,
                                       D3D10_BIND_VERTEX_BUFFER, 0, 0};
    const D3D10_SUBRESOURCE_DATA initial{quad.data(), 0, 0};
    ASSERT_EQ(device_->CreateBuffer(&bufferDesc, &initial, &quad_), S_OK);
    keep(quad_);
  }

  // Every subresource one solid colour, colourOf its index.
  ID3D10Texture2D* makeTexture(UINT slices, UINT levels, UINT misc) {
    std::vector<std::vector<Texel>> texels;
    std::vector<D3D10_SUBRESOURCE_DATA> data;
    for (UINT subresource = 0; subresource < slices * levels; ++subresource) {
      const UINT width = sourceSize >> (subresource % levels);
      texels.emplace_back(width * width, colourOf(subresource));
      data.push_back({texels.back().data(), width * 4, 0});
    }
    const D3D10_TEXTURE2D_DESC desc{sourceSize, sourceSize, levels, slices, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0},
                                    D3D10_USAGE_IMMUTABLE, D3D10_BIND_SHADER_RESOURCE, 0, misc};
    ID3D10Texture2D* texture = nullptr;
    EXPECT_EQ(device_->CreateTexture2D(&desc, data.data(), &texture), S_OK);
    return keep(texture);
  }

  Texel drawnCentre(const char* technique) {
    ID3D10EffectPass* pass = effect_->GetTechniqueByName(technique)->GetPassByIndex(0);
    D3D10_PASS_DESC passDesc{};
    EXPECT_EQ(pass->GetDesc(&passDesc), S_OK);
    const D3D10_INPUT_ELEMENT_DESC element{"POSITION", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, 0,
                                           D3D10_INPUT_PER_VERTEX_DATA, 0};
    ID3D10InputLayout* layout = nullptr;
    EXPECT_EQ(device_->CreateInputLayout(&element, 1, passDesc.pIAInputSignature, passDesc.IAInputSignatureSize,
                                         &layout),
              S_OK);
    const UINT stride = 12, offset = 0;
    device_->IASetVertexBuffers(0, 1, &quad_, &stride, &offset);
    device_->IASetInputLayout(layout);
    device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    EXPECT_EQ(pass->Apply(0), S_OK);
    device_->Draw(6, 0);
    if (layout != nullptr) layout->Release();
    platform::testing::Frame frame;
    EXPECT_TRUE(platform::testing::readTexture(colour_, 0, frame));
    return frame.pixel(targetSize / 2, targetSize / 2);
  }

  // Rows of sourceSize texels, every subresource one solid colour, colourOf its index.
  ID3D10Texture1D* makeRows(UINT slices, UINT levels) {
    std::vector<std::vector<Texel>> texels;
    std::vector<D3D10_SUBRESOURCE_DATA> data;
    for (UINT subresource = 0; subresource < slices * levels; ++subresource) {
      texels.emplace_back(sourceSize >> (subresource % levels), colourOf(subresource));
      data.push_back({texels.back().data(), 0, 0});
    }
    const D3D10_TEXTURE1D_DESC desc{sourceSize, levels, slices, DXGI_FORMAT_R8G8B8A8_UNORM, D3D10_USAGE_IMMUTABLE,
                                    D3D10_BIND_SHADER_RESOURCE, 0, 0};
    ID3D10Texture1D* texture = nullptr;
    EXPECT_EQ(device_->CreateTexture1D(&desc, data.data(), &texture), S_OK);
    return keep(texture);
  }

  // A volume of sourceSize cubed whose depth slices of level 0 are each one colour, colourOf
  // the slice.
  ID3D10Texture3D* makeVolume() {
    std::vector<Texel> texels;
    for (UINT slice = 0; slice < sourceSize; ++slice) {
      texels.insert(texels.end(), sourceSize * sourceSize, colourOf(slice));
    }
    const D3D10_SUBRESOURCE_DATA data{texels.data(), sourceSize * 4, sourceSize * sourceSize * 4};
    const D3D10_TEXTURE3D_DESC desc{sourceSize, sourceSize, sourceSize, 1, DXGI_FORMAT_R8G8B8A8_UNORM,
                                    D3D10_USAGE_IMMUTABLE, D3D10_BIND_SHADER_RESOURCE, 0, 0};
    ID3D10Texture3D* texture = nullptr;
    EXPECT_EQ(device_->CreateTexture3D(&desc, &data, &texture), S_OK);
    return keep(texture);
  }

  ID3D10ShaderResourceView* view(ID3D10Resource* texture, const D3D10_SHADER_RESOURCE_VIEW_DESC* desc) {
    ID3D10ShaderResourceView* made = nullptr;
    EXPECT_EQ(device_->CreateShaderResourceView(texture, desc, &made), S_OK);
    return keep(made);
  }

  ID3D10Texture2D* colour_ = nullptr;
  ID3D10RenderTargetView* target_ = nullptr;
  ID3D10Effect* effect_ = nullptr;
  ID3D10Buffer* quad_ = nullptr;
};

// One test for all: in the sanitizer build, a second compile of the same effect file in one
// process does not finish.
TEST_F(LayeredSamplingTest, ViewsOfEveryKindSampleTheSliceFaceOrDepthAndTheLevelsTheyShow) {
  constexpr UINT slices = 4, levels = 2;
  ID3D10Texture2D* texture = makeTexture(slices, levels, 0);
  ASSERT_NE(texture, nullptr);
  ID3D10ShaderResourceView* whole = view(texture, nullptr);
  D3D10_SHADER_RESOURCE_VIEW_DESC lower{DXGI_FORMAT_UNKNOWN, D3D10_SRV_DIMENSION_TEXTURE2DARRAY, {}};
  lower.Texture2DArray = {1, 1, 0, slices};
  ID3D10ShaderResourceView* lowerLevel = view(texture, &lower);
  ASSERT_NE(whole, nullptr);
  ASSERT_NE(lowerLevel, nullptr);
  for (UINT slice = 0; slice < slices; ++slice) {
    SCOPED_TRACE(slice);
    effect_->GetVariableByName("Slice")->AsScalar()->SetFloat(static_cast<float>(slice));
    effect_->GetVariableByName("Layers")->AsShaderResource()->SetResource(whole);
    EXPECT_EQ(drawnCentre("Layer"), colourOf(slice * levels));
    effect_->GetVariableByName("Layers")->AsShaderResource()->SetResource(lowerLevel);
    EXPECT_EQ(drawnCentre("Layer"), colourOf(slice * levels + 1));
  }

  ID3D10Texture2D* cubeTexture = makeTexture(6, 1, D3D10_RESOURCE_MISC_TEXTURECUBE);
  ASSERT_NE(cubeTexture, nullptr);
  ID3D10ShaderResourceView* cube = view(cubeTexture, nullptr);
  ASSERT_NE(cube, nullptr);
  effect_->GetVariableByName("Environment")->AsShaderResource()->SetResource(cube);
  const float directions[6][3] = {{1, 0.1f, 0.2f}, {-1, 0.1f, 0.2f}, {0.1f, 1, 0.2f},
                                  {0.1f, -1, 0.2f}, {0.1f, 0.2f, 1}, {0.1f, 0.2f, -1}};
  for (UINT face = 0; face < 6; ++face) {
    SCOPED_TRACE(face);
    float direction[3] = {directions[face][0], directions[face][1], directions[face][2]};
    effect_->GetVariableByName("Direction")->AsVector()->SetFloatVector(direction);
    EXPECT_EQ(drawnCentre("Face"), colourOf(face));
  }

  ID3D10Texture1D* line = makeRows(1, levels);
  ASSERT_NE(line, nullptr);
  D3D10_SHADER_RESOURCE_VIEW_DESC lineLower{DXGI_FORMAT_UNKNOWN, D3D10_SRV_DIMENSION_TEXTURE1D, {}};
  lineLower.Texture1D = {1, 1};
  ID3D10ShaderResourceView* lineViews[] = {view(line, nullptr), view(line, &lineLower)};
  for (UINT level = 0; level < levels; ++level) {
    SCOPED_TRACE(level);
    effect_->GetVariableByName("Line")->AsShaderResource()->SetResource(lineViews[level]);
    EXPECT_EQ(drawnCentre("LineColour"), colourOf(level));
  }

  ID3D10Texture1D* rows = makeRows(slices, 1);
  ASSERT_NE(rows, nullptr);
  effect_->GetVariableByName("Rows")->AsShaderResource()->SetResource(view(rows, nullptr));
  for (UINT slice = 0; slice < slices; ++slice) {
    SCOPED_TRACE(slice);
    effect_->GetVariableByName("Slice")->AsScalar()->SetFloat(static_cast<float>(slice));
    EXPECT_EQ(drawnCentre("RowColour"), colourOf(slice));
  }

  ID3D10Texture3D* volume = makeVolume();
  ASSERT_NE(volume, nullptr);
  effect_->GetVariableByName("Volume")->AsShaderResource()->SetResource(view(volume, nullptr));
  for (UINT slice = 0; slice < sourceSize; ++slice) {
    SCOPED_TRACE(slice);
    effect_->GetVariableByName("Depth")->AsScalar()->SetFloat((slice + 0.5f) / sourceSize);
    EXPECT_EQ(drawnCentre("DepthColour"), colourOf(slice));
  }
}

}  // namespace
}  // namespace effects::test
