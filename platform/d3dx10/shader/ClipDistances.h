// Clip and cull distances travel between the stages as ordinary values: glslang 12 crashes on a
// geometry shader whose input struct carries them. Their semantics become user semantics in the
// HLSL glslang compiles, and the stage that feeds the rasterizer copies the clip distances into
// gl_ClipDistance[] (SV_ClipDistance<n> component c is gl_ClipDistance[4n + c]). Cull distances
// are carried but not applied: GLSL 330 has no gl_CullDistance.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <d3d10.h>

#include "d3dx10/hlsl/HlslToken.h"

namespace platform {

// Renames the SV_ClipDistance<n> and SV_CullDistance<n> semantics among `tokens`.
void carryClipDistancesAsValues(std::vector<Token>& tokens);

// Whether `semanticName` (upper case, without its index) is one carryClipDistancesAsValues
// made; if so, the name it had and its system value.
bool carriedDistance(const std::string& semanticName, std::string& original, D3D10_NAME& value);

// An output of the stage that feeds the rasterizer holding clip distances.
struct ClipDistanceOutput {
  std::string glslName;  // declared with four components
  std::uint32_t semanticIndex = 0;
  std::uint32_t components = 1;
};

// Statements copying `outputs` into gl_ClipDistance[], and the distances they write.
std::string clipDistanceWrites(const std::vector<ClipDistanceOutput>& outputs, std::uint32_t& mask);

// A vertex shader's GLSL that runs `statements` after its own main.
std::string afterVertexMain(const std::string& glsl, const std::string& statements);
// A geometry shader's GLSL that runs `statements` before each EmitVertex.
std::string beforeEachVertex(const std::string& glsl, const std::string& statements);

}  // namespace platform
