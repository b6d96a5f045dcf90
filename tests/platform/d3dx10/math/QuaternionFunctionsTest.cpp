// D3DXQuaternion* functions: against the rotation matrices they stand for, and the curves
// against their documented formulas.
#include <d3dx10math.h>

#include <cmath>

#include "MathExpectations.h"

namespace {

D3DXQUATERNION aroundAxis(float x, float y, float z, float angle) {
  const D3DXVECTOR3 axis(x, y, z);
  D3DXQUATERNION q;
  return *D3DXQuaternionRotationAxis(&q, &axis, angle);
}

D3DXMATRIX matrixOf(const D3DXQUATERNION& q) {
  D3DXMATRIX m;
  return *D3DXMatrixRotationQuaternion(&m, &q);
}

// q and -q are the same rotation.
void expectSameRotation(const D3DXQUATERNION& actual, const D3DXQUATERNION& expected) {
  expectNear(D3DXQuaternionDot(&actual, &expected) < 0 ? -actual : actual, expected);
}

TEST(QuaternionFunctions, MultiplyComposesRotationsInTheMatrixOrder) {
  const D3DXQUATERNION first = aroundAxis(1, 0, 0, 0.7f), second = aroundAxis(0, 1, 1, -1.3f);
  D3DXQUATERNION product;
  EXPECT_EQ(D3DXQuaternionMultiply(&product, &first, &second), &product);
  expectMatrixNear(matrixOf(product), matrixOf(first) * matrixOf(second));
  expectNear(first * second, product);

  D3DXQUATERNION yawPitchRoll;
  D3DXMATRIX expected;
  D3DXQuaternionRotationYawPitchRoll(&yawPitchRoll, 0.4f, -0.9f, 2.1f);
  expectMatrixNear(matrixOf(yawPitchRoll), *D3DXMatrixRotationYawPitchRoll(&expected, 0.4f, -0.9f, 2.1f));
}

TEST(QuaternionFunctions, RotationMatrixInvertsRotationQuaternion) {
  // Angles that take each branch: a positive trace, and a dominant x, y and z diagonal.
  const D3DXQUATERNION cases[] = {aroundAxis(1, 2, 3, 0.5f), aroundAxis(1, 0.1f, 0.1f, 3.0f),
                                  aroundAxis(0.1f, 1, 0.2f, 3.0f), aroundAxis(0.2f, 0.1f, 1, 3.1f)};
  for (const D3DXQUATERNION& q : cases) {
    const D3DXMATRIX m = matrixOf(q);
    D3DXQUATERNION back;
    EXPECT_EQ(D3DXQuaternionRotationMatrix(&back, &m), &back);
    expectSameRotation(back, q);
  }
}

TEST(QuaternionFunctions, UnitaryOperations) {
  const D3DXQUATERNION q(1, -2, 3, 4);
  D3DXQUATERNION out;
  EXPECT_FLOAT_EQ(D3DXQuaternionLengthSq(&q), 30.0f);
  EXPECT_FLOAT_EQ(D3DXQuaternionLength(&q), std::sqrt(30.0f));
  EXPECT_FLOAT_EQ(D3DXQuaternionDot(&q, &q), 30.0f);
  expectNear(*D3DXQuaternionConjugate(&out, &q), D3DXQUATERNION(-1, 2, -3, 4));
  expectNear(*D3DXQuaternionNormalize(&out, &q), q / std::sqrt(30.0f));
  D3DXQuaternionInverse(&out, &q);
  D3DXQUATERNION identity;
  D3DXQuaternionIdentity(&identity);
  expectNear(q * out, identity);
  EXPECT_TRUE(D3DXQuaternionIsIdentity(&identity));
  EXPECT_FALSE(D3DXQuaternionIsIdentity(&q));

  D3DXVECTOR3 axis;
  FLOAT angle;
  const D3DXQUATERNION turn = aroundAxis(0, 0, 2, 1.5f);
  D3DXQuaternionToAxisAngle(&turn, &axis, &angle);
  EXPECT_NEAR(angle, 1.5f, mathTolerance);
  expectVectorNear(axis, D3DXVECTOR3(0, 0, std::sin(0.75f)));
}

TEST(QuaternionFunctions, LnAndExpAreInverse) {
  const D3DXQUATERNION q = aroundAxis(2, -1, 2, 1.2f);
  D3DXQUATERNION logarithm, back;
  D3DXQuaternionLn(&logarithm, &q);
  // (v sin t, cos t) with t = 0.6 and v = (2, -1, 2) / 3 gives (v t, 0).
  expectNear(logarithm, D3DXQUATERNION(0.4f, -0.2f, 0.4f, 0.0f));
  expectNear(*D3DXQuaternionExp(&back, &logarithm), q);
  D3DXQUATERNION identity(0, 0, 0, 1);
  expectNear(*D3DXQuaternionLn(&back, &identity), D3DXQUATERNION(0, 0, 0, 0));
}

TEST(QuaternionFunctions, SlerpFollowsTheShorterArcAtConstantSpeed) {
  const D3DXQUATERNION from = aroundAxis(0, 1, 0, 0.2f), to = aroundAxis(0, 1, 0, 1.4f);
  D3DXQUATERNION out;
  for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
    expectNear(*D3DXQuaternionSlerp(&out, &from, &to, t), aroundAxis(0, 1, 0, 0.2f + 1.2f * t));
  }
  // The same end given negated still takes the short way.
  const D3DXQUATERNION negated = -to;
  expectSameRotation(*D3DXQuaternionSlerp(&out, &from, &negated, 0.5f), aroundAxis(0, 1, 0, 0.8f));
  // Nearly equal ends blend without dividing by a vanishing sine.
  const D3DXQUATERNION close = aroundAxis(0, 1, 0, 0.2001f);
  expectNear(*D3DXQuaternionSlerp(&out, &from, &close, 0.5f), aroundAxis(0, 1, 0, 0.20005f));
}

TEST(QuaternionFunctions, SquadThroughEvenlySpacedKeysIsSlerp) {
  // Keys a constant step apart about one axis: the control points are the keys themselves.
  const D3DXQUATERNION q0 = aroundAxis(1, 1, 0, 0.0f), q1 = aroundAxis(1, 1, 0, 0.5f), q2 = aroundAxis(1, 1, 0, 1.0f),
                       q3 = aroundAxis(1, 1, 0, 1.5f);
  D3DXQUATERNION a, b, c;
  D3DXQuaternionSquadSetup(&a, &b, &c, &q0, &q1, &q2, &q3);
  expectNear(a, q1);
  expectNear(b, q2);
  expectNear(c, q2);
  D3DXQUATERNION out;
  expectNear(*D3DXQuaternionSquad(&out, &q1, &a, &b, &c, 0.3f), aroundAxis(1, 1, 0, 0.65f));

  // Uneven keys: squad still starts at q1 and ends at q2, and matches its formula between.
  const D3DXQUATERNION k0 = aroundAxis(1, 0, 0, 0.1f), k1 = aroundAxis(0, 1, 0, 0.9f), k2 = aroundAxis(0, 0, 1, 0.4f),
                       k3 = aroundAxis(1, 1, 1, 2.0f);
  D3DXQuaternionSquadSetup(&a, &b, &c, &k0, &k1, &k2, &k3);
  expectSameRotation(*D3DXQuaternionSquad(&out, &k1, &a, &b, &c, 0.0f), k1);
  expectSameRotation(*D3DXQuaternionSquad(&out, &k1, &a, &b, &c, 1.0f), k2);
  D3DXQUATERNION outer, inner, expected;
  D3DXQuaternionSlerp(&outer, &k1, &c, 0.4f);
  D3DXQuaternionSlerp(&inner, &a, &b, 0.4f);
  D3DXQuaternionSlerp(&expected, &outer, &inner, 2 * 0.4f * 0.6f);
  expectNear(*D3DXQuaternionSquad(&out, &k1, &a, &b, &c, 0.4f), expected);
}

TEST(QuaternionFunctions, BaryCentricIsSlerpOfSlerps) {
  const D3DXQUATERNION q1 = aroundAxis(1, 0, 0, 0.3f), q2 = aroundAxis(0, 1, 0, 0.8f), q3 = aroundAxis(0, 0, 1, 1.1f);
  D3DXQUATERNION out, toSecond, toThird, expected;
  D3DXQuaternionSlerp(&toSecond, &q1, &q2, 0.5f);
  D3DXQuaternionSlerp(&toThird, &q1, &q3, 0.5f);
  D3DXQuaternionSlerp(&expected, &toSecond, &toThird, 0.4f);
  expectNear(*D3DXQuaternionBaryCentric(&out, &q1, &q2, &q3, 0.3f, 0.2f), expected);
  expectNear(*D3DXQuaternionBaryCentric(&out, &q1, &q2, &q3, 0.0f, 0.0f), q1);
  expectSameRotation(*D3DXQuaternionBaryCentric(&out, &q1, &q2, &q3, 0.0f, 1.0f), q3);
}

}  // namespace
