// The device the query and stream-output tests draw with: a 64x64 window, a vertex shader of
// 2D positions, a pixel shader of one colour from a constant buffer, and a 16x16 pixel square.
#pragma once

#include "GraphicsFixture.h"

#include <array>
#include <chrono>
#include <initializer_list>
#include <memory>
#include <thread>

#include "common/ShaderBytecode.h"

namespace graphics_test {

inline constexpr int size = 64;
// A 16x16 pixel square in the middle of the target: 256 samples.
inline constexpr int squareSize = 16;
inline constexpr float squareHalf = static_cast<float>(squareSize) / size;
inline constexpr float square[] = {-squareHalf, squareHalf, squareHalf, -squareHalf, -squareHalf, -squareHalf,
                            -squareHalf, squareHalf, squareHalf, squareHalf,  squareHalf,  -squareHalf};
inline constexpr UINT squareVertices = 6;

inline std::vector<std::uint8_t> positionShader() {
  platform::ShaderBytecode shader;
  shader.stage = platform::ShaderStage::Vertex;
  shader.glsl = "#version 330\nin vec2 in_POSITION0;\nvoid main() { gl_Position = vec4(in_POSITION0, 0.5, 1.0); }\n";
  shader.inputs = {{"POSITION", 0, platform::ShaderComponentType::Float32, 2, 0, "in_POSITION0"}};
  return platform::serializeShaderBytecode(shader);
}

inline std::vector<std::uint8_t> colourShader() {
  platform::ShaderBytecode shader;
  shader.stage = platform::ShaderStage::Pixel;
  shader.glsl =
      "#version 330\nlayout(std140) uniform Colour { uvec4 colour[1]; };\nout vec4 target;\n"
      "void main() { target = uintBitsToFloat(colour[0]); }\n";
  shader.constantBuffers = {{"Colour", 0, 1}};
  return platform::serializeShaderBytecode(shader);
}

// Asks until the result is there; a query that never completes fails rather than hangs. The
// software driver takes its time on a loaded machine, so the wait is long and measured in time.
inline HRESULT waitForData(ID3D10Asynchronous* query, void* data, UINT dataSize) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  HRESULT result = query->GetData(data, dataSize, 0);
  while (result == S_FALSE && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
    result = query->GetData(data, dataSize, 0);
  }
  return result;
}

template <typename Data>
HRESULT waitForData(ID3D10Asynchronous* query, Data& data) {
  return waitForData(query, &data, sizeof data);
}

class QueryFixture : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    if (SuiteWindow::get() == nullptr) window_ = std::make_unique<TestWindow>(size, size);
    const HWND window = window_ != nullptr ? window_->handle() : SuiteWindow::get()->handle();
    ASSERT_NO_FATAL_FAILURE(createPresentingDevice(window, size, size, swapChain_, device_, backBuffer_));
    ASSERT_EQ(device_->CreateRenderTargetView(backBuffer_, nullptr, &target_), S_OK);
    device_->OMSetRenderTargets(1, &target_, nullptr);
    const D3D10_VIEWPORT viewport{0, 0, size, size, 0.0f, 1.0f};
    device_->RSSetViewports(1, &viewport);

    const auto vs = positionShader();
    const auto ps = colourShader();
    ASSERT_EQ(device_->CreateVertexShader(vs.data(), vs.size(), &vertexShader_), S_OK);
    ASSERT_EQ(device_->CreatePixelShader(ps.data(), ps.size(), &pixelShader_), S_OK);
    const D3D10_INPUT_ELEMENT_DESC element{"POSITION", 0, DXGI_FORMAT_R32G32_FLOAT, 0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0};
    ASSERT_EQ(device_->CreateInputLayout(&element, 1, vs.data(), vs.size(), &layout_), S_OK);
    const D3D10_BUFFER_DESC vertices{sizeof square, D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0, 0};
    const D3D10_SUBRESOURCE_DATA vertexData{square, 0, 0};
    ASSERT_EQ(device_->CreateBuffer(&vertices, &vertexData, &vertices_), S_OK);
    const D3D10_BUFFER_DESC constants{16, D3D10_USAGE_DEFAULT, D3D10_BIND_CONSTANT_BUFFER, 0, 0};
    ASSERT_EQ(device_->CreateBuffer(&constants, nullptr, &constants_), S_OK);

    device_->IASetInputLayout(layout_);
    const UINT stride = 2 * sizeof(float), offset = 0;
    device_->IASetVertexBuffers(0, 1, &vertices_, &stride, &offset);
    device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    device_->VSSetShader(vertexShader_);
    device_->PSSetShader(pixelShader_);
    device_->PSSetConstantBuffers(0, 1, &constants_);
    platform::testing::captureFrames(true);
  }

  void TearDown() override {
    for (IUnknown* object : std::initializer_list<IUnknown*>{constants_, vertices_, layout_, pixelShader_,
                                                             vertexShader_, target_, backBuffer_, swapChain_,
                                                             device_}) {
      if (object != nullptr) object->Release();
    }
    window_.reset();
    GraphicsTest::TearDown();
  }

  void clear() {
    const FLOAT black[4] = {0, 0, 0, 1};
    device_->ClearRenderTargetView(target_, black);
  }

  void drawSquare(float red, float green, float blue) {
    const float colour[4] = {red, green, blue, 1};
    device_->UpdateSubresource(constants_, 0, nullptr, colour, 0, 0);
    device_->Draw(squareVertices, 0);
  }

  ID3D10Query* query(D3D10_QUERY kind) {
    const D3D10_QUERY_DESC desc{kind, 0};
    ID3D10Query* created = nullptr;
    EXPECT_EQ(device_->CreateQuery(&desc, &created), S_OK);
    return created;
  }

  ID3D10Predicate* predicate(D3D10_QUERY kind) {
    const D3D10_QUERY_DESC desc{kind, 0};
    ID3D10Predicate* created = nullptr;
    EXPECT_EQ(device_->CreatePredicate(&desc, &created), S_OK);
    return created;
  }

  // The middle pixel of the presented frame.
  std::array<std::uint8_t, 4> middle() {
    platform::testing::Frame frame;
    EXPECT_EQ(swapChain_->Present(0, 0), S_OK);
    EXPECT_TRUE(platform::testing::lastPresentedFrame(frame));
    return frame.pixel(size / 2, size / 2);
  }

  std::unique_ptr<TestWindow> window_;
  IDXGISwapChain* swapChain_ = nullptr;
  ID3D10Device* device_ = nullptr;
  ID3D10Texture2D* backBuffer_ = nullptr;
  ID3D10RenderTargetView* target_ = nullptr;
  ID3D10VertexShader* vertexShader_ = nullptr;
  ID3D10PixelShader* pixelShader_ = nullptr;
  ID3D10InputLayout* layout_ = nullptr;
  ID3D10Buffer* vertices_ = nullptr;
  ID3D10Buffer* constants_ = nullptr;
};

}  // namespace graphics_test
