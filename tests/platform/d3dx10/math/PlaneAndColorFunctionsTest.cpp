// D3DXPlane* and D3DXColor* functions and the Fresnel term against their formulas.
#include <d3dx10math.h>

#include <cmath>

#include "MathExpectations.h"

namespace {

TEST(PlaneFunctions, DotsAndConstruction) {
  const D3DXPLANE plane(1, 2, 2, -3);
  const D3DXVECTOR3 point(1, 1, 1);
  const D3DXVECTOR4 homogeneous(1, 1, 1, 2);
  EXPECT_FLOAT_EQ(D3DXPlaneDotCoord(&plane, &point), 2.0f);
  EXPECT_FLOAT_EQ(D3DXPlaneDotNormal(&plane, &point), 5.0f);
  EXPECT_FLOAT_EQ(D3DXPlaneDot(&plane, &homogeneous), -1.0f);
  D3DXPLANE out;
  expectNear(*D3DXPlaneScale(&out, &plane, 2), D3DXPLANE(2, 4, 4, -6));
  expectNear(*D3DXPlaneNormalize(&out, &plane), D3DXPLANE(1, 2, 2, -3) / 3.0f);

  const D3DXVECTOR3 normal(0, 0, 2), on(5, 6, 7);
  expectNear(*D3DXPlaneFromPointNormal(&out, &on, &normal), D3DXPLANE(0, 0, 2, -14));
  // Counter-clockwise seen from +z in a left-handed frame: the normal is (v2 - v1) x (v3 - v1).
  const D3DXVECTOR3 a(0, 0, 3), b(1, 0, 3), c(0, 1, 3);
  expectNear(*D3DXPlaneFromPoints(&out, &a, &b, &c), D3DXPLANE(0, 0, 1, -3));
}

TEST(PlaneFunctions, IntersectLineMeetsThePlaneOrReportsParallel) {
  const D3DXPLANE plane(0, 1, 0, -2);  // y = 2
  const D3DXVECTOR3 from(1, 0, 1), to(3, 4, 1);
  D3DXVECTOR3 hit;
  EXPECT_EQ(D3DXPlaneIntersectLine(&hit, &plane, &from, &to), &hit);
  expectVectorNear(hit, D3DXVECTOR3(2, 2, 1));
  const D3DXVECTOR3 alongFrom(0, 5, 0), alongTo(3, 5, 3);
  EXPECT_EQ(D3DXPlaneIntersectLine(&hit, &plane, &alongFrom, &alongTo), nullptr);
}

TEST(PlaneFunctions, TransformByTheInverseTransposeMovesThePlaneWithItsPoints) {
  D3DXMATRIX move, inverse, inverseTranspose;
  D3DXMatrixRotationYawPitchRoll(&move, 0.5f, 0.2f, -0.4f);
  move._41 = 3;
  move._42 = -1;
  D3DXMatrixInverse(&inverse, nullptr, &move);
  D3DXMatrixTranspose(&inverseTranspose, &inverse);
  D3DXPLANE planes[2] = {{1, 0, 0, -1}, {0, 0.6f, 0.8f, 2}}, moved[2];
  EXPECT_EQ(D3DXPlaneTransformArray(moved, sizeof(D3DXPLANE), planes, sizeof(D3DXPLANE), &inverseTranspose, 2), moved);
  const D3DXVECTOR3 points[2] = {D3DXVECTOR3(1, 4, -2), D3DXVECTOR3(1, 0, -2.5f)};  // one on each plane
  for (int index = 0; index < 2; ++index) {
    D3DXVECTOR3 movedPoint;
    D3DXVec3TransformCoord(&movedPoint, &points[index], &move);
    EXPECT_NEAR(D3DXPlaneDotCoord(&planes[index], &points[index]), 0.0f, mathTolerance);
    EXPECT_NEAR(D3DXPlaneDotCoord(&moved[index], &movedPoint), 0.0f, mathTolerance);
    D3DXPLANE single;
    expectNear(*D3DXPlaneTransform(&single, &planes[index], &inverseTranspose), moved[index]);
  }
}

TEST(ColorFunctions, FollowTheirFormulas) {
  const D3DXCOLOR c(0.2f, 0.4f, 0.6f, 0.8f), d(0.5f, 0.5f, 0.1f, 0.5f);
  D3DXCOLOR out;
  expectNear(*D3DXColorNegative(&out, &c), D3DXCOLOR(0.8f, 0.6f, 0.4f, 0.8f));
  expectNear(*D3DXColorAdd(&out, &c, &d), D3DXCOLOR(0.7f, 0.9f, 0.7f, 1.3f));
  expectNear(*D3DXColorSubtract(&out, &c, &d), D3DXCOLOR(-0.3f, -0.1f, 0.5f, 0.3f));
  expectNear(*D3DXColorScale(&out, &c, 2), D3DXCOLOR(0.4f, 0.8f, 1.2f, 1.6f));
  expectNear(*D3DXColorModulate(&out, &c, &d), D3DXCOLOR(0.1f, 0.2f, 0.06f, 0.4f));
  expectNear(*D3DXColorLerp(&out, &c, &d, 0.5f), D3DXCOLOR(0.35f, 0.45f, 0.35f, 0.65f));
  const float grey = 0.2f * 0.2125f + 0.4f * 0.7154f + 0.6f * 0.0721f;
  expectNear(*D3DXColorAdjustSaturation(&out, &c, 0.5f),
             D3DXCOLOR(grey + 0.5f * (0.2f - grey), grey + 0.5f * (0.4f - grey), grey + 0.5f * (0.6f - grey), 0.8f));
  expectNear(*D3DXColorAdjustContrast(&out, &c, 2), D3DXCOLOR(-0.1f, 0.3f, 0.7f, 0.8f));
}

TEST(FresnelTerm, MatchesTheUnpolarisedFormula) {
  // Head-on, ((n - 1) / (n + 1))^2; at grazing incidence everything reflects.
  EXPECT_NEAR(D3DXFresnelTerm(1.0f, 1.5f), 0.04f, mathTolerance);
  EXPECT_NEAR(D3DXFresnelTerm(0.0f, 1.5f), 1.0f, mathTolerance);
  const float c = 0.5f, n = 1.33f, g = std::sqrt(n * n + c * c - 1);
  const float expected = 0.5f * std::pow((g - c) / (g + c), 2.0f) *
                         (1 + std::pow((c * (g + c) - 1) / (c * (g - c) + 1), 2.0f));
  EXPECT_NEAR(D3DXFresnelTerm(c, n), expected, mathTolerance);
}

}  // namespace
