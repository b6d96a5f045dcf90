// The basis as polynomials in the direction's x, y and z; the quadrature as Gauss-Legendre
// nodes in z by even steps in azimuth.
#include "d3dx10/math/SphericalHarmonicBasis.h"

#include <cmath>

namespace platform {

SHCoefficients evaluateSHBasis(UINT order, double x, double y, double z) {
  SHCoefficients out{};
  double cosine = 1.0, sine = 0.0;  // Re and Im of (x + iy)^m
  double diagonal = 1.0;             // P(m, m) without its sin^m factor: (-1)^m (2m - 1)!!
  for (int m = 0; m < int(order); ++m) {
    double previous = 0.0, current = diagonal;
    for (int l = m; l < int(order); ++l) {
      if (l == m + 1) {
        previous = current;
        current = z * (2 * m + 1) * diagonal;
      } else if (l > m + 1) {
        const double next = ((2 * l - 1) * z * current - (l + m - 1) * previous) / (l - m);
        previous = current;
        current = next;
      }
      double factorialRatio = 1.0;  // (l - m)! / (l + m)!
      for (int k = l - m + 1; k <= l + m; ++k) factorialRatio /= k;
      const double normal = std::sqrt((2 * l + 1) / (4.0 * M_PI) * factorialRatio);
      if (m == 0) {
        out[l * l + l] = normal * current;
      } else {
        out[l * l + l + m] = std::sqrt(2.0) * normal * current * cosine;
        out[l * l + l - m] = std::sqrt(2.0) * normal * current * sine;
      }
    }
    const double nextCosine = cosine * x - sine * y;
    sine = cosine * y + sine * x;
    cosine = nextCosine;
    diagonal *= -(2.0 * m + 1.0);
  }
  return out;
}

// 8 Gauss-Legendre nodes in z by 16 azimuths: exact to degree 15, the triple products of order 6.
const std::vector<QuadraturePoint>& sphereQuadrature() {
  static const std::vector<QuadraturePoint> points = [] {
    constexpr int kNodes = 8, kAzimuths = 16;
    std::vector<QuadraturePoint> result;
    for (int i = 0; i < kNodes; ++i) {
      double z = std::cos(M_PI * (i + 0.75) / (kNodes + 0.5)), derivative = 0.0;
      for (int iteration = 0; iteration < 100; ++iteration) {  // Newton on P_n(z)
        double p0 = 1.0, p1 = z;
        for (int n = 2; n <= kNodes; ++n) {
          const double p2 = ((2 * n - 1) * z * p1 - (n - 1) * p0) / n;
          p0 = p1;
          p1 = p2;
        }
        derivative = kNodes * (z * p1 - p0) / (z * z - 1.0);
        const double step = p1 / derivative;
        z -= step;
        if (std::fabs(step) < 1e-15) break;
      }
      const double zWeight = 2.0 / ((1.0 - z * z) * derivative * derivative);
      const double radius = std::sqrt(1.0 - z * z);
      for (int j = 0; j < kAzimuths; ++j) {
        const double phi = 2.0 * M_PI * j / kAzimuths;
        result.push_back({radius * std::cos(phi), radius * std::sin(phi), z, zWeight * 2.0 * M_PI / kAzimuths});
      }
    }
    return result;
  }();
  return points;
}

double evaluateSH(UINT order, const FLOAT* coefficients, const SHCoefficients& basis) {
  double sum = 0.0;
  for (UINT i = 0; i < order * order; ++i) sum += coefficients[i] * basis[i];
  return sum;
}

}  // namespace platform
