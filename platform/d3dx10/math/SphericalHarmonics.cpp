// Spherical-harmonic functions. The basis is the real one with the Condon-Shortley phase,
// evaluated as polynomials in the direction's x, y and z. Products and rotations are projected
// back onto the basis by a quadrature (Gauss-Legendre in z, even steps in azimuth) that is exact
// for the polynomial degrees these orders reach.
#include <d3dx10.h>

#include <array>
#include <cmath>
#include <vector>

namespace platform {
namespace {

constexpr UINT kMaxCoefficients = D3DXSH_MAXORDER * D3DXSH_MAXORDER;
using Coefficients = std::array<double, kMaxCoefficients>;

bool validOrder(UINT order) { return order >= D3DXSH_MINORDER && order <= D3DXSH_MAXORDER; }

// Y(l, m) at index l*l + l + m: m > 0 takes cos(m phi), m < 0 sin(|m| phi).
Coefficients evaluateBasis(UINT order, double x, double y, double z) {
  Coefficients out{};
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

struct QuadraturePoint {
  double x, y, z, weight;
};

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

double evaluate(UINT order, const FLOAT* coefficients, const Coefficients& basis) {
  double sum = 0.0;
  for (UINT i = 0; i < order * order; ++i) sum += coefficients[i] * basis[i];
  return sum;
}

FLOAT* multiply(UINT order, FLOAT* out, const FLOAT* f, const FLOAT* g) {
  if (!out || !f || !g) return nullptr;
  Coefficients product{};
  for (const QuadraturePoint& point : sphereQuadrature()) {
    const Coefficients basis = evaluateBasis(order, point.x, point.y, point.z);
    const double value = evaluate(order, f, basis) * evaluate(order, g, basis) * point.weight;
    for (UINT i = 0; i < order * order; ++i) product[i] += value * basis[i];
  }
  for (UINT i = 0; i < order * order; ++i) out[i] = FLOAT(product[i]);
  return out;
}

// A diffuse surface's exit radiance is the clamped-cosine convolution over pi, which scales
// band l by A(l) / pi, A = pi, 2pi/3, pi/4, 0, -pi/24, 0.
double exitRadiance(UINT order, const FLOAT* coefficients, const D3DXVECTOR3& normal) {
  static const double kBandScale[D3DXSH_MAXORDER] = {1.0, 2.0 / 3.0, 0.25, 0.0, -1.0 / 24.0, 0.0};
  const Coefficients basis = evaluateBasis(order, normal.x, normal.y, normal.z);
  double sum = 0.0;
  for (UINT l = 0; l < order; ++l)
    for (UINT i = l * l; i < (l + 1) * (l + 1); ++i) sum += kBandScale[l] * coefficients[i] * basis[i];
  return sum;
}

// The function 1 inside the cap of directions within the angle of cosine capCosine around axis,
// 0 outside: band l's coefficients are 2pi times the integral of P_l over [capCosine, 1] times
// the band at axis, the integral being (P(l-1) - P(l+1)) / (2l + 1) at capCosine.
void projectCap(UINT order, const D3DXVECTOR3& axis, double capCosine, FLOAT* out) {
  const Coefficients basis = evaluateBasis(order, axis.x, axis.y, axis.z);
  std::array<double, D3DXSH_MAXORDER + 1> legendre{};
  legendre[0] = 1.0;
  legendre[1] = capCosine;
  for (UINT n = 2; n <= order; ++n)
    legendre[n] = ((2 * n - 1) * capCosine * legendre[n - 1] - (n - 1) * legendre[n - 2]) / n;
  for (UINT l = 0; l < order; ++l) {
    const double integral = l == 0 ? 1.0 - capCosine : (legendre[l - 1] - legendre[l + 1]) / (2 * l + 1);
    for (UINT i = l * l; i < (l + 1) * (l + 1); ++i) out[i] = FLOAT(2.0 * M_PI * integral * basis[i]);
  }
}

// Each requested channel is shape times its intensity over divisor.
void writeChannels(UINT order, const FLOAT* shape, double divisor, const FLOAT intensities[3], FLOAT* outputs[3]) {
  for (int channel = 0; channel < 3; ++channel) {
    if (!outputs[channel]) continue;
    for (UINT i = 0; i < order * order; ++i) outputs[channel][i] = FLOAT(shape[i] * intensities[channel] / divisor);
  }
}

}  // namespace
}  // namespace platform

using platform::validOrder;

FLOAT* WINAPI D3DXSHEvalDirection(FLOAT* pOut, UINT Order, CONST D3DXVECTOR3* pDir) {
  if (!pOut || !pDir || !validOrder(Order)) return nullptr;
  const platform::Coefficients basis = platform::evaluateBasis(Order, pDir->x, pDir->y, pDir->z);
  for (UINT i = 0; i < Order * Order; ++i) pOut[i] = FLOAT(basis[i]);
  return pOut;
}

FLOAT* WINAPI D3DXSHRotate(FLOAT* pOut, UINT Order, CONST D3DXMATRIX* pMatrix, CONST FLOAT* pIn) {
  if (!pOut || !pMatrix || !pIn || !validOrder(Order)) return nullptr;
  const D3DXMATRIX& m = *pMatrix;
  platform::Coefficients rotated{};
  for (const platform::QuadraturePoint& point : platform::sphereQuadrature()) {
    // The rotated function's value at d is the original's at d * transpose(M), the inverse rotation.
    const double x = point.x * m._11 + point.y * m._12 + point.z * m._13;
    const double y = point.x * m._21 + point.y * m._22 + point.z * m._23;
    const double z = point.x * m._31 + point.y * m._32 + point.z * m._33;
    const double value = platform::evaluate(Order, pIn, platform::evaluateBasis(Order, x, y, z)) * point.weight;
    const platform::Coefficients basis = platform::evaluateBasis(Order, point.x, point.y, point.z);
    for (UINT i = 0; i < Order * Order; ++i) rotated[i] += value * basis[i];
  }
  for (UINT i = 0; i < Order * Order; ++i) pOut[i] = FLOAT(rotated[i]);
  return pOut;
}

FLOAT* WINAPI D3DXSHRotateZ(FLOAT* pOut, UINT Order, FLOAT Angle, CONST FLOAT* pIn) {
  D3DXMATRIX rotation;
  D3DXMatrixRotationZ(&rotation, Angle);
  return D3DXSHRotate(pOut, Order, &rotation, pIn);
}

FLOAT* WINAPI D3DXSHAdd(FLOAT* pOut, UINT Order, CONST FLOAT* pA, CONST FLOAT* pB) {
  if (!pOut || !pA || !pB || !validOrder(Order)) return nullptr;
  for (UINT i = 0; i < Order * Order; ++i) pOut[i] = pA[i] + pB[i];
  return pOut;
}

FLOAT* WINAPI D3DXSHScale(FLOAT* pOut, UINT Order, CONST FLOAT* pIn, CONST FLOAT Scale) {
  if (!pOut || !pIn || !validOrder(Order)) return nullptr;
  for (UINT i = 0; i < Order * Order; ++i) pOut[i] = pIn[i] * Scale;
  return pOut;
}

FLOAT WINAPI D3DXSHDot(UINT Order, CONST FLOAT* pA, CONST FLOAT* pB) {
  if (!pA || !pB || !validOrder(Order)) return 0.0f;
  double sum = 0.0;
  for (UINT i = 0; i < Order * Order; ++i) sum += double(pA[i]) * pB[i];
  return FLOAT(sum);
}

FLOAT* WINAPI D3DXSHMultiply2(FLOAT* pOut, CONST FLOAT* pF, CONST FLOAT* pG) { return platform::multiply(2, pOut, pF, pG); }
FLOAT* WINAPI D3DXSHMultiply3(FLOAT* pOut, CONST FLOAT* pF, CONST FLOAT* pG) { return platform::multiply(3, pOut, pF, pG); }
FLOAT* WINAPI D3DXSHMultiply4(FLOAT* pOut, CONST FLOAT* pF, CONST FLOAT* pG) { return platform::multiply(4, pOut, pF, pG); }
FLOAT* WINAPI D3DXSHMultiply5(FLOAT* pOut, CONST FLOAT* pF, CONST FLOAT* pG) { return platform::multiply(5, pOut, pF, pG); }
FLOAT* WINAPI D3DXSHMultiply6(FLOAT* pOut, CONST FLOAT* pF, CONST FLOAT* pG) { return platform::multiply(6, pOut, pF, pG); }

HRESULT WINAPI D3DXSHEvalDirectionalLight(UINT Order, CONST D3DXVECTOR3* pDir, FLOAT RIntensity, FLOAT GIntensity,
                                          FLOAT BIntensity, FLOAT* pROut, FLOAT* pGOut, FLOAT* pBOut) {
  if (!pDir || !pROut || !validOrder(Order)) return D3DERR_INVALIDCALL;
  FLOAT shape[platform::kMaxCoefficients];
  D3DXSHEvalDirection(shape, Order, pDir);
  const FLOAT intensities[3] = {RIntensity, GIntensity, BIntensity};
  FLOAT* outputs[3] = {pROut, pGOut, pBOut};
  platform::writeChannels(Order, shape, platform::exitRadiance(Order, shape, *pDir), intensities, outputs);
  return S_OK;
}

HRESULT WINAPI D3DXSHEvalConeLight(UINT Order, CONST D3DXVECTOR3* pDir, FLOAT Radius, FLOAT RIntensity,
                                   FLOAT GIntensity, FLOAT BIntensity, FLOAT* pROut, FLOAT* pGOut, FLOAT* pBOut) {
  if (!pDir || !pROut || !validOrder(Order)) return D3DERR_INVALIDCALL;
  // A cone of no width is the directional light it tends to.
  if (!(Radius > 0.0f)) return D3DXSHEvalDirectionalLight(Order, pDir, RIntensity, GIntensity, BIntensity, pROut, pGOut, pBOut);
  FLOAT shape[platform::kMaxCoefficients];
  platform::projectCap(Order, *pDir, std::cos(std::fmin(double(Radius), M_PI)), shape);
  const FLOAT intensities[3] = {RIntensity, GIntensity, BIntensity};
  FLOAT* outputs[3] = {pROut, pGOut, pBOut};
  platform::writeChannels(Order, shape, platform::exitRadiance(Order, shape, *pDir), intensities, outputs);
  return S_OK;
}

HRESULT WINAPI D3DXSHEvalSphericalLight(UINT Order, CONST D3DXVECTOR3* pPos, FLOAT Radius, FLOAT RIntensity,
                                        FLOAT GIntensity, FLOAT BIntensity, FLOAT* pROut, FLOAT* pGOut, FLOAT* pBOut) {
  if (!pPos || !pROut || !validOrder(Order) || !(Radius >= 0.0f)) return D3DERR_INVALIDCALL;
  // The sphere covers the cap of directions within asin(Radius / distance) of its centre, and
  // every direction from inside it.
  const double distance = D3DXVec3Length(pPos);
  const double capCosine = distance > Radius ? std::sqrt(1.0 - (Radius / distance) * (Radius / distance)) : -1.0;
  const D3DXVECTOR3 axis = distance > 0.0 ? *pPos / FLOAT(distance) : D3DXVECTOR3(0, 0, 1);
  FLOAT shape[platform::kMaxCoefficients];
  platform::projectCap(Order, axis, capCosine, shape);
  const FLOAT intensities[3] = {RIntensity, GIntensity, BIntensity};
  FLOAT* outputs[3] = {pROut, pGOut, pBOut};
  platform::writeChannels(Order, shape, 1.0, intensities, outputs);
  return S_OK;
}

HRESULT WINAPI D3DXSHEvalHemisphereLight(UINT Order, CONST D3DXVECTOR3* pDir, D3DXCOLOR Top, D3DXCOLOR Bottom,
                                         FLOAT* pROut, FLOAT* pGOut, FLOAT* pBOut) {
  if (!pDir || !pROut || !validOrder(Order)) return D3DERR_INVALIDCALL;
  // Radiance (Top + Bottom) / 2 + (Top - Bottom) / 2 * cos: the constant projects onto Y(0, 0)
  // as 2 sqrt(pi), the cosine onto band 1 as 4pi/3 times band 1 at pDir; higher bands are zero.
  FLOAT shape[platform::kMaxCoefficients];
  D3DXSHEvalDirection(shape, Order, pDir);
  const FLOAT tops[3] = {Top.r, Top.g, Top.b}, bottoms[3] = {Bottom.r, Bottom.g, Bottom.b};
  FLOAT* outputs[3] = {pROut, pGOut, pBOut};
  for (int channel = 0; channel < 3; ++channel) {
    FLOAT* out = outputs[channel];
    if (!out) continue;
    for (UINT i = 0; i < Order * Order; ++i) out[i] = 0.0f;
    out[0] = FLOAT((tops[channel] + bottoms[channel]) * std::sqrt(M_PI));
    for (UINT i = 1; i < 4; ++i) out[i] = FLOAT((tops[channel] - bottoms[channel]) * (2.0 * M_PI / 3.0) * shape[i]);
  }
  return S_OK;
}
