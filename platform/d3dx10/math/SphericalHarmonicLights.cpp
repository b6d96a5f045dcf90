// The D3DXSH light functions: the radiance of directional, cone, spherical and hemisphere lights
// as coefficient vectors, one a colour channel.
#include <d3dx10.h>

#include <cmath>

#include "d3dx10/math/SphericalHarmonicBasis.h"

namespace platform {
namespace {

// A diffuse surface's exit radiance is the clamped-cosine convolution over pi, which scales
// band l by A(l) / pi, A = pi, 2pi/3, pi/4, 0, -pi/24, 0.
double exitRadiance(UINT order, const FLOAT* coefficients, const D3DXVECTOR3& normal) {
  static const double kBandScale[D3DXSH_MAXORDER] = {1.0, 2.0 / 3.0, 0.25, 0.0, -1.0 / 24.0, 0.0};
  const SHCoefficients basis = evaluateSHBasis(order, normal.x, normal.y, normal.z);
  double sum = 0.0;
  for (UINT l = 0; l < order; ++l)
    for (UINT i = l * l; i < (l + 1) * (l + 1); ++i) sum += kBandScale[l] * coefficients[i] * basis[i];
  return sum;
}

// The function 1 inside the cap of directions within the angle of cosine capCosine around axis,
// 0 outside: band l's coefficients are 2pi times the integral of P_l over [capCosine, 1] times
// the band at axis, the integral being (P(l-1) - P(l+1)) / (2l + 1) at capCosine.
void projectCap(UINT order, const D3DXVECTOR3& axis, double capCosine, FLOAT* out) {
  const SHCoefficients basis = evaluateSHBasis(order, axis.x, axis.y, axis.z);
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

using platform::validSHOrder;

HRESULT WINAPI D3DXSHEvalDirectionalLight(UINT Order, CONST D3DXVECTOR3* pDir, FLOAT RIntensity, FLOAT GIntensity,
                                          FLOAT BIntensity, FLOAT* pROut, FLOAT* pGOut, FLOAT* pBOut) {
  if (!pDir || !pROut || !validSHOrder(Order)) return D3DERR_INVALIDCALL;
  FLOAT shape[platform::kMaxSHCoefficients];
  D3DXSHEvalDirection(shape, Order, pDir);
  const FLOAT intensities[3] = {RIntensity, GIntensity, BIntensity};
  FLOAT* outputs[3] = {pROut, pGOut, pBOut};
  platform::writeChannels(Order, shape, platform::exitRadiance(Order, shape, *pDir), intensities, outputs);
  return S_OK;
}

HRESULT WINAPI D3DXSHEvalConeLight(UINT Order, CONST D3DXVECTOR3* pDir, FLOAT Radius, FLOAT RIntensity,
                                   FLOAT GIntensity, FLOAT BIntensity, FLOAT* pROut, FLOAT* pGOut, FLOAT* pBOut) {
  if (!pDir || !pROut || !validSHOrder(Order)) return D3DERR_INVALIDCALL;
  // A cone of no width is the directional light it tends to.
  if (!(Radius > 0.0f)) return D3DXSHEvalDirectionalLight(Order, pDir, RIntensity, GIntensity, BIntensity, pROut, pGOut, pBOut);
  FLOAT shape[platform::kMaxSHCoefficients];
  platform::projectCap(Order, *pDir, std::cos(std::fmin(double(Radius), M_PI)), shape);
  const FLOAT intensities[3] = {RIntensity, GIntensity, BIntensity};
  FLOAT* outputs[3] = {pROut, pGOut, pBOut};
  platform::writeChannels(Order, shape, platform::exitRadiance(Order, shape, *pDir), intensities, outputs);
  return S_OK;
}

HRESULT WINAPI D3DXSHEvalSphericalLight(UINT Order, CONST D3DXVECTOR3* pPos, FLOAT Radius, FLOAT RIntensity,
                                        FLOAT GIntensity, FLOAT BIntensity, FLOAT* pROut, FLOAT* pGOut, FLOAT* pBOut) {
  if (!pPos || !pROut || !validSHOrder(Order) || !(Radius >= 0.0f)) return D3DERR_INVALIDCALL;
  // The sphere covers the cap of directions within asin(Radius / distance) of its centre, and
  // every direction from inside it.
  const double distance = D3DXVec3Length(pPos);
  const double capCosine = distance > Radius ? std::sqrt(1.0 - (Radius / distance) * (Radius / distance)) : -1.0;
  const D3DXVECTOR3 axis = distance > 0.0 ? *pPos / FLOAT(distance) : D3DXVECTOR3(0, 0, 1);
  FLOAT shape[platform::kMaxSHCoefficients];
  platform::projectCap(Order, axis, capCosine, shape);
  const FLOAT intensities[3] = {RIntensity, GIntensity, BIntensity};
  FLOAT* outputs[3] = {pROut, pGOut, pBOut};
  platform::writeChannels(Order, shape, 1.0, intensities, outputs);
  return S_OK;
}

HRESULT WINAPI D3DXSHEvalHemisphereLight(UINT Order, CONST D3DXVECTOR3* pDir, D3DXCOLOR Top, D3DXCOLOR Bottom,
                                         FLOAT* pROut, FLOAT* pGOut, FLOAT* pBOut) {
  if (!pDir || !pROut || !validSHOrder(Order)) return D3DERR_INVALIDCALL;
  // Radiance (Top + Bottom) / 2 + (Top - Bottom) / 2 * cos: the constant projects onto Y(0, 0)
  // as 2 sqrt(pi), the cosine onto band 1 as 4pi/3 times band 1 at pDir; higher bands are zero.
  FLOAT shape[platform::kMaxSHCoefficients];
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
