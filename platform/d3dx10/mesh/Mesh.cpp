#include "d3dx10/mesh/Mesh.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <numeric>

#include "common/OutPointer.h"
#include "d3dx10/mesh/MeshTopology.h"
#include "d3dx10/mesh/RayIntersection.h"

namespace platform {

namespace {

constexpr UINT knownOptions = D3DX10_MESH_32_BIT | D3DX10_MESH_GS_ADJACENCY;
constexpr UINT knownOptimizations = D3DX10_MESH_OPT_COMPACT | D3DX10_MESH_OPT_ATTR_SORT | D3DX10_MESH_OPT_VERTEX_CACHE |
                                    D3DX10_MESH_OPT_STRIP_REORDER | D3DX10_MESH_OPT_IGNORE_VERTS |
                                    D3DX10_MESH_OPT_DO_NOT_SPLIT | D3DX10_MESH_OPT_DEVICE_INDEPENDENT;
constexpr UINT knownDiscards = 0x1F;

template <typename Interface>
HRESULT handOut(const ComPtr<MeshBuffer>& buffer, Interface** out) {
  if (out == nullptr) return D3DERR_INVALIDCALL;
  *out = nullptr;
  if (!buffer) return D3DERR_INVALIDCALL;
  buffer.copyTo(out);
  return S_OK;
}

}  // namespace

HRESULT Mesh::create(ID3D10Device* device, const D3D10_INPUT_ELEMENT_DESC* declaration, UINT declarationCount,
                     const char* positionSemantic, UINT vertexCount, UINT faceCount, UINT options,
                     ID3DX10Mesh** mesh) {
  nullOutPointers(mesh);
  if (device == nullptr || mesh == nullptr || vertexCount == 0 || faceCount == 0 || (options & ~knownOptions) != 0)
    return D3DERR_INVALIDCALL;
  // 16-bit indices reach 65535 vertices, and no mesh holds more than 2^32 / 3 faces.
  if ((!(options & D3DX10_MESH_32_BIT) && vertexCount > 0xFFFF) || faceCount > 0x55555555u)
    return D3DERR_INVALIDCALL;
  auto* created = new (std::nothrow) Mesh(device, vertexCount, faceCount, options);
  if (created == nullptr) return E_OUTOFMEMORY;
  const HRESULT allocated = created->allocate(declaration, declarationCount, positionSemantic);
  if (FAILED(allocated)) {
    created->Release();
    return allocated;
  }
  *mesh = created;
  return S_OK;
}

Mesh::Mesh(ID3D10Device* device, UINT vertexCount, UINT faceCount, UINT options)
    : device_(device), vertexCount_(vertexCount), faceCount_(faceCount), options_(options) {}

// A position semantic must name a three-float element: the adjacency is worked out from it.
HRESULT Mesh::allocate(const D3D10_INPUT_ELEMENT_DESC* declaration, UINT declarationCount,
                       const char* positionSemantic) {
  if (!declaration_.assign(declaration, declarationCount)) return D3DERR_INVALIDCALL;
  positionSemantic_ = positionSemantic ? positionSemantic : "POSITION";
  const D3D10_INPUT_ELEMENT_DESC* position = declaration_.find(positionSemantic_.c_str(), 0);
  if (position == nullptr || VertexDeclaration::formatSize(position->Format) < 12) return D3DERR_INVALIDCALL;
  for (UINT slot = 0; slot < declaration_.slotCount(); ++slot) {
    vertices_.push_back(MeshBuffer::create(std::size_t(vertexCount_) * declaration_.stride(slot)));
    if (!vertices_.back()) return E_OUTOFMEMORY;
  }
  indices_ = MeshBuffer::create(std::size_t(faceCount_) * 3 * indexSize());
  attributes_ = MeshBuffer::create(std::size_t(faceCount_) * sizeof(UINT));
  return indices_ && attributes_ ? S_OK : E_OUTOFMEMORY;
}

HRESULT Mesh::GetVertexDescription(CONST D3D10_INPUT_ELEMENT_DESC** ppDesc, UINT* pDeclCount) {
  if (ppDesc == nullptr || pDeclCount == nullptr) return D3DERR_INVALIDCALL;
  *ppDesc = declaration_.elements().data();
  *pDeclCount = UINT(declaration_.elements().size());
  return S_OK;
}

HRESULT Mesh::SetVertexData(UINT iBuffer, CONST void* pData) {
  if (pData == nullptr || iBuffer >= vertices_.size()) return D3DERR_INVALIDCALL;
  std::memcpy(vertices_[iBuffer]->data(), pData, vertices_[iBuffer]->GetSize());
  return S_OK;
}

HRESULT Mesh::GetVertexBuffer(UINT iBuffer, ID3DX10MeshBuffer** ppVertexBuffer) {
  if (iBuffer >= vertices_.size()) {
    if (ppVertexBuffer != nullptr) *ppVertexBuffer = nullptr;
    return D3DERR_INVALIDCALL;
  }
  return handOut(vertices_[iBuffer], ppVertexBuffer);
}

HRESULT Mesh::SetIndexData(CONST void* pData, UINT cIndices) {
  if (pData == nullptr || cIndices > faceCount_ * 3) return D3DERR_INVALIDCALL;
  std::memcpy(indices_->data(), pData, std::size_t(cIndices) * indexSize());
  return S_OK;
}

HRESULT Mesh::GetIndexBuffer(ID3DX10MeshBuffer** ppIndexBuffer) { return handOut(indices_, ppIndexBuffer); }

HRESULT Mesh::SetAttributeData(CONST UINT* pData) {
  if (pData == nullptr) return D3DERR_INVALIDCALL;
  if (!attributes_) attributes_ = MeshBuffer::create(std::size_t(faceCount_) * sizeof(UINT));
  if (!attributes_) return E_OUTOFMEMORY;
  std::memcpy(attributes_->data(), pData, attributes_->GetSize());
  return S_OK;
}

HRESULT Mesh::GetAttributeBuffer(ID3DX10MeshBuffer** ppAttributeBuffer) {
  return handOut(attributes_, ppAttributeBuffer);
}

HRESULT Mesh::SetAttributeTable(CONST D3DX10_ATTRIBUTE_RANGE* pAttribTable, UINT cAttribTableSize) {
  if (pAttribTable == nullptr && cAttribTableSize != 0) return D3DERR_INVALIDCALL;
  for (UINT index = 0; index < cAttribTableSize; ++index) {
    const D3DX10_ATTRIBUTE_RANGE& range = pAttribTable[index];
    if (range.FaceStart > faceCount_ || range.FaceCount > faceCount_ - range.FaceStart ||
        range.VertexStart > vertexCount_ || range.VertexCount > vertexCount_ - range.VertexStart) {
      return D3DERR_INVALIDCALL;
    }
  }
  table_.assign(pAttribTable, pAttribTable + cAttribTableSize);
  return S_OK;
}

HRESULT Mesh::GetAttributeTable(D3DX10_ATTRIBUTE_RANGE* pAttribTable, UINT* pAttribTableSize) {
  if (pAttribTableSize == nullptr) return D3DERR_INVALIDCALL;
  if (pAttribTable == nullptr) {
    *pAttribTableSize = UINT(table_.size());
    return S_OK;
  }
  if (*pAttribTableSize < table_.size()) return D3DERR_INVALIDCALL;
  std::copy(table_.begin(), table_.end(), pAttribTable);
  *pAttribTableSize = UINT(table_.size());
  return S_OK;
}

std::vector<UINT> Mesh::indices() {
  std::vector<UINT> result(std::size_t(faceCount_) * 3);
  for (std::size_t index = 0; index < result.size(); ++index) {
    if (indexSize() == 4) {
      std::memcpy(&result[index], indices_->data() + index * 4, 4);
    } else {
      std::uint16_t narrow;
      std::memcpy(&narrow, indices_->data() + index * 2, 2);
      result[index] = narrow;
    }
  }
  return result;
}

void Mesh::setIndices(const std::vector<UINT>& indices) {
  for (std::size_t index = 0; index < indices.size(); ++index) {
    if (indexSize() == 4) {
      std::memcpy(indices_->data() + index * 4, &indices[index], 4);
    } else {
      const auto narrow = std::uint16_t(indices[index]);
      std::memcpy(indices_->data() + index * 2, &narrow, 2);
    }
  }
}

std::vector<D3DXVECTOR3> Mesh::positions() {
  const D3D10_INPUT_ELEMENT_DESC& element = *declaration_.find(positionSemantic_.c_str(), 0);
  const UINT stride = declaration_.stride(element.InputSlot);
  std::vector<D3DXVECTOR3> result(vertexCount_);
  for (UINT vertex = 0; vertex < vertexCount_; ++vertex) {
    std::memcpy(&result[vertex], vertices_[element.InputSlot]->data() + std::size_t(vertex) * stride +
                                     element.AlignedByteOffset,
                sizeof(D3DXVECTOR3));
  }
  return result;
}

HRESULT Mesh::GenerateAdjacencyAndPointReps(FLOAT Epsilon) {
  if (!(Epsilon >= 0.0f)) return D3DERR_INVALIDCALL;
  const std::vector<UINT> reps = pointRepresentatives(positions(), Epsilon);
  const std::vector<UINT> adjacency = faceAdjacency(indices(), reps);
  HRESULT result = SetPointRepData(reps.data());
  if (SUCCEEDED(result)) result = SetAdjacencyData(adjacency.data());
  return result;
}

HRESULT Mesh::SetAdjacencyData(CONST UINT* pAdjacency) {
  if (pAdjacency == nullptr) return D3DERR_INVALIDCALL;
  if (!adjacency_) adjacency_ = MeshBuffer::create(std::size_t(faceCount_) * 3 * sizeof(UINT));
  if (!adjacency_) return E_OUTOFMEMORY;
  std::memcpy(adjacency_->data(), pAdjacency, adjacency_->GetSize());
  return S_OK;
}

HRESULT Mesh::GetAdjacencyBuffer(ID3DX10MeshBuffer** ppAdjacency) { return handOut(adjacency_, ppAdjacency); }

HRESULT Mesh::SetPointRepData(CONST UINT* pPointReps) {
  if (pPointReps == nullptr) return D3DERR_INVALIDCALL;
  if (!pointReps_) pointReps_ = MeshBuffer::create(std::size_t(vertexCount_) * sizeof(UINT));
  if (!pointReps_) return E_OUTOFMEMORY;
  std::memcpy(pointReps_->data(), pPointReps, pointReps_->GetSize());
  return S_OK;
}

HRESULT Mesh::GetPointRepBuffer(ID3DX10MeshBuffer** ppPointReps) { return handOut(pointReps_, ppPointReps); }

// The flags are read as the bits they are: a program may pass any, which the enumeration's
// own values do not cover.
HRESULT Mesh::Discard(D3DX10_MESH_DISCARD_FLAGS dwDiscard) {
  UINT flags;
  std::memcpy(&flags, &dwDiscard, sizeof(flags));
  if ((flags & ~knownDiscards) != 0) return D3DERR_INVALIDCALL;
  if (flags & D3DX10_MESH_DISCARD_ATTRIBUTE_BUFFER) attributes_.reset();
  if (flags & D3DX10_MESH_DISCARD_ATTRIBUTE_TABLE) table_.clear();
  if (flags & D3DX10_MESH_DISCARD_POINTREPS) pointReps_.reset();
  if (flags & D3DX10_MESH_DISCARD_ADJACENCY) adjacency_.reset();
  if (flags & D3DX10_MESH_DISCARD_DEVICE_BUFFERS) {
    deviceVertices_.clear();
    deviceIndices_.reset();
  }
  return S_OK;
}

HRESULT Mesh::CloneMesh(UINT Flags, LPCSTR pPosSemantic, CONST D3D10_INPUT_ELEMENT_DESC* pDesc, UINT DeclCount,
                        ID3DX10Mesh** ppCloneMesh) {
  ID3DX10Mesh* made = nullptr;
  const HRESULT created =
      create(device_.get(), pDesc, DeclCount, pPosSemantic, vertexCount_, faceCount_, Flags, &made);
  if (ppCloneMesh != nullptr) *ppCloneMesh = nullptr;
  if (FAILED(created)) return created;
  if (ppCloneMesh == nullptr) {
    made->Release();
    return D3DERR_INVALIDCALL;
  }
  auto* clone = static_cast<Mesh*>(made);
  for (const D3D10_INPUT_ELEMENT_DESC& target : clone->declaration_.elements()) {
    const D3D10_INPUT_ELEMENT_DESC* source = declaration_.find(target.SemanticName, target.SemanticIndex);
    if (source == nullptr || source->Format != target.Format) continue;
    const UINT size = VertexDeclaration::formatSize(target.Format);
    const UINT sourceStride = declaration_.stride(source->InputSlot);
    const UINT targetStride = clone->declaration_.stride(target.InputSlot);
    for (UINT vertex = 0; vertex < vertexCount_; ++vertex) {
      std::memcpy(clone->vertices_[target.InputSlot]->data() + std::size_t(vertex) * targetStride +
                      target.AlignedByteOffset,
                  vertices_[source->InputSlot]->data() + std::size_t(vertex) * sourceStride + source->AlignedByteOffset,
                  size);
    }
  }
  clone->setIndices(indices());
  if (attributes_) clone->SetAttributeData(attributes());
  clone->table_ = table_;
  if (adjacency_) clone->SetAdjacencyData(reinterpret_cast<const UINT*>(adjacency_->data()));
  if (pointReps_) clone->SetPointRepData(reinterpret_cast<const UINT*>(pointReps_->data()));
  *ppCloneMesh = clone;
  return S_OK;
}

// Faces sorted by attribute, keeping their order within one; the table gives each attribute's
// run of faces and the range of vertices they use. Vertices stay where they are.
HRESULT Mesh::Optimize(UINT Flags, UINT* pFaceRemap, LPD3D10BLOB* ppVertexRemap) {
  nullOutPointers(ppVertexRemap);
  if ((Flags & ~knownOptimizations) != 0 || !attributes_) return D3DERR_INVALIDCALL;
  std::vector<UINT> order(faceCount_);
  std::iota(order.begin(), order.end(), 0u);
  const UINT* attribute = attributes();
  std::stable_sort(order.begin(), order.end(), [attribute](UINT a, UINT b) { return attribute[a] < attribute[b]; });

  const std::vector<UINT> before = indices();
  std::vector<UINT> after(before.size());
  std::vector<UINT> sortedAttributes(faceCount_);
  std::vector<UINT> newPlace(faceCount_);
  for (UINT face = 0; face < faceCount_; ++face) {
    std::copy_n(before.begin() + std::ptrdiff_t(order[face]) * 3, 3, after.begin() + std::ptrdiff_t(face) * 3);
    sortedAttributes[face] = attribute[order[face]];
    newPlace[order[face]] = face;
  }
  setIndices(after);
  std::copy(sortedAttributes.begin(), sortedAttributes.end(), attributes());
  if (adjacency_) {
    auto* adjacency = reinterpret_cast<UINT*>(adjacency_->data());
    std::vector<UINT> moved(std::size_t(faceCount_) * 3);
    for (UINT face = 0; face < faceCount_; ++face) {
      for (UINT edge = 0; edge < 3; ++edge) {
        const UINT neighbour = adjacency[order[face] * 3 + edge];
        moved[face * 3 + edge] = neighbour < faceCount_ ? newPlace[neighbour] : neighbour;
      }
    }
    std::copy(moved.begin(), moved.end(), adjacency);
  }

  table_.clear();
  for (UINT face = 0; face < faceCount_; ++face) {
    if (table_.empty() || table_.back().AttribId != sortedAttributes[face])
      table_.push_back({sortedAttributes[face], face, 0, 0, 0});
    D3DX10_ATTRIBUTE_RANGE& range = table_.back();
    ++range.FaceCount;
    const auto corners = after.begin() + std::ptrdiff_t(face) * 3;
    const UINT low = *std::min_element(corners, corners + 3), high = *std::max_element(corners, corners + 3);
    const UINT end = range.FaceCount == 1 ? high + 1 : std::max(range.VertexStart + range.VertexCount, high + 1);
    range.VertexStart = range.FaceCount == 1 ? low : std::min(range.VertexStart, low);
    range.VertexCount = end - range.VertexStart;
  }
  if (pFaceRemap != nullptr) std::copy(order.begin(), order.end(), pFaceRemap);
  if (ppVertexRemap != nullptr) {
    ID3D10Blob* blob = nullptr;
    const HRESULT created = D3D10CreateBlob(std::size_t(vertexCount_) * sizeof(UINT), &blob);
    if (FAILED(created)) return created;
    auto* remap = static_cast<UINT*>(blob->GetBufferPointer());
    std::iota(remap, remap + vertexCount_, 0u);
    *ppVertexRemap = blob;
  }
  return S_OK;
}

HRESULT Mesh::GenerateAttributeBufferFromTable() {
  if (!attributes_) attributes_ = MeshBuffer::create(std::size_t(faceCount_) * sizeof(UINT));
  if (!attributes_) return E_OUTOFMEMORY;
  for (const D3DX10_ATTRIBUTE_RANGE& range : table_)
    std::fill_n(attributes() + range.FaceStart, range.FaceCount, range.AttribId);
  return S_OK;
}

HRESULT Mesh::CommitToDevice() {
  std::vector<ComPtr<ID3D10Buffer>> vertexBuffers;
  for (const ComPtr<MeshBuffer>& data : vertices_) {
    const D3D10_BUFFER_DESC desc{UINT(data->GetSize()), D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0, 0};
    const D3D10_SUBRESOURCE_DATA initial{data->data(), 0, 0};
    vertexBuffers.emplace_back();
    const HRESULT created = device_->CreateBuffer(&desc, &initial, vertexBuffers.back().put());
    if (FAILED(created)) return created;
  }
  const D3D10_BUFFER_DESC desc{UINT(indices_->GetSize()), D3D10_USAGE_DEFAULT, D3D10_BIND_INDEX_BUFFER, 0, 0};
  const D3D10_SUBRESOURCE_DATA initial{indices_->data(), 0, 0};
  ComPtr<ID3D10Buffer> indexBuffer;
  const HRESULT created = device_->CreateBuffer(&desc, &initial, indexBuffer.put());
  if (FAILED(created)) return created;
  deviceVertices_ = std::move(vertexBuffers);
  deviceIndices_ = std::move(indexBuffer);
  return S_OK;
}

HRESULT Mesh::DrawSubsetInstanced(UINT AttribId, UINT InstanceCount, UINT StartInstanceLocation) {
  if (!deviceIndices_) return D3DERR_INVALIDCALL;
  const auto range = std::find_if(table_.begin(), table_.end(),
                                  [AttribId](const D3DX10_ATTRIBUTE_RANGE& entry) { return entry.AttribId == AttribId; });
  if (range == table_.end()) return D3DERR_INVALIDCALL;
  for (UINT slot = 0; slot < deviceVertices_.size(); ++slot) {
    ID3D10Buffer* buffer = deviceVertices_[slot].get();
    const UINT stride = declaration_.stride(slot), offset = 0;
    device_->IASetVertexBuffers(slot, 1, &buffer, &stride, &offset);
  }
  device_->IASetIndexBuffer(deviceIndices_.get(), indexSize() == 4 ? DXGI_FORMAT_R32_UINT : DXGI_FORMAT_R16_UINT, 0);
  device_->IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
  if (InstanceCount == 0) {
    device_->DrawIndexed(range->FaceCount * 3, range->FaceStart * 3, 0);
  } else {
    device_->DrawIndexedInstanced(range->FaceCount * 3, InstanceCount, range->FaceStart * 3, 0, StartInstanceLocation);
  }
  return S_OK;
}

HRESULT Mesh::GetDeviceVertexBuffer(UINT iBuffer, ID3D10Buffer** ppVertexBuffer) {
  if (ppVertexBuffer == nullptr) return D3DERR_INVALIDCALL;
  *ppVertexBuffer = nullptr;
  if (iBuffer >= deviceVertices_.size()) return D3DERR_INVALIDCALL;
  deviceVertices_[iBuffer].copyTo(ppVertexBuffer);
  return S_OK;
}

HRESULT Mesh::GetDeviceIndexBuffer(ID3D10Buffer** ppIndexBuffer) {
  if (ppIndexBuffer == nullptr) return D3DERR_INVALIDCALL;
  *ppIndexBuffer = nullptr;
  if (!deviceIndices_) return D3DERR_INVALIDCALL;
  deviceIndices_.copyTo(ppIndexBuffer);
  return S_OK;
}

HRESULT Mesh::Intersect(D3DXVECTOR3* pRayPos, D3DXVECTOR3* pRayDir, UINT* pHitCount, UINT* pFaceIndex, float* pU,
                        float* pV, float* pDist, ID3D10Blob** ppAllHits) {
  return intersect(nullptr, pRayPos, pRayDir, pHitCount, pFaceIndex, pU, pV, pDist, ppAllHits);
}

HRESULT Mesh::IntersectSubset(UINT AttribId, D3DXVECTOR3* pRayPos, D3DXVECTOR3* pRayDir, UINT* pHitCount,
                              UINT* pFaceIndex, float* pU, float* pV, float* pDist, ID3D10Blob** ppAllHits) {
  if (!attributes_) return D3DERR_INVALIDCALL;
  return intersect(&AttribId, pRayPos, pRayDir, pHitCount, pFaceIndex, pU, pV, pDist, ppAllHits);
}

HRESULT Mesh::intersect(const UINT* attribId, const D3DXVECTOR3* rayPos, const D3DXVECTOR3* rayDir, UINT* hitCount,
                        UINT* faceIndex, float* u, float* v, float* dist, ID3D10Blob** allHits) {
  if (allHits) *allHits = nullptr;
  if (!rayPos || !rayDir) return D3DERR_INVALIDCALL;
  const std::vector<D3DX10_INTERSECT_INFO> hits =
      intersectFaces(*rayPos, *rayDir, positions(), indices(),
                     [&](UINT face) { return !attribId || attributes()[face] == *attribId; });
  if (hitCount) *hitCount = UINT(hits.size());
  if (hits.empty()) return S_OK;
  const D3DX10_INTERSECT_INFO& nearest = *std::min_element(
      hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.Dist < b.Dist; });
  if (faceIndex) *faceIndex = nearest.FaceIndex;
  if (u) *u = nearest.U;
  if (v) *v = nearest.V;
  if (dist) *dist = nearest.Dist;
  if (allHits) {
    ID3D10Blob* blob = nullptr;
    const HRESULT created = D3D10CreateBlob(hits.size() * sizeof(D3DX10_INTERSECT_INFO), &blob);
    if (FAILED(created)) return created;
    std::memcpy(blob->GetBufferPointer(), hits.data(), hits.size() * sizeof(D3DX10_INTERSECT_INFO));
    *allHits = blob;
  }
  return S_OK;
}

}  // namespace platform
