// The real spherical-harmonic basis and a quadrature over the sphere, shared by the D3DXSH
// functions.
#pragma once

#include <d3dx10math.h>

#include <array>
#include <vector>

namespace platform {

inline constexpr UINT kMaxSHCoefficients = D3DXSH_MAXORDER * D3DXSH_MAXORDER;
using SHCoefficients = std::array<double, kMaxSHCoefficients>;

inline bool validSHOrder(UINT order) { return order >= D3DXSH_MINORDER && order <= D3DXSH_MAXORDER; }

// Y(l, m) at index l*l + l + m with the Condon-Shortley phase: m > 0 takes cos(m phi), m < 0
// sin(|m| phi). (x, y, z) is taken as a unit direction.
SHCoefficients evaluateSHBasis(UINT order, double x, double y, double z);

// The function with these coefficients at the direction whose basis values are given.
double evaluateSH(UINT order, const FLOAT* coefficients, const SHCoefficients& basis);

struct QuadraturePoint {
  double x, y, z, weight;
};

// Directions and weights integrating every polynomial up to degree 15 over the unit sphere
// exactly: enough for the triple products of order 6.
const std::vector<QuadraturePoint>& sphereQuadrature();

}  // namespace platform
