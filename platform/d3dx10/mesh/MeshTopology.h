// What a mesh's shape gives: vertices that stand at one point, and the faces across each edge.
#pragma once

#include <d3dx10math.h>

#include <vector>

namespace platform {

inline constexpr UINT noNeighbour = 0xFFFFFFFFu;

// For each vertex, the lowest-numbered vertex within epsilon of it on every axis.
std::vector<UINT> pointRepresentatives(const std::vector<D3DXVECTOR3>& positions, FLOAT epsilon);

// Three entries a face: the face across its edges 0-1, 1-2 and 2-0 (by point representative),
// or noNeighbour.
std::vector<UINT> faceAdjacency(const std::vector<UINT>& indices, const std::vector<UINT>& pointReps);

}  // namespace platform
