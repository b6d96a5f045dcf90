// ID3DX10Mesh: a mesh of two subsets sorted by Optimize and drawn one subset at a time, read
// back; adjacency and point representatives of a seam; clones into other declarations;
// rays meeting its faces; and what bad calls get.
#include <d3dx10.h>

#include <cstring>

#include "HandWrittenShaders.h"
#include "TextureTarget.h"

namespace graphics_test {
namespace {

constexpr UINT size = 32;
const Rgba black{0, 0, 0, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255};

struct Vertex {
  float x, y, z;
  float r, g, b, a;
};

const D3D10_INPUT_ELEMENT_DESC declaration[] = {
    {"POSITION", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0},
    {"COLOR", 0, DXGI_FORMAT_R32G32B32A32_FLOAT, 0, D3D10_APPEND_ALIGNED_ELEMENT, D3D10_INPUT_PER_VERTEX_DATA, 0}};

// Two quads side by side in clip space, each of its own vertices: the left red, the right
// green. The seam at x = 0 has a vertex of each quad at each end.
const Vertex vertices[8] = {{-1, 1, 0.5f, 1, 0, 0, 1}, {0, 1, 0.5f, 1, 0, 0, 1}, {0, -1, 0.5f, 1, 0, 0, 1},
                            {-1, -1, 0.5f, 1, 0, 0, 1}, {0, 1, 0.5f, 0, 1, 0, 1}, {1, 1, 0.5f, 0, 1, 0, 1},
                            {1, -1, 0.5f, 0, 1, 0, 1},  {0, -1, 0.5f, 0, 1, 0, 1}};
// Faces 0 and 2 are the right quad, 1 and 3 the left: interleaved, so only sorting groups them.
const WORD indices[12] = {4, 5, 6, 0, 1, 2, 4, 6, 7, 0, 2, 3};
const UINT attributes[4] = {1, 0, 1, 0};

class MeshTest : public TextureTargetTest {
 protected:
  void SetUp() override {
    TextureTargetTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(createTarget(size, size));
    clear(black);
    ASSERT_EQ(D3DX10CreateMesh(device_, declaration, 2, "POSITION", 8, 4, 0, &mesh_), S_OK);
    keep(mesh_);
    ASSERT_EQ(mesh_->SetVertexData(0, vertices), S_OK);
    ASSERT_EQ(mesh_->SetIndexData(indices, 12), S_OK);
    ASSERT_EQ(mesh_->SetAttributeData(attributes), S_OK);
  }

  // Shaders passing the vertex colour through, and the input layout of the mesh's declaration.
  void bindColourShaders() {
    platform::ShaderBytecode vertex;
    vertex.stage = platform::ShaderStage::Vertex;
    vertex.glsl =
        "#version 330\nin vec3 tv_in0;\nin vec4 tv_in1;\nout vec4 tv_v_COLOR0;\n"
        "void main() { tv_v_COLOR0 = tv_in1; gl_Position = vec4(tv_in0, 1.0); }\n";
    vertex.inputs = {{"POSITION", 0, platform::ShaderComponentType::Float32, 3, 0, "tv_in0"},
                     {"COLOR", 0, platform::ShaderComponentType::Float32, 4, 1, "tv_in1"}};
    const auto vertexBytes = platform::serializeShaderBytecode(vertex);
    const auto pixelBytes = handWrittenShader(platform::ShaderStage::Pixel,
                                              "#version 330\nin vec4 tv_v_COLOR0;\nout vec4 target;\n"
                                              "void main() { target = tv_v_COLOR0; }\n");
    ID3D10VertexShader* vertexShader = nullptr;
    ID3D10PixelShader* pixelShader = nullptr;
    ID3D10InputLayout* layout = nullptr;
    ASSERT_EQ(device_->CreateVertexShader(vertexBytes.data(), vertexBytes.size(), &vertexShader), S_OK);
    keep(vertexShader);
    ASSERT_EQ(device_->CreatePixelShader(pixelBytes.data(), pixelBytes.size(), &pixelShader), S_OK);
    keep(pixelShader);
    const D3D10_INPUT_ELEMENT_DESC* elements = nullptr;
    UINT count = 0;
    ASSERT_EQ(mesh_->GetVertexDescription(&elements, &count), S_OK);
    ASSERT_EQ(device_->CreateInputLayout(elements, count, vertexBytes.data(), vertexBytes.size(), &layout), S_OK);
    keep(layout);
    device_->VSSetShader(vertexShader);
    device_->PSSetShader(pixelShader);
    device_->IASetInputLayout(layout);
  }

  ID3DX10Mesh* mesh_ = nullptr;
};

TEST_F(MeshTest, OptimizeSortsFacesIntoSubsetsDrawnOneAtATime) {
  UINT faceRemap[4] = {};
  ID3D10Blob* vertexRemap = nullptr;
  ASSERT_EQ(mesh_->Optimize(D3DX10_MESH_OPT_ATTR_SORT, faceRemap, &vertexRemap), S_OK);
  keep(vertexRemap);
  EXPECT_EQ(std::vector<UINT>(faceRemap, faceRemap + 4), (std::vector<UINT>{1, 3, 0, 2}));
  ASSERT_EQ(vertexRemap->GetBufferSize(), 8 * sizeof(UINT));
  EXPECT_EQ(static_cast<const UINT*>(vertexRemap->GetBufferPointer())[5], 5u);

  UINT tableSize = 0;
  ASSERT_EQ(mesh_->GetAttributeTable(nullptr, &tableSize), S_OK);
  ASSERT_EQ(tableSize, 2u);
  D3DX10_ATTRIBUTE_RANGE table[2] = {};
  ASSERT_EQ(mesh_->GetAttributeTable(table, &tableSize), S_OK);
  EXPECT_EQ(table[0].AttribId, 0u);
  EXPECT_EQ(table[0].FaceStart, 0u);
  EXPECT_EQ(table[0].FaceCount, 2u);
  EXPECT_EQ(table[0].VertexStart, 0u);
  EXPECT_EQ(table[0].VertexCount, 4u);
  EXPECT_EQ(table[1].AttribId, 1u);
  EXPECT_EQ(table[1].FaceStart, 2u);
  EXPECT_EQ(table[1].VertexStart, 4u);
  EXPECT_EQ(table[1].VertexCount, 4u);
  ID3DX10MeshBuffer* attributeBuffer = nullptr;
  ASSERT_EQ(mesh_->GetAttributeBuffer(&attributeBuffer), S_OK);
  keep(attributeBuffer);
  void* data = nullptr;
  SIZE_T bytes = 0;
  ASSERT_EQ(attributeBuffer->Map(&data, &bytes), S_OK);
  EXPECT_EQ(bytes, 4 * sizeof(UINT));
  EXPECT_EQ(static_cast<const UINT*>(data)[1], 0u);
  EXPECT_EQ(static_cast<const UINT*>(data)[2], 1u);
  attributeBuffer->Unmap();

  ASSERT_EQ(mesh_->CommitToDevice(), S_OK);
  ASSERT_NO_FATAL_FAILURE(bindColourShaders());
  ASSERT_EQ(mesh_->DrawSubset(0), S_OK);
  auto texels = readTarget();
  EXPECT_EQ(countInside(texels, {0, 0, 16, 32}, [](Rgba c) { return c == red; }), 16 * 32);
  EXPECT_EQ(countInside(texels, {16, 0, 32, 32}, [](Rgba c) { return c == black; }), 16 * 32);
  ASSERT_EQ(mesh_->DrawSubset(1), S_OK);
  texels = readTarget();
  EXPECT_EQ(countInside(texels, {0, 0, 16, 32}, [](Rgba c) { return c == red; }), 16 * 32);
  EXPECT_EQ(countInside(texels, {16, 0, 32, 32}, [](Rgba c) { return c == green; }), 16 * 32);
  EXPECT_EQ(mesh_->DrawSubset(7), D3DERR_INVALIDCALL);

  ID3D10Buffer* deviceIndices = nullptr;
  ASSERT_EQ(mesh_->GetDeviceIndexBuffer(&deviceIndices), S_OK);
  keep(deviceIndices);
  D3D10_BUFFER_DESC desc{};
  deviceIndices->GetDesc(&desc);
  EXPECT_EQ(desc.ByteWidth, 12 * sizeof(WORD));
}

TEST_F(MeshTest, AnAttributeTableSetByHandDrawsAndFillsTheAttributeBuffer) {
  // The faces as given: 0 and 2 right, 1 and 3 left; a subset of one face each way.
  const D3DX10_ATTRIBUTE_RANGE table[2] = {{5, 1, 1, 0, 4}, {6, 0, 1, 4, 4}};
  ASSERT_EQ(mesh_->SetAttributeTable(table, 2), S_OK);
  ASSERT_EQ(mesh_->GenerateAttributeBufferFromTable(), S_OK);
  ID3DX10MeshBuffer* attributeBuffer = nullptr;
  ASSERT_EQ(mesh_->GetAttributeBuffer(&attributeBuffer), S_OK);
  keep(attributeBuffer);
  void* data = nullptr;
  attributeBuffer->Map(&data, nullptr);
  EXPECT_EQ(static_cast<const UINT*>(data)[0], 6u);
  EXPECT_EQ(static_cast<const UINT*>(data)[1], 5u);
  ASSERT_EQ(mesh_->CommitToDevice(), S_OK);
  ASSERT_NO_FATAL_FAILURE(bindColourShaders());
  ASSERT_EQ(mesh_->DrawSubset(5), S_OK);
  // One triangle of the left quad: above its diagonal from top-left to bottom-right.
  const auto texels = readTarget();
  EXPECT_TRUE(at(texels, 12, 2) == red);
  EXPECT_TRUE(at(texels, 2, 12) == black);
  EXPECT_EQ(countInside(texels, {16, 0, 32, 32}, [](Rgba c) { return c != black; }), 0);
}

TEST_F(MeshTest, AdjacencyJoinsFacesAcrossEdgesTheirPointsShare) {
  ASSERT_EQ(mesh_->GenerateAdjacencyAndPointReps(0.0f), S_OK);
  ID3DX10MeshBuffer* reps = nullptr;
  ASSERT_EQ(mesh_->GetPointRepBuffer(&reps), S_OK);
  keep(reps);
  void* data = nullptr;
  reps->Map(&data, nullptr);
  const UINT* pointReps = static_cast<const UINT*>(data);
  // The right quad's seam vertices (4 and 7) stand at the left quad's 1 and 2.
  EXPECT_EQ(std::vector<UINT>(pointReps, pointReps + 8), (std::vector<UINT>{0, 1, 2, 3, 1, 5, 6, 2}));

  ID3DX10MeshBuffer* adjacencyBuffer = nullptr;
  ASSERT_EQ(mesh_->GetAdjacencyBuffer(&adjacencyBuffer), S_OK);
  keep(adjacencyBuffer);
  adjacencyBuffer->Map(&data, nullptr);
  const UINT* adjacency = static_cast<const UINT*>(data);
  const UINT none = 0xFFFFFFFFu;
  // Face 0 (4 5 6): 4-5 open, 5-6 open, 6-4 the diagonal to face 2.
  EXPECT_EQ(std::vector<UINT>(adjacency, adjacency + 3), (std::vector<UINT>{none, none, 2}));
  // Face 1 (0 1 2): 1-2 is the seam, met by face 2's 7-4.
  EXPECT_EQ(std::vector<UINT>(adjacency + 3, adjacency + 6), (std::vector<UINT>{none, 2, 3}));
  EXPECT_EQ(std::vector<UINT>(adjacency + 6, adjacency + 9), (std::vector<UINT>{0, none, 1}));

  // Discarded, the adjacency is gone.
  ASSERT_EQ(mesh_->Discard(D3DX10_MESH_DISCARD_ADJACENCY), S_OK);
  EXPECT_EQ(mesh_->GetAdjacencyBuffer(&adjacencyBuffer), D3DERR_INVALIDCALL);
  EXPECT_EQ(adjacencyBuffer, nullptr);
}

TEST_F(MeshTest, CloneKeepsWhatTheNewDeclarationShares) {
  ASSERT_EQ(mesh_->Optimize(D3DX10_MESH_OPT_ATTR_SORT, nullptr, nullptr), S_OK);
  const D3D10_INPUT_ELEMENT_DESC other[] = {
      {"TEXCOORD", 0, DXGI_FORMAT_R32G32_FLOAT, 0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0},
      {"position", 0, DXGI_FORMAT_R32G32B32_FLOAT, 1, 0, D3D10_INPUT_PER_VERTEX_DATA, 0}};
  ID3DX10Mesh* clone = nullptr;
  ASSERT_EQ(mesh_->CloneMesh(D3DX10_MESH_32_BIT, "POSITION", other, 2, &clone), S_OK);
  keep(clone);
  EXPECT_EQ(clone->GetFlags(), UINT(D3DX10_MESH_32_BIT));
  EXPECT_EQ(clone->GetVertexBufferCount(), 2u);
  EXPECT_EQ(clone->GetFaceCount(), 4u);
  UINT tableSize = 0;
  clone->GetAttributeTable(nullptr, &tableSize);
  EXPECT_EQ(tableSize, 2u);

  ID3DX10MeshBuffer* positions = nullptr;
  ASSERT_EQ(clone->GetVertexBuffer(1, &positions), S_OK);
  keep(positions);
  void* data = nullptr;
  SIZE_T bytes = 0;
  positions->Map(&data, &bytes);
  ASSERT_EQ(bytes, 8 * 12u);
  EXPECT_EQ(static_cast<const float*>(data)[5 * 3], 1.0f);  // vertex 5's x
  ID3DX10MeshBuffer* texcoords = nullptr;
  ASSERT_EQ(clone->GetVertexBuffer(0, &texcoords), S_OK);
  keep(texcoords);
  texcoords->Map(&data, &bytes);
  EXPECT_EQ(static_cast<const float*>(data)[3], 0.0f);
  ID3DX10MeshBuffer* cloneIndices = nullptr;
  ASSERT_EQ(clone->GetIndexBuffer(&cloneIndices), S_OK);
  keep(cloneIndices);
  cloneIndices->Map(&data, &bytes);
  ASSERT_EQ(bytes, 12 * 4u);
  // Sorted: the left quad's faces first.
  EXPECT_EQ(static_cast<const UINT*>(data)[0], 0u);
  EXPECT_EQ(static_cast<const UINT*>(data)[11], 7u);
}

// The point (-0.75, 0.25) of the left quad lies in face 3, (-1, 1) (0, -1) (-1, -1), at
// U = 0.25 toward its second corner and V = 0.125 toward its third.
TEST_F(MeshTest, IntersectFindsTheFaceARayMeetsFromEitherSide) {
  struct RayCase {
    D3DXVECTOR3 origin, direction;
    float dist;
  };
  for (const RayCase& ray : {RayCase{{-0.75f, 0.25f, 0}, {0, 0, 1}, 0.5f}, RayCase{{-0.75f, 0.25f, 0}, {0, 0, 2}, 0.25f},
                             RayCase{{-0.75f, 0.25f, 1}, {0, 0, -1}, 0.5f}}) {
    UINT hitCount = 0, face = 99;
    float u = -1, v = -1, dist = -1;
    ID3D10Blob* allHits = nullptr;
    ASSERT_EQ(mesh_->Intersect(const_cast<D3DXVECTOR3*>(&ray.origin), const_cast<D3DXVECTOR3*>(&ray.direction),
                               &hitCount, &face, &u, &v, &dist, &allHits),
              S_OK);
    EXPECT_EQ(hitCount, 1u);
    EXPECT_EQ(face, 3u);
    EXPECT_NEAR(u, 0.25f, 1e-5f);
    EXPECT_NEAR(v, 0.125f, 1e-5f);
    EXPECT_NEAR(dist, ray.dist, 1e-5f);
    ASSERT_NE(allHits, nullptr);
    EXPECT_EQ(allHits->GetBufferSize(), sizeof(D3DX10_INTERSECT_INFO));
    EXPECT_EQ(static_cast<const D3DX10_INTERSECT_INFO*>(allHits->GetBufferPointer())->FaceIndex, 3u);
    allHits->Release();
  }
}

TEST_F(MeshTest, IntersectMissesBesideTheMeshAndBehindTheRay) {
  D3DXVECTOR3 beside(2, 0, 0), behind(-0.5f, 0.5f, 1), forward(0, 0, 1);
  for (D3DXVECTOR3* origin : {&beside, &behind}) {
    UINT hitCount = 99, face = 99;
    ID3D10Blob* allHits = reinterpret_cast<ID3D10Blob*>(this);
    ASSERT_EQ(mesh_->Intersect(origin, &forward, &hitCount, &face, nullptr, nullptr, nullptr, &allHits), S_OK);
    EXPECT_EQ(hitCount, 0u);
    EXPECT_EQ(face, 99u) << "no nearest face to give";
    EXPECT_EQ(allHits, nullptr);
  }
}

// Two triangles on the ray's path, the farther first, of attributes 2 and 1; 32-bit indices.
TEST_F(MeshTest, IntersectGivesTheNearestOfAllHitsAndSubsetsFilterThem) {
  ID3DX10Mesh* stacked = nullptr;
  ASSERT_EQ(D3DX10CreateMesh(device_, declaration, 2, "POSITION", 6, 2, D3DX10_MESH_32_BIT, &stacked), S_OK);
  keep(stacked);
  const Vertex corners[6] = {{-1, -1, 2, 1, 1, 1, 1}, {1, -1, 2, 1, 1, 1, 1}, {0, 1, 2, 1, 1, 1, 1},
                             {-1, -1, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1, 1},  {1, -1, 1, 1, 1, 1, 1}};
  const UINT faces[6] = {0, 1, 2, 3, 4, 5}, faceAttributes[2] = {2, 1};
  ASSERT_EQ(stacked->SetVertexData(0, corners), S_OK);
  ASSERT_EQ(stacked->SetIndexData(faces, 6), S_OK);
  ASSERT_EQ(stacked->SetAttributeData(faceAttributes), S_OK);
  D3DXVECTOR3 origin(0, 0, 0), direction(0, 0, 1);

  UINT hitCount = 0, face = 99;
  float dist = -1;
  ID3D10Blob* allHits = nullptr;
  ASSERT_EQ(stacked->Intersect(&origin, &direction, &hitCount, &face, nullptr, nullptr, &dist, &allHits), S_OK);
  EXPECT_EQ(hitCount, 2u);
  EXPECT_EQ(face, 1u);
  EXPECT_NEAR(dist, 1.0f, 1e-5f);
  ASSERT_NE(allHits, nullptr);
  ASSERT_EQ(allHits->GetBufferSize(), 2 * sizeof(D3DX10_INTERSECT_INFO));
  const auto* hits = static_cast<const D3DX10_INTERSECT_INFO*>(allHits->GetBufferPointer());
  EXPECT_EQ(hits[0].FaceIndex, 0u);
  EXPECT_NEAR(hits[0].Dist, 2.0f, 1e-5f);
  EXPECT_EQ(hits[1].FaceIndex, 1u);
  EXPECT_NEAR(hits[1].Dist, 1.0f, 1e-5f);
  allHits->Release();

  struct SubsetCase {
    UINT attribId, hitCount, face;
    float dist;
  };
  for (const SubsetCase& subset : {SubsetCase{2, 1, 0, 2.0f}, SubsetCase{1, 1, 1, 1.0f}, SubsetCase{7, 0, 99, -1}}) {
    hitCount = 99;
    face = 99;
    dist = -1;
    ASSERT_EQ(stacked->IntersectSubset(subset.attribId, &origin, &direction, &hitCount, &face, nullptr, nullptr, &dist,
                                       nullptr),
              S_OK);
    EXPECT_EQ(hitCount, subset.hitCount) << subset.attribId;
    EXPECT_EQ(face, subset.face) << subset.attribId;
    EXPECT_NEAR(dist, subset.dist, 1e-5f) << subset.attribId;
  }
}

TEST_F(MeshTest, BadCallsGetInvalidCall) {
  ID3DX10Mesh* made = reinterpret_cast<ID3DX10Mesh*>(this);
  EXPECT_EQ(D3DX10CreateMesh(nullptr, declaration, 2, "POSITION", 8, 4, 0, &made), D3DERR_INVALIDCALL);
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(D3DX10CreateMesh(device_, nullptr, 2, "POSITION", 8, 4, 0, &made), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10CreateMesh(device_, declaration, 0, "POSITION", 8, 4, 0, &made), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10CreateMesh(device_, declaration, 2, "NORMAL", 8, 4, 0, &made), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10CreateMesh(device_, declaration, 2, "POSITION", 0, 4, 0, &made), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10CreateMesh(device_, declaration, 2, "POSITION", 70000, 4, 0, &made), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10CreateMesh(device_, declaration, 2, "POSITION", 8, 4, 0x100, &made), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10CreateMesh(device_, declaration, 2, "POSITION", 8, 4, 0, nullptr), D3DERR_INVALIDCALL);

  EXPECT_EQ(mesh_->SetVertexData(1, vertices), D3DERR_INVALIDCALL);
  EXPECT_EQ(mesh_->SetVertexData(0, nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(mesh_->SetIndexData(indices, 13), D3DERR_INVALIDCALL);
  EXPECT_EQ(mesh_->SetAttributeData(nullptr), D3DERR_INVALIDCALL);
  const D3DX10_ATTRIBUTE_RANGE pastTheFaces{0, 3, 2, 0, 8};
  EXPECT_EQ(mesh_->SetAttributeTable(&pastTheFaces, 1), D3DERR_INVALIDCALL);
  D3DX10_ATTRIBUTE_RANGE room[1];
  UINT roomSize = 0;
  ASSERT_EQ(mesh_->Optimize(D3DX10_MESH_OPT_ATTR_SORT, nullptr, nullptr), S_OK);
  EXPECT_EQ(mesh_->GetAttributeTable(room, &roomSize), D3DERR_INVALIDCALL);
  EXPECT_EQ(mesh_->Optimize(0x1, nullptr, nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(mesh_->DrawSubset(0), D3DERR_INVALIDCALL) << "not committed to the device";
  EXPECT_EQ(mesh_->GenerateAdjacencyAndPointReps(-1.0f), D3DERR_INVALIDCALL);
  EXPECT_EQ(mesh_->GetVertexDescription(nullptr, nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(mesh_->CloneMesh(0, "POSITION", nullptr, 2, &made), D3DERR_INVALIDCALL);
  EXPECT_EQ(made, nullptr);
  ID3D10Buffer* deviceBuffer = nullptr;
  EXPECT_EQ(mesh_->GetDeviceVertexBuffer(0, &deviceBuffer), D3DERR_INVALIDCALL);
  EXPECT_EQ(mesh_->GenerateGSAdjacency(), E_NOTIMPL);
  D3DXVECTOR3 ray(0, 0, 1);
  UINT hitCount = 0;
  EXPECT_EQ(mesh_->Intersect(nullptr, &ray, &hitCount, nullptr, nullptr, nullptr, nullptr, nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(mesh_->IntersectSubset(0, &ray, nullptr, &hitCount, nullptr, nullptr, nullptr, nullptr, nullptr),
            D3DERR_INVALIDCALL);
  ASSERT_EQ(mesh_->Discard(D3DX10_MESH_DISCARD_ATTRIBUTE_BUFFER), S_OK);
  EXPECT_EQ(mesh_->IntersectSubset(0, &ray, &ray, &hitCount, nullptr, nullptr, nullptr, nullptr, nullptr),
            D3DERR_INVALIDCALL)
      << "no attribute buffer to pick the subset's faces by";
}

}  // namespace
}  // namespace graphics_test
