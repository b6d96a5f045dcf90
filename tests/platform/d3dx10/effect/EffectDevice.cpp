#include "EffectDevice.h"

namespace effects::test {

ID3D10Device* EffectDeviceTest::device_ = nullptr;

void EffectDeviceTest::SetUpTestSuite() {
  ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
}

void EffectDeviceTest::TearDownTestSuite() {
  if (device_ != nullptr) device_->Release();
  device_ = nullptr;
}

void EffectDeviceTest::SetUp() {
  ASSERT_NE(device_, nullptr);
  platform::testing::resetFaults();
  effectsBefore_ = platform::testing::liveObjects("ID3D10Effect");
  objectsBefore_ = platform::testing::liveObjects();
  const D3D10_TEXTURE2D_DESC colour{targetSize, targetSize, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0},
                                    D3D10_USAGE_DEFAULT, D3D10_BIND_RENDER_TARGET, 0, 0};
  ASSERT_EQ(device_->CreateTexture2D(&colour, nullptr, &colour_), S_OK);
  ASSERT_EQ(device_->CreateRenderTargetView(colour_, nullptr, &target_), S_OK);
  const D3D10_TEXTURE2D_DESC depth{targetSize, targetSize, 1, 1, DXGI_FORMAT_D24_UNORM_S8_UINT, {1, 0},
                                   D3D10_USAGE_DEFAULT, D3D10_BIND_DEPTH_STENCIL, 0, 0};
  ASSERT_EQ(device_->CreateTexture2D(&depth, nullptr, &depth_), S_OK);
  ASSERT_EQ(device_->CreateDepthStencilView(depth_, nullptr, &depthView_), S_OK);
}

void EffectDeviceTest::TearDown() {
  device_->ClearState();
  for (IUnknown* object : {static_cast<IUnknown*>(depthView_), static_cast<IUnknown*>(depth_),
                           static_cast<IUnknown*>(target_), static_cast<IUnknown*>(colour_)}) {
    if (object != nullptr) object->Release();
  }
  EXPECT_EQ(platform::testing::liveObjects("ID3D10Effect"), effectsBefore_) << "an effect outlived its test";
  EXPECT_EQ(platform::testing::liveObjects(), objectsBefore_) << "an object outlived its test";
  platform::testing::resetFaults();
}

ID3D10Effect* EffectDeviceTest::load(const std::string& path) {
  ID3D10Effect* effect = nullptr;
  ID3D10Blob* errors = nullptr;
  const HRESULT result = D3DX10CreateEffectFromFileW(wide(path).c_str(), nullptr, nullptr, "fx_4_0",
                                                     D3D10_SHADER_ENABLE_STRICTNESS, 0, device_, nullptr, nullptr,
                                                     &effect, &errors, nullptr);
  EXPECT_EQ(result, S_OK) << (errors != nullptr ? static_cast<const char*>(errors->GetBufferPointer()) : path.c_str());
  if (errors != nullptr) errors->Release();
  return effect;
}

ID3D10Effect* EffectDeviceTest::fromText(const std::string& text) {
  ID3D10Effect* effect = nullptr;
  ID3D10Blob* errors = nullptr;
  const HRESULT result = D3DX10CreateEffectFromMemory(text.data(), text.size(), "inline.fx", nullptr, nullptr, "fx_4_0",
                                                      0, 0, device_, nullptr, nullptr, &effect, &errors, nullptr);
  EXPECT_EQ(result, S_OK) << (errors != nullptr ? static_cast<const char*>(errors->GetBufferPointer()) : "");
  if (errors != nullptr) errors->Release();
  return effect;
}

void EffectDeviceTest::clearTarget(const std::array<float, 4>& clear) {
  device_->OMSetRenderTargets(1, &target_, depthView_);
  const D3D10_VIEWPORT viewport{0, 0, targetSize, targetSize, 0.0f, 1.0f};
  device_->RSSetViewports(1, &viewport);
  device_->ClearRenderTargetView(target_, clear.data());
  device_->ClearDepthStencilView(depthView_, D3D10_CLEAR_DEPTH, 1.0f, 0);
  frameRead_ = false;
}

void EffectDeviceTest::draw(ID3D10EffectPass* pass, const std::vector<QuadVertex>& vertices,
                            ID3D10EffectPass* signature) {
  D3D10_PASS_DESC passDesc{};
  ASSERT_EQ((signature != nullptr ? signature : pass)->GetDesc(&passDesc), S_OK);
  const D3D10_INPUT_ELEMENT_DESC elements[] = {
      {"POSITION", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0},
      {"TEXCOORD", 0, DXGI_FORMAT_R32G32_FLOAT, 0, D3D10_APPEND_ALIGNED_ELEMENT, D3D10_INPUT_PER_VERTEX_DATA, 0}};
  ID3D10InputLayout* layout = nullptr;
  ASSERT_EQ(device_->CreateInputLayout(elements, 2, passDesc.pIAInputSignature, passDesc.IAInputSignatureSize, &layout),
            S_OK);
  const D3D10_BUFFER_DESC desc{static_cast<UINT>(vertices.size() * sizeof(QuadVertex)), D3D10_USAGE_DEFAULT,
                               D3D10_BIND_VERTEX_BUFFER, 0, 0};
  const D3D10_SUBRESOURCE_DATA data{vertices.data(), 0, 0};
  ID3D10Buffer* buffer = nullptr;
  ASSERT_EQ(device_->CreateBuffer(&desc, &data, &buffer), S_OK);
  const UINT stride = sizeof(QuadVertex);
  const UINT offset = 0;
  device_->IASetVertexBuffers(0, 1, &buffer, &stride, &offset);
  device_->IASetInputLayout(layout);
  device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
  EXPECT_EQ(pass->Apply(0), S_OK);
  device_->Draw(static_cast<UINT>(vertices.size()), 0);
  buffer->Release();
  layout->Release();
  frameRead_ = false;
}

std::array<std::uint8_t, 4> EffectDeviceTest::pixel(int x, int y) {
  if (!frameRead_) {
    EXPECT_TRUE(platform::testing::readTexture(colour_, 0, frame_));
    frameRead_ = true;
  }
  return frame_.pixel(x, y);
}

ID3D10ShaderResourceView* EffectDeviceTest::texture(int width, int height, const std::vector<std::uint8_t>& rgba) {
  const D3D10_TEXTURE2D_DESC desc{static_cast<UINT>(width), static_cast<UINT>(height), 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM,
                                  {1, 0}, D3D10_USAGE_DEFAULT, D3D10_BIND_SHADER_RESOURCE, 0, 0};
  const D3D10_SUBRESOURCE_DATA data{rgba.data(), static_cast<UINT>(width * 4), 0};
  ID3D10Texture2D* made = nullptr;
  EXPECT_EQ(device_->CreateTexture2D(&desc, &data, &made), S_OK);
  ID3D10ShaderResourceView* view = nullptr;
  if (made != nullptr) {
    EXPECT_EQ(device_->CreateShaderResourceView(made, nullptr, &view), S_OK);
    made->Release();
  }
  return view;
}

std::vector<QuadVertex> rectangle(float left, float top, float right, float bottom, float z, bool reversed) {
  std::vector<QuadVertex> vertices = {{left, top, z, 0, 0},  {right, bottom, z, 1, 1}, {left, bottom, z, 0, 1},
                                      {left, top, z, 0, 0},  {right, top, z, 1, 0},    {right, bottom, z, 1, 1}};
  if (reversed) {
    std::swap(vertices[1], vertices[2]);
    std::swap(vertices[4], vertices[5]);
  }
  return vertices;
}

std::wstring wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

}  // namespace effects::test
