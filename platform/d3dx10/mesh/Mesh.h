// ID3DX10Mesh: vertex, index, attribute, adjacency and point-representative data in mesh
// buffers; an attribute table of subsets; device buffers made by CommitToDevice.
#pragma once

#include <d3dx10mesh.h>

#include <string>
#include <vector>

#include "common/ComObject.h"
#include "common/ComPtr.h"
#include "d3dx10/mesh/MeshBuffer.h"
#include "d3dx10/mesh/VertexDeclaration.h"

PLATFORM_INTERFACE(ID3DX10Mesh, IUnknown);

namespace platform {

class Mesh : public ComObject<ID3DX10Mesh> {
 public:
  static HRESULT create(ID3D10Device* device, const D3D10_INPUT_ELEMENT_DESC* declaration, UINT declarationCount,
                        const char* positionSemantic, UINT vertexCount, UINT faceCount, UINT options,
                        ID3DX10Mesh** mesh);

  UINT STDMETHODCALLTYPE GetFaceCount() override { return faceCount_; }
  UINT STDMETHODCALLTYPE GetVertexCount() override { return vertexCount_; }
  UINT STDMETHODCALLTYPE GetVertexBufferCount() override { return declaration_.slotCount(); }
  UINT STDMETHODCALLTYPE GetFlags() override { return options_; }
  HRESULT STDMETHODCALLTYPE GetVertexDescription(CONST D3D10_INPUT_ELEMENT_DESC** ppDesc, UINT* pDeclCount) override;
  HRESULT STDMETHODCALLTYPE SetVertexData(UINT iBuffer, CONST void* pData) override;
  HRESULT STDMETHODCALLTYPE GetVertexBuffer(UINT iBuffer, ID3DX10MeshBuffer** ppVertexBuffer) override;
  HRESULT STDMETHODCALLTYPE SetIndexData(CONST void* pData, UINT cIndices) override;
  HRESULT STDMETHODCALLTYPE GetIndexBuffer(ID3DX10MeshBuffer** ppIndexBuffer) override;
  HRESULT STDMETHODCALLTYPE SetAttributeData(CONST UINT* pData) override;
  HRESULT STDMETHODCALLTYPE GetAttributeBuffer(ID3DX10MeshBuffer** ppAttributeBuffer) override;
  HRESULT STDMETHODCALLTYPE SetAttributeTable(CONST D3DX10_ATTRIBUTE_RANGE* pAttribTable, UINT cAttribTableSize) override;
  HRESULT STDMETHODCALLTYPE GetAttributeTable(D3DX10_ATTRIBUTE_RANGE* pAttribTable, UINT* pAttribTableSize) override;
  HRESULT STDMETHODCALLTYPE GenerateAdjacencyAndPointReps(FLOAT Epsilon) override;
  HRESULT STDMETHODCALLTYPE GenerateGSAdjacency() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetAdjacencyData(CONST UINT* pAdjacency) override;
  HRESULT STDMETHODCALLTYPE GetAdjacencyBuffer(ID3DX10MeshBuffer** ppAdjacency) override;
  HRESULT STDMETHODCALLTYPE SetPointRepData(CONST UINT* pPointReps) override;
  HRESULT STDMETHODCALLTYPE GetPointRepBuffer(ID3DX10MeshBuffer** ppPointReps) override;
  HRESULT STDMETHODCALLTYPE Discard(D3DX10_MESH_DISCARD_FLAGS dwDiscard) override;
  HRESULT STDMETHODCALLTYPE CloneMesh(UINT Flags, LPCSTR pPosSemantic, CONST D3D10_INPUT_ELEMENT_DESC* pDesc,
                                      UINT DeclCount, ID3DX10Mesh** ppCloneMesh) override;
  HRESULT STDMETHODCALLTYPE Optimize(UINT Flags, UINT* pFaceRemap, LPD3D10BLOB* ppVertexRemap) override;
  HRESULT STDMETHODCALLTYPE GenerateAttributeBufferFromTable() override;
  HRESULT STDMETHODCALLTYPE Intersect(D3DXVECTOR3* pRayPos, D3DXVECTOR3* pRayDir, UINT* pHitCount, UINT* pFaceIndex,
                                      float* pU, float* pV, float* pDist, ID3D10Blob** ppAllHits) override;
  HRESULT STDMETHODCALLTYPE IntersectSubset(UINT AttribId, D3DXVECTOR3* pRayPos, D3DXVECTOR3* pRayDir,
                                            UINT* pHitCount, UINT* pFaceIndex, float* pU, float* pV, float* pDist,
                                            ID3D10Blob** ppAllHits) override;
  HRESULT STDMETHODCALLTYPE CommitToDevice() override;
  HRESULT STDMETHODCALLTYPE DrawSubset(UINT AttribId) override { return DrawSubsetInstanced(AttribId, 0, 0); }
  HRESULT STDMETHODCALLTYPE DrawSubsetInstanced(UINT AttribId, UINT InstanceCount, UINT StartInstanceLocation) override;
  HRESULT STDMETHODCALLTYPE GetDeviceVertexBuffer(UINT iBuffer, ID3D10Buffer** ppVertexBuffer) override;
  HRESULT STDMETHODCALLTYPE GetDeviceIndexBuffer(ID3D10Buffer** ppIndexBuffer) override;

 private:
  Mesh(ID3D10Device* device, UINT vertexCount, UINT faceCount, UINT options);

  HRESULT allocate(const D3D10_INPUT_ELEMENT_DESC* declaration, UINT declarationCount, const char* positionSemantic);
  UINT indexSize() const { return (options_ & D3DX10_MESH_32_BIT) ? 4 : 2; }
  std::vector<UINT> indices();
  void setIndices(const std::vector<UINT>& indices);
  std::vector<D3DXVECTOR3> positions();
  HRESULT intersect(const UINT* attribId, const D3DXVECTOR3* rayPos, const D3DXVECTOR3* rayDir, UINT* hitCount,
                    UINT* faceIndex, float* u, float* v, float* dist, ID3D10Blob** allHits);
  UINT* attributes() { return reinterpret_cast<UINT*>(attributes_->data()); }

  ComPtr<ID3D10Device> device_;
  UINT vertexCount_;
  UINT faceCount_;
  UINT options_;
  VertexDeclaration declaration_;
  std::string positionSemantic_;
  std::vector<ComPtr<MeshBuffer>> vertices_;
  ComPtr<MeshBuffer> indices_;
  ComPtr<MeshBuffer> attributes_;
  ComPtr<MeshBuffer> adjacency_;
  ComPtr<MeshBuffer> pointReps_;
  std::vector<D3DX10_ATTRIBUTE_RANGE> table_;
  std::vector<ComPtr<ID3D10Buffer>> deviceVertices_;
  ComPtr<ID3D10Buffer> deviceIndices_;
};

}  // namespace platform
