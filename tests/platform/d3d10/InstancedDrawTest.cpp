// Instanced draws: per-instance data starts at the draw's start instance and advances every
// step-rate instances from there, for plain and indexed draws alike.
#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "GraphicsFixture.h"
#include "HandWrittenShaders.h"

namespace graphics_test {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

constexpr UINT width = 8;
constexpr UINT instances = 4;
const Pixel cleared{0, 0, 0, 0};

// Element k of the per-instance colours; distinct for every k.
Pixel element(UINT k) {
  return {static_cast<std::uint8_t>(16 * (k + 1)), static_cast<std::uint8_t>(255 - 16 * k), 0, 255};
}

// Instance i draws pixel i of the top row in its per-instance colour.
std::vector<std::uint8_t> instancePointShader() {
  platform::ShaderBytecode shader;
  shader.stage = platform::ShaderStage::Vertex;
  shader.glsl =
      "#version 330\nin vec4 in_COLOR0;\nflat out vec4 varying0;\n"
      "void main() { varying0 = in_COLOR0;\n"
      "  gl_Position = vec4((float(gl_InstanceID) + 0.5) * 2.0 / 8.0 - 1.0, 0.0, 0.5, 1.0); }\n";
  shader.inputs = {{"COLOR", 0, platform::ShaderComponentType::Float32, 4, 0, "in_COLOR0"}};
  return platform::serializeShaderBytecode(shader);
}

std::vector<std::uint8_t> passColourShader() {
  return handWrittenShader(platform::ShaderStage::Pixel,
                           "#version 330\nflat in vec4 varying0;\nout vec4 target;\n"
                           "void main() { target = varying0; }\n");
}

struct InstancedCase {
  bool indexed;
  UINT startInstance;
  UINT stepRate;
};

std::ostream& operator<<(std::ostream& out, const InstancedCase& c) {
  return out << (c.indexed ? "DrawIndexedInstanced" : "DrawInstanced") << " from instance " << c.startInstance
             << ", step rate " << c.stepRate;
}

class InstancedDrawTest : public KeptObjectsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
  }

  ID3D10Buffer* buffer(UINT bind, const void* data, UINT size) {
    const D3D10_BUFFER_DESC desc{size, D3D10_USAGE_IMMUTABLE, bind, 0, 0};
    const D3D10_SUBRESOURCE_DATA initial{data, 0, 0};
    ID3D10Buffer* buffer = nullptr;
    EXPECT_EQ(device_->CreateBuffer(&desc, &initial, &buffer), S_OK);
    return keep(buffer);
  }

  // Binds a target of one row of `width` pixels, cleared, the shaders and the per-instance
  // colours in slot 0 stepping every `stepRate` instances.
  void prepare(UINT stepRate) {
    const D3D10_TEXTURE2D_DESC desc{width, 1, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                    D3D10_BIND_RENDER_TARGET, 0, 0};
    ASSERT_EQ(device_->CreateTexture2D(&desc, nullptr, &target_), S_OK);
    keep(target_);
    ID3D10RenderTargetView* view = nullptr;
    ASSERT_EQ(device_->CreateRenderTargetView(target_, nullptr, &view), S_OK);
    keep(view);
    const FLOAT black[4] = {0, 0, 0, 0};
    device_->ClearRenderTargetView(view, black);
    device_->OMSetRenderTargets(1, &view, nullptr);
    const D3D10_VIEWPORT viewport{0, 0, width, 1, 0.0f, 1.0f};
    device_->RSSetViewports(1, &viewport);

    const std::vector<std::uint8_t> vertexCode = instancePointShader();
    const std::vector<std::uint8_t> pixelCode = passColourShader();
    ID3D10VertexShader* vertexShader = nullptr;
    ASSERT_EQ(device_->CreateVertexShader(vertexCode.data(), vertexCode.size(), &vertexShader), S_OK);
    keep(vertexShader);
    ID3D10PixelShader* pixelShader = nullptr;
    ASSERT_EQ(device_->CreatePixelShader(pixelCode.data(), pixelCode.size(), &pixelShader), S_OK);
    keep(pixelShader);
    device_->VSSetShader(vertexShader);
    device_->PSSetShader(pixelShader);

    const D3D10_INPUT_ELEMENT_DESC colour{"COLOR", 0, DXGI_FORMAT_R8G8B8A8_UNORM, 0, 0,
                                           D3D10_INPUT_PER_INSTANCE_DATA, stepRate};
    ID3D10InputLayout* layout = nullptr;
    ASSERT_EQ(device_->CreateInputLayout(&colour, 1, vertexCode.data(), vertexCode.size(), &layout), S_OK);
    keep(layout);
    device_->IASetInputLayout(layout);
    std::array<Pixel, width> colours{};
    for (UINT k = 0; k < width; ++k) colours[k] = element(k);
    ID3D10Buffer* perInstance = buffer(D3D10_BIND_VERTEX_BUFFER, colours.data(), sizeof(colours));
    const UINT stride = sizeof(Pixel), offset = 0;
    device_->IASetVertexBuffers(0, 1, &perInstance, &stride, &offset);
    const std::uint16_t index = 0;
    ID3D10Buffer* indices = buffer(D3D10_BIND_INDEX_BUFFER, &index, sizeof(index));
    device_->IASetIndexBuffer(indices, DXGI_FORMAT_R16_UINT, 0);
    device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_POINTLIST);
  }

  // Pixel x of the target's row is `expected` for x below `drawn`, and untouched beyond.
  void expectRow(UINT drawn, const std::function<Pixel(UINT)>& expected) {
    const std::vector<std::uint8_t> texels = readTexels(target_, 0);
    ASSERT_EQ(texels.size(), width * 4);
    for (UINT x = 0; x < width; ++x) {
      const Pixel found{texels[x * 4], texels[x * 4 + 1], texels[x * 4 + 2], texels[x * 4 + 3]};
      EXPECT_EQ(found, x < drawn ? expected(x) : cleared) << "pixel " << x;
    }
  }

  ID3D10Texture2D* target_ = nullptr;
};

class InstancedDrawTableTest : public InstancedDrawTest, public ::testing::WithParamInterface<InstancedCase> {};

TEST_P(InstancedDrawTableTest, PerInstanceDataStartsAtTheStartInstance) {
  const InstancedCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(prepare(c.stepRate));
  if (c.indexed) {
    device_->DrawIndexedInstanced(1, instances, 0, 0, c.startInstance);
  } else {
    device_->DrawInstanced(1, instances, 0, c.startInstance);
  }
  expectRow(instances, [&](UINT x) { return element(c.startInstance + x / c.stepRate); });
}

INSTANTIATE_TEST_SUITE_P(Draws, InstancedDrawTableTest,
                         ::testing::Values(InstancedCase{false, 0, 1}, InstancedCase{false, 3, 1},
                                           InstancedCase{false, 2, 2}, InstancedCase{false, 0, 2},
                                           InstancedCase{true, 0, 1}, InstancedCase{true, 3, 1},
                                           InstancedCase{true, 2, 2}, InstancedCase{true, 0, 2}));

// Each draw starts where it says, whatever the draw before it started at.
TEST_F(InstancedDrawTest, EachDrawHasItsOwnStartInstance) {
  ASSERT_NO_FATAL_FAILURE(prepare(1));
  device_->DrawInstanced(1, instances, 0, 3);
  device_->DrawInstanced(1, 2, 0, 0);
  expectRow(instances, [](UINT x) { return element(x < 2 ? x : 3 + x); });
}

}  // namespace
}  // namespace graphics_test
