// D3DXMatrix* functions against hand-computed values and the properties the program relies on.
#include <d3dx10math.h>

#include <cmath>

#include "CaseName.h"
#include "MathExpectations.h"

namespace {

const D3DXMATRIX counting(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);

D3DXVECTOR3 transform(const D3DXMATRIX& matrix, const D3DXVECTOR3& point) {
  D3DXVECTOR3 result;
  D3DXVec3TransformCoord(&result, &point, &matrix);
  return result;
}

D3DXMATRIX identity() {
  D3DXMATRIX matrix;
  D3DXMatrixIdentity(&matrix);
  return matrix;
}

TEST(MatrixFunctions, IdentityMultiplyAndTranspose) {
  D3DXMATRIX matrix = counting;
  EXPECT_EQ(D3DXMatrixIdentity(&matrix), &matrix);
  EXPECT_TRUE(matrix == D3DXMATRIX(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1));

  const D3DXMATRIX second(1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 3, 0, 1, 1, 1, 1);
  D3DXMATRIX product;
  EXPECT_EQ(D3DXMatrixMultiply(&product, &counting, &second), &product);
  EXPECT_TRUE(product == D3DXMATRIX(5, 8, 13, 4, 13, 20, 29, 8, 21, 32, 45, 12, 29, 44, 61, 16));

  // The output may be either input.
  D3DXMATRIX left = counting;
  D3DXMatrixMultiply(&left, &left, &second);
  EXPECT_TRUE(left == product);
  D3DXMATRIX right = second;
  D3DXMatrixMultiply(&right, &counting, &right);
  EXPECT_TRUE(right == product);

  D3DXMATRIX transposed = counting;
  EXPECT_EQ(D3DXMatrixTranspose(&transposed, &transposed), &transposed);
  EXPECT_TRUE(transposed == D3DXMATRIX(1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 4, 8, 12, 16));
}

TEST(MatrixFunctions, OrthoMapsTheScreenRectangleAndDepthRange) {
  D3DXMATRIX ortho;
  EXPECT_EQ(D3DXMatrixOrthoLH(&ortho, 1920.0f, 1080.0f, 0.1f, 1000.0f), &ortho);
  expectMatrixNear(ortho, D3DXMATRIX(2.0f / 1920.0f, 0, 0, 0,
                                     0, 2.0f / 1080.0f, 0, 0,
                                     0, 0, 1.0f / 999.9f, 0,
                                     0, 0, -0.1f / 999.9f, 1));
  expectVectorNear(transform(ortho, D3DXVECTOR3(960.0f, 540.0f, 0.1f)), D3DXVECTOR3(1.0f, 1.0f, 0.0f));
  expectVectorNear(transform(ortho, D3DXVECTOR3(-960.0f, -540.0f, 1000.0f)), D3DXVECTOR3(-1.0f, -1.0f, 1.0f));
  expectVectorNear(transform(ortho, D3DXVECTOR3(-480.0f, 270.0f, 500.05f)), D3DXVECTOR3(-0.5f, 0.5f, 0.5f));
}

TEST(MatrixFunctions, PerspectiveMapsNearAndFarToZeroAndOne) {
  // A 90-degree field of view gives yScale 1; aspect 2 halves xScale.
  D3DXMATRIX projection;
  EXPECT_EQ(D3DXMatrixPerspectiveFovLH(&projection, D3DX_PI / 2.0f, 2.0f, 1.0f, 11.0f), &projection);
  expectMatrixNear(projection, D3DXMATRIX(0.5f, 0, 0, 0,
                                          0, 1, 0, 0,
                                          0, 0, 1.1f, 1,
                                          0, 0, -1.1f, 0));
  expectVectorNear(transform(projection, D3DXVECTOR3(2.0f, 1.0f, 1.0f)), D3DXVECTOR3(1.0f, 1.0f, 0.0f));
  expectVectorNear(transform(projection, D3DXVECTOR3(-22.0f, -11.0f, 11.0f)), D3DXVECTOR3(-1.0f, -1.0f, 1.0f));
}

TEST(MatrixFunctions, LookAtFromTheProgramsCameraTranslatesZByTen) {
  const D3DXVECTOR3 eye(0.0f, 0.0f, -10.0f), at(0.0f, 0.0f, 0.0f), up(0.0f, 1.0f, 0.0f);
  D3DXMATRIX view;
  EXPECT_EQ(D3DXMatrixLookAtLH(&view, &eye, &at, &up), &view);
  expectMatrixNear(view, D3DXMATRIX(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 10, 1));
}

TEST(MatrixFunctions, LookAtPutsTheEyeAtTheOriginFacingPlusZ) {
  // Eye off-axis looking along -x with up +y: view x (right) is world +z, view z is world -x.
  const D3DXVECTOR3 eye(3.0f, 2.0f, 1.0f), at(-1.0f, 2.0f, 1.0f), up(0.0f, 1.0f, 0.0f);
  D3DXMATRIX view;
  D3DXMatrixLookAtLH(&view, &eye, &at, &up);
  expectMatrixNear(view, D3DXMATRIX(0, 0, -1, 0,
                                    0, 1, 0, 0,
                                    1, 0, 0, 0,
                                    -1, -2, 3, 1));
  expectVectorNear(transform(view, eye), D3DXVECTOR3(0.0f, 0.0f, 0.0f));
  expectVectorNear(transform(view, at), D3DXVECTOR3(0.0f, 0.0f, 4.0f));

  // An up vector not perpendicular to the view is straightened; the basis stays orthonormal.
  const D3DXVECTOR3 tiltedUp(1.0f, 1.0f, 0.0f);
  D3DXMatrixLookAtLH(&view, &eye, &at, &tiltedUp);
  expectVectorNear(transform(view, at), D3DXVECTOR3(0.0f, 0.0f, 4.0f));
  expectVectorNear(transform(view, D3DXVECTOR3(3.0f, 3.0f, 1.0f)), D3DXVECTOR3(0.0f, 1.0f, 0.0f));
}

// Single-axis rotations written out for row vectors, to build the expected composition.
D3DXMATRIX rotationX(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return D3DXMATRIX(1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1);
}
D3DXMATRIX rotationY(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return D3DXMATRIX(c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1);
}
D3DXMATRIX rotationZ(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return D3DXMATRIX(c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
}

struct YawPitchRollCase {
  const char* name;
  float yaw, pitch, roll;
  D3DXVECTOR3 input, expected;
};

class YawPitchRoll : public testing::TestWithParam<YawPitchRollCase> {};

TEST_P(YawPitchRoll, TurnsEachAxisTheLeftHandedWay) {
  const YawPitchRollCase& c = GetParam();
  D3DXMATRIX rotation;
  EXPECT_EQ(D3DXMatrixRotationYawPitchRoll(&rotation, c.yaw, c.pitch, c.roll), &rotation);
  expectVectorNear(transform(rotation, c.input), c.expected);
}

const float quarter = D3DX_PI / 2.0f;

INSTANTIATE_TEST_SUITE_P(
    Turns, YawPitchRoll,
    testing::Values(YawPitchRollCase{"YawTurnsZTowardX", quarter, 0, 0, {0, 0, 1}, {1, 0, 0}},
                    YawPitchRollCase{"YawKeepsY", quarter, 0, 0, {0, 1, 0}, {0, 1, 0}},
                    YawPitchRollCase{"PitchTurnsZTowardMinusY", 0, quarter, 0, {0, 0, 1}, {0, -1, 0}},
                    YawPitchRollCase{"PitchTurnsYTowardZ", 0, quarter, 0, {0, 1, 0}, {0, 0, 1}},
                    YawPitchRollCase{"RollTurnsXTowardY", 0, 0, quarter, {1, 0, 0}, {0, 1, 0}},
                    // All three: roll first, then pitch, then yaw (any other order gives other images).
                    YawPitchRollCase{"AllThreeOfX", quarter, quarter, quarter, {1, 0, 0}, {1, 0, 0}},
                    YawPitchRollCase{"AllThreeOfY", quarter, quarter, quarter, {0, 1, 0}, {0, 0, 1}},
                    YawPitchRollCase{"AllThreeOfZ", quarter, quarter, quarter, {0, 0, 1}, {0, -1, 0}}),
    tavrin::test::caseName<YawPitchRollCase>);

TEST(MatrixFunctions, YawPitchRollIsRollThenPitchThenYaw) {
  const float yaw = 0.3f, pitch = -1.1f, roll = 2.0f;
  D3DXMATRIX rotation;
  D3DXMatrixRotationYawPitchRoll(&rotation, yaw, pitch, roll);
  expectMatrixNear(rotation, rotationZ(roll) * rotationX(pitch) * rotationY(yaw));

  D3DXMATRIX none;
  D3DXMatrixRotationYawPitchRoll(&none, 0.0f, 0.0f, 0.0f);
  EXPECT_TRUE(none == identity());
}

}  // namespace
