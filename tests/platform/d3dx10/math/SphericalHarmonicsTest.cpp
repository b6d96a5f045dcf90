// D3DXSH* functions against the real spherical-harmonic basis constants and its identities.
#include <d3dx10.h>

#include <cmath>
#include <vector>

#include "MathExpectations.h"

namespace {

const float k00 = 0.282094791773878f;  // 1 / (2 sqrt(pi))
const float k1 = 0.488602511902920f;   // sqrt(3 / 4pi)
const float k2 = 1.092548430592079f;   // sqrt(15 / 4pi)
const float k20 = 0.315391565252520f;  // sqrt(5 / 16pi)
const float k22 = 0.546274215296040f;  // sqrt(15 / 16pi)
const float r = 0.70710678f;

struct DirectionCase {
  D3DXVECTOR3 direction;
  std::vector<float> expected;  // order 3
};

class SHEvalDirectionTable : public testing::TestWithParam<DirectionCase> {};

TEST_P(SHEvalDirectionTable, MatchesTheBasisConstants) {
  float out[9];
  ASSERT_EQ(D3DXSHEvalDirection(out, 3, &GetParam().direction), out);
  expectFloatsNear(out, GetParam().expected.data(), 9);
}

INSTANTIATE_TEST_SUITE_P(
    AxesAndDiagonals, SHEvalDirectionTable,
    testing::Values(DirectionCase{{1, 0, 0}, {k00, 0, 0, -k1, 0, 0, -k20, 0, k22}},
                    DirectionCase{{0, 1, 0}, {k00, -k1, 0, 0, 0, 0, -k20, 0, -k22}},
                    DirectionCase{{0, 0, 1}, {k00, 0, k1, 0, 0, 0, 2 * k20, 0, 0}},
                    DirectionCase{{0, 0, -1}, {k00, 0, -k1, 0, 0, 0, 2 * k20, 0, 0}},
                    DirectionCase{{r, r, 0}, {k00, -k1 * r, 0, -k1 * r, k2 * 0.5f, 0, -k20, 0, 0}},
                    DirectionCase{{0, r, r}, {k00, -k1 * r, k1 * r, 0, 0, -k2 * 0.5f, 0.5f * k20, 0, -0.5f * k22}}));

double legendre(int l, double x) {
  double previous = 1.0, current = x;
  if (l == 0) return previous;
  for (int n = 2; n <= l; ++n) {
    const double next = ((2 * n - 1) * x * current - (n - 1) * previous) / n;
    previous = current;
    current = next;
  }
  return current;
}

D3DXVECTOR3 normalized(D3DXVECTOR3 v) {
  D3DXVec3Normalize(&v, &v);
  return v;
}

class SHEveryOrder : public testing::TestWithParam<UINT> {};

// The addition theorem: each band's functions at a and b sum to (2l + 1) / 4pi P_l(a . b).
TEST_P(SHEveryOrder, DotOfTwoDirectionsFollowsTheAdditionTheorem) {
  const UINT order = GetParam();
  const D3DXVECTOR3 a = normalized({0.3f, -0.5f, 0.8f}), b = normalized({-0.7f, 0.1f, 0.4f});
  float shA[36], shB[36];
  D3DXSHEvalDirection(shA, order, &a);
  D3DXSHEvalDirection(shB, order, &b);
  double expected = 0.0, expectedSelf = 0.0;
  for (UINT l = 0; l < order; ++l) {
    expected += (2 * l + 1) / (4 * M_PI) * legendre(l, D3DXVec3Dot(&a, &b));
    expectedSelf += (2 * l + 1) / (4 * M_PI);
  }
  EXPECT_NEAR(D3DXSHDot(order, shA, shB), expected, mathTolerance);
  EXPECT_NEAR(D3DXSHDot(order, shA, shA), expectedSelf, mathTolerance);
}

// A direction's basis values, rotated, are the rotated direction's.
TEST_P(SHEveryOrder, RotationMovesADirectionsCoefficients) {
  const UINT order = GetParam();
  const D3DXVECTOR3 a = normalized({0.3f, -0.5f, 0.8f});
  float original[36], rotated[36], expected[36];
  D3DXSHEvalDirection(original, order, &a);

  D3DXMATRIX m;
  D3DXMatrixRotationYawPitchRoll(&m, 0.4f, -1.1f, 2.0f);
  D3DXVECTOR3 moved;
  D3DXVec3TransformNormal(&moved, &a, &m);
  ASSERT_EQ(D3DXSHRotate(rotated, order, &m, original), rotated);
  expectFloatsNear(rotated, D3DXSHEvalDirection(expected, order, &moved), int(order * order));

  const D3DXVECTOR3 x(1, 0, 0), y(0, 1, 0);
  D3DXSHEvalDirection(original, order, &x);
  ASSERT_EQ(D3DXSHRotateZ(rotated, order, D3DX_PI / 2, original), rotated);
  expectFloatsNear(rotated, D3DXSHEvalDirection(expected, order, &y), int(order * order));
}

FLOAT* (WINAPI* const multiplies[])(FLOAT*, CONST FLOAT*, CONST FLOAT*) = {
    D3DXSHMultiply2, D3DXSHMultiply3, D3DXSHMultiply4, D3DXSHMultiply5, D3DXSHMultiply6};

// Y(0,0) is constant, so the product's first coefficient is Y(0,0) times the dot product, and
// multiplying by the constant 1 (coefficient 2 sqrt(pi)) changes nothing.
TEST_P(SHEveryOrder, MultiplyKeepsTheConstantsIdentities) {
  const UINT order = GetParam();
  float f[36], g[36], one[36] = {}, product[36];
  const D3DXVECTOR3 a = normalized({1, 2, 3}), b = normalized({-2, 0.5f, 1});
  D3DXSHEvalDirection(f, order, &a);
  D3DXSHEvalDirection(g, order, &b);
  one[0] = 1.0f / k00;
  const auto multiply = multiplies[order - D3DXSH_MINORDER];
  ASSERT_EQ(multiply(product, f, one), product);
  expectFloatsNear(product, f, int(order * order));
  multiply(product, f, g);
  EXPECT_NEAR(product[0], k00 * D3DXSHDot(order, f, g), mathTolerance);
}

TEST_P(SHEveryOrder, BadOrdersAndNullPointersFail) {
  const UINT order = GetParam();
  float sh[36] = {}, out[36];
  const D3DXVECTOR3 z(0, 0, 1);
  D3DXMATRIX identity;
  D3DXMatrixIdentity(&identity);
  for (UINT bad : {0u, 1u, 7u}) {
    EXPECT_EQ(D3DXSHEvalDirection(out, bad, &z), nullptr) << bad;
    EXPECT_EQ(D3DXSHAdd(out, bad, sh, sh), nullptr) << bad;
    EXPECT_EQ(D3DXSHRotate(out, bad, &identity, sh), nullptr) << bad;
    EXPECT_EQ(D3DXSHEvalDirectionalLight(bad, &z, 1, 1, 1, out, nullptr, nullptr), D3DERR_INVALIDCALL) << bad;
  }
  EXPECT_EQ(D3DXSHEvalDirection(nullptr, order, &z), nullptr);
  EXPECT_EQ(D3DXSHEvalDirection(out, order, nullptr), nullptr);
  EXPECT_EQ(D3DXSHScale(out, order, nullptr, 2), nullptr);
  EXPECT_EQ(D3DXSHRotate(out, order, nullptr, sh), nullptr);
  EXPECT_EQ(D3DXSHRotateZ(out, order, 1, nullptr), nullptr);
  EXPECT_EQ(multiplies[order - D3DXSH_MINORDER](out, nullptr, sh), nullptr);
  EXPECT_EQ(D3DXSHEvalDirectionalLight(order, &z, 1, 1, 1, nullptr, out, out), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DXSHEvalDirectionalLight(order, nullptr, 1, 1, 1, out, out, out), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DXSHEvalHemisphereLight(order, nullptr, D3DXCOLOR(1, 1, 1, 1), D3DXCOLOR(0, 0, 0, 1), out, out, out),
            D3DERR_INVALIDCALL);
}

// A diffuse point of albedo 1 facing the light sees exit radiance sum_l A(l)/pi times its band,
// A = pi, 2pi/3, pi/4, 0, -pi/24, 0; directional and cone lights are scaled so that comes to
// the intensity.
TEST_P(SHEveryOrder, DirectionalAndConeLightsGiveTheIntensityFacingThem) {
  const UINT order = GetParam();
  const D3DXVECTOR3 direction = normalized({0.2f, 0.9f, -0.4f});
  float basis[36];
  D3DXSHEvalDirection(basis, order, &direction);
  const double bandScale[] = {1.0, 2.0 / 3.0, 0.25, 0.0, -1.0 / 24.0, 0.0};
  auto facingRadiance = [&](const float* sh) {
    double radiance = 0.0;
    for (UINT i = 0; i < order * order; ++i) radiance += bandScale[UINT(std::sqrt(double(i)))] * sh[i] * basis[i];
    return radiance;
  };
  float red[36], green[36];
  ASSERT_EQ(D3DXSHEvalDirectionalLight(order, &direction, 0.5f, 2.0f, 7.0f, red, green, nullptr), S_OK);
  EXPECT_NEAR(facingRadiance(red), 0.5, mathTolerance);
  EXPECT_NEAR(facingRadiance(green), 2.0, mathTolerance);
  for (float radius : {0.1f, 1.0f, 2.5f}) {
    ASSERT_EQ(D3DXSHEvalConeLight(order, &direction, radius, 0.5f, 2.0f, 7.0f, red, green, nullptr), S_OK);
    EXPECT_NEAR(facingRadiance(red), 0.5, mathTolerance) << radius;
    EXPECT_NEAR(facingRadiance(green), 2.0, mathTolerance) << radius;
  }
}

// A cone of no width is the directional light; the cone over the whole sphere is constant.
TEST_P(SHEveryOrder, ConeLightsLimits) {
  const UINT order = GetParam();
  const D3DXVECTOR3 direction = normalized({-0.3f, 0.4f, 0.5f});
  float cone[36], directional[36];
  ASSERT_EQ(D3DXSHEvalConeLight(order, &direction, 0.0f, 3.0f, 0, 0, cone, nullptr, nullptr), S_OK);
  D3DXSHEvalDirectionalLight(order, &direction, 3.0f, 0, 0, directional, nullptr, nullptr);
  expectFloatsNear(cone, directional, int(order * order));
  ASSERT_EQ(D3DXSHEvalConeLight(order, &direction, D3DX_PI, 3.0f, 0, 0, cone, nullptr, nullptr), S_OK);
  std::vector<float> constant(order * order, 0.0f);
  constant[0] = 3.0f / k00;
  expectFloatsNear(cone, constant.data(), int(order * order));
}

TEST_P(SHEveryOrder, HemisphereLightIsTopAlongItsAxisAndBottomOpposite) {
  const UINT order = GetParam();
  const D3DXVECTOR3 up = normalized({0.1f, 1, 0.3f}), down = -up;
  float sh[3][36], atUp[36], atDown[36];
  ASSERT_EQ(D3DXSHEvalHemisphereLight(order, &up, D3DXCOLOR(1.0f, 0.5f, 0.25f, 1), D3DXCOLOR(0.0f, 0.2f, 0.8f, 1),
                                      sh[0], sh[1], sh[2]),
            S_OK);
  D3DXSHEvalDirection(atUp, order, &up);
  D3DXSHEvalDirection(atDown, order, &down);
  const float tops[] = {1.0f, 0.5f, 0.25f}, bottoms[] = {0.0f, 0.2f, 0.8f};
  for (int channel = 0; channel < 3; ++channel) {
    EXPECT_NEAR(D3DXSHDot(order, sh[channel], atUp), tops[channel], mathTolerance) << channel;
    EXPECT_NEAR(D3DXSHDot(order, sh[channel], atDown), bottoms[channel], mathTolerance) << channel;
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, SHEveryOrder, testing::Range<UINT>(D3DXSH_MINORDER, D3DXSH_MAXORDER + 1));

TEST(SphericalHarmonics, DirectionalLightOrderTwoCoefficients) {
  const D3DXVECTOR3 z(0, 0, 1);
  float red[4], green[4], blue[4];
  ASSERT_EQ(D3DXSHEvalDirectionalLight(2, &z, 1.0f, 0.5f, 0.0f, red, green, blue), S_OK);
  const float scale = 4 * D3DX_PI / 3;  // 1 / (3 / 4pi), the facing radiance of bands 0 and 1
  const float expected[] = {k00 * scale, 0, k1 * scale, 0};
  expectFloatsNear(red, expected, 4);
  const float half[] = {expected[0] / 2, 0, expected[2] / 2, 0}, zero[4] = {};
  expectFloatsNear(green, half, 4);
  expectFloatsNear(blue, zero, 4);
}

// A cap of half-angle a around +z: band 0 holds 2pi (1 - cos a) Y(0,0), band 1 pi sin^2 a Y(1,m).
TEST(SphericalHarmonics, ConeAndSphericalLightsProjectTheirCaps) {
  const D3DXVECTOR3 z(0, 0, 1);
  float sh[4];
  // The half-sphere cone: exit radiance 1/2 from each band before scaling, so none is needed.
  ASSERT_EQ(D3DXSHEvalConeLight(2, &z, D3DX_PI / 2, 1.0f, 1.0f, 1.0f, sh, nullptr, nullptr), S_OK);
  const float halfSphere[] = {2 * D3DX_PI * k00, 0, D3DX_PI * k1, 0};
  expectFloatsNear(sh, halfSphere, 4);

  // A sphere of radius 1 two units up fills the cap of half-angle 30 degrees at its intensity.
  const D3DXVECTOR3 twoUp(0, 0, 2), inside(0, 0.5f, 0);
  float green[4];
  ASSERT_EQ(D3DXSHEvalSphericalLight(2, &twoUp, 1.0f, 2.0f, 1.0f, 0.0f, sh, green, nullptr), S_OK);
  const float cosine = std::sqrt(3.0f) / 2;
  const float cap[] = {2 * D3DX_PI * (1 - cosine) * k00, 0, D3DX_PI * 0.25f * k1, 0};
  expectFloatsNear(green, cap, 4);
  const float twice[] = {2 * cap[0], 0, 2 * cap[2], 0};
  expectFloatsNear(sh, twice, 4);
  // From inside, light comes from everywhere.
  ASSERT_EQ(D3DXSHEvalSphericalLight(2, &inside, 1.0f, 1.0f, 1.0f, 1.0f, sh, nullptr, nullptr), S_OK);
  const float everywhere[] = {1.0f / k00, 0, 0, 0};
  expectFloatsNear(sh, everywhere, 4);
  EXPECT_EQ(D3DXSHEvalSphericalLight(2, &twoUp, -1.0f, 1, 1, 1, sh, nullptr, nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DXSHEvalSphericalLight(2, nullptr, 1.0f, 1, 1, 1, sh, nullptr, nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DXSHEvalConeLight(7, &z, 1.0f, 1, 1, 1, sh, nullptr, nullptr), D3DERR_INVALIDCALL);
}

// For order 2 the linear bands are odd, so the product is f0 g + g0 f beyond its constant term.
TEST(SphericalHarmonics, MultiplyTwoMatchesItsClosedForm) {
  const float f[] = {0.5f, -0.25f, 1.5f, 0.75f}, g[] = {2.0f, 0.5f, -1.0f, 0.25f};
  float product[4];
  ASSERT_EQ(D3DXSHMultiply2(product, f, g), product);
  const float expected[] = {k00 * D3DXSHDot(2, f, g), k00 * (f[0] * g[1] + g[0] * f[1]),
                            k00 * (f[0] * g[2] + g[0] * f[2]), k00 * (f[0] * g[3] + g[0] * f[3])};
  expectFloatsNear(product, expected, 4);
}

TEST(SphericalHarmonics, AddAndScaleActOnEveryCoefficient) {
  float a[9], b[9], out[9];
  for (int i = 0; i < 9; ++i) {
    a[i] = 0.5f * i;
    b[i] = 1.0f - i;
  }
  ASSERT_EQ(D3DXSHAdd(out, 3, a, b), out);
  for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(out[i], 1.0f - 0.5f * i);
  ASSERT_EQ(D3DXSHScale(out, 3, a, -2.0f), out);
  for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(out[i], -1.0f * i);
  out[4] = 123.0f;  // order 2 stops at 4 coefficients
  D3DXSHScale(out, 2, a, 0.0f);
  EXPECT_EQ(out[4], 123.0f);
}

}  // namespace
