// Constant buffers as the shaders read them, on an integer target read back bit for bit: one
// upload of a buffer serves every stage that reads it, an update between two draws reaches the
// second only, every stage's slot reads its own buffer, an empty slot and the part of a block
// past its buffer's end read zeros, copies into a buffer reach the shader, and a driver with
// fewer uniform buffers than the device would use refuses the shaders it cannot serve.
#include "GraphicsFixture.h"
#include "HandWrittenShaders.h"

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "CaseName.h"
#include "common/ShaderBytecode.h"
#include "common/ShaderDiagnostics.h"
#include "platform/BufferTesting.h"

namespace graphics_test {
namespace {

using platform::ShaderConstantBuffer;
using platform::ShaderStage;
using Texel = std::array<std::uint32_t, 4>;
using Words = std::vector<std::uint32_t>;

constexpr int size = 8;

// Four vertices of a clockwise triangle strip over the whole target, made from their index alone.
const char* const wholeTarget =
    "#version 330\n"
    "void main() {\n"
    "  vec2 corner = vec2(gl_VertexID >> 1, gl_VertexID & 1);\n"
    "  gl_Position = vec4(corner * 2.0 - 1.0, 0.5, 1.0);\n"
    "}\n";

// A strip over the left half of the target, moved right by the float in register 0's x.
const char* const placedVertices =
    "#version 330\nlayout(std140) uniform vs_Place { uvec4 place[2]; };\n"
    "void main() {\n"
    "  vec2 corner = vec2(gl_VertexID >> 1, gl_VertexID & 1);\n"
    "  gl_Position = vec4(uintBitsToFloat(place[0].x) + corner.x - 1.0, corner.y * 2.0 - 1.0, 0.5, 1.0);\n"
    "}\n";

// Register 1 of the buffer at pixel slot 0, as it is.
const char* const registerOnePixels =
    "#version 330\nlayout(std140) uniform ps_Colour { uvec4 colour[2]; };\nout uvec4 target;\n"
    "void main() { target = colour[1]; }\n";

// Register 0's x of the buffer at slot 0 beside register 0's yzw of the buffer at slot 1.
const char* const twoSlotPixels =
    "#version 330\nlayout(std140) uniform ps_First { uvec4 first[1]; };\n"
    "layout(std140) uniform ps_Second { uvec4 second[1]; };\nout uvec4 target;\n"
    "void main() { target = uvec4(first[0].x, second[0].yzw); }\n";

// Register 0's x and all of register 1 of a two-register block at slot 0.
const char* const twoRegisterPixels =
    "#version 330\nlayout(std140) uniform ps_Wide { uvec4 wide[2]; };\nout uvec4 target;\n"
    "void main() { target = uvec4(wide[0].x, wide[1].x + wide[1].y, wide[1].z, wide[1].w); }\n";

std::vector<std::uint8_t> asBytes(const Words& words) {
  std::vector<std::uint8_t> bytes(words.size() * 4);
  std::memcpy(bytes.data(), words.data(), bytes.size());
  return bytes;
}

class ConstantBufferTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
    D3D10_TEXTURE2D_DESC desc{size, size, 1, 1, DXGI_FORMAT_R32G32B32A32_UINT, {1, 0}, D3D10_USAGE_DEFAULT,
                              D3D10_BIND_RENDER_TARGET, 0, 0};
    ASSERT_EQ(device_->CreateTexture2D(&desc, nullptr, &target_), S_OK);
    ASSERT_EQ(device_->CreateRenderTargetView(target_, nullptr, &targetView_), S_OK);
    desc.Usage = D3D10_USAGE_STAGING;
    desc.BindFlags = 0;
    desc.CPUAccessFlags = D3D10_CPU_ACCESS_READ;
    ASSERT_EQ(device_->CreateTexture2D(&desc, nullptr, &staging_), S_OK);
    device_->OMSetRenderTargets(1, &targetView_, nullptr);
    const D3D10_VIEWPORT viewport{0, 0, size, size, 0.0f, 1.0f};
    device_->RSSetViewports(1, &viewport);
    device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP);
  }

  void TearDown() override {
    if (device_ != nullptr) device_->ClearState();
    for (auto object = owned_.rbegin(); object != owned_.rend(); ++object) (*object)->Release();
    for (IUnknown* object : std::initializer_list<IUnknown*>{staging_, targetView_, target_, device_}) {
      if (object != nullptr) object->Release();
    }
    GraphicsTest::TearDown();
  }

  template <typename Object>
  Object* own(Object* object) {
    if (object != nullptr) owned_.push_back(object);
    return object;
  }

  ID3D10VertexShader* vertexShader(const std::string& glsl, const std::vector<ShaderConstantBuffer>& buffers = {}) {
    const auto bytes = handWrittenShader(ShaderStage::Vertex, glsl, buffers);
    ID3D10VertexShader* shader = nullptr;
    EXPECT_EQ(device_->CreateVertexShader(bytes.data(), bytes.size(), &shader), S_OK);
    return own(shader);
  }

  ID3D10GeometryShader* geometryShader(const std::string& glsl, const std::vector<ShaderConstantBuffer>& buffers) {
    const auto bytes = handWrittenShader(ShaderStage::Geometry, glsl, buffers);
    ID3D10GeometryShader* shader = nullptr;
    EXPECT_EQ(device_->CreateGeometryShader(bytes.data(), bytes.size(), &shader), S_OK);
    return own(shader);
  }

  ID3D10PixelShader* pixelShader(const std::string& glsl, const std::vector<ShaderConstantBuffer>& buffers) {
    const auto bytes = handWrittenShader(ShaderStage::Pixel, glsl, buffers);
    ID3D10PixelShader* shader = nullptr;
    EXPECT_EQ(device_->CreatePixelShader(bytes.data(), bytes.size(), &shader), S_OK);
    return own(shader);
  }

  ID3D10Buffer* buffer(const Words& words, D3D10_USAGE usage = D3D10_USAGE_DEFAULT,
                       UINT bind = D3D10_BIND_CONSTANT_BUFFER) {
    const D3D10_BUFFER_DESC desc{static_cast<UINT>(words.size() * 4), usage, bind,
                                 usage == D3D10_USAGE_DYNAMIC ? UINT(D3D10_CPU_ACCESS_WRITE) : 0u, 0};
    const D3D10_SUBRESOURCE_DATA data{words.data(), 0, 0};
    ID3D10Buffer* made = nullptr;
    EXPECT_EQ(device_->CreateBuffer(&desc, &data, &made), S_OK);
    return own(made);
  }

  // Writes `words` into `target` as its usage lets the program: UpdateSubresource, or Map
  // with WRITE_DISCARD.
  void rewrite(ID3D10Buffer* target, const Words& words) {
    D3D10_BUFFER_DESC desc;
    target->GetDesc(&desc);
    if (desc.Usage == D3D10_USAGE_DEFAULT) {
      device_->UpdateSubresource(target, 0, nullptr, words.data(), 0, 0);
      return;
    }
    void* data = nullptr;
    ASSERT_EQ(target->Map(D3D10_MAP_WRITE_DISCARD, 0, &data), S_OK);
    std::memcpy(data, words.data(), words.size() * 4);
    target->Unmap();
  }

  Texel texel(int x, int y) {
    device_->CopyResource(staging_, target_);
    D3D10_MAPPED_TEXTURE2D mapped{};
    EXPECT_EQ(staging_->Map(0, D3D10_MAP_READ, 0, &mapped), S_OK);
    Texel value{};
    if (mapped.pData != nullptr) {
      const auto* row = static_cast<const std::uint8_t*>(mapped.pData) + static_cast<std::size_t>(y) * mapped.RowPitch;
      std::memcpy(value.data(), row + static_cast<std::size_t>(x) * sizeof value, sizeof value);
    }
    staging_->Unmap(0);
    return value;
  }

  // The vertex and pixel shaders that read one buffer: where to draw and what to write.
  void bindPlacement(ID3D10Buffer* placement) {
    device_->VSSetShader(vertexShader(placedVertices, {{"vs_Place", 0, 2}}));
    device_->PSSetShader(pixelShader(registerOnePixels, {{"ps_Colour", 0, 2}}));
    device_->VSSetConstantBuffers(0, 1, &placement);
    device_->PSSetConstantBuffers(0, 1, &placement);
  }

  ID3D10Device* device_ = nullptr;
  ID3D10Texture2D* target_ = nullptr;
  ID3D10RenderTargetView* targetView_ = nullptr;
  ID3D10Texture2D* staging_ = nullptr;
  std::vector<IUnknown*> owned_;
};

std::uint32_t bits(float value) {
  std::uint32_t word = 0;
  std::memcpy(&word, &value, sizeof word);
  return word;
}

// Bits that do not survive as floats: int -1 (uint 0xFFFFFFFF, a NaN), a quiet NaN with a
// payload, the smallest denormal, negative zero; and a signalling NaN, int -2, the smallest
// normal float.
const Texel leftBits{0xFFFFFFFFu, 0x7FC0BEEFu, 0x00000001u, 0x80000000u};
const Texel rightBits{0x7F800001u, 0xFFFFFFFEu, 0x00800000u, 0u};

Words placement(float offset, const Texel& colour) {
  return {bits(offset), 0, 0, 0, colour[0], colour[1], colour[2], colour[3]};
}

TEST_F(ConstantBufferTest, OneUploadOfABufferServesBothStagesThatReadIt) {
  ID3D10Buffer* shared = buffer(placement(0.0f, leftBits));
  bindPlacement(shared);
  device_->Draw(4, 0);
  device_->Flush();
  const auto callsOf = [&](const std::function<void()>& frame) {
    const unsigned long before = platform::testing::glCalls();
    frame();
    device_->Draw(4, 0);
    device_->Flush();
    return platform::testing::glCalls() - before;
  };
  const unsigned long unchanged = callsOf([] {});
  const unsigned long changed = callsOf([&] { rewrite(shared, placement(1.0f, rightBits)); });
  const unsigned long sameAgain = callsOf([&] { rewrite(shared, placement(1.0f, rightBits)); });
  EXPECT_EQ(changed, unchanged + 1) << "one glBufferSubData, whatever number of stages read the buffer";
  EXPECT_EQ(sameAgain, unchanged) << "the same bytes again upload nothing";
  EXPECT_EQ(texel(size - 1, size / 2), rightBits) << "the pixel shader drew where the vertex shader, reading the same "
                                                     "upload, put the strip";
}

// Direct3D runs an update in its place among the draws.
TEST_F(ConstantBufferTest, AnUpdateBetweenTwoDrawsReachesTheSecondAloneBitForBit) {
  ID3D10Buffer* shared = buffer(placement(0.0f, leftBits));
  bindPlacement(shared);
  device_->Draw(4, 0);
  rewrite(shared, placement(1.0f, rightBits));
  device_->Draw(4, 0);
  EXPECT_EQ(texel(0, size / 2), leftBits);
  EXPECT_EQ(texel(size - 1, size / 2), rightBits);
}

class ConstantBufferSlot : public ConstantBufferTest, public ::testing::WithParamInterface<UINT> {};

// The same slot of each stage holds a buffer of its own: the vertex and geometry stages pass
// what they read on to the pixel stage, which writes the three side by side.
TEST_P(ConstantBufferSlot, OfEachStageReadsItsOwnBuffer) {
  const UINT slot = GetParam();
  ID3D10VertexShader* vertex = vertexShader(
      "#version 330\nlayout(std140) uniform vs_Own { uvec4 vs_own[1]; };\nflat out uint fromVertex;\n"
      "void main() { vec2 corner = vec2(gl_VertexID >> 1, gl_VertexID & 1); fromVertex = vs_own[0].x;\n"
      "  gl_Position = vec4(corner * 2.0 - 1.0, 0.5, 1.0); }\n",
      {{"vs_Own", slot, 1}});
  ID3D10GeometryShader* geometry = geometryShader(
      "#version 330\nlayout(triangles) in;\nlayout(triangle_strip, max_vertices = 3) out;\n"
      "layout(std140) uniform gs_Own { uvec4 gs_own[1]; };\nflat in uint fromVertex[];\n"
      "flat out uint vertexValue;\nflat out uint geometryValue;\n"
      "void main() { for (int i = 0; i < 3; ++i) { gl_Position = gl_in[i].gl_Position; vertexValue = fromVertex[i];\n"
      "  geometryValue = gs_own[0].x; EmitVertex(); } EndPrimitive(); }\n",
      {{"gs_Own", slot, 1}});
  ID3D10PixelShader* pixel = pixelShader(
      "#version 330\nlayout(std140) uniform ps_Own { uvec4 ps_own[1]; };\nflat in uint vertexValue;\n"
      "flat in uint geometryValue;\nout uvec4 target;\n"
      "void main() { target = uvec4(vertexValue, geometryValue, ps_own[0].x, 0u); }\n",
      {{"ps_Own", slot, 1}});
  ID3D10Buffer* forVertex = buffer({0x10u + slot, 0, 0, 0});
  ID3D10Buffer* forGeometry = buffer({0x20u + slot, 0, 0, 0});
  ID3D10Buffer* forPixel = buffer({0x30u + slot, 0, 0, 0});
  device_->VSSetShader(vertex);
  device_->GSSetShader(geometry);
  device_->PSSetShader(pixel);
  device_->VSSetConstantBuffers(slot, 1, &forVertex);
  device_->GSSetConstantBuffers(slot, 1, &forGeometry);
  device_->PSSetConstantBuffers(slot, 1, &forPixel);
  device_->Draw(4, 0);
  EXPECT_EQ(texel(size / 2, size / 2), (Texel{0x10u + slot, 0x20u + slot, 0x30u + slot, 0u}));
}

INSTANTIATE_TEST_SUITE_P(Slots, ConstantBufferSlot, ::testing::Values(0u, 7u, 13u),
                         [](const ::testing::TestParamInfo<UINT>& slot) { return "Slot" + std::to_string(slot.param); });

struct EmptySlotCase {
  const char* name;
  bool boundBefore;  // slot 1 had a buffer for the draw before
};

const EmptySlotCase emptySlotCases[] = {
    {"never bound", false},
    {"unbound since the last draw", true},
};

class EmptyConstantBufferSlot : public ConstantBufferTest, public ::testing::WithParamInterface<EmptySlotCase> {};

TEST_P(EmptyConstantBufferSlot, BesideABoundOneReadsZeros) {
  const EmptySlotCase& c = GetParam();
  device_->VSSetShader(vertexShader(wholeTarget));
  device_->PSSetShader(pixelShader(twoSlotPixels, {{"ps_First", 0, 1}, {"ps_Second", 1, 1}}));
  ID3D10Buffer* first = buffer({0xA1u, 0xA2u, 0xA3u, 0xA4u});
  ID3D10Buffer* second = buffer({0xB1u, 0xB2u, 0xB3u, 0xB4u});
  ID3D10Buffer* const none = nullptr;
  device_->PSSetConstantBuffers(0, 1, &first);
  if (c.boundBefore) {
    device_->PSSetConstantBuffers(1, 1, &second);
    device_->Draw(4, 0);
    EXPECT_EQ(texel(1, 1), (Texel{0xA1u, 0xB2u, 0xB3u, 0xB4u}));
  }
  device_->PSSetConstantBuffers(1, 1, &none);
  device_->Draw(4, 0);
  EXPECT_EQ(texel(1, 1), (Texel{0xA1u, 0u, 0u, 0u}));
}

INSTANTIATE_TEST_SUITE_P(Slots, EmptyConstantBufferSlot, ::testing::ValuesIn(emptySlotCases),
                         tavrin::test::caseName<EmptySlotCase>);

// A buffer made for vertices, in a constant-buffer slot, binds nothing there: the slot reads
// zeros and gives back null.
TEST_F(ConstantBufferTest, ABufferWithoutTheConstantBufferBindingBindsNothingInItsSlot) {
  device_->VSSetShader(vertexShader(wholeTarget));
  device_->PSSetShader(pixelShader(twoSlotPixels, {{"ps_First", 0, 1}, {"ps_Second", 1, 1}}));
  ID3D10Buffer* const slots[] = {buffer({0xA1u, 0xA2u, 0xA3u, 0xA4u}),
                                 buffer({0xB1u, 0xB2u, 0xB3u, 0xB4u}, D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER)};
  device_->PSSetConstantBuffers(0, 2, slots);
  device_->Draw(4, 0);
  EXPECT_EQ(texel(1, 1), (Texel{0xA1u, 0u, 0u, 0u}));
  ID3D10Buffer* bound[2] = {};
  device_->PSGetConstantBuffers(0, 2, bound);
  EXPECT_EQ(bound[0], slots[0]);
  EXPECT_EQ(bound[1], nullptr);
  if (bound[0] != nullptr) bound[0]->Release();
}

class NarrowConstantBuffer : public ConstantBufferTest, public ::testing::WithParamInterface<D3D10_USAGE> {};

// Direct3D reads zeros past the end of a buffer smaller than the shader's constant buffer.
TEST_P(NarrowConstantBuffer, ABlockLargerThanItsBufferReadsZerosPastTheBuffersEnd) {
  const D3D10_USAGE usage = GetParam();
  device_->VSSetShader(vertexShader(wholeTarget));
  device_->PSSetShader(pixelShader(twoRegisterPixels, {{"ps_Wide", 0, 2}}));
  ID3D10Buffer* narrow = buffer({0xC1u, 0xC2u, 0xC3u, 0xC4u}, usage);
  device_->PSSetConstantBuffers(0, 1, &narrow);
  device_->Draw(4, 0);
  EXPECT_EQ(texel(1, 1), (Texel{0xC1u, 0u, 0u, 0u}));
  rewrite(narrow, {0xD1u, 0xD2u, 0xD3u, 0xD4u});
  device_->Draw(4, 0);
  EXPECT_EQ(texel(1, 1), (Texel{0xD1u, 0u, 0u, 0u})) << "the rewrite keeps the zeros beyond the buffer";
}

INSTANTIATE_TEST_SUITE_P(Usages, NarrowConstantBuffer, ::testing::Values(D3D10_USAGE_DEFAULT, D3D10_USAGE_DYNAMIC),
                         [](const ::testing::TestParamInfo<D3D10_USAGE>& usage) {
                           return usage.param == D3D10_USAGE_DEFAULT ? "Default" : "Dynamic";
                         });

struct CopyCase {
  const char* name;
  UINT sourceBind;
  std::function<void(ID3D10Device*, ID3D10Buffer* destination, ID3D10Buffer* source)> copy;
  Words held;  // the destination's words after the copy
};

const Words sourceWords{0, 0, 0, 0, 0xE1u, 0xE2u, 0xE3u, 0xE4u};

const CopyCase copyCases[] = {
    {"the whole of another constant buffer", D3D10_BIND_CONSTANT_BUFFER,
     [](ID3D10Device* device, ID3D10Buffer* destination, ID3D10Buffer* source) {
       device->CopyResource(destination, source);
     },
     sourceWords},
    {"register 1 of a vertex buffer into register 1", D3D10_BIND_VERTEX_BUFFER,
     [](ID3D10Device* device, ID3D10Buffer* destination, ID3D10Buffer* source) {
       const D3D10_BOX box{16, 0, 0, 32, 1, 1};
       device->CopySubresourceRegion(destination, 0, 16, 0, 0, source, 0, &box);
     },
     {0x55u, 0x55u, 0x55u, 0x55u, 0xE1u, 0xE2u, 0xE3u, 0xE4u}},
};

class ConstantBufferCopy : public ConstantBufferTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(ConstantBufferCopy, ReachesTheShader) {
  const CopyCase& c = GetParam();
  device_->VSSetShader(vertexShader(wholeTarget));
  device_->PSSetShader(pixelShader(registerOnePixels, {{"ps_Colour", 0, 2}}));
  ID3D10Buffer* destination = buffer(Words(8, 0x55u));
  ID3D10Buffer* source = buffer(sourceWords, D3D10_USAGE_DEFAULT, c.sourceBind);
  device_->PSSetConstantBuffers(0, 1, &destination);
  device_->Draw(4, 0);
  EXPECT_EQ(texel(1, 1), (Texel{0x55u, 0x55u, 0x55u, 0x55u}));
  c.copy(device_, destination, source);
  device_->Draw(4, 0);
  EXPECT_EQ(texel(1, 1), (Texel{0xE1u, 0xE2u, 0xE3u, 0xE4u}));
  std::vector<std::uint8_t> held;
  ASSERT_TRUE(platform::testing::readBuffer(destination, held));
  EXPECT_EQ(held, asBytes(c.held)) << "the GL buffer holds the copy";
}

INSTANTIATE_TEST_SUITE_P(Copies, ConstantBufferCopy, ::testing::ValuesIn(copyCases), tavrin::test::caseName<CopyCase>);

struct LimitCase {
  const char* name;
  int bindings;
  int blocksPerStage;
  int blockBytes;
  ShaderStage stage;
  std::vector<ShaderConstantBuffer> buffers;
  const char* refusal;  // a part of the message; null when the shader is made
};

std::vector<ShaderConstantBuffer> buffersAtSlots(UINT first, UINT count, UINT registers) {
  std::vector<ShaderConstantBuffer> buffers;
  for (UINT slot = first; slot < first + count; ++slot) {
    buffers.push_back({"cb" + std::to_string(slot), slot, registers});
  }
  return buffers;
}

// GLSL that declares `buffers` and reads them all, so none is optimised away.
std::string readingAll(ShaderStage stage, const std::vector<ShaderConstantBuffer>& buffers) {
  std::string glsl = "#version 330\n";
  if (stage == ShaderStage::Geometry) glsl += "layout(points) in;\nlayout(points, max_vertices = 1) out;\n";
  std::string sum = "0u";
  for (const ShaderConstantBuffer& buffer : buffers) {
    glsl += "layout(std140) uniform " + buffer.glslName + " { uvec4 " + buffer.glslName + "_r[" +
            std::to_string(buffer.registerCount) + "]; };\n";
    sum += " + " + buffer.glslName + "_r[" + std::to_string(buffer.registerCount - 1) + "].x";
  }
  if (stage == ShaderStage::Pixel) return glsl + "out uvec4 target;\nvoid main() { target = uvec4(" + sum + "); }\n";
  const std::string position = "gl_Position = vec4(float(" + sum + "), 0.0, 0.0, 1.0);";
  if (stage == ShaderStage::Vertex) return glsl + "void main() { " + position + " }\n";
  return glsl + "void main() { " + position + " EmitVertex(); EndPrimitive(); }\n";
}

// GL 3.3 promises 36 binding points and 12 blocks a stage; the device would use 42 points and
// up to 14 blocks a stage.
const LimitCase limitCases[] = {
    {"every slot of every stage on this driver", 1 << 30, 1 << 30, 1 << 30, ShaderStage::Geometry,
     buffersAtSlots(0, 14, 1), nullptr},
    {"the pixel stage's last slot on 36 points", 36, 14, 65536, ShaderStage::Pixel, buffersAtSlots(13, 1, 1),
     nullptr},
    {"the geometry stage's slot 7 on 36 points", 36, 14, 65536, ShaderStage::Geometry, buffersAtSlots(7, 1, 1),
     nullptr},
    {"the geometry stage's slot 8 on 36 points", 36, 14, 65536, ShaderStage::Geometry, buffersAtSlots(8, 1, 1),
     "constant buffer slot 8 of the geometry stage needs uniform-buffer binding point 36; the driver has 36"},
    {"13 buffers where a stage has 12 blocks", 90, 12, 65536, ShaderStage::Vertex, buffersAtSlots(0, 13, 1),
     "the shader reads 13 constant buffers; the driver gives the vertex stage 12 uniform blocks"},
    {"a block of 1024 bytes where blocks hold 1024", 90, 14, 1024, ShaderStage::Pixel, buffersAtSlots(0, 1, 64),
     nullptr},
    {"a block of 1040 bytes where blocks hold 1024", 90, 14, 1024, ShaderStage::Pixel, buffersAtSlots(0, 1, 65),
     "constant buffer 'cb0' holds 1040 bytes; the driver's uniform blocks hold at most 1024"},
};

class UniformBufferLimit : public ConstantBufferTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(UniformBufferLimit, RefusesTheShadersTheDriverCannotServeAndSaysWhy) {
  const LimitCase& c = GetParam();
  ID3D10Device* device = nullptr;
  ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device), S_OK);
  platform::testing::limitUniformBuffers(device, c.bindings, c.blocksPerStage, c.blockBytes);
  const auto bytes = handWrittenShader(c.stage, readingAll(c.stage, c.buffers), c.buffers);
  ID3D10DeviceChild* shader = nullptr;
  HRESULT result = E_FAIL;
  switch (c.stage) {
    case ShaderStage::Vertex:
      result = device->CreateVertexShader(bytes.data(), bytes.size(),
                                          reinterpret_cast<ID3D10VertexShader**>(&shader));
      break;
    case ShaderStage::Geometry:
      result = device->CreateGeometryShader(bytes.data(), bytes.size(),
                                            reinterpret_cast<ID3D10GeometryShader**>(&shader));
      break;
    case ShaderStage::Pixel:
      result = device->CreatePixelShader(bytes.data(), bytes.size(), reinterpret_cast<ID3D10PixelShader**>(&shader));
      break;
  }
  const std::string log = platform::shaderDiagnosticsOf(device)->lastCompileLog();
  if (c.refusal == nullptr) {
    EXPECT_EQ(result, S_OK) << log;
    EXPECT_NE(shader, nullptr);
  } else {
    EXPECT_EQ(result, E_FAIL);
    EXPECT_EQ(shader, nullptr);
    EXPECT_NE(log.find(c.refusal), std::string::npos) << log;
  }
  if (shader != nullptr) shader->Release();
  device->Release();
}

INSTANTIATE_TEST_SUITE_P(Drivers, UniformBufferLimit, ::testing::ValuesIn(limitCases),
                         tavrin::test::caseName<LimitCase>);

}  // namespace
}  // namespace graphics_test
