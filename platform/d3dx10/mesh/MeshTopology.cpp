#include "d3dx10/mesh/MeshTopology.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <algorithm>
#include <utility>

namespace platform {

std::vector<UINT> pointRepresentatives(const std::vector<D3DXVECTOR3>& positions, FLOAT epsilon) {
  std::vector<UINT> reps(positions.size());
  for (std::size_t vertex = 0; vertex < positions.size(); ++vertex) {
    reps[vertex] = UINT(vertex);
    for (std::size_t earlier = 0; earlier < vertex; ++earlier) {
      const D3DXVECTOR3 difference = positions[vertex] - positions[earlier];
      if (std::fabs(difference.x) <= epsilon && std::fabs(difference.y) <= epsilon &&
          std::fabs(difference.z) <= epsilon) {
        reps[vertex] = reps[earlier];
        break;
      }
    }
  }
  return reps;
}

std::vector<UINT> faceAdjacency(const std::vector<UINT>& indices, const std::vector<UINT>& pointReps) {
  const std::size_t faceCount = indices.size() / 3;
  std::vector<UINT> adjacency(faceCount * 3, noNeighbour);
  const auto repOf = [&](std::size_t corner) {
    const UINT vertex = indices[corner];
    return vertex < pointReps.size() ? pointReps[vertex] : vertex;
  };
  // Each undirected edge to the first face-edge seen along it.
  std::unordered_map<std::uint64_t, std::size_t> firstAlong;
  for (std::size_t edge = 0; edge < faceCount * 3; ++edge) {
    const std::size_t face = edge / 3;
    const UINT a = repOf(edge), b = repOf(face * 3 + (edge + 1) % 3);
    if (a == b) continue;
    const std::uint64_t key = (std::uint64_t(std::min(a, b)) << 32) | std::max(a, b);
    const auto [found, inserted] = firstAlong.emplace(key, edge);
    if (inserted) continue;
    const std::size_t other = found->second;
    if (adjacency[other] == noNeighbour && other / 3 != face) {
      adjacency[other] = UINT(face);
      adjacency[edge] = UINT(other / 3);
    }
  }
  return adjacency;
}

}  // namespace platform
