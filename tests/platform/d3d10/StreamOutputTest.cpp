// Stream output: the square's triangles captured by a geometry shader (or a vertex shader) with
// stream output, read back through a staging buffer; DrawAuto drawing what was captured; the
// stream-output queries counting a capture that fits and one that overflows; and the checks
// of the declaration; and Direct3D's depth through every stage and through a capture.
#include "QueryFixture.h"

#include <d3dx10.h>

#include <cstring>
#include <functional>

#include "CaseName.h"

namespace graphics_test {
namespace {

// Passes triangles through, with a COLOR0 output of each position doubled.
std::vector<std::uint8_t> doublingGeometryShader() {
  platform::ShaderBytecode shader;
  shader.stage = platform::ShaderStage::Geometry;
  shader.glsl =
      "#version 330\nlayout(triangles) in;\nlayout(triangle_strip, max_vertices = 3) out;\n"
      "out vec4 tv_g_COLOR0;\n"
      "void main() {\n"
      "  for (int i = 0; i < 3; ++i) {\n"
      "    gl_Position = gl_in[i].gl_Position; tv_g_COLOR0 = gl_in[i].gl_Position * 2.0; EmitVertex();\n"
      "  }\n"
      "  EndPrimitive();\n}\n";
  return platform::serializeShaderBytecode(shader);
}

class StreamOutputTest : public QueryFixture {
 protected:
  ID3D10Buffer* buffer(UINT size, UINT bindFlags, D3D10_USAGE usage = D3D10_USAGE_DEFAULT, UINT cpuAccess = 0) {
    const D3D10_BUFFER_DESC desc{size, usage, bindFlags, cpuAccess, 0};
    ID3D10Buffer* created = nullptr;
    EXPECT_EQ(device_->CreateBuffer(&desc, nullptr, &created), S_OK);
    return created;
  }

  ID3D10GeometryShader* streamingShader(const std::vector<std::uint8_t>& bytes,
                                        const std::vector<D3D10_SO_DECLARATION_ENTRY>& entries, UINT stride) {
    ID3D10GeometryShader* shader = nullptr;
    EXPECT_EQ(device_->CreateGeometryShaderWithStreamOutput(bytes.data(), bytes.size(), entries.data(),
                                                            static_cast<UINT>(entries.size()), stride, &shader),
              S_OK);
    return shader;
  }

  // The first `count` floats of `source`, through a staging copy.
  std::vector<float> readBack(ID3D10Buffer* source, std::size_t count) {
    D3D10_BUFFER_DESC desc{};
    source->GetDesc(&desc);
    ID3D10Buffer* staging = buffer(desc.ByteWidth, 0, D3D10_USAGE_STAGING, D3D10_CPU_ACCESS_READ);
    std::vector<float> floats(count);
    if (staging == nullptr) return floats;
    device_->CopyResource(staging, source);
    void* data = nullptr;
    EXPECT_EQ(staging->Map(D3D10_MAP_READ, 0, &data), S_OK);
    if (data != nullptr) std::memcpy(floats.data(), data, count * sizeof(float));
    staging->Unmap();
    staging->Release();
    return floats;
  }
};

// What the square's six vertices capture as (x, y) and, after them, the rest of a record.
std::vector<float> squarePositions(std::size_t floatsPerVertex, float extra(float x, float y, std::size_t)) {
  std::vector<float> expected;
  for (UINT vertex = 0; vertex < squareVertices; ++vertex) {
    const float x = square[2 * vertex], y = square[2 * vertex + 1];
    expected.push_back(x);
    expected.push_back(y);
    for (std::size_t component = 2; component < floatsPerVertex; ++component) {
      expected.push_back(extra(x, y, component));
    }
  }
  return expected;
}

struct CaptureCase {
  const char* name;
  std::vector<std::uint8_t> bytecode;
  std::vector<D3D10_SO_DECLARATION_ENTRY> entries;
  UINT stride;
  std::size_t floatsPerVertex;
  float (*extra)(float x, float y, std::size_t component);
};

const CaptureCase captureCases[] = {
    // Position x and y, then COLOR0's y and z (2y and 1.0), then a gap the stride leaves.
    {"geometry shader",
     doublingGeometryShader(),
     {{"SV_POSITION", 0, 0, 2, 0}, {"COLOR", 0, 1, 2, 0}},
     24,
     6,
     [](float, float y, std::size_t component) {
       return component == 2 ? 2 * y : component == 3 ? 1.0f : 0.0f;
     }},
    // A vertex shader's position: x, y, z (0.5) and w (1).
    {"vertex shader",
     positionShader(),
     {{"SV_Position", 0, 0, 4, 0}},
     0,
     4,
     [](float, float, std::size_t component) { return component == 2 ? 0.5f : 1.0f; }},
};

using StreamOutputCapture = SuiteWindowTable<StreamOutputTest, CaptureCase, size, size>;

TEST_P(StreamOutputCapture, ReadsBackThroughAStagingBuffer) {
  const CaptureCase& capture = GetParam();
  ID3D10GeometryShader* shader = streamingShader(capture.bytecode, capture.entries, capture.stride);
  ASSERT_NE(shader, nullptr);
  ID3D10Buffer* target = buffer(1024, D3D10_BIND_STREAM_OUTPUT | D3D10_BIND_VERTEX_BUFFER);
  ASSERT_NE(target, nullptr);
  ID3D10Query* statistics = query(D3D10_QUERY_SO_STATISTICS);
  const UINT offset = 0;
  device_->SOSetTargets(1, &target, &offset);
  device_->GSSetShader(shader);
  statistics->Begin();
  drawSquare(1, 0, 0);
  statistics->End();
  device_->GSSetShader(nullptr);
  device_->SOSetTargets(0, nullptr, nullptr);

  const std::vector<float> expected = squarePositions(capture.floatsPerVertex, capture.extra);
  const std::vector<float> captured = readBack(target, expected.size());
  for (std::size_t index = 0; index < expected.size(); ++index) {
    EXPECT_FLOAT_EQ(captured[index], expected[index]) << "float " << index;
  }
  D3D10_QUERY_DATA_SO_STATISTICS counts{};
  EXPECT_EQ(waitForData(statistics, counts), S_OK);
  EXPECT_EQ(counts.NumPrimitivesWritten, UINT64{2});
  EXPECT_EQ(counts.PrimitivesStorageNeeded, UINT64{2});
  statistics->Release();
  target->Release();
  shader->Release();
}

INSTANTIATE_TEST_SUITE_P(Stages, StreamOutputCapture, ::testing::ValuesIn(captureCases),
                         tavrin::test::caseName<CaptureCase>);

TEST_F(StreamOutputTest, DrawAutoDrawsWhatWasCaptured) {
  const std::vector<D3D10_SO_DECLARATION_ENTRY> entries = {{"SV_POSITION", 0, 0, 2, 0}};
  ID3D10GeometryShader* shader = streamingShader(doublingGeometryShader(), entries, 8);
  ID3D10Buffer* captured = buffer(1024, D3D10_BIND_STREAM_OUTPUT | D3D10_BIND_VERTEX_BUFFER);
  ASSERT_NE(shader, nullptr);
  ASSERT_NE(captured, nullptr);
  clear();
  const UINT offset = 0;
  device_->SOSetTargets(1, &captured, &offset);
  device_->GSSetShader(shader);
  // Twice: the second capture appends to the first.
  drawSquare(0, 0, 0);
  drawSquare(0, 0, 0);
  device_->GSSetShader(nullptr);
  device_->SOSetTargets(0, nullptr, nullptr);
  std::vector<float> twice = squarePositions(2, nullptr);
  twice.insert(twice.end(), twice.begin(), twice.end());
  EXPECT_EQ(readBack(captured, twice.size()), twice);

  clear();
  ID3D10Query* statistics = query(D3D10_QUERY_PIPELINE_STATISTICS);
  const UINT stride = 2 * sizeof(float);
  device_->IASetVertexBuffers(0, 1, &captured, &stride, &offset);
  statistics->Begin();
  const float green[4] = {0, 1, 0, 1};
  device_->UpdateSubresource(constants_, 0, nullptr, green, 0, 0);
  device_->DrawAuto();
  statistics->End();
  D3D10_QUERY_DATA_PIPELINE_STATISTICS counts{};
  EXPECT_EQ(waitForData(statistics, counts), S_OK);
  EXPECT_EQ(counts.IAVertices, UINT64{2 * squareVertices});
  EXPECT_EQ(middle(), (std::array<std::uint8_t, 4>{0, 255, 0, 255}));
  statistics->Release();
  captured->Release();
  shader->Release();
}

TEST_F(StreamOutputTest, AFullTargetOverflowsAndTheQueriesSaySo) {
  const std::vector<D3D10_SO_DECLARATION_ENTRY> entries = {{"SV_POSITION", 0, 0, 2, 0}};
  ID3D10GeometryShader* shader = streamingShader(doublingGeometryShader(), entries, 8);
  // Room for one triangle of the two.
  ID3D10Buffer* small = buffer(3 * 8, D3D10_BIND_STREAM_OUTPUT);
  ID3D10Query* statistics = query(D3D10_QUERY_SO_STATISTICS);
  ID3D10Predicate* overflow = predicate(D3D10_QUERY_SO_OVERFLOW_PREDICATE);
  ID3D10Predicate* fits = predicate(D3D10_QUERY_SO_OVERFLOW_PREDICATE);
  ASSERT_NE(shader, nullptr);
  ASSERT_NE(small, nullptr);
  const UINT offset = 0;
  device_->GSSetShader(shader);
  fits->Begin();
  fits->End();
  device_->SOSetTargets(1, &small, &offset);
  statistics->Begin();
  overflow->Begin();
  drawSquare(0, 0, 0);
  overflow->End();
  statistics->End();
  D3D10_QUERY_DATA_SO_STATISTICS counts{};
  EXPECT_EQ(waitForData(statistics, counts), S_OK);
  EXPECT_EQ(counts.NumPrimitivesWritten, UINT64{1});
  EXPECT_EQ(counts.PrimitivesStorageNeeded, UINT64{2});
  BOOL overflowed = FALSE;
  EXPECT_EQ(waitForData(overflow, overflowed), S_OK);
  EXPECT_EQ(overflowed, TRUE);
  EXPECT_EQ(waitForData(fits, overflowed), S_OK);
  EXPECT_EQ(overflowed, FALSE);
  for (IUnknown* object : std::initializer_list<IUnknown*>{fits, overflow, statistics, small, shader}) {
    object->Release();
  }
}

// Shaders as the effect compiler makes them: positions at depth 0.5, once with w = 1 and once
// with w = 2, a geometry shader passing triangles through, and a vertex shader replaying
// captured positions.
constexpr char depthEffect[] = R"(
struct Placed { float4 position : SV_Position; };
Placed Place(float2 position : POSITION) { Placed placed; placed.position = float4(position, 0.5, 1); return placed; }
Placed PlaceScaled(float2 position : POSITION) {
  Placed placed; placed.position = float4(position * 2, 1, 2); return placed;
}
Placed Replay(float4 position : POSITION) { Placed placed; placed.position = position; return placed; }
[maxvertexcount(3)]
void Pass(triangle Placed input[3], inout TriangleStream<Placed> stream) {
  for (int i = 0; i < 3; ++i) stream.Append(input[i]);
}
float4 Paint() : SV_Target { return float4(0, 1, 0, 1); }
technique10 T {
  pass Place { SetVertexShader(CompileShader(vs_4_0, Place())); SetGeometryShader(CompileShader(gs_4_0, Pass()));
               SetPixelShader(CompileShader(ps_4_0, Paint())); }
  pass Scaled { SetVertexShader(CompileShader(vs_4_0, PlaceScaled())); SetGeometryShader(NULL);
                SetPixelShader(CompileShader(ps_4_0, Paint())); }
  pass Replay { SetVertexShader(CompileShader(vs_4_0, Replay())); SetGeometryShader(NULL);
                SetPixelShader(CompileShader(ps_4_0, Paint())); }
}
)";

// Draws the square with the effect's shaders, made by the device from the bytecode the effect
// hands out, into the window with a depth buffer and the default depth test (less).
class StreamOutputDepthTest : public StreamOutputTest {
 protected:
  void SetUp() override {
    StreamOutputTest::SetUp();
    ID3D10Blob* errors = nullptr;
    ASSERT_EQ(D3DX10CreateEffectFromMemory(depthEffect, sizeof depthEffect - 1, "depth.fx", nullptr, nullptr, "fx_4_0",
                                           0, 0, device_, nullptr, nullptr, &effect_, &errors, nullptr),
              S_OK)
        << (errors != nullptr ? static_cast<const char*>(errors->GetBufferPointer()) : "");
    if (errors != nullptr) errors->Release();
    const D3D10_TEXTURE2D_DESC depthDesc{size, size, 1, 1, DXGI_FORMAT_D24_UNORM_S8_UINT, {1, 0}, D3D10_USAGE_DEFAULT,
                                         D3D10_BIND_DEPTH_STENCIL, 0, 0};
    ASSERT_EQ(device_->CreateTexture2D(&depthDesc, nullptr, &depth_), S_OK);
    ASSERT_EQ(device_->CreateDepthStencilView(depth_, nullptr, &depthView_), S_OK);
    device_->OMSetRenderTargets(1, &target_, depthView_);
    const D3D10_EFFECT_SHADER_DESC paint = shaderDesc("Place", &ID3D10EffectPass::GetPixelShaderDesc);
    ASSERT_EQ(device_->CreatePixelShader(paint.pBytecode, paint.BytecodeLength, &paint_), S_OK);
    device_->PSSetShader(paint_);
  }

  void TearDown() override {
    for (IUnknown* object : std::initializer_list<IUnknown*>{paint_, depthView_, depth_, effect_}) {
      if (object != nullptr) object->Release();
    }
    StreamOutputTest::TearDown();
  }

  D3D10_EFFECT_SHADER_DESC shaderDesc(const char* pass,
                                      HRESULT (STDMETHODCALLTYPE ID3D10EffectPass::*stage)(D3D10_PASS_SHADER_DESC*)) {
    D3D10_PASS_SHADER_DESC passShader{};
    D3D10_EFFECT_SHADER_DESC desc{};
    EXPECT_EQ((effect_->GetTechniqueByIndex(0)->GetPassByName(pass)->*stage)(&passShader), S_OK);
    EXPECT_EQ(passShader.pShaderVariable->GetShaderDesc(passShader.ShaderIndex, &desc), S_OK);
    return desc;
  }

  static std::vector<std::uint8_t> bytes(const D3D10_EFFECT_SHADER_DESC& desc) {
    const auto* first = static_cast<const std::uint8_t*>(desc.pBytecode);
    return std::vector<std::uint8_t>(first, first + desc.BytecodeLength);
  }

  // The pass's vertex shader, bound with an input layout of `format` positions.
  ID3D10VertexShader* useVertexShader(const char* pass, DXGI_FORMAT format) {
    const D3D10_EFFECT_SHADER_DESC desc = shaderDesc(pass, &ID3D10EffectPass::GetVertexShaderDesc);
    ID3D10VertexShader* shader = nullptr;
    EXPECT_EQ(device_->CreateVertexShader(desc.pBytecode, desc.BytecodeLength, &shader), S_OK);
    const D3D10_INPUT_ELEMENT_DESC element{"POSITION", 0, format, 0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0};
    ID3D10InputLayout* layout = nullptr;
    EXPECT_EQ(device_->CreateInputLayout(&element, 1, desc.pBytecode, desc.BytecodeLength, &layout), S_OK);
    device_->IASetInputLayout(layout);
    device_->VSSetShader(shader);
    if (layout != nullptr) layout->Release();
    return shader;
  }

  // Whether the square's middle pixel is drawn with the depth buffer cleared to `depth`.
  bool drawnOver(float depth, const std::function<void()>& draw) {
    clear();
    device_->ClearDepthStencilView(depthView_, D3D10_CLEAR_DEPTH, depth, 0);
    draw();
    return middle() == (std::array<std::uint8_t, 4>{0, 255, 0, 255});
  }

  ID3D10Effect* effect_ = nullptr;
  ID3D10Texture2D* depth_ = nullptr;
  ID3D10DepthStencilView* depthView_ = nullptr;
  ID3D10PixelShader* paint_ = nullptr;
};

enum class Geometry { none, passing, streaming, vertexStreaming };

struct DepthCase {
  const char* name;
  const char* pass;
  Geometry geometry;
  float z, w;              // what the vertex shader writes besides x and y (times w)
  float minDepth = 0.0f;   // the viewport's depth range
  float maxDepth = 1.0f;
  INT depthBias = 0;
  float hiddenBy = 0.49f;  // depth buffers the draw lands behind and in front of
  float drawnOver = 0.51f;
};

const DepthCase depthCases[] = {
    {"vertex shader", "Place", Geometry::none, 0.5f, 1.0f},
    {"vertex shader, w 2", "Scaled", Geometry::none, 1.0f, 2.0f},
    {"vertex and geometry shader", "Place", Geometry::passing, 0.5f, 1.0f},
    {"geometry shader streaming", "Place", Geometry::streaming, 0.5f, 1.0f},
    {"vertex shader streaming", "Place", Geometry::vertexStreaming, 0.5f, 1.0f},
    {"vertex shader streaming, w 2", "Scaled", Geometry::vertexStreaming, 1.0f, 2.0f},
    // 0.5 of the range 0.5..1.
    {"vertex and geometry shader, depth range", "Place", Geometry::passing, 0.5f, 1.0f, 0.5f, 1.0f, 0, 0.74f, 0.76f},
    // About 0.02 of 24-bit depth steps further.
    {"vertex shader, depth bias", "Place", Geometry::none, 0.5f, 1.0f, 0.0f, 1.0f, 1 << 18, 0.51f, 0.55f},
};

using StreamOutputDepth = SuiteWindowTable<StreamOutputDepthTest, DepthCase, size, size>;

// The depth a draw lands at, whichever stage is the last before the rasterizer, through the
// viewport's depth range and depth bias: drawn over a depth buffer cleared just behind it and
// hidden by one just in front. A capture holds the position the shader wrote, and DrawAuto
// of it lands at depth 0.5 again.
TEST_P(StreamOutputDepth, IsDirect3DsThroughEveryStageAndTheCapture) {
  const std::vector<D3D10_SO_DECLARATION_ENTRY> entries = {{"SV_POSITION", 0, 0, 4, 0}};
  const std::vector<std::uint8_t> geometryBytes = bytes(shaderDesc("Place", &ID3D10EffectPass::GetGeometryShaderDesc));
  const DepthCase& draw = GetParam();
  ID3D10VertexShader* vertex = useVertexShader(draw.pass, DXGI_FORMAT_R32G32_FLOAT);
  ID3D10GeometryShader* geometry = nullptr;
  if (draw.geometry == Geometry::passing) {
    EXPECT_EQ(device_->CreateGeometryShader(geometryBytes.data(), geometryBytes.size(), &geometry), S_OK);
  } else if (draw.geometry == Geometry::streaming) {
    geometry = streamingShader(geometryBytes, entries, 0);
  } else if (draw.geometry == Geometry::vertexStreaming) {
    geometry = streamingShader(bytes(shaderDesc(draw.pass, &ID3D10EffectPass::GetVertexShaderDesc)), entries, 0);
  }
  const bool streams = draw.geometry == Geometry::streaming || draw.geometry == Geometry::vertexStreaming;
  ID3D10Buffer* target = buffer(1024, D3D10_BIND_STREAM_OUTPUT | D3D10_BIND_VERTEX_BUFFER);
  ASSERT_NE(target, nullptr);
  const UINT offset = 0;
  if (streams) device_->SOSetTargets(1, &target, &offset);
  device_->GSSetShader(geometry);
  const D3D10_VIEWPORT viewport{0, 0, size, size, draw.minDepth, draw.maxDepth};
  device_->RSSetViewports(1, &viewport);
  const D3D10_RASTERIZER_DESC biased{D3D10_FILL_SOLID, D3D10_CULL_BACK, FALSE, draw.depthBias, 0.0f, 0.0f,
                                     TRUE,             FALSE,           FALSE, FALSE};
  ID3D10RasterizerState* rasterizer = nullptr;
  EXPECT_EQ(device_->CreateRasterizerState(&biased, &rasterizer), S_OK);
  device_->RSSetState(rasterizer);
  const auto drawSquareOnce = [&] { device_->Draw(squareVertices, 0); };
  EXPECT_TRUE(drawnOver(draw.drawnOver, drawSquareOnce));
  EXPECT_FALSE(drawnOver(draw.hiddenBy, drawSquareOnce));
  device_->RSSetState(nullptr);
  const D3D10_VIEWPORT whole{0, 0, size, size, 0.0f, 1.0f};
  device_->RSSetViewports(1, &whole);
  device_->GSSetShader(nullptr);
  device_->SOSetTargets(0, nullptr, nullptr);

  if (streams) {
    // Each draw captured the square; the second capture appended to the first.
    const std::vector<float> expected = squarePositions(4, [](float, float, std::size_t) { return 0.0f; });
    const std::vector<float> captured = readBack(target, 2 * expected.size());
    for (std::size_t index = 0; index < captured.size(); ++index) {
      const std::size_t component = index % 4;
      const float xy = expected[index % expected.size()] * draw.w;
      const float wrote = component == 2 ? draw.z : component == 3 ? draw.w : xy;
      EXPECT_EQ(captured[index], wrote) << "float " << index;
    }
    ID3D10VertexShader* replay = useVertexShader("Replay", DXGI_FORMAT_R32G32B32A32_FLOAT);
    const UINT stride = 4 * sizeof(float);
    device_->IASetVertexBuffers(0, 1, &target, &stride, &offset);
    EXPECT_TRUE(drawnOver(0.51f, [&] { device_->DrawAuto(); }));
    EXPECT_FALSE(drawnOver(0.49f, [&] { device_->DrawAuto(); }));
    if (replay != nullptr) replay->Release();
    const UINT squareStride = 2 * sizeof(float);
    device_->IASetVertexBuffers(0, 1, &vertices_, &squareStride, &offset);
  }
  for (IUnknown* object : std::initializer_list<IUnknown*>{rasterizer, target, geometry, vertex}) {
    if (object != nullptr) object->Release();
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, StreamOutputDepth, ::testing::ValuesIn(depthCases), tavrin::test::caseName<DepthCase>);

TEST_F(StreamOutputTest, TargetsAreBoundStateWithTheirOffsets) {
  ID3D10Buffer* first = buffer(64, D3D10_BIND_STREAM_OUTPUT);
  ID3D10Buffer* second = buffer(64, D3D10_BIND_STREAM_OUTPUT | D3D10_BIND_VERTEX_BUFFER);
  ID3D10Buffer* vertexOnly = buffer(64, D3D10_BIND_VERTEX_BUFFER);
  ID3D10Buffer* const targets[3] = {first, vertexOnly, second};
  const UINT offsets[3] = {4, 8, ~0u};
  device_->SOSetTargets(3, targets, offsets);
  ID3D10Buffer* bound[4] = {};
  UINT boundOffsets[4] = {1, 1, 1, 1};
  device_->SOGetTargets(4, bound, boundOffsets);
  EXPECT_EQ(bound[0], first);
  EXPECT_EQ(bound[1], nullptr);  // not made for stream output
  EXPECT_EQ(bound[2], second);
  EXPECT_EQ(bound[3], nullptr);
  EXPECT_EQ(boundOffsets[0], 4u);
  EXPECT_EQ(boundOffsets[1], 0u);
  EXPECT_EQ(boundOffsets[2], ~0u);
  for (ID3D10Buffer* buffer : bound) {
    if (buffer != nullptr) buffer->Release();
  }
  // A released target is no longer bound.
  second->Release();
  device_->SOGetTargets(4, bound, nullptr);
  EXPECT_EQ(bound[2], nullptr);
  if (bound[0] != nullptr) bound[0]->Release();
  first->Release();
  vertexOnly->Release();
}

struct DeclarationCase {
  const char* name;
  std::vector<std::uint8_t> (*bytecode)();
  std::vector<D3D10_SO_DECLARATION_ENTRY> entries;
  UINT stride;
};

const DeclarationCase declarationCases[] = {
    {"no entries", doublingGeometryShader, {}, 0},
    {"no components", doublingGeometryShader, {{"COLOR", 0, 0, 0, 0}}, 0},
    {"past the fourth component", doublingGeometryShader, {{"COLOR", 0, 2, 3, 0}}, 0},
    {"slot past the last", doublingGeometryShader, {{"COLOR", 0, 0, 4, 4}}, 0},
    {"an output the shader lacks", doublingGeometryShader, {{"TEXCOORD", 0, 0, 4, 0}}, 0},
    {"another index of it", doublingGeometryShader, {{"COLOR", 1, 0, 4, 0}}, 0},
    {"stride short of the entries", doublingGeometryShader, {{"COLOR", 0, 0, 4, 0}}, 12},
    {"stride not of whole components", doublingGeometryShader, {{"COLOR", 0, 0, 4, 0}}, 18},
    {"two entries in a second buffer", doublingGeometryShader, {{"COLOR", 0, 0, 2, 1}, {"SV_POSITION", 0, 0, 2, 1}}, 0},
    {"a pixel shader", colourShader, {{"COLOR", 0, 0, 4, 0}}, 0},
};

using RefusedDeclaration = SuiteWindowTable<StreamOutputTest, DeclarationCase, size, size>;

TEST_P(RefusedDeclaration, IsRefused) {
  const DeclarationCase& call = GetParam();
  auto* shader = reinterpret_cast<ID3D10GeometryShader*>(0x1);
  const std::vector<std::uint8_t> bytecode = call.bytecode();
  EXPECT_EQ(device_->CreateGeometryShaderWithStreamOutput(bytecode.data(), bytecode.size(),
                                                          call.entries.empty() ? nullptr : call.entries.data(),
                                                          static_cast<UINT>(call.entries.size()), call.stride,
                                                          &shader),
            E_INVALIDARG);
  EXPECT_EQ(shader, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Declarations, RefusedDeclaration, ::testing::ValuesIn(declarationCases),
                         tavrin::test::caseName<DeclarationCase>);

TEST_F(StreamOutputTest, ADeclarationOfTwoBuffersOnlyValidatesWithoutAnOutPointer) {
  const auto geometry = doublingGeometryShader();
  const std::vector<D3D10_SO_DECLARATION_ENTRY> buffers = {{"COLOR", 0, 0, 4, 0}, {"SV_POSITION", 0, 0, 4, 1}};
  EXPECT_EQ(device_->CreateGeometryShaderWithStreamOutput(geometry.data(), geometry.size(), buffers.data(), 2, 0,
                                                          nullptr),
            S_FALSE);
}

}  // namespace
}  // namespace graphics_test
