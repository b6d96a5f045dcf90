// D3DX10 meshes: vertices of a declaration in one or more buffers, triangles of 16- or 32-bit
// indices, an attribute (subset) per face, and what is derived from them: attribute tables,
// adjacency and point representatives. The data lives in ID3DX10MeshBuffer objects the
// program maps; CommitToDevice copies it into device buffers DrawSubset draws from.
#pragma once

#include <windows.h>
#include <d3d10.h>

#include "d3dx10core.h"
#include "d3dx10math.h"

// Interface names: written by tools/commacros.
typedef struct ID3DX10MeshBuffer ID3DX10MeshBuffer;
typedef struct ID3DX10Mesh ID3DX10Mesh;
// End of interface names.

typedef enum D3DX10_MESH {
  D3DX10_MESH_32_BIT = 0x001,
  D3DX10_MESH_GS_ADJACENCY = 0x004,
} D3DX10_MESH;

typedef struct D3DX10_ATTRIBUTE_RANGE {
  UINT AttribId;
  UINT FaceStart;
  UINT FaceCount;
  UINT VertexStart;
  UINT VertexCount;
} D3DX10_ATTRIBUTE_RANGE, *LPD3DX10_ATTRIBUTE_RANGE;

// A ray's hit on a face: the point V1 + U (V2 - V1) + V (V3 - V1) of its corners, at the
// ray's origin plus Dist times its direction.
typedef struct D3DX10_INTERSECT_INFO {
  UINT FaceIndex;
  FLOAT U;
  FLOAT V;
  FLOAT Dist;
} D3DX10_INTERSECT_INFO, *LPD3DX10_INTERSECT_INFO;

typedef enum D3DX10_MESH_DISCARD_FLAGS {
  D3DX10_MESH_DISCARD_ATTRIBUTE_BUFFER = 0x01,
  D3DX10_MESH_DISCARD_ATTRIBUTE_TABLE = 0x02,
  D3DX10_MESH_DISCARD_POINTREPS = 0x04,
  D3DX10_MESH_DISCARD_ADJACENCY = 0x08,
  D3DX10_MESH_DISCARD_DEVICE_BUFFERS = 0x10,
} D3DX10_MESH_DISCARD_FLAGS;

// Optimize sorts faces by attribute for every flag given; the other orderings are accepted
// and leave the order attribute sorting gives.
typedef enum D3DX10_MESH_OPT_FLAG {
  D3DX10_MESH_OPT_COMPACT = 0x01000000,
  D3DX10_MESH_OPT_ATTR_SORT = 0x02000000,
  D3DX10_MESH_OPT_VERTEX_CACHE = 0x04000000,
  D3DX10_MESH_OPT_STRIP_REORDER = 0x08000000,
  D3DX10_MESH_OPT_IGNORE_VERTS = 0x10000000,
  D3DX10_MESH_OPT_DO_NOT_SPLIT = 0x20000000,
  D3DX10_MESH_OPT_DEVICE_INDEPENDENT = 0x00400000,
} D3DX10_MESH_OPT_FLAG;

DEFINE_GUID(IID_ID3DX10MeshBuffer, 0x4b0d117, 0x1041, 0x46b1, 0xaa, 0x8a, 0x39, 0x52, 0x84, 0x8b, 0xa2, 0x2e);

#undef INTERFACE
#define INTERFACE ID3DX10MeshBuffer
DECLARE_INTERFACE_(ID3DX10MeshBuffer, IUnknown) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD(Map)(THIS_ void** ppData, SIZE_T* pSize) PURE;
  STDMETHOD(Unmap)(THIS) PURE;
  STDMETHOD_(SIZE_T, GetSize)(THIS) PURE;
};

DEFINE_GUID(IID_ID3DX10Mesh, 0x4020e5c2, 0x1403, 0x4929, 0x88, 0x3f, 0xe2, 0xe8, 0x49, 0xfa, 0xc1, 0x95);

#undef INTERFACE
#define INTERFACE ID3DX10Mesh
DECLARE_INTERFACE_(ID3DX10Mesh, IUnknown) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD_(UINT, GetFaceCount)(THIS) PURE;
  STDMETHOD_(UINT, GetVertexCount)(THIS) PURE;
  STDMETHOD_(UINT, GetVertexBufferCount)(THIS) PURE;
  STDMETHOD_(UINT, GetFlags)(THIS) PURE;
  STDMETHOD(GetVertexDescription)(THIS_ CONST D3D10_INPUT_ELEMENT_DESC** ppDesc, UINT* pDeclCount) PURE;
  STDMETHOD(SetVertexData)(THIS_ UINT iBuffer, CONST void* pData) PURE;
  STDMETHOD(GetVertexBuffer)(THIS_ UINT iBuffer, ID3DX10MeshBuffer** ppVertexBuffer) PURE;
  STDMETHOD(SetIndexData)(THIS_ CONST void* pData, UINT cIndices) PURE;
  STDMETHOD(GetIndexBuffer)(THIS_ ID3DX10MeshBuffer** ppIndexBuffer) PURE;
  STDMETHOD(SetAttributeData)(THIS_ CONST UINT* pData) PURE;
  STDMETHOD(GetAttributeBuffer)(THIS_ ID3DX10MeshBuffer** ppAttributeBuffer) PURE;
  STDMETHOD(SetAttributeTable)(THIS_ CONST D3DX10_ATTRIBUTE_RANGE* pAttribTable, UINT cAttribTableSize) PURE;
  // With pAttribTable NULL, *pAttribTableSize receives the table's size.
  STDMETHOD(GetAttributeTable)(THIS_ D3DX10_ATTRIBUTE_RANGE* pAttribTable, UINT* pAttribTableSize) PURE;
  // Vertices whose positions lie within Epsilon of each other on every axis share a point
  // representative (the lowest such index); faces sharing an edge of them are adjacent.
  STDMETHOD(GenerateAdjacencyAndPointReps)(THIS_ FLOAT Epsilon) PURE;
  // Not available: gives E_NOTIMPL.
  STDMETHOD(GenerateGSAdjacency)(THIS) PURE;
  STDMETHOD(SetAdjacencyData)(THIS_ CONST UINT* pAdjacency) PURE;
  STDMETHOD(GetAdjacencyBuffer)(THIS_ ID3DX10MeshBuffer** ppAdjacency) PURE;
  STDMETHOD(SetPointRepData)(THIS_ CONST UINT* pPointReps) PURE;
  STDMETHOD(GetPointRepBuffer)(THIS_ ID3DX10MeshBuffer** ppPointReps) PURE;
  STDMETHOD(Discard)(THIS_ D3DX10_MESH_DISCARD_FLAGS dwDiscard) PURE;
  // The same mesh with another declaration: elements of the same semantic, index and format
  // keep their data, new ones start zeroed.
  STDMETHOD(CloneMesh)(THIS_ UINT Flags, LPCSTR pPosSemantic, CONST D3D10_INPUT_ELEMENT_DESC* pDesc, UINT DeclCount,
                       ID3DX10Mesh** ppCloneMesh) PURE;
  // pFaceRemap[new face] is the face it was; *ppVertexRemap (vertices keep their places) the same
  // for vertices.
  STDMETHOD(Optimize)(THIS_ UINT Flags, UINT* pFaceRemap, LPD3D10BLOB* ppVertexRemap) PURE;
  STDMETHOD(GenerateAttributeBufferFromTable)(THIS) PURE;
  // The ray's hits on faces seen from either side: *pHitCount their number, the nearest's face,
  // barycentrics and distance (along pRayDir, in its lengths) when there is one, and
  // *ppAllHits every hit in face order as D3DX10_INTERSECT_INFO (NULL when none). Every output
  // is optional. IntersectSubset tests only the faces of attribute AttribId.
  STDMETHOD(Intersect)(THIS_ D3DXVECTOR3* pRayPos, D3DXVECTOR3* pRayDir, UINT* pHitCount, UINT* pFaceIndex, float* pU,
                       float* pV, float* pDist, ID3D10Blob** ppAllHits) PURE;
  STDMETHOD(IntersectSubset)(THIS_ UINT AttribId, D3DXVECTOR3* pRayPos, D3DXVECTOR3* pRayDir, UINT* pHitCount,
                             UINT* pFaceIndex, float* pU, float* pV, float* pDist, ID3D10Blob** ppAllHits) PURE;
  STDMETHOD(CommitToDevice)(THIS) PURE;
  // Binds the mesh's vertex and index buffers and draws the faces of the subset's range in the
  // attribute table, with the program's shaders and input layout.
  STDMETHOD(DrawSubset)(THIS_ UINT AttribId) PURE;
  STDMETHOD(DrawSubsetInstanced)(THIS_ UINT AttribId, UINT InstanceCount, UINT StartInstanceLocation) PURE;
  STDMETHOD(GetDeviceVertexBuffer)(THIS_ UINT iBuffer, ID3D10Buffer** ppVertexBuffer) PURE;
  STDMETHOD(GetDeviceIndexBuffer)(THIS_ ID3D10Buffer** ppIndexBuffer) PURE;
};
typedef ID3DX10Mesh* LPD3DX10MESH;

#ifdef __cplusplus
extern "C" {
#endif

HRESULT WINAPI D3DX10CreateMesh(ID3D10Device* pDevice, CONST D3D10_INPUT_ELEMENT_DESC* pDeclaration, UINT DeclCount,
                                LPCSTR pPositionSemantic, UINT VertexCount, UINT FaceCount, UINT Options,
                                ID3DX10Mesh** ppMesh);

#ifdef __cplusplus
}
#endif

// COM helpers: written by tools/commacros.
#ifdef __cplusplus
__CRT_UUID_DECL(ID3DX10MeshBuffer, 0x4b0d117, 0x1041, 0x46b1, 0xaa, 0x8a, 0x39, 0x52, 0x84, 0x8b, 0xa2, 0x2e)
__CRT_UUID_DECL(ID3DX10Mesh, 0x4020e5c2, 0x1403, 0x4929, 0x88, 0x3f, 0xe2, 0xe8, 0x49, 0xfa, 0xc1, 0x95)
#elif defined(COBJMACROS)
#define ID3DX10MeshBuffer_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define ID3DX10MeshBuffer_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define ID3DX10MeshBuffer_Release(This) ((This)->lpVtbl->Release(This))
#define ID3DX10MeshBuffer_Map(This, ppData, pSize) ((This)->lpVtbl->Map(This, ppData, pSize))
#define ID3DX10MeshBuffer_Unmap(This) ((This)->lpVtbl->Unmap(This))
#define ID3DX10MeshBuffer_GetSize(This) ((This)->lpVtbl->GetSize(This))
#define ID3DX10Mesh_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define ID3DX10Mesh_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define ID3DX10Mesh_Release(This) ((This)->lpVtbl->Release(This))
#define ID3DX10Mesh_GetFaceCount(This) ((This)->lpVtbl->GetFaceCount(This))
#define ID3DX10Mesh_GetVertexCount(This) ((This)->lpVtbl->GetVertexCount(This))
#define ID3DX10Mesh_GetVertexBufferCount(This) ((This)->lpVtbl->GetVertexBufferCount(This))
#define ID3DX10Mesh_GetFlags(This) ((This)->lpVtbl->GetFlags(This))
#define ID3DX10Mesh_GetVertexDescription(This, ppDesc, pDeclCount) ((This)->lpVtbl->GetVertexDescription(This, ppDesc, pDeclCount))
#define ID3DX10Mesh_SetVertexData(This, iBuffer, pData) ((This)->lpVtbl->SetVertexData(This, iBuffer, pData))
#define ID3DX10Mesh_GetVertexBuffer(This, iBuffer, ppVertexBuffer) ((This)->lpVtbl->GetVertexBuffer(This, iBuffer, ppVertexBuffer))
#define ID3DX10Mesh_SetIndexData(This, pData, cIndices) ((This)->lpVtbl->SetIndexData(This, pData, cIndices))
#define ID3DX10Mesh_GetIndexBuffer(This, ppIndexBuffer) ((This)->lpVtbl->GetIndexBuffer(This, ppIndexBuffer))
#define ID3DX10Mesh_SetAttributeData(This, pData) ((This)->lpVtbl->SetAttributeData(This, pData))
#define ID3DX10Mesh_GetAttributeBuffer(This, ppAttributeBuffer) ((This)->lpVtbl->GetAttributeBuffer(This, ppAttributeBuffer))
#define ID3DX10Mesh_SetAttributeTable(This, pAttribTable, cAttribTableSize) ((This)->lpVtbl->SetAttributeTable(This, pAttribTable, cAttribTableSize))
#define ID3DX10Mesh_GetAttributeTable(This, pAttribTable, pAttribTableSize) ((This)->lpVtbl->GetAttributeTable(This, pAttribTable, pAttribTableSize))
#define ID3DX10Mesh_GenerateAdjacencyAndPointReps(This, Epsilon) ((This)->lpVtbl->GenerateAdjacencyAndPointReps(This, Epsilon))
#define ID3DX10Mesh_GenerateGSAdjacency(This) ((This)->lpVtbl->GenerateGSAdjacency(This))
#define ID3DX10Mesh_SetAdjacencyData(This, pAdjacency) ((This)->lpVtbl->SetAdjacencyData(This, pAdjacency))
#define ID3DX10Mesh_GetAdjacencyBuffer(This, ppAdjacency) ((This)->lpVtbl->GetAdjacencyBuffer(This, ppAdjacency))
#define ID3DX10Mesh_SetPointRepData(This, pPointReps) ((This)->lpVtbl->SetPointRepData(This, pPointReps))
#define ID3DX10Mesh_GetPointRepBuffer(This, ppPointReps) ((This)->lpVtbl->GetPointRepBuffer(This, ppPointReps))
#define ID3DX10Mesh_Discard(This, dwDiscard) ((This)->lpVtbl->Discard(This, dwDiscard))
#define ID3DX10Mesh_CloneMesh(This, Flags, pPosSemantic, pDesc, DeclCount, ppCloneMesh) ((This)->lpVtbl->CloneMesh(This, Flags, pPosSemantic, pDesc, DeclCount, ppCloneMesh))
#define ID3DX10Mesh_Optimize(This, Flags, pFaceRemap, ppVertexRemap) ((This)->lpVtbl->Optimize(This, Flags, pFaceRemap, ppVertexRemap))
#define ID3DX10Mesh_GenerateAttributeBufferFromTable(This) ((This)->lpVtbl->GenerateAttributeBufferFromTable(This))
#define ID3DX10Mesh_Intersect(This, pRayPos, pRayDir, pHitCount, pFaceIndex, pU, pV, pDist, ppAllHits) ((This)->lpVtbl->Intersect(This, pRayPos, pRayDir, pHitCount, pFaceIndex, pU, pV, pDist, ppAllHits))
#define ID3DX10Mesh_IntersectSubset(This, AttribId, pRayPos, pRayDir, pHitCount, pFaceIndex, pU, pV, pDist, ppAllHits) ((This)->lpVtbl->IntersectSubset(This, AttribId, pRayPos, pRayDir, pHitCount, pFaceIndex, pU, pV, pDist, ppAllHits))
#define ID3DX10Mesh_CommitToDevice(This) ((This)->lpVtbl->CommitToDevice(This))
#define ID3DX10Mesh_DrawSubset(This, AttribId) ((This)->lpVtbl->DrawSubset(This, AttribId))
#define ID3DX10Mesh_DrawSubsetInstanced(This, AttribId, InstanceCount, StartInstanceLocation) ((This)->lpVtbl->DrawSubsetInstanced(This, AttribId, InstanceCount, StartInstanceLocation))
#define ID3DX10Mesh_GetDeviceVertexBuffer(This, iBuffer, ppVertexBuffer) ((This)->lpVtbl->GetDeviceVertexBuffer(This, iBuffer, ppVertexBuffer))
#define ID3DX10Mesh_GetDeviceIndexBuffer(This, ppIndexBuffer) ((This)->lpVtbl->GetDeviceIndexBuffer(This, ppIndexBuffer))
#endif
// End of COM helpers.
