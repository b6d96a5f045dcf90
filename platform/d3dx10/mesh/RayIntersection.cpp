#include "d3dx10/mesh/RayIntersection.h"

#include <cmath>

namespace platform {

bool intersectTriangle(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, const D3DXVECTOR3& v1,
                       const D3DXVECTOR3& v2, const D3DXVECTOR3& v3, D3DX10_INTERSECT_INFO& hit) {
  // Solves origin + t direction = v1 + u (v2 - v1) + v (v3 - v1) by Cramer's rule.
  const D3DXVECTOR3 edge1 = v2 - v1, edge2 = v3 - v1, toOrigin = origin - v1;
  D3DXVECTOR3 p, q;
  D3DXVec3Cross(&p, &direction, &edge2);
  const FLOAT determinant = D3DXVec3Dot(&edge1, &p);
  if (std::fabs(determinant) < 1e-12f) return false;
  const FLOAT u = D3DXVec3Dot(&toOrigin, &p) / determinant;
  if (u < 0.0f || u > 1.0f) return false;
  D3DXVec3Cross(&q, &toOrigin, &edge1);
  const FLOAT v = D3DXVec3Dot(&direction, &q) / determinant;
  if (v < 0.0f || u + v > 1.0f) return false;
  const FLOAT t = D3DXVec3Dot(&edge2, &q) / determinant;
  if (t < 0.0f) return false;
  hit.U = u;
  hit.V = v;
  hit.Dist = t;
  return true;
}

std::vector<D3DX10_INTERSECT_INFO> intersectFaces(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction,
                                                  const std::vector<D3DXVECTOR3>& positions,
                                                  const std::vector<UINT>& indices,
                                                  const std::function<bool(UINT face)>& includeFace) {
  std::vector<D3DX10_INTERSECT_INFO> hits;
  for (UINT face = 0; face < indices.size() / 3; ++face) {
    const UINT* corners = &indices[std::size_t(face) * 3];
    if (!includeFace(face) || corners[0] >= positions.size() || corners[1] >= positions.size() ||
        corners[2] >= positions.size())
      continue;
    D3DX10_INTERSECT_INFO hit{face, 0.0f, 0.0f, 0.0f};
    if (intersectTriangle(origin, direction, positions[corners[0]], positions[corners[1]], positions[corners[2]], hit))
      hits.push_back(hit);
  }
  return hits;
}

}  // namespace platform
