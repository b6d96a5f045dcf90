// Where a ray meets a mesh's triangles.
#pragma once

#include <d3dx10mesh.h>

#include <functional>
#include <vector>

namespace platform {

// The ray's hit on the triangle v1 v2 v3 from either side, at a distance of zero or more along
// direction; false when it misses or runs parallel to the triangle's plane.
bool intersectTriangle(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, const D3DXVECTOR3& v1,
                       const D3DXVECTOR3& v2, const D3DXVECTOR3& v3, D3DX10_INTERSECT_INFO& hit);

// Every hit on the faces (three indices each) that includeFace accepts, in face order.
std::vector<D3DX10_INTERSECT_INFO> intersectFaces(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction,
                                                  const std::vector<D3DXVECTOR3>& positions,
                                                  const std::vector<UINT>& indices,
                                                  const std::function<bool(UINT face)>& includeFace);

}  // namespace platform
